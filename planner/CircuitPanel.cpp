// SPDX-License-Identifier: MIT
#include "planner/CircuitPanel.h"

#include "calc/circuitfields.h"
#include "calc/enginelimits.h"
#include "calc/supplyclass.h"
#include "planner/circuitview.h"
#include "planner/classchoice.h"
#include "planner/currentplot.h"
#include "planner/display.h"
#include "planner/fieldmark.h"
#include "planner/panellayout.h"
#include "planner/results.h"
#include "planner/stringblock.h"
#include "report/report.h"
#include "report/supplyreport.h"
#include "report/wording.h"
#include "ui_CircuitPanel.h"
#include "widgetkit/announcement.h"
#include "widgetkit/focus.h"
#include "widgetkit/greyedpalette.h"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QVBoxLayout>

namespace planner {

using F = calc::CircuitField;

CircuitPanel::CircuitPanel(QWidget *parent)
    : Panel(parent), m_ui(std::make_unique<Ui::CircuitPanel>())
{
    m_ui->setupUi(this);
    // In screen order; the names, settings keys and defaults are the fields' own.
    m_fields = {
        {F::SupplyClass, m_ui->supplyClassCombo},
        {F::Supply, m_ui->supplyEdit},
        {F::SupplyMin, m_ui->supplyMinEdit},
        {F::SupplyMax, m_ui->supplyMaxEdit},
        {F::LedClass, m_ui->ledTypeCombo},
        {F::Forward, m_ui->forwardEdit},
        {F::ForwardMin, m_ui->forwardMinEdit},
        {F::ForwardMax, m_ui->forwardMaxEdit},
        {F::Current, m_ui->currentEdit},
        {F::Count, m_ui->perStringSpin},
        {F::Total, m_ui->totalSpin},
        {F::Series, m_ui->seriesCombo},
        {F::Tolerance, m_ui->toleranceEdit},
        {F::MaxCurrent, m_ui->maxCurrentEdit},
    };
    for (Field &f : m_fields) {
        f.accessibleName = qstr(report::fieldWords(f.field).germanName);
        f.widget->setAccessibleName(f.accessibleName);
    }

    // The main window's classes, those of the same voltages together; their voltages come from
    // the engine.
    for (const auto &group : report::ledClassGroups())
        m_ui->ledTypeCombo->addItem(
            qstr(report::ledClassGroupText(group, report::Language::German)),
            qstr(calc::ledClassName(group.front())));
    m_ui->ledTypeCombo->addItem(QStringLiteral("eigene"), QString());
    // Its longest entry never widens the inputs: the list shows the whole of each.
    m_ui->supplyClassCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_ui->supplyClassCombo->setMinimumContentsLength(1);
    m_ui->supplyClassCombo->addItem(QStringLiteral("eigenes"), QString());
    for (const calc::SupplyClass supplyClass : calc::supplyClasses())
        m_ui->supplyClassCombo->addItem(
            qstr(report::supplyClassText(supplyClass, report::Language::German)),
            qstr(calc::supplyClassName(supplyClass)));
    for (const calc::ESeries s : calc::circuitSeries())
        m_ui->seriesCombo->addItem(qstr(calc::seriesName(s)));
    speakItemsInWords(m_ui->ledTypeCombo);
    speakItemsInWords(m_ui->supplyClassCombo);
    m_ui->perStringSpin->setRange(1, calc::limits::highestCount);
    m_ui->totalSpin->setRange(0, calc::limits::highestTotal); // 0: "\u2013", none given

    // Inputs take what their numbers need (the spin boxes their largest); the results get the
    // rest of the width.
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("000,000")) + 14;
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui->supplyEdit, m_ui->supplyMinEdit, m_ui->supplyMaxEdit, m_ui->forwardEdit,
             m_ui->forwardMinEdit, m_ui->forwardMaxEdit, m_ui->currentEdit, m_ui->perStringSpin,
             m_ui->totalSpin, m_ui->seriesCombo})
        w->setMaximumWidth(qobject_cast<QSpinBox *>(w)
                               ? std::max(numberWidth, w->sizeHint().width())
                               : numberWidth);
    m_ui->inputsBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_ui->circuitScroll->setAccessibleName(QStringLiteral("Ergebnisse"));
    // Each result is a Tab stop of its own; the area around them is none.
    m_ui->circuitScroll->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_ui->supplyClassCombo);

    // A problem shows above the results only while there is one; the inputs beside it stay
    // where they are.
    m_statusLine = iconLine(m_ui->resultsPane, &m_status);
    m_ui->resultsColumn->insertWidget(0, m_statusLine);
    QVBoxLayout *results = m_ui->resultsLayout;
    results->insertWidget(0, addBlock()); // a second one when needed
    m_totals = resultLabel(m_ui->circuitResults);
    // Its sentence grows with the figures; wrapped, it never widens the results past the window.
    m_totals->setWordWrap(true);
    results->insertWidget(1, m_totals);
    // The circuit and the current over the supply take the room the figures leave.
    results->setStretchFactor(m_ui->drawingsRow, 1);
    m_plot = new CurrentPlot(m_ui->circuitResults);
    m_ui->drawingsRow->addWidget(m_plot, 1);
    showStatus({});
    splitWhenRoom(m_ui->circuitSplitter, m_ui->inputsScroll, m_ui->circuitScroll);
    widgetkit::keepGreyedReadable(m_ui->circuitResults);
    widgetkit::keepGreyedReadable(m_ui->circuitView);
    widgetkit::keepGreyedReadable(m_plot);

    // The classes decide the forward and the supply voltages; a typed one makes the LED or the
    // supply the user's own, before anything is computed with it.
    m_ledChoice = new ClassChoice(
        m_ui->ledTypeCombo, {m_ui->forwardEdit, m_ui->forwardMinEdit, m_ui->forwardMaxEdit},
        [](const QString &name) -> std::optional<calc::VoltageRange> {
            const auto ledClass = calc::ledClassByName(utf8(name));
            return ledClass ? std::optional(calc::ledClassForward(*ledClass)) : std::nullopt;
        },
        &m_restoring, this);
    m_supplyChoice = new ClassChoice(
        m_ui->supplyClassCombo, {m_ui->supplyEdit, m_ui->supplyMinEdit, m_ui->supplyMaxEdit},
        [](const QString &name) -> std::optional<calc::VoltageRange> {
            const auto supplyClass = calc::supplyClassByName(utf8(name));
            return supplyClass ? std::optional(calc::supplyClassRange(*supplyClass)) : std::nullopt;
        },
        &m_restoring, this);
    for (ClassChoice *choice : {m_ledChoice, m_supplyChoice})
        connect(choice, &ClassChoice::changed, this, &CircuitPanel::recompute);
    for (const Field &f : m_fields) {
        if (auto *edit = qobject_cast<QLineEdit *>(f.widget))
            connect(edit, &QLineEdit::textChanged, this, &CircuitPanel::recompute);
    }
    connect(m_ui->seriesCombo, &QComboBox::currentIndexChanged, this, &CircuitPanel::recompute);
    connect(m_ui->perStringSpin, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_ui->totalSpin->value() == 0)
            m_count = value;
        recompute();
    });
    connect(m_ui->totalSpin, &QSpinBox::valueChanged, this, &CircuitPanel::recompute);
    scrollPastUnfocused(this);
}

bool CircuitPanel::event(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange) {
        widgetkit::keepGreyedReadable(m_ui->circuitResults);
        widgetkit::keepGreyedReadable(m_ui->circuitView);
        widgetkit::keepGreyedReadable(m_plot);
    }
    return Panel::event(event);
}

// The status line: every problem, one a line, and a note when the answer below is an old one.
void CircuitPanel::showStatus(const QStringList &lines)
{
    m_statusLine->setVisible(!lines.isEmpty());
    showResult(m_status, QStringLiteral("Hinweis"), lines.join(QLatin1Char('\n')));
}

CircuitPanel::~CircuitPanel() = default;

StringBlock *CircuitPanel::addBlock()
{
    auto *block = new StringBlock(m_ui->circuitResults);
    connect(block, &StringBlock::combineRequested, this, &CircuitPanel::combineRequested);
    m_blocks.push_back(block);
    return block;
}

const CircuitPanel::Field &CircuitPanel::fieldOf(calc::CircuitField field) const
{
    return *std::find_if(m_fields.begin(), m_fields.end(),
                         [field](const Field &f) { return f.field == field; });
}

calc::CircuitTexts CircuitPanel::circuitTexts() const
{
    calc::CircuitTexts t;
    for (const Field &f : m_fields) {
        std::string &text = t.*calc::circuitField(f.field).text;
        if (auto *edit = qobject_cast<QLineEdit *>(f.widget))
            text = utf8(edit->text());
        else if (auto *combo = qobject_cast<QComboBox *>(f.widget))
            // The classes by their engine name, the series by their own.
            text = utf8(combo->currentData().isValid() ? combo->currentData().toString()
                                                       : combo->currentText());
    }
    // Either one is used: a total lets the engine choose the string length.
    if (m_ui->totalSpin->value() > 0)
        t.total = std::to_string(m_ui->totalSpin->value());
    else
        t.count = std::to_string(m_ui->perStringSpin->value());
    return t;
}

// While a total is given the engine chooses the string lengths; the greyed count shows them.
void CircuitPanel::showCount(const std::optional<calc::CircuitAnswer> &answer)
{
    QSpinBox *spin = m_ui->perStringSpin;
    const QSignalBlocker blocker(spin);
    const bool chosen = m_ui->totalSpin->value() > 0;
    spin->setEnabled(!chosen);
    if (!chosen) {
        spin->setSpecialValueText(QString());
        spin->setMinimum(1);
        spin->setValue(m_count);
        return;
    }
    QStringList lengths;
    if (answer)
        for (const calc::LedStringAnswer &s : answer->strings)
            lengths << QString::number(s.leds);
    spin->setMinimum(0);
    spin->setSpecialValueText(lengths.isEmpty() ? QStringLiteral("\u2013")
                                                : lengths.join(QStringLiteral(" / ")));
    spin->setValue(0);
}

void CircuitPanel::recompute()
{
    if (m_restoring)
        return;
    // Empty ranges take the typical value, or the class's: the placeholders show what is used.
    m_ledChoice->showRange();
    m_supplyChoice->showRange();

    // Every field that cannot be read at once; the circuit itself only once all are read.
    const calc::CircuitTexts texts = circuitTexts();
    calc::CircuitReading reading = calc::readCircuit(texts);
    std::vector<calc::CircuitProblem> &problems = reading.problems;
    if (reading.question) {
        reading.question->pictureSweep = CurrentPlot::points;
        auto solved = calc::solveCircuit(*reading.question);
        if (auto *s = std::get_if<calc::CircuitProblem>(&solved))
            problems.push_back(*s);
        else
            m_answer = std::get<calc::CircuitAnswer>(std::move(solved));
    }
    m_current = problems.empty() && m_answer;
    emit inputsChanged();

    QStringList lines;
    for (const Field &f : m_fields) {
        QStringList own;
        for (const calc::CircuitProblem &p : problems)
            if (p.field == f.field)
                own << qstr(report::problemText(p, texts, report::Language::German));
        markField(f.widget, own.join(QLatin1Char('\n')));
        for (const QString &text : own)
            lines << f.accessibleName + QStringLiteral(": ") + text;
    }
    if (!problems.empty() && m_answer)
        lines << qstr(report::outOfDateText(report::Language::German));
    showStatus(lines);
    showCount(m_current ? m_answer : std::nullopt);

    // The last good answer stays, greyed and marked as out of date.
    for (StringBlock *block : m_blocks)
        block->setEnabled(m_current);
    m_totals->setEnabled(m_current);
    m_ui->circuitView->setEnabled(m_current);
    m_plot->setEnabled(m_current);
    emit answerChanged(m_current);
    if (!m_current) {
        if (!m_answer) {
            for (StringBlock *block : m_blocks)
                block->hide();
            m_totals->hide();
        }
        orderResults();
        widgetkit::announce({m_status});
        return;
    }

    const calc::CircuitAnswer &answer = *m_answer;
    const bool split = answer.question.total.has_value();
    while (m_blocks.size() < answer.strings.size())
        m_ui->resultsLayout->insertWidget(m_ui->resultsLayout->indexOf(m_totals), addBlock());
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        m_blocks[i]->setVisible(i < answer.strings.size());
        if (i >= answer.strings.size())
            continue;
        const calc::LedStringAnswer &s = answer.strings[i];
        m_blocks[i]->show(s, answer.question, split);
    }
    m_totals->setVisible(split);
    if (split)
        showResult(m_totals, QString(), qstr(report::totalsText(answer, report::Language::German)));
    m_ui->circuitView->setAnswer(answer);
    m_plot->setAnswer(answer);
    orderResults();
    widgetkit::announce(m_blocks.front()->headlines());
}

// Tab goes from the last input through the results in reading order, then to the window's
// buttons.
void CircuitPanel::orderResults()
{
    QList<QWidget *> stops = {m_status};
    for (StringBlock *block : m_blocks)
        if (block->isVisibleTo(this))
            stops << block->focusStops();
    if (m_totals->isVisibleTo(this))
        stops << m_totals;
    widgetkit::chainResults(m_ui->maxCurrentEdit, stops);
}

QString CircuitPanel::answerText() const
{
    return m_current ? qstr(report::textReport(*m_answer, report::Language::German)) : QString();
}

QString CircuitPanel::answerJson() const
{
    return m_current ? qstr(report::jsonReport(*m_answer)) : QString();
}

std::vector<std::unique_ptr<QWidget>> CircuitPanel::paperDrawings() const
{
    std::vector<std::unique_ptr<QWidget>> drawings;
    if (!m_current)
        return drawings;
    auto circuit = std::make_unique<CircuitView>();
    circuit->setAnswer(*m_answer);
    drawings.push_back(std::move(circuit));
    auto plot = std::make_unique<CurrentPlot>();
    plot->setAnswer(*m_answer);
    drawings.push_back(std::move(plot));
    return drawings;
}

// Kept under the field's key: "circuit/supplyMin", as files already written have them.
QString CircuitPanel::settingsKey(calc::CircuitField field)
{
    return QStringLiteral("circuit/") + qstr(calc::circuitField(field).key);
}

// What a field holds before anything is kept: a 12-V supply and a red LED to start from, else
// what the engine takes for an empty field.
QVariant CircuitPanel::startValue(calc::CircuitField field)
{
    switch (field) {
    case F::Supply:
        return QStringLiteral("12");
    case F::LedClass:
        return qstr(calc::ledClassName(calc::LedClass::Red));
    default:
        break;
    }
    return qstr(calc::defaultText(field));
}

void CircuitPanel::restoreSettings(QSettings &settings)
{
    m_restoring = true;
    for (const Field &f : m_fields) {
        const QVariant fallback = startValue(f.field);
        const QVariant value = settings.value(settingsKey(f.field), fallback);
        if (auto *edit = qobject_cast<QLineEdit *>(f.widget)) {
            edit->setText(value.toString());
        } else if (auto *spin = qobject_cast<QSpinBox *>(f.widget)) {
            spin->setValue(value.toInt());
        } else if (auto *combo = qobject_cast<QComboBox *>(f.widget)) {
            // The classes are kept by their engine name, the series by their own.
            const auto find = [combo](const QVariant &v) {
                const int byData = combo->findData(v);
                return byData >= 0 ? byData : combo->findText(v.toString());
            };
            const int index = find(value);
            combo->setCurrentIndex(index >= 0 ? index : find(fallback));
        }
    }
    m_count = m_ui->perStringSpin->value();
    m_ledChoice->preferTyped();
    m_supplyChoice->preferTyped();
    m_restoring = false;
    m_ledChoice->showRange();
    m_supplyChoice->showRange();
}

void CircuitPanel::saveSettings(QSettings &settings) const
{
    for (const Field &f : m_fields) {
        if (auto *edit = qobject_cast<QLineEdit *>(f.widget))
            settings.setValue(settingsKey(f.field), edit->text());
        else if (auto *spin = qobject_cast<QSpinBox *>(f.widget))
            settings.setValue(settingsKey(f.field),
                              spin == m_ui->perStringSpin ? m_count : spin->value());
        else if (auto *combo = qobject_cast<QComboBox *>(f.widget))
            settings.setValue(settingsKey(f.field), combo->currentData().isValid()
                                                        ? combo->currentData()
                                                        : combo->currentText());
    }
}

} // namespace planner
