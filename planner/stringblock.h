// SPDX-License-Identifier: MIT
#pragma once

#include "calc/circuit.h"
#include "calc/resistorcode.h"

#include <QGroupBox>

#include <array>
#include <optional>

class QLabel;
class QPushButton;

namespace planner {

class ResistorView;

// The answer for strings of one length: the exact value, then both neighbours side by side as
// the columns of one table (value, nominal and worst-case current, power, rating, bands), then
// each warning as one line with the warning icon. Beside the exact value a button hands it to
// the tab "Kombination", for a value that no single part of the series meets.
class StringBlock : public QGroupBox
{
    Q_OBJECT
public:
    explicit StringBlock(QWidget *parent);

    // `split`: the answer is one of several string lengths, which the title and the accessible
    // names then say.
    void show(const calc::LedStringAnswer &answer, const calc::CircuitQuestion &question,
              bool split);

    // Its results in reading order, the button among them: the exact value, each column down,
    // the warnings.
    QList<QWidget *> focusStops() const;
    // What a screen reader hears of a new answer: the recommended value and its current, or the
    // exact value when neither neighbour is recommended.
    QList<QWidget *> headlines() const;

signals:
    // The exact value shown, in ohms, to be built from standard values.
    void combineRequested(const calc::ExactValue &ohms);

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
                           bool recommended, const QString &context);

    struct Warning
    {
        QWidget *line = nullptr;
        QLabel *text = nullptr;
    };
    QLabel *m_exact = nullptr;
    QPushButton *m_combine = nullptr;
    calc::ExactValue m_exactOhms;
    std::array<Column, 2> m_columns{};
    std::array<Warning, 4> m_warnings{};
    int m_recommended = -1; // the column recommended, if any
};

} // namespace planner
