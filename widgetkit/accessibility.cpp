// SPDX-License-Identifier: MIT
#include "widgetkit/accessibility.h"

#include "widgetkit/accessiblefields.h"
#include "widgetkit/announcement.h"
#include "widgetkit/resultlabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace widgetkit {

namespace {

// A result label as screen readers see it: static text whose name is its spoken name.
class ResultAccessible : public QAccessibleWidget
{
public:
    explicit ResultAccessible(ResultLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<ResultLabel *>(widget())->spokenName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *accessibleWidget(const QString &className, QObject *object)
{
    // Asked once for each class the object is, most derived first.
    if (className == QLatin1String(ResultLabel::staticMetaObject.className()))
        return new ResultAccessible(static_cast<ResultLabel *>(object));
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<Announcement *>(object),
                                     QAccessible::Notification);
    return accessibleField(object);
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(accessibleWidget);
}

} // namespace widgetkit
