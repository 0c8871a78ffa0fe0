// SPDX-License-Identifier: MIT
#pragma once

#include "calc/circuit.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;

namespace planner {

// A class chosen beside the voltages it stands for (the LED type beside the forward voltage,
// the supply's kind beside the supply): choosing a class empties the typed voltages and shows
// the class's as their placeholders; typing a voltage makes the choice the user's own, the
// entry whose data is an empty string, before anything is computed with it, and writes the
// class's other voltages into their fields.
class ClassChoice : public QObject
{
    Q_OBJECT
public:
    // The class's range by the combo's data; nullopt for the user's own.
    using RangeOf = std::function<std::optional<calc::VoltageRange>(const QString &name)>;
    // edits: typical, min, max. While *restoring, a choice leaves the edits as they are.
    ClassChoice(QComboBox *combo, std::array<QLineEdit *, 3> edits, RangeOf rangeOf,
                const bool *restoring, QObject *parent);

    // Placeholders: the class's voltages, or without a class the typical text typed for the
    // ends.
    void showRange();
    // Settings from before a class decided may hold both: the typed voltage, which the numbers
    // were computed with, wins.
    void preferTyped();

signals:
    void changed();

private:
    void makeOwn(QLineEdit *typed);

    QComboBox *m_combo;
    std::array<QLineEdit *, 3> m_edits;
    RangeOf m_rangeOf;
    const bool *m_restoring;
    bool m_writing = false;
};

} // namespace planner
