// SPDX-License-Identifier: MIT
#include "CircuitPanel.h"

#include "circuitview.h"
#include "display.h"
#include "enginelimits.h"
#include "fieldmark.h"
#include "report.h"
#include "stringblock.h"
#include "ui_CircuitPanel.h"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QVBoxLayout>

namespace planner {

namespace {

using F = calc::CircuitField;

// rangeProblem: what the field takes, for a number it does not.
QString problemText(const calc::CircuitProblem &problem, const QString &rangeProblem)
{
    using K = calc::CircuitProblemKind;
    switch (problem.kind) {
    case K::Missing:
        return problem.field == F::Forward
                   ? QStringLiteral("Bitte die Durchlassspannung eingeben oder einen LED-Typ "
                                    "w\u00E4hlen")
                   : QStringLiteral("Bitte einen Wert eingeben");
    case K::NotANumber:
        return QStringLiteral("Keine g\u00FCltige Zahl \u2013 bitte z. B. 12 oder 2,1 eingeben");
    case K::TooManyDigits:
        return QStringLiteral("H\u00F6chstens %1 Stellen vor und nach dem Komma")
            .arg(calc::limits::decimalDigits);
    case K::OutOfRange:
        return rangeProblem;
    case K::UnknownName:
        return QStringLiteral("Unbekannte Auswahl");
    case K::MinAboveMax:
        return QStringLiteral("Das Minimum liegt \u00FCber dem Maximum");
    case K::OutsideRange:
        return QStringLiteral("Der typische Wert liegt au\u00DFerhalb von Minimum und Maximum");
    case K::CountAndTotal:
        return QStringLiteral("Entweder LEDs je Strang oder LEDs gesamt angeben");
    case K::NoVoltageLeft:
        return QStringLiteral("Die LEDs lassen von der Versorgungsspannung nichts f\u00FCr den "
                              "Widerstand \u00FCbrig");
    case K::NoStringFits:
        return QStringLiteral("Schon eine LED l\u00E4sst weniger als 20 % der niedrigsten "
                              "Versorgungsspannung f\u00FCr den Widerstand \u00FCbrig");
    }
    return {};
}

} // namespace

CircuitPanel::CircuitPanel(QWidget *parent)
    : Panel(parent), m_ui(std::make_unique<Ui::CircuitPanel>())
{
    m_ui->setupUi(this);
    // The settings keys are those of files already written: they stay.
    const QString positiveVoltage = QStringLiteral("Die Spannung muss gr\u00F6\u00DFer als 0 sein");
    const QString current = QStringLiteral("Mehr als 0 und h\u00F6chstens %1 mA")
                                .arg(calc::limits::highestCurrentMilliamps);
    m_fields = {
        {F::Supply, m_ui->supplyEdit, QStringLiteral("Versorgungsspannung"),
         QStringLiteral("circuit/supply"), QStringLiteral("12"), positiveVoltage},
        {F::SupplyMin, m_ui->supplyMinEdit, QStringLiteral("Versorgungsspannung min"),
         QStringLiteral("circuit/supplyMin"), QString(), positiveVoltage},
        {F::SupplyMax, m_ui->supplyMaxEdit, QStringLiteral("Versorgungsspannung max"),
         QStringLiteral("circuit/supplyMax"), QString(), positiveVoltage},
        {F::LedClass, m_ui->ledTypeCombo, QStringLiteral("LED-Typ"),
         QStringLiteral("circuit/ledClass"), QStringLiteral("red"), QString()},
        {F::Forward, m_ui->forwardEdit, QStringLiteral("Durchlassspannung"),
         QStringLiteral("circuit/forward"), QString(), positiveVoltage},
        {F::ForwardMin, m_ui->forwardMinEdit, QStringLiteral("Durchlassspannung min"),
         QStringLiteral("circuit/forwardMin"), QString(), positiveVoltage},
        {F::ForwardMax, m_ui->forwardMaxEdit, QStringLiteral("Durchlassspannung max"),
         QStringLiteral("circuit/forwardMax"), QString(), positiveVoltage},
        {F::Current, m_ui->currentEdit, QStringLiteral("Strom"), QStringLiteral("circuit/current"),
         QString::number(calc::limits::defaultCurrentMilliamps), current},
        {F::Count, m_ui->perStringSpin, QStringLiteral("LEDs je Strang"),
         QStringLiteral("circuit/count"), 1,
         QStringLiteral("1 bis %1 LEDs je Strang").arg(calc::limits::highestCount)},
        {F::Total, m_ui->totalSpin, QStringLiteral("LEDs gesamt"), QStringLiteral("circuit/total"),
         0, QStringLiteral("1 bis %1 LEDs").arg(calc::limits::highestTotal)},
        {F::Series, m_ui->seriesCombo, QStringLiteral("E-Reihe"), QStringLiteral("circuit/series"),
         QStringLiteral("E12"), QString()},
        {F::Tolerance, m_ui->toleranceEdit, QStringLiteral("Toleranz"),
         QStringLiteral("circuit/tolerance"), QString(),
         QStringLiteral("Mindestens 0 und weniger als %1 %")
             .arg(calc::limits::tolerancePercentBelow)},
        {F::MaxCurrent, m_ui->maxCurrentEdit, QStringLiteral("H\u00F6chststrom"),
         QStringLiteral("circuit/maxCurrent"), QString(), current},
    };
    for (const Field &f : m_fields)
        f.widget->setAccessibleName(f.accessibleName);

    // The main window's three classes; their voltages come from the engine.
    using calc::LedClass;
    const struct
    {
        QString name;
        LedClass ledClass;
    } classes[] = {{QStringLiteral("rot"), LedClass::Red},
                   {QStringLiteral("gelb/gr\u00FCn"), LedClass::Yellow},
                   {QStringLiteral("blau/wei\u00DF"), LedClass::Blue}};
    // One decimal at least, as the main window prints them: "3,0 V".
    const auto shown = [](std::int64_t nanovolts) {
        const QString text = volts(nanovolts);
        return text.contains(QLatin1Char(',')) ? text : text + QStringLiteral(",0");
    };
    for (const auto &c : classes) {
        const calc::VoltageRange range = calc::ledClassForward(c.ledClass);
        m_ui->ledTypeCombo->addItem(
            QStringLiteral("%1: %2 V (%3\u2013%4 V)")
                .arg(c.name, shown(range.typical), shown(range.min), shown(range.max)),
            qstr(calc::ledClassName(c.ledClass)));
    }
    m_ui->ledTypeCombo->addItem(QStringLiteral("eigene"), QString());
    for (calc::ESeries s : {calc::ESeries::E6, calc::ESeries::E12, calc::ESeries::E24,
                            calc::ESeries::E48, calc::ESeries::E96, calc::ESeries::E192})
        m_ui->seriesCombo->addItem(qstr(calc::seriesName(s)));
    m_ui->perStringSpin->setRange(1, calc::limits::highestCount);
    m_ui->totalSpin->setRange(0, calc::limits::highestTotal); // 0: "–", none given

    // Inputs take what their numbers need; the results get the rest of the width.
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("000,000")) + 14;
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui->supplyEdit, m_ui->supplyMinEdit, m_ui->supplyMaxEdit, m_ui->forwardEdit,
             m_ui->forwardMinEdit, m_ui->forwardMaxEdit, m_ui->currentEdit, m_ui->perStringSpin,
             m_ui->totalSpin, m_ui->seriesCombo})
        w->setMaximumWidth(numberWidth);
    m_ui->inputsBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_ui->circuitView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    auto *results = new QVBoxLayout(m_ui->circuitResults);
    QWidget *status = iconLine(m_ui->circuitResults, &m_status);
    m_status->setAccessibleName(QStringLiteral("Hinweis"));
    results->addWidget(status);
    m_blocks.push_back(new StringBlock(m_ui->circuitResults)); // a second one when needed
    results->addWidget(m_blocks.back());
    m_totals = resultLabel(m_ui->circuitResults);
    m_totals->setAccessibleName(QStringLiteral("Gesamt"));
    results->addWidget(m_totals);
    results->addStretch();

    for (const Field &f : m_fields) {
        if (auto *edit = qobject_cast<QLineEdit *>(f.widget))
            connect(edit, &QLineEdit::textChanged, this, &CircuitPanel::recompute);
    }
    connect(m_ui->ledTypeCombo, &QComboBox::currentIndexChanged, this, [this] {
        showClassRange();
        recompute();
    });
    connect(m_ui->seriesCombo, &QComboBox::currentIndexChanged, this, &CircuitPanel::recompute);
    connect(m_ui->perStringSpin, &QSpinBox::valueChanged, this, &CircuitPanel::recompute);
    connect(m_ui->totalSpin, &QSpinBox::valueChanged, this, &CircuitPanel::recompute);
}

CircuitPanel::~CircuitPanel() = default;

const CircuitPanel::Field &CircuitPanel::fieldOf(calc::CircuitField field) const
{
    return *std::find_if(m_fields.begin(), m_fields.end(),
                         [field](const Field &f) { return f.field == field; });
}

calc::CircuitTexts CircuitPanel::circuitTexts() const
{
    calc::CircuitTexts t;
    t.supply = utf8(m_ui->supplyEdit->text());
    t.supplyMin = utf8(m_ui->supplyMinEdit->text());
    t.supplyMax = utf8(m_ui->supplyMaxEdit->text());
    t.ledClass = utf8(m_ui->ledTypeCombo->currentData().toString());
    t.forward = utf8(m_ui->forwardEdit->text());
    t.forwardMin = utf8(m_ui->forwardMinEdit->text());
    t.forwardMax = utf8(m_ui->forwardMaxEdit->text());
    t.current = utf8(m_ui->currentEdit->text());
    // Either one is used: a total lets the engine choose the string length.
    if (m_ui->totalSpin->value() > 0)
        t.total = std::to_string(m_ui->totalSpin->value());
    else
        t.count = std::to_string(m_ui->perStringSpin->value());
    t.series = utf8(m_ui->seriesCombo->currentText());
    t.tolerance = utf8(m_ui->toleranceEdit->text());
    t.maxCurrent = utf8(m_ui->maxCurrentEdit->text());
    return t;
}

// Empty ranges take the typical value, a class's range for the LEDs: the placeholders show
// what is used.
void CircuitPanel::showClassRange()
{
    const auto ledClass = calc::ledClassByName(utf8(m_ui->ledTypeCombo->currentData().toString()));
    if (ledClass) {
        const calc::VoltageRange range = calc::ledClassForward(*ledClass);
        m_ui->forwardEdit->setPlaceholderText(volts(range.typical));
        m_ui->forwardMinEdit->setPlaceholderText(volts(range.min));
        m_ui->forwardMaxEdit->setPlaceholderText(volts(range.max));
    } else {
        m_ui->forwardEdit->setPlaceholderText(QString());
    }
}

void CircuitPanel::recompute()
{
    if (m_restoring)
        return;
    m_ui->perStringSpin->setEnabled(m_ui->totalSpin->value() == 0);
    m_ui->supplyMinEdit->setPlaceholderText(m_ui->supplyEdit->text());
    m_ui->supplyMaxEdit->setPlaceholderText(m_ui->supplyEdit->text());
    if (m_ui->forwardEdit->placeholderText().isEmpty()) { // no class
        m_ui->forwardMinEdit->setPlaceholderText(m_ui->forwardEdit->text());
        m_ui->forwardMaxEdit->setPlaceholderText(m_ui->forwardEdit->text());
    }
    for (const Field &f : m_fields)
        markField(f.widget, QString());

    std::optional<calc::CircuitProblem> problem;
    auto read = calc::readCircuitQuestion(circuitTexts());
    if (auto *p = std::get_if<calc::CircuitProblem>(&read)) {
        problem = *p;
    } else {
        auto solved = calc::solveCircuit(std::get<calc::CircuitQuestion>(read));
        if (auto *s = std::get_if<calc::CircuitProblem>(&solved))
            problem = *s;
        else
            m_answer = std::get<calc::CircuitAnswer>(std::move(solved));
    }
    m_current = !problem && m_answer;
    emit inputsChanged();

    m_status->parentWidget()->setVisible(problem.has_value());
    // The last good answer stays, greyed.
    for (StringBlock *block : m_blocks)
        block->setEnabled(!problem);
    m_totals->setEnabled(!problem);
    m_ui->circuitView->setEnabled(!problem);
    emit answerChanged(m_current);
    if (problem) {
        const Field &field = fieldOf(problem->field);
        const QString text = problemText(*problem, field.rangeProblem);
        markField(field.widget, text);
        m_status->setText(text);
        if (!m_answer) {
            for (StringBlock *block : m_blocks)
                block->hide();
            m_totals->hide();
        }
        return;
    }

    const calc::CircuitAnswer &answer = *m_answer;
    const bool split = answer.question.total.has_value();
    QList<StringGroup> groups;
    while (m_blocks.size() < answer.strings.size()) {
        auto *layout = static_cast<QVBoxLayout *>(m_ui->circuitResults->layout());
        m_blocks.push_back(new StringBlock(m_ui->circuitResults));
        layout->insertWidget(layout->indexOf(m_totals), m_blocks.back());
    }
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        m_blocks[i]->setVisible(i < answer.strings.size());
        if (i >= answer.strings.size())
            continue;
        const calc::StringAnswer &s = answer.strings[i];
        m_blocks[i]->show(s, answer.question, split);
        // The picture names only the value to buy; where there is none it says so.
        const auto &choice = s.recommended == calc::Recommendation::Below ? s.below : s.above;
        groups << StringGroup{s.leds, s.strings,
                              s.recommended && choice ? ohms(choice->value)
                                                      : QStringLiteral("kein Normwert")};
    }
    m_totals->setVisible(split);
    if (split)
        m_totals->setText(answer.totalCurrent && answer.totalPower
                              ? QStringLiteral("Alle Str\u00E4nge zusammen: %1 mA, %2 W")
                                    .arg(amount(*answer.totalCurrent), amount(*answer.totalPower))
                              : QStringLiteral("Alle Str\u00E4nge zusammen: \u2013"));
    m_ui->circuitView->setCircuit(volts(answer.question.supply.typical) + QStringLiteral(" V"),
                                  groups);
}

QString CircuitPanel::answerText() const
{
    return m_current ? qstr(textReport(*m_answer, Language::German)) : QString();
}

QString CircuitPanel::answerJson() const
{
    return m_current ? qstr(jsonReport(*m_answer)) : QString();
}

void CircuitPanel::restoreSettings(QSettings &settings)
{
    m_restoring = true;
    for (const Field &f : m_fields) {
        const QVariant value = settings.value(f.key, f.fallback);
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
            combo->setCurrentIndex(index >= 0 ? index : find(f.fallback));
        }
    }
    m_restoring = false;
    showClassRange();
}

void CircuitPanel::saveSettings(QSettings &settings) const
{
    for (const Field &f : m_fields) {
        if (auto *edit = qobject_cast<QLineEdit *>(f.widget))
            settings.setValue(f.key, edit->text());
        else if (auto *spin = qobject_cast<QSpinBox *>(f.widget))
            settings.setValue(f.key, spin->value());
        else if (auto *combo = qobject_cast<QComboBox *>(f.widget))
            settings.setValue(f.key, combo->currentData().isValid() ? combo->currentData()
                                                                    : combo->currentText());
    }
}

} // namespace planner
