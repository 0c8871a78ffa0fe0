// SPDX-License-Identifier: MIT
#include "CombinePanel.h"

#include "bandpicker.h"
#include "decimalreader.h"
#include "display.h"
#include "eseries.h"
#include "networkview.h"
#include "report.h"
#include "ui_CombinePanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace planner {

namespace {

using Field = CombineFieldProblem::Field;

constexpr std::int64_t nano = 1'000'000'000;

// Red that keeps its contrast on the edit's base, light or dark.
QColor refusedColour(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightness() < 128 ? QColor(255, 120, 120)
                                                           : QColor(192, 0, 0);
}

// A tooltip that quotes the user's text must show it as text, never as markup.
QString plainToolTip(const QString &text)
{
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

void markField(QWidget *field, const QString &problem)
{
    field->setAccessibleDescription(problem);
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

// The user's word in a message: quoted and cut short, so a pasted page makes a short line.
QString quoted(std::string_view word)
{
    QString text = qstr(word);
    if (text.size() > 30)
        text = text.left(29) + QStringLiteral("\u2026");
    return QStringLiteral("\u201E") + text + QStringLiteral("\u201C");
}

QString resistanceProblemText(const calc::CodeProblem &problem, std::string_view text)
{
    using K = calc::CodeProblem::Kind;
    switch (problem.kind) {
    case K::Empty:
        return QStringLiteral("Bitte einen Wert eingeben");
    case K::InvalidUtf8:
        return QStringLiteral("Der Text enth\u00E4lt ung\u00FCltige Zeichen");
    case K::TooManyDigits:
        return QStringLiteral("Zu viele g\u00FCltige Stellen");
    case K::OutOfRange:
        return QStringLiteral("%1 liegt au\u00DFerhalb der lesbaren Werte (0,001 \u2126 bis "
                              "unter 1000 T\u2126)")
            .arg(quoted(text));
    default:
        break;
    }
    return QStringLiteral("%1 ist kein Widerstandswert \u2013 bitte z. B. 957, 4k7, 4,7k oder "
                          "0R47 eingeben")
        .arg(quoted(text));
}

calc::Nanos nanoOhms(const calc::ExactValue &value)
{
    calc::Nanos n = value.digits;
    for (int e = value.exponent + 9; e > 0; --e)
        n *= 10;
    for (int e = value.exponent + 9; e < 0; ++e)
        n /= 10;
    return n;
}

QString exactOhms(const calc::ExactValue &value)
{
    return qstr(report::ohmsText(nanoOhms(value), report::Language::German));
}

// A value read from a field, or the problem that field has.
std::variant<calc::ExactValue, CombineFieldProblem> resistance(const std::string &text, Field field)
{
    auto read = calc::readResistance(text);
    if (auto *problem = std::get_if<calc::CodeProblem>(&read))
        return CombineFieldProblem{field, resistanceProblemText(*problem, text)};
    return std::get<calc::ExactValue>(read);
}

// A number in nanos with its unit allowed at the end, or the field's problem.
std::variant<std::int64_t, CombineFieldProblem> number(std::string text, std::string_view unit,
                                                       Field field, const QString &example)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text.ends_with(unit))
        text.resize(text.size() - unit.size());
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    const calc::DecimalReading reading = calc::readDecimal(text);
    switch (reading.status) {
    case calc::DecimalReading::Status::Ok:
        return reading.nanos;
    case calc::DecimalReading::Status::TooManyDigits:
        return CombineFieldProblem{
            field, QStringLiteral("H\u00F6chstens 9 Stellen vor und nach dem Komma")};
    case calc::DecimalReading::Status::NotANumber:
        break;
    }
    return CombineFieldProblem{
        field,
        QStringLiteral("Keine g\u00FCltige Zahl \u2013 bitte z. B. %1 eingeben").arg(example)};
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

CombineFieldProblem engineProblem(calc::CombineProblem problem, bool stock)
{
    using P = calc::CombineProblem;
    switch (problem) {
    case P::TargetOutOfRange:
        break;
    case P::NoValues:
        return {stock ? Field::Stock : Field::Lowest,
                stock ? QStringLiteral("Bitte mindestens einen Wert eingeben, einen je Zeile")
                      : QStringLiteral("Im Bereich liegt kein Wert der Reihe")};
    case P::TooManyValues:
        return {stock ? Field::Stock : Field::Lowest,
                QStringLiteral("H\u00F6chstens %1 verschiedene Werte")
                    .arg(calc::limits::combineMostValues)};
    case P::PartsOutOfRange:
        return {Field::Count,
                QStringLiteral("1 bis %1 Widerst\u00E4nde").arg(calc::limits::combineHighestParts)};
    case P::ToleranceOutOfRange:
        return {Field::Tolerance, QStringLiteral("Mindestens 0 und weniger als 100 %")};
    case P::DriveOutOfRange:
        return {Field::Current, QStringLiteral("Mehr als 0 und h\u00F6chstens %1 mA")
                                    .arg(calc::limits::highestCurrentMilliamps)};
    case P::TopOutOfRange:
    case P::TimeLimitOutOfRange:
        break;
    }
    return {Field::Target, QStringLiteral("Mehr als 0 und h\u00F6chstens %1")
                               .arg(approxOhms(double(calc::limits::combineHighestTargetOhms))
                                        .replace(QChar(0xA0), QLatin1Char(' ')))};
}

} // namespace

std::variant<CombineAsked, CombineFieldProblem> readCombineTexts(const CombineTexts &t)
{
    namespace limits = calc::limits;
    CombineAsked asked;
    report::CombineSetting &setting = asked.setting;
    calc::CombineQuestion &q = asked.question;
    if (t.target.empty())
        return CombineFieldProblem{Field::Target, QStringLiteral("Bitte einen Zielwert eingeben")};
    setting.input = t.target;
    auto target = resistance(t.target, Field::Target);
    if (auto *p = std::get_if<CombineFieldProblem>(&target))
        return *p;
    setting.target = std::get<calc::ExactValue>(target);
    if (setting.target.digits <= 0 ||
        nanoOhms(setting.target) > calc::Nanos(limits::combineHighestTargetOhms) * nano)
        return engineProblem(calc::CombineProblem::TargetOutOfRange, false);

    setting.lowest = {limits::combineDefaultLowestOhms, 0};
    setting.highest = {limits::combineDefaultHighestOhms, 0};
    for (auto [text, field, value] : {std::tuple{&t.lowest, Field::Lowest, &setting.lowest},
                                      std::tuple{&t.highest, Field::Highest, &setting.highest}}) {
        if (text->empty())
            continue;
        auto read = resistance(*text, field);
        if (auto *p = std::get_if<CombineFieldProblem>(&read))
            return *p;
        *value = std::get<calc::ExactValue>(read);
        if (value->digits <= 0)
            return CombineFieldProblem{field, QStringLiteral("Mehr als 0 \u2126")};
    }
    if (nanoOhms(setting.lowest) > nanoOhms(setting.highest))
        return CombineFieldProblem{Field::Lowest,
                                   QStringLiteral("Das Minimum liegt \u00FCber dem Maximum")};
    setting.maxParts = std::clamp(t.parts, 1, limits::combineHighestParts);

    const std::optional<calc::ValueSeries> series = calc::valueSeriesByName(t.series);
    if (series) {
        setting.series = *series;
        q.values = calc::seriesValues(*series, setting.lowest, setting.highest);
        if (q.values.empty())
            return CombineFieldProblem{
                Field::Lowest,
                QStringLiteral("Zwischen %1 und %2 liegt kein Wert der Reihe %3")
                    .arg(exactOhms(setting.lowest), exactOhms(setting.highest), qstr(t.series))};
        setting.tolerance = calc::valueSeriesTolerance(*series);
    } else {
        // The bounds of a stock file, so that the window takes what ledcalc-cli takes.
        if (t.stock.size() > std::size_t(limits::combineStockFileBytes))
            return CombineFieldProblem{
                Field::Stock,
                QStringLiteral("H\u00F6chstens %1 Bytes").arg(limits::combineStockFileBytes)};
        int number = 1;
        for (std::size_t start = 0; start <= t.stock.size(); ++number) {
            const std::size_t end = std::min(t.stock.find('\n', start), t.stock.size());
            if (end - start > std::size_t(limits::combineStockLineBytes))
                return CombineFieldProblem{Field::Stock,
                                           QStringLiteral("Zeile %1: l\u00E4nger als %2 Bytes")
                                               .arg(number)
                                               .arg(limits::combineStockLineBytes)};
            start = end + 1;
        }
        auto read = calc::readValueList(t.stock);
        if (auto *p = std::get_if<calc::ValueListProblem>(&read)) {
            // The line as typed, for the message.
            std::string_view text = t.stock;
            for (int line = 1; line < p->line; ++line)
                text.remove_prefix(std::min(text.size(), text.find('\n') + 1));
            text = text.substr(0, text.find('\n'));
            text = text.substr(0, text.find('#'));
            const std::size_t first = text.find_first_not_of(" \t\r");
            text = first == text.npos
                       ? std::string_view()
                       : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
            const bool zero =
                p->problem.kind == calc::CodeProblem::Kind::NotACode && p->problem.word.empty();
            return CombineFieldProblem{
                Field::Stock, QStringLiteral("Zeile %1: %2")
                                  .arg(p->line)
                                  .arg(zero ? QStringLiteral("Der Wert muss gr\u00F6\u00DFer als "
                                                             "0 sein")
                                            : resistanceProblemText(p->problem, text))};
        }
        const auto values = std::get<std::vector<calc::ExactValue>>(std::move(read));
        if (values.empty())
            return engineProblem(calc::CombineProblem::NoValues, true);
        for (const calc::ExactValue &value : values)
            if (nanoOhms(value) >= nanoOhms(setting.lowest) &&
                nanoOhms(value) <= nanoOhms(setting.highest))
                q.values.push_back(value);
        if (q.values.empty())
            return CombineFieldProblem{
                Field::Lowest, QStringLiteral("Kein Wert des Bestands liegt zwischen %1 "
                                              "und %2")
                                   .arg(exactOhms(setting.lowest), exactOhms(setting.highest))};
        setting.tolerance = std::int64_t{limits::combineStockTolerancePercent} * nano;
    }

    if (!t.tolerance.empty()) {
        auto read = number(t.tolerance, "%", Field::Tolerance, QStringLiteral("5 oder 0,5"));
        if (auto *p = std::get_if<CombineFieldProblem>(&read))
            return *p;
        setting.tolerance = std::get<std::int64_t>(read);
        if (setting.tolerance < 0 ||
            setting.tolerance >= std::int64_t{limits::tolerancePercentBelow} * nano)
            return engineProblem(calc::CombineProblem::ToleranceOutOfRange, !series);
    }
    if (!t.current.empty()) {
        auto read = number(t.current, "mA", Field::Current, QStringLiteral("20 oder 2,5"));
        if (auto *p = std::get_if<CombineFieldProblem>(&read))
            return *p;
        const std::int64_t current = std::get<std::int64_t>(read);
        if (current <= 0 || current > std::int64_t{limits::highestCurrentMilliamps} * nano)
            return engineProblem(calc::CombineProblem::DriveOutOfRange, !series);
        setting.drive = calc::CombineDrive{calc::CombineDrive::Kind::Current, current};
    }

    q.target = setting.target;
    q.maxParts = setting.maxParts;
    q.top = setting.top;
    q.tolerance = setting.tolerance;
    q.drive = setting.drive;
    return asked;
}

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

CombineTexts CombinePanel::texts() const
{
    CombineTexts t;
    t.target = utf8(m_ui->targetEdit->text().trimmed());
    t.series = utf8(m_ui->sourceCombo->currentData().toString());
    t.stock = utf8(m_ui->stockEdit->toPlainText());
    t.lowest = utf8(m_ui->lowestEdit->text().trimmed());
    t.highest = utf8(m_ui->highestEdit->text().trimmed());
    t.parts = m_ui->partsSpin->value();
    t.tolerance = utf8(m_ui->combineToleranceEdit->text().trimmed());
    t.current = utf8(m_ui->combineCurrentEdit->text().trimmed());
    return t;
}

// The list is read only for the stock; the range bounds a series and a stock alike.
void CombinePanel::sourceChanged()
{
    const bool stock = m_ui->sourceCombo->currentData().toString().isEmpty();
    m_ui->stockEdit->setEnabled(stock);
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

QWidget *CombinePanel::fieldWidget(Field field) const
{
    switch (field) {
    case Field::Target:
        return m_ui->targetEdit;
    case Field::Stock:
        return m_ui->stockEdit;
    case Field::Lowest:
        return m_ui->lowestEdit;
    case Field::Highest:
        return m_ui->highestEdit;
    case Field::Count:
        return m_ui->partsSpin;
    case Field::Tolerance:
        return m_ui->combineToleranceEdit;
    case Field::Current:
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

    for (Field f : {Field::Target, Field::Stock, Field::Lowest, Field::Highest, Field::Count,
                    Field::Tolerance, Field::Current})
        markField(fieldWidget(f), QString());
    const CombineTexts texts = this->texts();
    auto read = readCombineTexts(texts);
    if (auto *problem = std::get_if<CombineFieldProblem>(&read)) {
        m_running = false;
        m_busyMark->stop();
        showProblem(*problem);
        emit searched();
        return;
    }
    CombineAsked asked = std::get<CombineAsked>(std::move(read));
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
                m_answered = asked;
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
        showProblem(engineProblem(*problem, !m_answered.setting.series));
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

void CombinePanel::showProblem(const CombineFieldProblem &problem)
{
    markField(fieldWidget(problem.field), problem.message);
    m_status->setText(problem.message);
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
    const report::CombineSetting &setting = m_answered.setting;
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
            label->setAccessibleName(
                QStringLiteral("%1, Netzwerk %2: %3")
                    .arg(countTitle(count))
                    .arg(row)
                    .arg(QString(lines.front()).replace(QChar(0xA0), QLatin1Char(' '))));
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
    return qstr(report::combineTextReport(m_answered.setting, *m_answer, report::Language::German));
}

QString CombinePanel::answerJson() const
{
    if (!m_current || !m_answer)
        return {};
    return qstr(report::combineJsonReport(m_answered.setting, *m_answer));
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
