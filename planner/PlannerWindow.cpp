// SPDX-License-Identifier: MIT
#include "PlannerWindow.h"

#include "CombinePanel.h"
#include "bandpicker.h"
#include "circuitview.h"
#include "codereport.h"
#include "display.h"
#include "report.h"
#include "resistorview.h"
#include "stringblock.h"
#include "ui_CombinePanel.h"
#include "ui_PlannerWindow.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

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

// The user's word in a message: quoted and cut short, so a pasted page makes a short line.
QString quoted(const std::string &word)
{
    QString text = qstr(word);
    if (text.size() > 30)
        text = text.left(29) + QStringLiteral("\u2026");
    return QStringLiteral("\u201E") + text + QStringLiteral("\u201C");
}

QString circuitProblemText(const calc::CircuitProblem &problem)
{
    using K = calc::CircuitProblemKind;
    using F = calc::CircuitField;
    switch (problem.kind) {
    case K::Missing:
        return problem.field == F::Forward
                   ? QStringLiteral("Bitte die Durchlassspannung eingeben oder einen LED-Typ "
                                    "w\u00E4hlen")
                   : QStringLiteral("Bitte einen Wert eingeben");
    case K::NotANumber:
        return QStringLiteral("Keine g\u00FCltige Zahl \u2013 bitte z. B. 12 oder 2,1 eingeben");
    case K::TooManyDigits:
        return QStringLiteral("H\u00F6chstens 9 Stellen vor und nach dem Komma");
    case K::OutOfRange:
        switch (problem.field) {
        case F::Current:
        case F::MaxCurrent:
            return QStringLiteral("Mehr als 0 und h\u00F6chstens 10000 mA");
        case F::Count:
            return QStringLiteral("1 bis 100 LEDs je Strang");
        case F::Total:
            return QStringLiteral("1 bis 100000 LEDs");
        case F::Tolerance:
            return QStringLiteral("Mindestens 0 und weniger als 100 %");
        default:
            return QStringLiteral("Die Spannung muss gr\u00F6\u00DFer als 0 sein");
        }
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

QString codeProblemText(const calc::CodeProblem &problem)
{
    using K = calc::CodeProblem::Kind;
    switch (problem.kind) {
    case K::Empty:
        return QStringLiteral("Bitte einen Code eingeben");
    case K::InvalidUtf8:
        return QStringLiteral("Der Text enth\u00E4lt ung\u00FCltige Zeichen");
    case K::UnknownWord:
        return QStringLiteral("%1 ist keine Farbe").arg(quoted(problem.word));
    case K::BandCount:
        return QStringLiteral("3 bis 6 Ringe erwartet, %1 angegeben").arg(problem.count);
    case K::MisplacedColour:
        return QStringLiteral("%1 kann nicht auf Ring %2 von %3 stehen")
            .arg(quoted(problem.word))
            .arg(problem.position + 1)
            .arg(problem.count);
    case K::LetterCode:
        return QStringLiteral("%1 ist kein Buchstabencode (z. B. 4K7, R47, 4R7J)")
            .arg(quoted(problem.word));
    case K::ToleranceLetter:
        return QStringLiteral("Der letzte Buchstabe von %1 ist keine Toleranz (B, C, D, F, G, J, "
                              "K, M)")
            .arg(quoted(problem.word));
    case K::Eia96Index:
        return QStringLiteral("EIA-96: die Ziffern von %1 m\u00FCssen zwischen 01 und 96 liegen")
            .arg(quoted(problem.word));
    case K::OutOfRange:
        return QStringLiteral("%1 liegt au\u00DFerhalb der Werte, die ein Code tragen kann "
                              "(0,001 \u2126 bis unter 1000 T\u2126)")
            .arg(quoted(problem.word));
    case K::TooManyDigits:
        return QStringLiteral("Zu viele g\u00FCltige Stellen");
    case K::NotACode:
        break;
    }
    return QStringLiteral("Kein Code: erwartet Farbringe (gelb lila rot gold), einen "
                          "Buchstabencode (4K7), SMD (472), EIA-96 (01C) oder einen Wert (4,7k)");
}

QString formName(calc::CodeForm form)
{
    switch (form) {
    case calc::CodeForm::Bands:
        return QStringLiteral("Farbringe");
    case calc::CodeForm::Letter:
        return QStringLiteral("Buchstabencode");
    case calc::CodeForm::Smd:
        return QStringLiteral("SMD-Code");
    case calc::CodeForm::Eia96:
        return QStringLiteral("EIA-96");
    case calc::CodeForm::Plain:
        break;
    }
    return QStringLiteral("Wert");
}

} // namespace

PlannerWindow::PlannerWindow(std::optional<Tab> tab, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::PlannerWindow>()),
      m_settings(std::make_unique<QSettings>(QStringLiteral("ledcalc"), QStringLiteral("planer")))
{
    m_ui->setupUi(this);
    setUpCircuitTab();
    setUpCodesTab();
    m_combine = new CombinePanel;
    m_ui->tabs->addTab(m_combine, QStringLiteral("Ko&mbination"));
    // The panel's fields come before the copy buttons when Tab walks the window.
    setTabOrder(m_combine->ui()->resultsScroll, m_ui->copyButton);
    setTabOrder(m_ui->copyButton, m_ui->copyJsonButton);
    connect(m_combine, &Panel::answerChanged, this, [this](bool copyable) {
        if (m_ui->tabs->currentWidget() == m_combine) {
            m_ui->copyButton->setEnabled(copyable);
            m_ui->copyJsonButton->setEnabled(copyable);
        }
    });
    connect(m_combine, &Panel::inputsChanged, this, &PlannerWindow::saveSettings);

    auto *copy = new QAction(QStringLiteral("Kopieren"), this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &PlannerWindow::copyText);
    addAction(copy);
    auto *copyJson = new QAction(QStringLiteral("Als JSON kopieren"), this);
    copyJson->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copyJson, &QAction::triggered, this, &PlannerWindow::copyJson);
    addAction(copyJson);
    connect(m_ui->copyButton, &QPushButton::clicked, this, &PlannerWindow::copyText);
    connect(m_ui->copyJsonButton, &QPushButton::clicked, this, &PlannerWindow::copyJson);
    // Only the open tab is computed: the start pays for one answer, not two.
    connect(m_ui->tabs, &QTabWidget::currentChanged, this, &PlannerWindow::recomputeShownTab);

    restoreSettings();
    if (tab) {
        const QSignalBlocker blocker(m_ui->tabs);
        m_ui->tabs->setCurrentIndex(int(*tab));
    }
    recomputeShownTab();
    // The start writes nothing before its first paint; from now on every change is saved, and
    // the tab the command line chose is remembered once the window is up.
    m_saving = true;
    QTimer::singleShot(1000, this, &PlannerWindow::saveSettings);
}

void PlannerWindow::recomputeShownTab()
{
    if (m_ui->tabs->currentWidget() == m_combine)
        m_combine->recompute();
    else if (m_ui->tabs->currentIndex() == 1)
        recomputeCodes();
    else
        recomputeCircuit();
}

PlannerWindow::~PlannerWindow() = default;

void PlannerWindow::setUpCircuitTab()
{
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
    m_circuitStatus = nullptr;
    QWidget *status = iconLine(m_ui->circuitResults, &m_circuitStatus);
    m_circuitStatus->setAccessibleName(QStringLiteral("Hinweis"));
    results->addWidget(status);
    m_blocks.push_back(new StringBlock(m_ui->circuitResults)); // a second one when needed
    results->addWidget(m_blocks.back());
    m_totals = resultLabel(m_ui->circuitResults);
    m_totals->setAccessibleName(QStringLiteral("Gesamt"));
    results->addWidget(m_totals);
    results->addStretch();

    for (QLineEdit *edit : {m_ui->supplyEdit, m_ui->supplyMinEdit, m_ui->supplyMaxEdit,
                            m_ui->forwardEdit, m_ui->forwardMinEdit, m_ui->forwardMaxEdit,
                            m_ui->currentEdit, m_ui->toleranceEdit, m_ui->maxCurrentEdit})
        connect(edit, &QLineEdit::textChanged, this, &PlannerWindow::recomputeCircuit);
    connect(m_ui->ledTypeCombo, &QComboBox::currentIndexChanged, this, [this] {
        showClassRange();
        recomputeCircuit();
    });
    connect(m_ui->seriesCombo, &QComboBox::currentIndexChanged, this,
            &PlannerWindow::recomputeCircuit);
    connect(m_ui->perStringSpin, &QSpinBox::valueChanged, this, &PlannerWindow::recomputeCircuit);
    connect(m_ui->totalSpin, &QSpinBox::valueChanged, this, &PlannerWindow::recomputeCircuit);
}

void PlannerWindow::setUpCodesTab()
{
    for (int count = 3; count <= 6; ++count)
        m_ui->ringCountCombo->addItem(QString::number(count), count);
    m_readings = new QWidget(m_ui->readingsWidget);
    auto *layout = new QVBoxLayout(m_ui->readingsWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_readings);
    layout->addStretch();
    new QVBoxLayout(m_readings);
    m_ui->codeProblemLabel->setTextFormat(Qt::PlainText);
    m_ui->codeProblemLabel->hide();

    connect(m_ui->codeEdit, &QLineEdit::textChanged, this, &PlannerWindow::recomputeCodes);
    connect(m_ui->ringCountCombo, &QComboBox::currentIndexChanged, this,
            &PlannerWindow::ringCountChanged);
    for (BandPicker *picker : pickers())
        connect(picker, &QComboBox::activated, this, &PlannerWindow::ringChosen);
    // A new ring count rewrites the code from the rings that still hold a colour, as picking
    // one does; with none chosen the typed code stays.
    connect(m_ui->ringCountCombo, &QComboBox::activated, this, [this] {
        const auto rings = pickers();
        if (std::any_of(rings.begin(), rings.end(), [](BandPicker *p) { return p->band(); }))
            ringChosen();
    });
}

calc::CircuitTexts PlannerWindow::circuitTexts() const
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

std::string PlannerWindow::codeText() const
{
    return utf8(m_ui->codeEdit->text().simplified());
}

void PlannerWindow::markField(QWidget *field, const QString &problem)
{
    if (problem.isEmpty()) {
        field->setPalette(QPalette()); // the window's again, and it follows a theme change
        field->setToolTip(QString());
        return;
    }
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, refusedColour(palette));
    field->setPalette(palette);
    field->setToolTip(plainToolTip(problem));
}

// Empty ranges take the typical value, a class's range for the LEDs: the placeholders show
// what is used.
void PlannerWindow::showClassRange()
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

void PlannerWindow::recomputeCircuit()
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
    const std::array<QWidget *, 13> fields = {
        m_ui->supplyEdit,    m_ui->supplyMinEdit,  m_ui->supplyMaxEdit,  m_ui->ledTypeCombo,
        m_ui->forwardEdit,   m_ui->forwardMinEdit, m_ui->forwardMaxEdit, m_ui->currentEdit,
        m_ui->perStringSpin, m_ui->totalSpin,      m_ui->seriesCombo,    m_ui->toleranceEdit,
        m_ui->maxCurrentEdit};
    for (QWidget *field : fields)
        markField(field, QString());

    const calc::CircuitTexts texts = circuitTexts();
    std::optional<calc::CircuitProblem> problem;
    auto read = calc::readCircuitQuestion(texts);
    if (auto *p = std::get_if<calc::CircuitProblem>(&read)) {
        problem = *p;
    } else {
        auto solved = calc::solveCircuit(std::get<calc::CircuitQuestion>(read));
        if (auto *s = std::get_if<calc::CircuitProblem>(&solved))
            problem = *s;
        else
            m_answer = std::get<calc::CircuitAnswer>(std::move(solved));
    }
    saveSettings();

    m_circuitStatus->parentWidget()->setVisible(problem.has_value());
    const bool current = !problem;
    // The last good answer stays, greyed.
    for (StringBlock *block : m_blocks)
        block->setEnabled(current);
    m_totals->setEnabled(current);
    m_ui->circuitView->setEnabled(current);
    if (m_ui->tabs->currentIndex() == 0) {
        m_ui->copyButton->setEnabled(current && m_answer);
        m_ui->copyJsonButton->setEnabled(current && m_answer);
    }
    if (problem) {
        const QString text = circuitProblemText(*problem);
        markField(fields[std::size_t(problem->field)], text);
        m_circuitStatus->setText(text);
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

std::array<BandPicker *, 6> PlannerWindow::pickers() const
{
    return {m_ui->ring1Picker, m_ui->ring2Picker, m_ui->ring3Picker,
            m_ui->ring4Picker, m_ui->ring5Picker, m_ui->ring6Picker};
}

void PlannerWindow::ringCountChanged()
{
    const int count = m_ui->ringCountCombo->currentData().toInt();
    const std::array<BandPicker *, 6> pickers = this->pickers();
    const std::array<QLabel *, 6> labels = {m_ui->ring1Label, m_ui->ring2Label, m_ui->ring3Label,
                                            m_ui->ring4Label, m_ui->ring5Label, m_ui->ring6Label};
    for (int i = 0; i < 6; ++i) {
        pickers[i]->setChoices(calc::bandChoices(count, i));
        pickers[i]->setVisible(i < count);
        labels[i]->setVisible(i < count);
    }
}

// The pickers write the code as colour words, so that the text field, the copies and
// ledcalc-cli read the same thing.
void PlannerWindow::ringChosen()
{
    const int count = m_ui->ringCountCombo->currentData().toInt();
    const std::array<BandPicker *, 6> pickers = this->pickers();
    QStringList words;
    for (int i = 0; i < count; ++i)
        if (const auto band = pickers[i]->band())
            words << bandName(*band);
    // The rings chosen so far may already read as a shorter code; the pickers stay as chosen.
    m_ringsWriting = true;
    m_ui->codeEdit->setText(words.join(QLatin1Char(' ')));
    m_ringsWriting = false;
}

void PlannerWindow::recomputeCodes()
{
    if (m_restoring)
        return;
    if (m_ui->ring1Picker->count() == 0)
        ringCountChanged();
    markField(m_ui->codeEdit, QString());
    m_ui->codeProblemLabel->hide();
    const std::string text = codeText();
    auto read = calc::readCode(text);
    if (auto *found = std::get_if<std::vector<calc::CodeReading>>(&read); found && found->empty())
        read = calc::CodeProblem{}; // no reading is no code
    saveSettings();
    if (auto *problem = std::get_if<calc::CodeProblem>(&read)) {
        const bool empty = problem->kind == calc::CodeProblem::Kind::Empty;
        if (!empty) {
            const QString message = codeProblemText(*problem);
            markField(m_ui->codeEdit, message);
            m_ui->codeProblemLabel->setText(message);
            m_ui->codeProblemLabel->show();
        }
        m_readings->setEnabled(false);
        m_ui->codeResistor->setEnabled(false);
        if (m_ui->tabs->currentIndex() == 1) {
            m_ui->copyButton->setEnabled(false);
            m_ui->copyJsonButton->setEnabled(false);
        }
        return;
    }
    m_readingsData = std::get<std::vector<calc::CodeReading>>(std::move(read));
    m_readingsInput = text;
    m_readings->setEnabled(true);
    m_ui->codeResistor->setEnabled(true);
    if (m_ui->tabs->currentIndex() == 1) {
        m_ui->copyButton->setEnabled(true);
        m_ui->copyJsonButton->setEnabled(true);
    }

    // The cards are few and change with the text; they are built anew.
    QLayout *layout = m_readings->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto orDash = [](const std::optional<std::string> &code) {
        return code ? qstr(*code) : QStringLiteral("\u2013");
    };
    int number = 0;
    for (const calc::CodeReading &r : m_readingsData) {
        ++number;
        auto *card = new QGroupBox(
            QStringLiteral("Lesart %1: %2%3")
                .arg(number)
                .arg(formName(r.form),
                     r.reversed ? QStringLiteral(", von der anderen Seite gelesen") : QString()),
            m_readings);
        auto *form = new QFormLayout(card);
        const auto row = [&](const QString &name, const QString &value) {
            QLabel *label = resultLabel(card);
            label->setText(value);
            label->setAccessibleName(QStringLiteral("Lesart %1 %2").arg(number).arg(name));
            form->addRow(name + QLatin1Char(':'), label);
            return label;
        };
        QLabel *value = row(QStringLiteral("Wert"), qstr(ohmsText(r.ohms, Language::German)));
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        row(QStringLiteral("Toleranz"), r.tolerancePct ? QStringLiteral("\u00B1 ") +
                                                             qstr(r.tolerancePct->toText(',')) +
                                                             QStringLiteral(" %")
                                                       : QStringLiteral("\u2013"));
        row(QStringLiteral("Temperaturkoeffizient"),
            r.tcrPpmK ? QStringLiteral("%1 ppm/K").arg(*r.tcrPpmK) : QStringLiteral("\u2013"));
        QStringList series;
        for (calc::ESeries s : r.series)
            series << qstr(calc::seriesName(s));
        row(QStringLiteral("E-Reihe"),
            series.isEmpty() ? QStringLiteral("keine") : series.join(QStringLiteral(", ")));
        row(QStringLiteral("4 Ringe"),
            r.codes.bands4 ? bandNames(*r.codes.bands4) : QStringLiteral("\u2013"));
        row(QStringLiteral("5 Ringe"),
            r.codes.bands5 ? bandNames(*r.codes.bands5) : QStringLiteral("\u2013"));
        row(QStringLiteral("Buchstabencode"), orDash(r.codes.letter));
        row(QStringLiteral("SMD, 3 Ziffern"), orDash(r.codes.smd3));
        row(QStringLiteral("SMD, 4 Ziffern"), orDash(r.codes.smd4));
        row(QStringLiteral("EIA-96"), orDash(r.codes.eia96));
        layout->addWidget(card);
        card->show(); // now, not from the event loop: no frame without its cards
    }

    // The picture shows the first reading: its own bands, or the value's code.
    const calc::CodeReading &first = m_readingsData.front();
    std::vector<calc::Band> bands;
    if (first.form == calc::CodeForm::Bands)
        bands = first.bands;
    else if (first.codes.bands4)
        bands = *first.codes.bands4;
    else if (first.codes.bands5)
        bands = *first.codes.bands5;
    m_ui->codeResistor->setBands(bandPaints(bands));

    // Bands typed as words show in the pickers too; any other code empties them, so that they
    // never show another value than the resistor below them.
    if (!m_ringsWriting) {
        const bool typedBands = first.form == calc::CodeForm::Bands && !first.reversed;
        if (typedBands) {
            const QSignalBlocker blocker(m_ui->ringCountCombo);
            m_ui->ringCountCombo->setCurrentIndex(
                m_ui->ringCountCombo->findData(int(bands.size())));
            ringCountChanged();
        }
        const std::array<BandPicker *, 6> pickers = this->pickers();
        for (std::size_t i = 0; i < pickers.size(); ++i)
            pickers[i]->setBand(typedBands && i < bands.size() ? std::optional(bands[i])
                                                               : std::nullopt);
    }
}

QString PlannerWindow::answerText() const
{
    if (m_ui->tabs->currentWidget() == m_combine)
        return m_combine->answerText();
    if (m_ui->tabs->currentIndex() == 1)
        return m_readingsData.empty()
                   ? QString()
                   : qstr(codeTextReport(m_readingsInput, m_readingsData, Language::German));
    return m_answer ? qstr(textReport(*m_answer, Language::German)) : QString();
}

QString PlannerWindow::answerJson() const
{
    if (m_ui->tabs->currentWidget() == m_combine)
        return m_combine->answerJson();
    if (m_ui->tabs->currentIndex() == 1)
        return m_readingsData.empty() ? QString()
                                      : qstr(codeJsonReport(m_readingsInput, m_readingsData));
    return m_answer ? qstr(jsonReport(*m_answer)) : QString();
}

void PlannerWindow::openCombination(const calc::ExactValue &ohms)
{
    m_ui->tabs->setCurrentWidget(m_combine);
    m_combine->combine(ohms);
}

void PlannerWindow::copyText()
{
    if (m_ui->copyButton->isEnabled())
        QApplication::clipboard()->setText(answerText());
}

void PlannerWindow::copyJson()
{
    if (m_ui->copyJsonButton->isEnabled())
        QApplication::clipboard()->setText(answerJson());
}

void PlannerWindow::restoreSettings()
{
    m_restoring = true;
    QSettings &s = *m_settings;
    const auto text = [&](QLineEdit *edit, const char *key, const QString &fallback = {}) {
        edit->setText(s.value(QLatin1String(key), fallback).toString());
    };
    text(m_ui->supplyEdit, "circuit/supply", QStringLiteral("12"));
    text(m_ui->supplyMinEdit, "circuit/supplyMin");
    text(m_ui->supplyMaxEdit, "circuit/supplyMax");
    text(m_ui->forwardEdit, "circuit/forward");
    text(m_ui->forwardMinEdit, "circuit/forwardMin");
    text(m_ui->forwardMaxEdit, "circuit/forwardMax");
    text(m_ui->currentEdit, "circuit/current", QStringLiteral("20"));
    text(m_ui->toleranceEdit, "circuit/tolerance");
    text(m_ui->maxCurrentEdit, "circuit/maxCurrent");
    const int ledType = m_ui->ledTypeCombo->findData(
        s.value(QStringLiteral("circuit/ledClass"), QStringLiteral("red")).toString());
    m_ui->ledTypeCombo->setCurrentIndex(ledType < 0 ? 0 : ledType);
    const int series = m_ui->seriesCombo->findText(
        s.value(QStringLiteral("circuit/series"), QStringLiteral("E12")).toString());
    m_ui->seriesCombo->setCurrentIndex(series < 0 ? 1 : series);
    m_ui->perStringSpin->setValue(s.value(QStringLiteral("circuit/count"), 1).toInt());
    m_ui->totalSpin->setValue(s.value(QStringLiteral("circuit/total"), 0).toInt());
    const int rings = m_ui->ringCountCombo->findData(s.value(QStringLiteral("codes/rings"), 4));
    {
        const QSignalBlocker blocker(m_ui->ringCountCombo); // the rings fill when first shown
        m_ui->ringCountCombo->setCurrentIndex(rings < 0 ? 1 : rings);
    }
    text(m_ui->codeEdit, "codes/code", QStringLiteral("gelb lila rot gold"));
    m_combine->restoreSettings(s);
    const int shown = s.value(QStringLiteral("tab"), 0).toInt();
    m_ui->tabs->setCurrentIndex(shown >= 0 && shown < m_ui->tabs->count() ? shown : 0);
    if (!restoreGeometry(s.value(QStringLiteral("geometry")).toByteArray()))
        resize(880, 600);
    m_restoring = false;
    showClassRange();
}

void PlannerWindow::saveSettings() const
{
    if (!m_saving)
        return;
    QSettings &s = *m_settings;
    s.setValue(QStringLiteral("circuit/supply"), m_ui->supplyEdit->text());
    s.setValue(QStringLiteral("circuit/supplyMin"), m_ui->supplyMinEdit->text());
    s.setValue(QStringLiteral("circuit/supplyMax"), m_ui->supplyMaxEdit->text());
    s.setValue(QStringLiteral("circuit/forward"), m_ui->forwardEdit->text());
    s.setValue(QStringLiteral("circuit/forwardMin"), m_ui->forwardMinEdit->text());
    s.setValue(QStringLiteral("circuit/forwardMax"), m_ui->forwardMaxEdit->text());
    s.setValue(QStringLiteral("circuit/current"), m_ui->currentEdit->text());
    s.setValue(QStringLiteral("circuit/tolerance"), m_ui->toleranceEdit->text());
    s.setValue(QStringLiteral("circuit/maxCurrent"), m_ui->maxCurrentEdit->text());
    s.setValue(QStringLiteral("circuit/ledClass"), m_ui->ledTypeCombo->currentData());
    s.setValue(QStringLiteral("circuit/series"), m_ui->seriesCombo->currentText());
    s.setValue(QStringLiteral("circuit/count"), m_ui->perStringSpin->value());
    s.setValue(QStringLiteral("circuit/total"), m_ui->totalSpin->value());
    s.setValue(QStringLiteral("codes/rings"), m_ui->ringCountCombo->currentData());
    s.setValue(QStringLiteral("codes/code"), m_ui->codeEdit->text());
    m_combine->saveSettings(s);
    s.setValue(QStringLiteral("tab"), m_ui->tabs->currentIndex());
}

void PlannerWindow::closeEvent(QCloseEvent *event)
{
    saveSettings();
    m_settings->setValue(QStringLiteral("geometry"), saveGeometry());
    QWidget::closeEvent(event);
}

} // namespace planner
