// SPDX-License-Identifier: MIT
#include "stringblock.h"

#include "display.h"
#include "report.h"
#include "resistorview.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace planner {

StringBlock::StringBlock(QWidget *parent) : QGroupBox(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    m_exact = resultLabel(this);
    layout->addWidget(m_exact);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    for (int column = 0; column < 2; ++column) {
        Column &c = m_columns[std::size_t(column)];
        c.title = column ? QStringLiteral("Dar\u00FCber") : QStringLiteral("Darunter");
        c.header = new QLabel(this);
        QFont bold = c.header->font();
        bold.setBold(true);
        c.header->setFont(bold);
        grid->addWidget(c.header, 0, column + 1);
        for (std::size_t row = 0; row < rowNames.size(); ++row) {
            c.fields[row] = resultLabel(this);
            grid->addWidget(c.fields[row], int(row) + 1, column + 1);
        }
        c.fields[0]->setFont(bold);
        c.resistor = new ResistorView(this);
        grid->addWidget(c.resistor, int(rowNames.size()) + 1, column + 1);
    }
    for (std::size_t row = 0; row < rowNames.size(); ++row)
        grid->addWidget(new QLabel(QString::fromUtf16(rowNames[row]) + QLatin1Char(':'), this),
                        int(row) + 1, 0);
    layout->addLayout(grid);
    for (auto &warning : m_warnings) {
        warning.line = iconLine(this, &warning.text);
        layout->addWidget(warning.line);
    }
}

void StringBlock::show(const calc::LedStringAnswer &answer, const calc::CircuitQuestion &question,
                       bool split)
{
    const QString leds =
        answer.leds == 1 ? QStringLiteral("1 LED") : QStringLiteral("%1 LEDs").arg(answer.leds);
    const QString context = split ? leds + QStringLiteral(" je Strang, ") : QString();
    const QString strings =
        answer.strings == 1
            ? QStringLiteral("1 Strang mit %1").arg(leds)
            : QStringLiteral("%1 Str\u00E4nge mit je %2").arg(answer.strings).arg(leds);
    setTitle(split ? strings : QStringLiteral("Vorwiderstand"));
    m_exact->setText(
        QStringLiteral("Exakter Wert: %1%2")
            .arg(answer.exactIsWhole ? QString() : QStringLiteral("\u2248 "),
                 qstr(report::ohmsText(answer.exactNanoOhms, report::Language::German))));
    m_exact->setAccessibleName(context + QStringLiteral("Exakter Wert"));
    using R = calc::Recommendation;
    showColumn(m_columns[0], answer.below, question.series, answer.recommended == R::Below,
               context);
    showColumn(m_columns[1], answer.above, question.series, answer.recommended == R::Above,
               context);
    for (std::size_t i = 0; i < m_warnings.size(); ++i) {
        const bool shown = i < answer.warnings.size();
        m_warnings[i].line->setVisible(shown);
        m_warnings[i].text->setText(
            shown ? qstr(report::warningText(answer.warnings[i], question, answer,
                                             report::Language::German))
                  : QString());
        m_warnings[i].text->setAccessibleName(context + QStringLiteral("Warnung %1").arg(i + 1));
    }
}

void StringBlock::showColumn(Column &c, const std::optional<calc::CircuitChoice> &choice,
                             calc::ESeries series, bool recommended, const QString &context)
{
    // Two lines either way, so that both columns start level.
    c.header->setText(c.title +
                      (recommended ? QStringLiteral("\n\u2714 empfohlen") : QStringLiteral("\n")));
    c.header->setAccessibleName(context + c.title);
    for (std::size_t i = 0; i < rowNames.size(); ++i)
        c.fields[i]->setAccessibleName(context + c.title + QLatin1Char(' ') +
                                       QString::fromUtf16(rowNames[i]));
    c.resistor->setAccessibleName(context + c.title + QStringLiteral(" Farbringe"));
    if (!choice) {
        c.fields[0]->setText(QStringLiteral("au\u00DFerhalb der Reihe"));
        for (std::size_t i = 1; i < c.fields.size(); ++i)
            c.fields[i]->setText(QStringLiteral("\u2013"));
        c.resistor->setBands({});
        return;
    }
    c.fields[0]->setText(ohms(choice->value));
    c.fields[1]->setText(amount(choice->current) + QStringLiteral(" mA"));
    c.fields[2]->setText(amount(choice->currentMin) + QStringLiteral(" \u2013 ") +
                         amount(choice->currentMax) + QStringLiteral(" mA"));
    c.fields[3]->setText(amount(choice->power) + QStringLiteral(" W"));
    c.fields[4]->setText(amount(choice->powerMax) + QStringLiteral(" W"));
    c.fields[5]->setText(choice->ratingWatts ? rating(*choice->ratingWatts)
                                             : QStringLiteral("mehr als 10 W"));
    c.resistor->setBands(bandPaints(calc::bandsOf(series, choice->value)));
}

} // namespace planner
