// SPDX-License-Identifier: MIT
#pragma once

#include "circuit.h"

#include <QGroupBox>

#include <array>
#include <optional>

class QLabel;

namespace planner {

class ResistorView;

// The answer for strings of one length: the exact value, then both neighbours side by side as
// the columns of one table (value, nominal and worst-case current, power, rating, bands), then
// each warning as one line with the warning icon.
class StringBlock : public QGroupBox
{
public:
    explicit StringBlock(QWidget *parent);

    // `split`: the answer is one of several string lengths, which the title and the accessible
    // names then say.
    void show(const calc::LedStringAnswer &answer, const calc::CircuitQuestion &question,
              bool split);

private:
    static constexpr std::array<const char16_t *, 6> rowNames = {
        u"Wert",     u"Nennstrom",    u"Strom min\u2013max",
        u"Leistung", u"Leistung max", u"Belastbarkeit"};

    struct Column
    {
        QString title;
        QLabel *header = nullptr;
        std::array<QLabel *, 6> fields{};
        ResistorView *resistor = nullptr;
    };
    static void showColumn(Column &c, const std::optional<calc::CircuitChoice> &choice,
                           const calc::CircuitQuestion &question, bool recommended,
                           const QString &context);

    struct Warning
    {
        QWidget *line = nullptr;
        QLabel *text = nullptr;
    };
    QLabel *m_exact = nullptr;
    std::array<Column, 2> m_columns{};
    std::array<Warning, 4> m_warnings{};
};

} // namespace planner
