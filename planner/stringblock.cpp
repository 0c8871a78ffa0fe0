// SPDX-License-Identifier: MIT
#include "planner/stringblock.h"

#include "calc/enginelimits.h"
#include "planner/display.h"
#include "planner/resistorview.h"
#include "planner/results.h"
#include "report/report.h"
#include "report/speech.h"
#include "widgetkit/resultlabel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace planner {

namespace {

// The exact resistor in ohms. A value past 64 bits (a current of a few nanoamperes) keeps
// its leading digits, rounded half up as calc rounds the nano-ohms; the tab "Kombination" then
// says whether it can build it.
calc::ExactValue exactOhms(calc::NanoOhms nanoOhms)
{
    constexpr calc::NanoOhms largest = std::numeric_limits<std::int64_t>::max();
    int exponent = -9;
    calc::NanoOhms scale = 1;
    while (nanoOhms / scale > largest) {
        scale *= 10;
        ++exponent;
    }
    calc::NanoOhms digits = nanoOhms / scale + (2 * (nanoOhms % scale) >= scale ? 1 : 0);
    if (digits > largest) { // rounded up past the last one
        digits = (digits + 5) / 10;
        ++exponent;
    }
    return {static_cast<std::int64_t>(digits), exponent};
}

} // namespace

StringBlock::StringBlock(QWidget *parent) : QGroupBox(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    m_exact = resultLabel(this);
    layout->addWidget(m_exact);
    // Under the value, so that the block gets no wider. Alt+A: the circuit tab's labels and the
    // window's buttons hold the other letters.
    m_combine = new QPushButton(QStringLiteral("&aus Normwerten kombinieren"), this);
    m_combine->setObjectName(QStringLiteral("combineButton"));
    m_combine->setToolTip(QStringLiteral("Im Tab \u201EKombination\u201C Netzwerke aus Normwerten "
                                         "f\u00FCr den exakten Wert suchen"));
    connect(m_combine, &QPushButton::clicked, this, [this] { emit combineRequested(m_exactOhms); });
    layout->addWidget(m_combine, 0, Qt::AlignLeft);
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
    const QString exact = (answer.exactIsWhole ? QString() : QStringLiteral("\u2248 ")) +
                          qstr(report::ohmsText(answer.exactNanoOhms, report::Language::German));
    showResult(m_exact, context + QStringLiteral("Exakter Wert"), exact);
    m_exact->setText(QStringLiteral("Exakter Wert: ") + m_exact->text());
    // The value as shown, to the last nano-ohm: what the tab "Kombination" then looks for.
    m_exactOhms = exactOhms(answer.exactNanoOhms);
    // In words: a speech engine reads the ohm sign as a Greek letter.
    m_combine->setAccessibleName(qstr(report::spokenText(
        utf8(context +
             QStringLiteral("Exakten Wert %1 aus Normwerten kombinieren")
                 .arg(qstr(report::ohmsText(answer.exactNanoOhms, report::Language::German)))))));
    using R = calc::Recommendation;
    m_recommended = answer.recommended == R::Below ? 0 : answer.recommended == R::Above ? 1 : -1;
    showColumn(m_columns[0], answer.below, answer.recommended == R::Below, context);
    showColumn(m_columns[1], answer.above, answer.recommended == R::Above, context);
    for (std::size_t i = 0; i < m_warnings.size(); ++i) {
        const bool shown = i < answer.warnings.size();
        m_warnings[i].line->setVisible(shown);
        showResult(m_warnings[i].text, context + QStringLiteral("Warnung %1").arg(i + 1),
                   shown ? qstr(report::warningText(answer.warnings[i], question, answer,
                                                    report::Language::German))
                         : QString());
    }
}

void StringBlock::showColumn(Column &c, const std::optional<calc::CircuitChoice> &choice,
                             bool recommended, const QString &context)
{
    // Two lines either way, so that both columns start level.
    c.header->setText(c.title +
                      (recommended ? QStringLiteral("\n\u2714 empfohlen") : QStringLiteral("\n")));
    c.header->setAccessibleName(context + c.title +
                                (recommended ? QStringLiteral(": empfohlen") : QString()));
    std::array<QString, 6> values;
    std::vector<calc::Band> bands;
    if (!choice) {
        values.fill(QStringLiteral("\u2013"));
        values[0] = QStringLiteral("au\u00DFerhalb der Reihe");
    } else {
        const report::ChoiceTexts t = report::choiceTexts(*choice, report::Language::German);
        values = {qstr(t.value), qstr(t.current),  qstr(t.currentRange),
                  qstr(t.power), qstr(t.powerMax), qstr(t.rating)};
        bands = choice->rings;
    }
    for (std::size_t i = 0; i < rowNames.size(); ++i)
        showResult(c.fields[i],
                   context + c.title + QLatin1Char(' ') + QString::fromUtf16(rowNames[i]),
                   values[i]);
    if (recommended)
        if (auto *value = qobject_cast<widgetkit::ResultLabel *>(c.fields[0]))
            value->setSpokenName(value->spokenName() + QStringLiteral(", empfohlen"));
    c.resistor->setBands(bandPaints(bands));
    c.resistor->setAccessibleName(context + c.title + QStringLiteral(" Farbringe: ") +
                                  (bands.empty() ? QStringLiteral("keine") : bandNames(bands)));
}

QList<QWidget *> StringBlock::focusStops() const
{
    QList<QWidget *> stops = {m_exact, m_combine};
    for (const Column &c : m_columns) {
        for (QLabel *field : c.fields)
            stops << field;
        stops << c.resistor;
    }
    for (const Warning &warning : m_warnings)
        stops << warning.text;
    return stops;
}

QList<QWidget *> StringBlock::headlines() const
{
    if (m_recommended < 0)
        return {m_exact};
    const Column &c = m_columns[std::size_t(m_recommended)];
    return {c.fields[0], c.fields[1]};
}

} // namespace planner
