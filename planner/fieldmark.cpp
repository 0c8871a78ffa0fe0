// SPDX-License-Identifier: MIT
#include "planner/fieldmark.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace planner {

namespace {

// Red that keeps its contrast on the edit's base, light or dark.
QColor refusedColour(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightness() < 128 ? QColor(255, 120, 120)
                                                           : QColor(192, 0, 0);
}

// A tooltip that quotes the user's text must show it as text, never as markup.
QString plainToolTip(const QString &text)
{
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace

void markField(QWidget *field, const QString &problem)
{
    // A field's own tooltip comes back when its problem goes.
    static const char ownToolTip[] = "ledcalcOwnToolTip";
    if (!field->property(ownToolTip).isValid())
        field->setProperty(ownToolTip, field->toolTip());
    if (problem.isEmpty()) {
        field->setPalette(QPalette()); // the window's again, and it follows a theme change
        field->setToolTip(field->property(ownToolTip).toString());
        field->setAccessibleDescription(QString());
        return;
    }
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, refusedColour(palette));
    field->setPalette(palette);
    field->setToolTip(plainToolTip(problem));
    // Screen readers get the problem as plain text (the tooltip is markup), since Qt passes no
    // invalid-entry state on.
    field->setAccessibleDescription(problem);
}

} // namespace planner
