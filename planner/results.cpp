// SPDX-License-Identifier: MIT
#include "planner/results.h"

#include "planner/display.h"
#include "report/speech.h"
#include "widgetkit/resultlabel.h"

#include <QComboBox>
#include <QLabel>

namespace planner {

void showResult(QLabel *label, const QString &name, const QString &value, const QString &none)
{
    const std::string shown = utf8(value);
    label->setText(qstr(report::screenText(shown)));
    const QString spokenValue = qstr(report::spokenText(shown, utf8(none)));
    const QString spoken = name.isEmpty() ? spokenValue
                                          : qstr(report::spokenText(utf8(name), "")) +
                                                QStringLiteral(": ") + spokenValue;
    label->setFocusPolicy(value.trimmed().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    if (auto *result = qobject_cast<widgetkit::ResultLabel *>(label)) {
        // The widget's own name stays what the result is, so that a new text sends no event of
        // its own; screen readers ask for the spoken name.
        result->setSpokenName(spoken);
        // A line named by what it says keeps the name it was given ("Hinweis").
        const QString fixed = !name.isEmpty()                      ? name
                              : !label->accessibleName().isEmpty() ? label->accessibleName()
                                                                   : QStringLiteral("Ergebnis");
        if (label->accessibleName() != fixed)
            label->setAccessibleName(fixed);
    } else if (label->accessibleName() != spoken) {
        label->setAccessibleName(spoken);
    }
}

void speakItemsInWords(QComboBox *combo)
{
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemData(i, qstr(report::spokenText(utf8(combo->itemText(i)))),
                           Qt::AccessibleTextRole);
}

} // namespace planner
