// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QComboBox;
class QLabel;

// The planner's results in words: what a label shows and what a screen reader says of it.
namespace planner {

// Shows a result and names it with its value, so that a screen reader hears "Darunter Wert:
// 470 Ohm", not only "Darunter Wert": the value shown as the screen writes figures (minus sign),
// the name in words (report::spokenText), an empty value as `none`. A label with a value is a
// Tab stop; an empty one is not.
void showResult(QLabel *label, const QString &name, const QString &value,
                const QString &none = QStringLiteral("keiner"));

// Each item of a list carries its text in words for a screen reader (Qt::AccessibleTextRole):
// "rot: 1,9 V (1,6 bis 2,2 V)", "keiner" for a lone "\u2013".
void speakItemsInWords(QComboBox *combo);

} // namespace planner
