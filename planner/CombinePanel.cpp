// SPDX-License-Identifier: MIT
#include "CombinePanel.h"

#include "bandpicker.h"
#include "decimalreader.h"
#include "display.h"
#include "eseries.h"
#include "fieldmark.h"
#include "networkview.h"
#include "report.h"
#include "ui_CombinePanel.h"
#include "wording.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>

namespace planner {

namespace {

constexpr std::int64_t nano = 1'000'000'000;

QString exactOhms(const calc::ExactValue &value)
{
    return qstr(report::ohmsText(value, report::Language::German));
}

// Four significant digits, as the copied table rounds: "956,5", "0,04998".
QString fourDigits(double value)
{
    const double size = std::abs(value);
    const int exponent = size > 0 ? int(std::floor(std::log10(size))) : 0;
    QString text = QString::number(value, 'f', std::clamp(3 - exponent, 0, 12));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

// With the largest prefix that leaves a whole part: "956,5 \u2126", "1,005 k\u2126"; a
// non-breaking space keeps the unit with its number when the text wraps.
QString approxOhms(double value)
{
    static const struct
    {
        double scale;
        const char *prefix;
    } prefixes[] = {{1e12, "T"}, {1e9, "G"}, {1e6, "M"}, {1e3, "k"}, {1, ""}};
    for (const auto &p : prefixes)
        if (std::abs(value) >= p.scale || p.scale == 1)
            return fourDigits(value / p.scale) + QChar(0xA0) + QLatin1String(p.prefix) +
                   QStringLiteral("\u2126");
    return {};
}

// "+4,493 %", "-0,04998 %" or "genau", as the table words it.
QString deviationText(const calc::Combination &c)
{
    if (c.exact)
        return QStringLiteral("genau");
    return (c.deviationPercent < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
           fourDigits(std::abs(c.deviationPercent)) + QStringLiteral(" %");
}

QString wattsText(double watts)
{
    return watts < 1 ? fourDigits(watts * 1000) + QStringLiteral("\u00A0mW")
                     : fourDigits(watts) + QStringLiteral("\u00A0W");
}

QString countTitle(int parts)
{
    return parts == 1 ? QStringLiteral("1 Widerstand")
                      : QStringLiteral("%1 Widerst\u00E4nde").arg(parts);
}

// The bands the part is bought with: four for the series of 5 % and coarser, five below.
QList<BandPaint> partBands(const calc::ExactValue &value, std::int64_t tolerance)
{
    const calc::ValueCodes codes = calc::codesOf(value);
    const auto &first = tolerance >= 5 * nano ? codes.bands4 : codes.bands5;
    const auto &second = tolerance >= 5 * nano ? codes.bands5 : codes.bands4;
    if (first)
        return bandPaints(*first);
    if (second)
        return bandPaints(*second);
    return {};
}

// The field an answer the engine refused points to.
calc::CombineField engineField(calc::CombineProblem problem, bool stock)
{
    using P = calc::CombineProblem;
    switch (problem) {
    case P::NoValues:
    case P::TooManyValues:
        return stock ? calc::CombineField::Stock : calc::CombineField::Lowest;
    case P::PartsOutOfRange:
        return calc::CombineField::Parts;
    case P::ToleranceOutOfRange:
        return calc::CombineField::Tolerance;
    case P::DriveOutOfRange:
        return calc::CombineField::Current;
    case P::TargetOutOfRange:
    case P::TopOutOfRange:
    case P::TimeLimitOutOfRange:
        break;
    }
    return calc::CombineField::Target;
}

} // namespace

CombinePanel::CombinePanel(QWidget *parent)
    : Panel(parent), m_ui(std::make_unique<Ui::CombinePanel>())
{
    m_ui->setupUi(this);
    for (calc::ValueSeries s :
         {calc::ValueSeries::E1, calc::ValueSeries::E3, calc::ValueSeries::E6,
          calc::ValueSeries::E12, calc::ValueSeries::E24, calc::ValueSeries::E48,
          calc::ValueSeries::E96, calc::ValueSeries::E192})
        m_ui->sourceCombo->addItem(qstr(calc::valueSeriesName(s)), qstr(calc::valueSeriesName(s)));
    m_ui->sourceCombo->addItem(QStringLiteral("eigener Bestand"), QString());
    m_ui->partsSpin->setRange(1, calc::limits::combineHighestParts);
    m_ui->partsSpin->setValue(calc::limits::combineDefaultParts);

    // Inputs take what their values need; the networks get the rest of the width.
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("000,000 k")) + 14;
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->lowestEdit, m_ui->highestEdit})
        w->setMaximumWidth(numberWidth);
    const int columnWidth =
        2 * numberWidth + fontMetrics().horizontalAdvance(QStringLiteral("\u2013")) + 12;
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui->targetEdit, m_ui->sourceCombo, m_ui->stockEdit, m_ui->partsSpin,
             m_ui->combineToleranceEdit, m_ui->combineCurrentEdit})
        w->setMaximumWidth(columnWidth);
    m_ui->stockEdit->setMaximumHeight(fontMetrics().lineSpacing() * 6 + 12);
    m_ui->combineInputsBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);

    auto *results = new QVBoxLayout(m_ui->resultsWidget);
    QWidget *status = iconLine(m_ui->resultsWidget, &m_status);
    m_status->setAccessibleName(QStringLiteral("Hinweis"));
    status->hide();
    results->addWidget(status);
    m_note = resultLabel(m_ui->resultsWidget);
    m_note->setAccessibleName(QStringLiteral("Suche"));
    m_note->setWordWrap(true);
    m_note->hide();
    results->addWidget(m_note);
    m_groups = new QVBoxLayout;
    results->addLayout(m_groups);
    results->addStretch();

    // One thread: a search asked for while an older one still runs waits for it to stop.
    m_pool.setMaxThreadCount(1);
    m_debounce = new QTimer(this);
    m_debounce->setSingleShot(true);
    m_debounce->setInterval(150);
    connect(m_debounce, &QTimer::timeout, this, &CombinePanel::start);
    // A search that takes long marks the answer shown as out of date; a quick one does not
    // make the results flicker.
    m_busyMark = new QTimer(this);
    m_busyMark->setSingleShot(true);
    m_busyMark->setInterval(300);
    connect(m_busyMark, &QTimer::timeout, this, [this] {
        m_note->setText(QStringLiteral("Suche l\u00E4uft \u2026"));
        m_note->show();
        markOutOfDate(true);
    });

    for (QLineEdit *edit : {m_ui->targetEdit, m_ui->lowestEdit, m_ui->highestEdit,
                            m_ui->combineToleranceEdit, m_ui->combineCurrentEdit})
        connect(edit, &QLineEdit::textChanged, this, &CombinePanel::fieldsChanged);
    connect(m_ui->stockEdit, &QPlainTextEdit::textChanged, this, &CombinePanel::fieldsChanged);
    connect(m_ui->partsSpin, &QSpinBox::valueChanged, this, &CombinePanel::fieldsChanged);
    connect(m_ui->sourceCombo, &QComboBox::currentIndexChanged, this, [this] {
        sourceChanged();
        fieldsChanged();
    });
    sourceChanged();
}

CombinePanel::~CombinePanel()
{
    // The search reads nothing of the panel, but reports to it: it must end first.
    m_stop.request_stop();
    m_pool.waitForDone();
}

calc::CombineTexts CombinePanel::texts() const
{
    calc::CombineTexts t;
    t.target = utf8(m_ui->targetEdit->text().trimmed());
    t.series = utf8(m_ui->sourceCombo->currentData().toString());
    if (t.series.empty())
        t.stock = utf8(m_ui->stockEdit->toPlainText());
    t.lowest = utf8(m_ui->lowestEdit->text().trimmed());
    t.highest = utf8(m_ui->highestEdit->text().trimmed());
    t.parts = std::to_string(m_ui->partsSpin->value());
    t.tolerance = utf8(m_ui->combineToleranceEdit->text().trimmed());
    t.current = utf8(m_ui->combineCurrentEdit->text().trimmed());
    return t;
}

// The list is read only for the stock; the range bounds a series and a stock alike.
void CombinePanel::sourceChanged()
{
    const bool stock = m_ui->sourceCombo->currentData().toString().isEmpty();
    m_ui->stockEdit->setEnabled(stock);
    // Left empty, the range is the series' usual one or the stock's own.
    m_ui->lowestEdit->setPlaceholderText(
        stock ? QStringLiteral("Bestand")
              : exactOhms(calc::ExactValue{calc::limits::combineDefaultLowestOhms, 0}));
    m_ui->highestEdit->setPlaceholderText(
        stock ? QStringLiteral("Bestand")
              : exactOhms(calc::ExactValue{calc::limits::combineDefaultHighestOhms, 0}));
    m_ui->combineToleranceEdit->setPlaceholderText(
        stock ? QStringLiteral("%1").arg(calc::limits::combineStockTolerancePercent)
              : QStringLiteral("wie Reihe"));
}

void CombinePanel::fieldsChanged()
{
    emit inputsChanged();
    m_pending = true;
    if (isVisible())
        m_debounce->start();
}

void CombinePanel::recompute()
{
    if (!m_pending && (m_running || m_current)) {
        // What is shown or on its way answers the fields as they are; the window's copy
        // buttons learn which.
        emit answerChanged(m_current && !m_running);
        return;
    }
    m_pending = true;
    if (isVisible())
        start();
}

void CombinePanel::showEvent(QShowEvent *event)
{
    Panel::showEvent(event);
    if (m_pending && !m_running)
        start();
}

void CombinePanel::combine(const calc::ExactValue &ohms)
{
    m_ui->targetEdit->setText(qstr(ohms.toText(',')));
    recompute();
}

QWidget *CombinePanel::fieldWidget(calc::CombineField field) const
{
    using F = calc::CombineField;
    switch (field) {
    case F::Target:
        return m_ui->targetEdit;
    case F::Series:
        return m_ui->sourceCombo;
    case F::Stock:
        return m_ui->stockEdit;
    case F::Lowest:
        return m_ui->lowestEdit;
    case F::Highest:
        return m_ui->highestEdit;
    case F::Parts:
    case F::Top:
        return m_ui->partsSpin;
    case F::Tolerance:
        return m_ui->combineToleranceEdit;
    case F::TimeLimit:
    case F::Current:
    case F::Voltage:
        break;
    }
    return m_ui->combineCurrentEdit;
}

void CombinePanel::start()
{
    m_debounce->stop();
    m_pending = false;
    // Whatever still runs answers fields that are gone.
    m_stop.request_stop();
    m_stop = std::stop_source();
    const quint64 generation = ++m_generation;

    for (QWidget *field :
         std::initializer_list<QWidget *>{m_ui->targetEdit, m_ui->sourceCombo, m_ui->stockEdit,
                                          m_ui->lowestEdit, m_ui->highestEdit, m_ui->partsSpin,
                                          m_ui->combineToleranceEdit, m_ui->combineCurrentEdit})
        markField(field, QString());
    const calc::CombineTexts texts = this->texts();
    const auto read = calc::readCombineTexts(texts);
    if (const auto *problems = std::get_if<std::vector<calc::CombineTextProblem>>(&read)) {
        m_running = false;
        m_busyMark->stop();
        // Every field that cannot be read at once, as on the Schaltung tab; with several, each
        // line of the note names its field.
        std::vector<std::pair<QWidget *, QStringList>> marks;
        QStringList lines;
        for (const calc::CombineTextProblem &problem : *problems) {
            QWidget *field = fieldWidget(problem.field);
            const QString text =
                qstr(report::problemText(problem, texts, report::Language::German));
            const auto mark = std::find_if(marks.begin(), marks.end(),
                                           [field](const auto &m) { return m.first == field; });
            if (mark == marks.end())
                marks.emplace_back(field, QStringList{text});
            else
                mark->second << text;
            lines << (problems->size() > 1 ? field->accessibleName() + QStringLiteral(": ") + text
                                           : text);
        }
        for (const auto &[field, own] : marks)
            markField(field, own.join(QLatin1Char('\n')));
        showProblem(lines.join(QLatin1Char('\n')));
        emit searched();
        return;
    }
    const auto &reading = std::get<calc::CombineReading>(read);
    struct Asked
    {
        report::CombineSetting setting;
        calc::CombineQuestion question;
    } asked{report::combineSetting(reading, texts.target), reading.question};
    m_running = true;
    m_current = false;
    emit answerChanged(false);
    m_busyMark->start();
    m_pool.start([this, generation, asked = std::move(asked), token = m_stop.get_token()] {
        Result result = calc::combine(asked.question, token);
        QMetaObject::invokeMethod(
            this,
            [this, generation, asked, result = std::move(result)] {
                if (generation != m_generation)
                    return; // a later search is on its way
                m_answered = asked.setting;
                finished(result);
            },
            Qt::QueuedConnection);
    });
}

void CombinePanel::finished(const Result &result)
{
    m_running = false;
    m_busyMark->stop();
    m_note->hide();
    if (auto *problem = std::get_if<calc::CombineProblem>(&result)) {
        const QString message = qstr(report::problemText(*problem, report::Language::German));
        markField(fieldWidget(engineField(*problem, !m_answered.series)), message);
        showProblem(message);
    } else {
        m_answer = std::get<calc::CombineAnswer>(result);
        showAnswer();
    }
    emit searched();
}

void CombinePanel::markOutOfDate(bool outOfDate)
{
    for (int i = 0; i < m_groups->count(); ++i)
        if (QWidget *w = m_groups->itemAt(i)->widget())
            w->setEnabled(!outOfDate);
}

void CombinePanel::showProblem(const QString &message)
{
    m_status->setText(message);
    m_status->parentWidget()->show();
    m_note->hide();
    m_current = false;
    // The last good answer stays, greyed.
    markOutOfDate(true);
    emit answerChanged(false);
}

void CombinePanel::showAnswer()
{
    m_status->parentWidget()->hide();
    m_current = true;
    const calc::CombineAnswer &answer = *m_answer;
    if (!answer.complete) {
        m_note->setText(QStringLiteral("Die Suche hat ihr Zeitlimit erreicht: gezeigt sind die "
                                       "besten bis dahin gefundenen Netzwerke."));
        m_note->show();
    }

    // The groups are few and change with every answer; they are built anew.
    while (QLayoutItem *item = m_groups->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const report::CombineSetting &setting = m_answered;
    const QString tolerance =
        qstr(calc::decimalText(setting.tolerance, 9)).replace(QLatin1Char('.'), QLatin1Char(','));
    for (int count = 1; count <= setting.maxParts; ++count) {
        QGroupBox *box = nullptr;
        QGridLayout *grid = nullptr;
        int row = 0;
        for (const calc::Combination &c : answer.answers) {
            if (c.parts != count)
                continue;
            if (!box) {
                box = new QGroupBox(countTitle(count), m_ui->resultsWidget);
                grid = new QGridLayout(box);
                grid->setColumnStretch(1, 1);
            }
            ++row;
            const std::vector<calc::ExactValue> values = c.network.parts();
            QList<NetworkPart> parts;
            for (const calc::ExactValue &v : values)
                parts << NetworkPart{exactOhms(v), partBands(v, setting.tolerance)};
            auto *view = new NetworkView(box);
            view->setNetwork(c.network, parts);
            view->setAccessibleName(
                QStringLiteral("%1, Netzwerk %2").arg(countTitle(count)).arg(row));

            QStringList lines;
            lines << QStringLiteral("%1, %2").arg(approxOhms(c.ohms), deviationText(c));
            lines << QStringLiteral("bei \u00B1 %1 %: %2 \u2026 %3")
                         .arg(tolerance, approxOhms(c.minOhms), approxOhms(c.maxOhms));
            if (!c.powerWatts.empty()) {
                QStringList powers;
                for (std::size_t i = 0; i < c.powerWatts.size(); ++i) {
                    const auto &r = i < c.ratingWatts.size() ? c.ratingWatts[i] : std::nullopt;
                    // Each part's figures stay on one line when the text wraps; no rating
                    // reaches twice the power, as the table says.
                    powers << QStringLiteral("%1\u00A0(%2)")
                                  .arg(wattsText(c.powerWatts[i]),
                                       r ? rating(*r).replace(QLatin1Char(' '), QChar(0xA0))
                                         : QStringLiteral(">\u00A010\u00A0W"));
                }
                lines << QStringLiteral("Leistung ") + powers.join(QStringLiteral(", "));
            }
            QLabel *label = resultLabel(box);
            label->setWordWrap(true); // a narrow window wraps the powers of four parts
            label->setText(lines.join(QLatin1Char('\n')));
            // Every line is heard, the worst case and the powers too, not only the value.
            label->setAccessibleName(
                QStringLiteral("%1, Netzwerk %2: %3")
                    .arg(countTitle(count))
                    .arg(row)
                    .arg(lines.join(QStringLiteral("; ")).replace(QChar(0xA0), QLatin1Char(' '))));
            if (c.exact) {
                QFont bold = label->font();
                bold.setBold(true);
                label->setFont(bold);
            }
            grid->addWidget(view, row - 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
            grid->addWidget(label, row - 1, 1, Qt::AlignVCenter); // the column's width
        }
        if (box) {
            m_groups->addWidget(box);
            box->show(); // now, not from the event loop: no frame without its groups
        }
    }
    emit answerChanged(true);
}

QString CombinePanel::answerText() const
{
    if (!m_current || !m_answer)
        return {};
    return qstr(report::combineTextReport(m_answered, *m_answer, report::Language::German));
}

QString CombinePanel::answerJson() const
{
    if (!m_current || !m_answer)
        return {};
    return qstr(report::combineJsonReport(m_answered, *m_answer));
}

void CombinePanel::restoreSettings(QSettings &s)
{
    const QSignalBlocker blockers[] = {QSignalBlocker(m_ui->targetEdit),
                                       QSignalBlocker(m_ui->sourceCombo),
                                       QSignalBlocker(m_ui->stockEdit),
                                       QSignalBlocker(m_ui->lowestEdit),
                                       QSignalBlocker(m_ui->highestEdit),
                                       QSignalBlocker(m_ui->partsSpin),
                                       QSignalBlocker(m_ui->combineToleranceEdit),
                                       QSignalBlocker(m_ui->combineCurrentEdit)};
    m_ui->targetEdit->setText(
        s.value(QStringLiteral("combine/target"), QStringLiteral("957")).toString());
    const int source = m_ui->sourceCombo->findData(
        s.value(QStringLiteral("combine/series"), QStringLiteral("E24")).toString());
    m_ui->sourceCombo->setCurrentIndex(source < 0 ? 4 : source);
    m_ui->stockEdit->setPlainText(s.value(QStringLiteral("combine/stock")).toString());
    m_ui->lowestEdit->setText(s.value(QStringLiteral("combine/lowest")).toString());
    m_ui->highestEdit->setText(s.value(QStringLiteral("combine/highest")).toString());
    m_ui->partsSpin->setValue(
        s.value(QStringLiteral("combine/parts"), calc::limits::combineDefaultParts).toInt());
    m_ui->combineToleranceEdit->setText(s.value(QStringLiteral("combine/tolerance")).toString());
    m_ui->combineCurrentEdit->setText(s.value(QStringLiteral("combine/current")).toString());
    sourceChanged();
    m_pending = true;
}

void CombinePanel::saveSettings(QSettings &s) const
{
    s.setValue(QStringLiteral("combine/target"), m_ui->targetEdit->text());
    s.setValue(QStringLiteral("combine/series"), m_ui->sourceCombo->currentData());
    s.setValue(QStringLiteral("combine/stock"), m_ui->stockEdit->toPlainText());
    s.setValue(QStringLiteral("combine/lowest"), m_ui->lowestEdit->text());
    s.setValue(QStringLiteral("combine/highest"), m_ui->highestEdit->text());
    s.setValue(QStringLiteral("combine/parts"), m_ui->partsSpin->value());
    s.setValue(QStringLiteral("combine/tolerance"), m_ui->combineToleranceEdit->text());
    s.setValue(QStringLiteral("combine/current"), m_ui->combineCurrentEdit->text());
}

} // namespace planner
