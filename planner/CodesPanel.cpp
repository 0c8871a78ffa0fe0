// SPDX-License-Identifier: MIT
#include "planner/CodesPanel.h"

#include "calc/enginelimits.h"
#include "calc/rings.h"
#include "planner/bandpicker.h"
#include "planner/display.h"
#include "planner/fieldmark.h"
#include "planner/panellayout.h"
#include "planner/resistorview.h"
#include "planner/results.h"
#include "report/codereport.h"
#include "report/numbers.h"
#include "report/report.h"
#include "report/wording.h"
#include "ui_CodesPanel.h"
#include "widgetkit/announcement.h"
#include "widgetkit/focus.h"
#include "widgetkit/greyedpalette.h"

#include <algorithm>

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QVBoxLayout>

namespace planner {

namespace {

// The rings of a reading's value as a part of its tolerance shows them: two and three
// significant digits.
struct Rings
{
    std::optional<calc::Band> tolerance;
    std::optional<std::vector<calc::Band>> two, three;
    bool five = false; // a part of this tolerance has five rings
};

Rings ringsOf(const calc::CodeReading &r)
{
    Rings rings;
    if (r.tolerancePct)
        rings.tolerance = calc::toleranceRing(*r.tolerancePct);
    rings.five = rings.tolerance && calc::fiveRings(*rings.tolerance);
    if (r.codes.bands4)
        rings.two = calc::ringsFor(*r.codes.bands4, true, rings.tolerance);
    if (r.codes.bands5)
        rings.three = calc::ringsFor(*r.codes.bands5, true, rings.tolerance);
    return rings;
}

} // namespace

CodesPanel::CodesPanel(QWidget *parent) : Panel(parent), m_ui(std::make_unique<Ui::CodesPanel>())
{
    m_ui->setupUi(this);
    for (int count = calc::limits::fewestRings; count <= calc::limits::mostRings; ++count)
        m_ui->ringCountCombo->addItem(QString::number(count), count);
    m_readings = new QWidget(m_ui->readingsWidget);
    auto *layout = new QVBoxLayout(m_ui->readingsWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_readings);
    layout->addStretch();
    new QVBoxLayout(m_readings);
    m_ui->codeProblemLabel->setTextFormat(Qt::PlainText);
    showResult(m_ui->codeProblemLabel, QStringLiteral("Hinweis zum Code"), QString());
    widgetkit::keepGreyedReadable(m_ui->readingsWidget);
    widgetkit::keepGreyedReadable(m_ui->codeResistor);
    m_ui->readingsScroll->setAccessibleName(QStringLiteral("Lesarten"));
    // Each reading's lines are Tab stops of their own; the area around them is none.
    m_ui->readingsScroll->setFocusPolicy(Qt::NoFocus);
    // Never sideways: the window keeps the width the fields and readings need.
    m_ui->readingsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusProxy(m_ui->codeEdit);
    splitWhenRoom(m_ui->codesSplitter, m_ui->codesInputsScroll, m_ui->readingsScroll);

    connect(m_ui->codeEdit, &QLineEdit::textChanged, this, &CodesPanel::recompute);
    connect(m_ui->ringCountCombo, &QComboBox::currentIndexChanged, this,
            &CodesPanel::ringCountChanged);
    for (BandPicker *picker : pickers())
        connect(picker, &QComboBox::activated, this, &CodesPanel::ringChosen);
    // A new ring count rewrites the code from the rings that still hold a colour, as picking
    // one does; with none chosen the typed code stays.
    connect(m_ui->ringCountCombo, &QComboBox::activated, this, [this] {
        const auto rings = pickers();
        if (std::any_of(rings.begin(), rings.end(), [](BandPicker *p) { return p->band(); }))
            ringChosen();
    });
    scrollPastUnfocused(this);
}

CodesPanel::~CodesPanel() = default;

bool CodesPanel::event(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange) {
        widgetkit::keepGreyedReadable(m_ui->readingsWidget);
        widgetkit::keepGreyedReadable(m_ui->codeResistor);
    }
    return Panel::event(event);
}

std::string CodesPanel::codeText() const
{
    return utf8(m_ui->codeEdit->text().simplified());
}

std::array<BandPicker *, 6> CodesPanel::pickers() const
{
    return {m_ui->ring1Picker, m_ui->ring2Picker, m_ui->ring3Picker,
            m_ui->ring4Picker, m_ui->ring5Picker, m_ui->ring6Picker};
}

void CodesPanel::ringCountChanged()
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
void CodesPanel::ringChosen()
{
    const int count = m_ui->ringCountCombo->currentData().toInt();
    const std::array<BandPicker *, 6> pickers = this->pickers();
    QStringList words;
    for (int i = 0; i < count; ++i)
        if (const auto band = pickers[i]->band())
            words << qstr(report::bandName(*band, report::Language::German));
    // The rings chosen so far may already read as a shorter code; the pickers stay as chosen.
    m_ringsWriting = true;
    m_ui->codeEdit->setText(words.join(QLatin1Char(' ')));
    m_ringsWriting = false;
}

void CodesPanel::recompute()
{
    if (m_restoring)
        return;
    if (m_ui->ring1Picker->count() == 0)
        ringCountChanged();
    markField(m_ui->codeEdit, QString());
    const std::string text = codeText();
    auto read = calc::readCode(text);
    if (auto *found = std::get_if<std::vector<calc::CodeReading>>(&read); found && found->empty())
        read = calc::CodeProblem{}; // no reading is no code
    emit inputsChanged();
    if (auto *problem = std::get_if<calc::CodeProblem>(&read)) {
        QStringList lines;
        if (problem->kind != calc::CodeProblem::Kind::Empty) {
            lines << qstr(report::problemText(*problem, report::Language::German));
            markField(m_ui->codeEdit, lines.back());
        }
        if (!m_readingsData.empty())
            lines << QStringLiteral("Die Lesarten unten sind nicht aktuell: sie gelten f\u00FCr "
                                    "den letzten lesbaren Code.");
        showResult(m_ui->codeProblemLabel, QStringLiteral("Hinweis zum Code"),
                   lines.join(QLatin1Char('\n')));
        m_readings->setEnabled(false);
        m_ui->codeResistor->setEnabled(false);
        m_current = false;
        emit answerChanged(false);
        orderResults();
        return;
    }
    m_readingsData = std::get<std::vector<calc::CodeReading>>(std::move(read));
    m_readingsInput = text;
    m_readings->setEnabled(true);
    m_ui->codeResistor->setEnabled(true);
    showResult(m_ui->codeProblemLabel, QStringLiteral("Hinweis zum Code"), QString());
    m_current = true;
    emit answerChanged(true);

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
    m_results.clear();
    for (const calc::CodeReading &r : m_readingsData) {
        ++number;
        auto *card = new QGroupBox(
            QStringLiteral("Lesart %1: %2%3")
                .arg(number)
                .arg(qstr(report::formName(r.form, report::Language::German)),
                     r.reversed ? QStringLiteral(", von der anderen Seite gelesen") : QString()),
            m_readings);
        auto *form = new QFormLayout(card);
        // Ten short lines, each with the margin of its focus ring: closer than the style's
        // spacing, so that a reading fits the tab's first size without a scroll bar.
        form->setVerticalSpacing(2);
        const auto row = [&](const QString &name, const QString &value) {
            QLabel *label = resultLabel(card);
            // A lone dash is no code of that form: "keiner".
            showResult(label, QStringLiteral("Lesart %1 %2").arg(number).arg(name), value);
            m_results << label;
            form->addRow(name + QLatin1Char(':'), label);
            // The result's name says what it is: as its label too, a screen reader says it twice.
            if (auto *shownName = qobject_cast<QLabel *>(form->labelForField(label)))
                shownName->setBuddy(nullptr);
            return label;
        };
        QLabel *value =
            row(QStringLiteral("Wert"), qstr(report::ohmsText(r.ohms, report::Language::German)));
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        row(QStringLiteral("Toleranz"),
            r.tolerancePct
                ? QStringLiteral("\u00B1 ") +
                      qstr(report::exactText(*r.tolerancePct, report::Language::German)) +
                      QStringLiteral(" %")
                : QStringLiteral("\u2013"));
        row(QStringLiteral("Temperaturkoeffizient"),
            r.tcrPpmK ? QStringLiteral("%1 ppm/K").arg(*r.tcrPpmK) : QStringLiteral("\u2013"));
        QStringList series;
        for (calc::ESeries s : r.series)
            series << qstr(calc::seriesName(s));
        row(QStringLiteral("E-Reihe"),
            series.isEmpty() ? QStringLiteral("keine") : series.join(QStringLiteral(", ")));
        // The rings of a part of this tolerance; without one known, no tolerance ring.
        const Rings rings = ringsOf(r);
        row(rings.tolerance ? QStringLiteral("4 Ringe") : QStringLiteral("3 Ringe"),
            rings.two ? bandNames(*rings.two) : QStringLiteral("\u2013"));
        row(rings.tolerance ? QStringLiteral("5 Ringe") : QStringLiteral("4 Ringe (3 Ziffern)"),
            rings.three ? bandNames(*rings.three) : QStringLiteral("\u2013"));
        const auto formRow = [&](calc::CodeForm f) {
            return qstr(report::formName(f, report::Language::German));
        };
        row(formRow(calc::CodeForm::Letter), orDash(r.codes.letter));
        row(QStringLiteral("SMD, 3 Ziffern"), orDash(r.codes.smd3));
        row(QStringLiteral("SMD, 4 Ziffern"), orDash(r.codes.smd4));
        row(formRow(calc::CodeForm::Eia96), orDash(r.codes.eia96));
        layout->addWidget(card);
        card->show(); // now, not from the event loop: no frame without its cards
    }

    // The picture shows the first reading: its own bands, or the value's code as a part of its
    // tolerance has it (five rings for 2 % and better).
    const calc::CodeReading &first = m_readingsData.front();
    orderResults();
    widgetkit::announce({m_results.value(0)});
    keepWidth();
    std::vector<calc::Band> bands;
    if (first.form == calc::CodeForm::Bands) {
        bands = first.bands;
    } else {
        const Rings rings = ringsOf(first);
        if (rings.three && (rings.five || !rings.two))
            bands = *rings.three;
        else if (rings.two)
            bands = *rings.two;
    }
    m_ui->codeResistor->setBands(bandPaints(bands));
    // The picture is never narrower than the rings above it: its least height is the one for
    // that width, not the one for its narrowest, which would make the area scroll for nothing.
    m_ui->codeResistor->setMinimumHeight(
        m_ui->codeResistor->heightForWidth(m_ui->ringsBox->minimumSizeHint().width()));
    m_ui->codeResistor->setAccessibleName(
        QStringLiteral("Widerstand mit Farbringen: ") +
        (bands.empty() ? QStringLiteral("keine") : bandNames(bands)));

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

// The area is as wide as its widest line and a scroll bar, so that it never scrolls sideways.
void CodesPanel::keepWidth()
{
    QScrollArea *area = m_ui->readingsScroll;
    area->setMinimumWidth(area->widget()->minimumSizeHint().width() + 2 * area->frameWidth() + 4 +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area));
}

// Tab goes from the rings to the picture, the problem and every reading's lines, in the order
// they are read, then to the window's buttons.
void CodesPanel::orderResults()
{
    QList<QWidget *> stops = {m_ui->codeResistor, m_ui->codeProblemLabel};
    for (QLabel *label : std::as_const(m_results))
        stops << label;
    widgetkit::chainResults(m_ui->ring6Picker, stops);
}

QString CodesPanel::answerText() const
{
    return m_current ? qstr(report::codeTextReport(m_readingsInput, m_readingsData,
                                                   report::Language::German))
                     : QString();
}

QString CodesPanel::answerJson() const
{
    return m_current ? qstr(report::codeJsonReport(m_readingsInput, m_readingsData)) : QString();
}

std::vector<std::unique_ptr<QWidget>> CodesPanel::paperDrawings() const
{
    std::vector<std::unique_ptr<QWidget>> drawings;
    if (!m_current)
        return drawings;
    auto resistor = std::make_unique<ResistorView>();
    resistor->setBands(m_ui->codeResistor->bands());
    drawings.push_back(std::move(resistor));
    return drawings;
}

void CodesPanel::restoreSettings(QSettings &settings)
{
    m_restoring = true;
    const int rings =
        m_ui->ringCountCombo->findData(settings.value(QStringLiteral("codes/rings"), 4));
    {
        const QSignalBlocker blocker(m_ui->ringCountCombo); // the rings fill when first shown
        m_ui->ringCountCombo->setCurrentIndex(rings < 0 ? 1 : rings);
    }
    m_ui->codeEdit->setText(
        settings.value(QStringLiteral("codes/code"), QStringLiteral("gelb lila rot gold"))
            .toString());
    m_restoring = false;
}

void CodesPanel::saveSettings(QSettings &settings) const
{
    settings.setValue(QStringLiteral("codes/rings"), m_ui->ringCountCombo->currentData());
    settings.setValue(QStringLiteral("codes/code"), m_ui->codeEdit->text());
}

} // namespace planner
