// SPDX-License-Identifier: MIT
#include "planner/CombinePanel.h"

#include "calc/decimalreader.h"
#include "calc/eseries.h"
#include "planner/bandpicker.h"
#include "planner/display.h"
#include "planner/fieldmark.h"
#include "planner/networkview.h"
#include "planner/panellayout.h"
#include "planner/results.h"
#include "report/combinereport.h"
#include "report/report.h"
#include "report/speech.h"
#include "report/wording.h"
#include "ui_CombinePanel.h"
#include "widgetkit/announcement.h"
#include "widgetkit/focus.h"
#include "widgetkit/greyedpalette.h"
#include "widgetkit/resultlabel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <string>

namespace planner {

namespace {

// Serves the greyed hints of the empty range fields: the German wording comes from the report
// code, so a default reads there as an ohm value does in the reports.
QString exactOhms(const calc::ExactValue &value)
{
    return qstr(report::ohmsText(value, report::Language::German));
}

// A part's rings as words: "gelb lila braun gold", or that it has none.
QString ringWords(const QList<BandPaint> &bands)
{
    QStringList names;
    for (const BandPaint &band : bands)
        names << band.name;
    return names.isEmpty() ? QStringLiteral("ohne Farbcode") : names.join(QLatin1Char(' '));
}

// Goes through UTF-8 because the report functions work on std::string while the widgets need
// QString.
QString spoken(const QString &text)
{
    return qstr(report::spokenText(utf8(text)));
}

QString countTitle(int parts)
{
    return parts == 1 ? QStringLiteral("1 Widerstand")
                      : QStringLiteral("%1 Widerst\u00E4nde").arg(parts);
}

// The field an answer the engine refused points to.
calc::CombineField engineField(calc::CombineProblem problem, bool stock)
{
    using P = calc::CombineProblem;
    // NoValues and TooManyValues depend on the source: a stock list is itself the cause, whereas a
    // series is narrowed by the range, so the lowest bound is marked. There is no default label; a
    // problem without a case of its own ends at the target field, as the three that break out do.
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
    for (const calc::SeriesInfo &info : calc::allSeries())
        m_ui->sourceCombo->addItem(qstr(info.name), qstr(info.name));
    // The entry's data, not its label, tells the sources apart: a series carries its name, the
    // stock an empty string. sourceChanged(), texts() and the settings all read that data, so a
    // further entry needs data that keeps this distinction.
    m_ui->sourceCombo->addItem(QStringLiteral("eigener Bestand"), QString());
    m_ui->partsSpin->setRange(1, calc::limits::combineHighestParts);
    m_ui->partsSpin->setValue(calc::limits::combineDefaultParts);

    // Inputs take what their values need; the networks get the rest of the width.
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("000,000 k")) + 14;
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->lowestEdit, m_ui->highestEdit})
        w->setMaximumWidth(numberWidth);
    // As wide as the range row: two number fields, the dash and 12 pixels for the gaps. With
    // number fields of 80 pixels and a dash of 7 that makes 160 + 7 + 12 = 179, so the single
    // fields line up with the pair.
    const int columnWidth =
        2 * numberWidth + fontMetrics().horizontalAdvance(QStringLiteral("\u2013")) + 12;
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui->targetEdit, m_ui->sourceCombo, m_ui->stockEdit, m_ui->partsSpin,
             m_ui->combineToleranceEdit, m_ui->combineCurrentEdit})
        w->setMaximumWidth(columnWidth);
    m_ui->stockEdit->setMaximumHeight(fontMetrics().lineSpacing() * 6 + 12);
    m_ui->combineInputsBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // The layouts still hold the fields' widths from before they were capped above.
    m_ui->rangeRow->invalidate();
    m_ui->combineInputsGrid->invalidate();

    // The problem and the search's note stand above the networks, outside the scrolling, and
    // take room only while they say something. Each is named by what it says.
    auto *messages = new QWidget(this);
    messages->setObjectName(QStringLiteral("combineMessages"));
    auto *messageLines = new QVBoxLayout(messages);
    messageLines->setContentsMargins(0, 0, 0, 0);
    QWidget *status = iconLine(messages, &m_status);
    m_status->setAccessibleName(QStringLiteral("Hinweis"));
    status->hide();
    messageLines->addWidget(status);
    m_note = resultLabel(messages);
    m_note->setObjectName(QStringLiteral("combineNote"));
    m_note->setAccessibleName(QStringLiteral("Suche"));
    m_note->setWordWrap(true);
    messageLines->addWidget(m_note);
    showResult(m_note, QString(), QString());
    m_ui->combineResultsColumn->insertWidget(0, messages);
    // Each network is a Tab stop of its own; the area around them is none.
    m_ui->resultsScroll->setFocusPolicy(Qt::NoFocus);
    // Giving the focus to the panel puts the cursor into the target field.
    setFocusProxy(m_ui->targetEdit);
    splitWhenRoom(m_ui->combineSplitter, m_ui->combineInputsScroll, m_ui->resultsScroll);
    widgetkit::keepGreyedReadable(m_ui->resultsWidget);

    auto *results = new QVBoxLayout(m_ui->resultsWidget);
    m_groups = new QVBoxLayout;
    results->addLayout(m_groups);
    results->addStretch();

    // One thread: a search asked for while an older one still runs waits for it to stop.
    m_pool.setMaxThreadCount(1);
    // Each change restarts this timer, so a search begins 150 ms after the last one. Changes at 0,
    // 100 and 200 ms lead to one search, at 350 ms.
    m_debounce = new QTimer(this);
    m_debounce->setSingleShot(true);
    m_debounce->setInterval(150);
    connect(m_debounce, &QTimer::timeout, this, &CombinePanel::start);
    // A search that takes long marks the answer shown as out of date; a quick one does not
    // make the results flicker.
    m_busyMark = new QTimer(this);
    // start() sets this timer going, and finished() or an unreadable field stops it. A search that
    // ends after 120 ms leaves the note untouched; one that takes two seconds shows it from 300 ms
    // on.
    m_busyMark->setSingleShot(true);
    m_busyMark->setInterval(300);
    connect(m_busyMark, &QTimer::timeout, this, [this] {
        QString note = QStringLiteral("Suche l\u00E4uft \u2026");
        if (m_answer)
            note += QLatin1Char('\n') + qstr(report::outOfDateText(report::Language::German));
        showResult(m_note, QString(), note);
        markOutOfDate(true);
        orderResults();
    });

    for (QLineEdit *edit : {m_ui->targetEdit, m_ui->lowestEdit, m_ui->highestEdit,
                            m_ui->combineToleranceEdit, m_ui->combineCurrentEdit})
        connect(edit, &QLineEdit::textChanged, this, &CombinePanel::fieldsChanged);
    connect(m_ui->stockEdit, &QPlainTextEdit::textChanged, this, &CombinePanel::fieldsChanged);
    connect(m_ui->partsSpin, &QSpinBox::valueChanged, this, &CombinePanel::fieldsChanged);
    // The source's own handler runs first, so the stock list and the hints already fit the new
    // source when the change is reported.
    connect(m_ui->sourceCombo, &QComboBox::currentIndexChanged, this, [this] {
        sourceChanged();
        fieldsChanged();
    });
    // Filling the combo box chose its first entry before the signal was connected, so the
    // dependent fields are set up by hand once.
    sourceChanged();
    scrollPastUnfocused(this);
}

CombinePanel::~CombinePanel()
{
    // The search reads nothing of the panel, but reports to it: it must end first.
    m_stop.request_stop();
    // The running task uses m_tables and posts its result to this object, so both have to outlive
    // it. Earlier searches were told to stop when start() replaced their stop source; only the
    // latest still had to be asked. A result already posted is discarded by Qt together with the
    // destroyed object.
    m_pool.waitForDone();
}

calc::CombineTexts CombinePanel::texts() const
{
    calc::CombineTexts t;
    t.target = utf8(m_ui->targetEdit->text().trimmed());
    t.series = utf8(m_ui->sourceCombo->currentData().toString());
    // Exactly one source is filled in. A list typed earlier stays in its disabled field while a
    // series is chosen, but does not reach the question.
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
    // Adjusts only the enabled state and the hints; it neither marks the question as changed nor
    // starts a search. The callers do that: the combo box's handler through fieldsChanged(),
    // restoreSettings() by setting m_pending.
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

// Notes the change and leaves the search to the timer. On a hidden panel the timer is not started:
// m_pending keeps the request until the panel is shown. m_current is not touched here; start()
// withdraws the old answer.
void CombinePanel::fieldsChanged()
{
    emit inputsChanged();
    m_pending = true;
    if (isVisible())
        m_debounce->start();
}

// Searches at once, without the typing delay, but only if there is something to find out. An
// unchanged question that is answered or being searched causes just a signal.
void CombinePanel::recompute()
{
    if (!m_pending && (m_running || m_current)) {
        // What is shown or on its way answers the fields as they are; the window's copy
        // buttons learn which.
        emit answerChanged(m_current && !m_running);
        return;
    }
    // Also reached after a problem, when nothing is pending, running or current: the same fields
    // are then read again. A hidden panel keeps the request for showEvent().
    m_pending = true;
    if (isVisible())
        start();
}

// Picks up a question left pending on a hidden panel by restoreSettings(), fieldsChanged() or
// recompute(), so a tab that is never opened costs no search.
void CombinePanel::showEvent(QShowEvent *event)
{
    Panel::showEvent(event);
    if (m_pending && !m_running)
        start();
}

// A new text reaches fieldsChanged() through textChanged, which sets m_pending; recompute() then
// starts the search and start() stops the timer, so there is no second one. If the field already
// holds this text and its answer is current, nothing is searched.
void CombinePanel::combine(const calc::ExactValue &ohms)
{
    m_ui->targetEdit->setText(qstr(ohms.toText(',')));
    recompute();
}

// Gives a widget for every field, so callers can mark it without a check. Top shares the parts
// box, and the time limit and the voltage, which have no input here, go to the current field. Two
// problems can therefore land on one widget.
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
    // A stop source cannot be reset once a stop was requested, so each search needs a new one;
    // with the old one it would be stopped from the outset.
    m_stop = std::stop_source();
    // Stopping is not enough: an older search may have finished already, with its result waiting
    // in the event queue. If search 4 has posted its result and this call makes the generation 5,
    // the result is dropped on arrival. The number is raised before the fields are read, so a late
    // answer cannot replace a reading problem either.
    const quint64 generation = ++m_generation;

    // All marks go first; only fields that are still wrong get one again, so a corrected field
    // loses its mark.
    for (QWidget *field :
         std::initializer_list<QWidget *>{m_ui->targetEdit, m_ui->sourceCombo, m_ui->stockEdit,
                                          m_ui->lowestEdit, m_ui->highestEdit, m_ui->partsSpin,
                                          m_ui->combineToleranceEdit, m_ui->combineCurrentEdit})
        markField(field, QString());
    const calc::CombineTexts texts = this->texts();
    const auto read = calc::readCombineTexts(texts);
    if (const auto *problems = std::get_if<std::vector<calc::CombineTextProblem>>(&read)) {
        // An older search may still be running, but its result will be dropped by its generation
        // and finished() will not run for it. The running state and the timer must therefore be
        // cleared here.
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
            // Collects the texts by widget, in the order the problems came. If both Parts and Top
            // are refused, the parts box gets one mark with two lines.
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
        // Sent on this path too, so whoever waits for the end of a search also hears of fields
        // that led to none. A search dropped as outdated sends nothing.
        emit searched();
        return;
    }
    const auto &reading = std::get<calc::CombineReading>(read);
    // Holds the question and the setting needed to report on it by value. The reading is gone when
    // start() returns, and the worker thread must not read the widgets.
    struct Asked
    {
        report::CombineSetting setting;
        calc::CombineQuestion question;
    } asked{report::combineSetting(reading, texts.target), reading.question};
    m_running = true;
    // From here on the reports and drawings are empty, although the old networks remain visible
    // until the new answer or the busy mark.
    m_current = false;
    emit answerChanged(false);
    m_busyMark->start();
    // The tables are passed without a lock. This rests on the pool's single thread, which lets one
    // search at a time use them, and on the panel's own thread leaving them alone.
    m_pool.start([this, generation, asked = std::move(asked), token = m_stop.get_token()] {
        Result result = calc::combine(asked.question, m_tables, token);
        // Hands the result to the panel's thread, since widgets may be touched only there. The
        // generation is compared in that thread as well, where start() changes it, so it needs no
        // atomic.
        QMetaObject::invokeMethod(
            this,
            [this, generation, asked, result = std::move(result)] {
                if (generation != m_generation)
                    return; // a later search is on its way
                // Must come before finished(), which takes the kind of source from it to choose
                // the field to mark, and the setting for the texts of the networks.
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
    // Removes the note of the running search. It has to happen before showAnswer(), which may
    // write the time limit into the same label.
    showResult(m_note, QString(), QString());
    if (auto *problem = std::get_if<calc::CombineProblem>(&result)) {
        const QString message = qstr(report::problemText(*problem, report::Language::German));
        markField(fieldWidget(engineField(*problem, !m_answered.series)), message);
        showProblem(message);
    } else {
        // Only a successful search replaces the stored answer; after a problem the previous one
        // stays for display.
        m_answer = std::get<calc::CombineAnswer>(result);
        showAnswer();
    }
    emit searched();
}

// Disabling a group box greys everything inside it. Nothing has to enable the boxes again, because
// showAnswer() replaces them with new ones.
void CombinePanel::markOutOfDate(bool outOfDate)
{
    for (int i = 0; i < m_groups->count(); ++i)
        if (QWidget *w = m_groups->itemAt(i)->widget())
            w->setEnabled(!outOfDate);
}

void CombinePanel::showProblem(const QString &message)
{
    // The last good answer stays, greyed, and says so.
    showResult(m_status, QString(),
               m_answer ? message + QLatin1Char('\n') +
                              qstr(report::outOfDateText(report::Language::German))
                        : message);
    m_status->parentWidget()->show();
    showResult(m_note, QString(), QString());
    // The old networks stay visible, but answerText(), answerJson() and paperDrawings() return
    // nothing while this is false, so an outdated answer is not copied or printed.
    m_current = false;
    markOutOfDate(true);
    orderResults();
    widgetkit::announce({m_status});
    emit answerChanged(false);
}

// Expects m_answer and m_answered to be set for the same search, as the queued call and finished()
// do just before.
void CombinePanel::showAnswer()
{
    m_status->parentWidget()->hide();
    showResult(m_status, QString(), QString());
    m_current = true;
    const calc::CombineAnswer &answer = *m_answer;
    if (!answer.complete)
        showResult(m_note, QString(),
                   QStringLiteral("Die Suche hat ihr Zeitlimit erreicht: gezeigt sind die "
                                  "besten bis dahin gefundenen Netzwerke."));
    // The list holds plain pointers to labels inside the boxes deleted below, so it is emptied
    // before they go.
    m_networks.clear();

    // The groups are few and change with every answer; they are built anew.
    while (QLayoutItem *item = m_groups->takeAt(0)) {
        // Deleting the box takes its drawings and labels with it; the layout item does not own the
        // widget and is deleted separately. Because this happens at once, paperDrawings() cannot
        // find views of the previous answer.
        delete item->widget();
        delete item;
    }
    const report::CombineSetting &setting = m_answered;
    // Sorts the networks into groups by their number of parts and keeps the engine's order within
    // each. With answers of 2, 3 and 2 parts this gives a box with two networks and a box with
    // one; a number without networks gets no box, as the box is made at its first hit.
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
            // Counts from 1 in each box, for the name "Netzwerk 1". Every network takes two grid
            // rows: number 1 uses rows 0 and 1, number 2 uses rows 2 and 3.
            ++row;
            const report::CombinationTexts texts =
                report::combinationTexts(setting, c, report::Language::German);
            QList<NetworkPart> parts;
            for (const auto &part : texts.parts)
                parts << NetworkPart{qstr(part.value), bandPaints(part.rings)};
            auto *view = new NetworkView(box);
            view->setNetwork(c.network, parts);
            view->setAccessibleName(
                QStringLiteral("%1, Netzwerk %2").arg(countTitle(count)).arg(row));

            QStringList lines = {qstr(texts.value), qstr(texts.worstCase)};
            if (!texts.power.empty())
                lines << qstr(texts.power);
            QLabel *label = resultLabel(box);
            label->setWordWrap(true); // a narrow window wraps the powers of four parts
            const QString name = QStringLiteral("%1, Netzwerk %2").arg(countTitle(count)).arg(row);
            showResult(label, name, lines.join(QLatin1Char('\n')));
            // One Tab stop for the network: every line is heard, the worst case and the powers
            // too, then what it is made of and each part's rings, in words.
            QStringList rings;
            for (const NetworkPart &part : parts)
                rings << part.value + QLatin1Char(' ') + ringWords(part.bands);
            // The cast is unchecked, so resultLabel() must go on returning a
            // widgetkit::ResultLabel. The text is joined with semicolons instead of line breaks
            // and passes through spoken() as a whole.
            static_cast<widgetkit::ResultLabel *>(label)->setSpokenName(
                spoken(name + QStringLiteral(": ") + lines.join(QStringLiteral("; ")) +
                       QStringLiteral("; aus ") +
                       qstr(report::networkText(c.network, report::Language::German)) +
                       QStringLiteral("; Ringe: ") + rings.join(QStringLiteral(", "))));
            m_networks << label;
            // Bold sets the networks that meet the target exactly apart from the near ones.
            if (c.exact) {
                QFont bold = label->font();
                bold.setBold(true);
                label->setFont(bold);
            }
            // Each part's rings named under the drawing, for eyes that cannot tell the colours.
            QStringList shownRings;
            for (const NetworkPart &part : parts)
                shownRings << part.value + QStringLiteral(": ") + ringWords(part.bands);
            auto *ringNames = new QLabel(shownRings.join(QLatin1Char('\n')), box);
            ringNames->setTextFormat(Qt::PlainText);
            ringNames->setAccessibleName(QStringLiteral("Ringe"));
            QFont small = ringNames->font();
            small.setPointSizeF(small.pointSizeF() * 0.9);
            ringNames->setFont(small);
            grid->addWidget(view, 2 * row - 2, 0, Qt::AlignLeft | Qt::AlignVCenter);
            grid->addWidget(label, 2 * row - 2, 1, Qt::AlignVCenter); // the column's width
            // The ring names span both columns beneath the drawing and the values, so long names
            // do not widen the drawing's column alone.
            grid->addWidget(ringNames, 2 * row - 1, 0, 1, 2);
        }
        if (box) {
            m_groups->addWidget(box);
            box->show(); // now, not from the event loop: no frame without its groups
        }
    }
    orderResults();
    // Only the first network is announced, not the whole list. value(0) yields a null pointer for
    // an empty list, where an index access would be invalid.
    widgetkit::announce({m_networks.value(0)});
    emit answerChanged(true);
}

// Tab goes from the last input to the messages and every network in the order shown, then to
// the window's buttons.
void CombinePanel::orderResults()
{
    // Has to run again after the networks are rebuilt: Qt puts newly created widgets at the end of
    // the focus chain, behind the window's buttons.
    QList<QWidget *> stops = {m_status, m_note};
    for (QLabel *label : std::as_const(m_networks))
        stops << label;
    widgetkit::chainResults(m_ui->combineCurrentEdit, stops);
}

bool CombinePanel::event(QEvent *event)
{
    // The readable grey is derived from the palette, so it is set anew when the application's
    // colours change, for example from light to dark. The event still goes on to the base class.
    if (event->type() == QEvent::ApplicationPaletteChange)
        widgetkit::keepGreyedReadable(m_ui->resultsWidget);
    return Panel::event(event);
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

// Builds new views without a parent, which the caller owns, so printing does not take the shown
// ones out of their layout. The order relies on showAnswer() creating boxes and views in the order
// shown.
std::vector<std::unique_ptr<QWidget>> CombinePanel::paperDrawings() const
{
    std::vector<std::unique_ptr<QWidget>> drawings;
    if (!m_current || !m_answer)
        return drawings;
    // The networks as shown, fewest parts first.
    for (const NetworkView *shown : m_ui->resultsWidget->findChildren<NetworkView *>()) {
        auto network = std::make_unique<NetworkView>();
        network->setNetwork(shown->network(), shown->parts());
        drawings.push_back(std::move(network));
    }
    return drawings;
}

void CombinePanel::restoreSettings(QSettings &s)
{
    // The blockers last until the function returns. Without them each restored field would report
    // a change and restart the timer while the others still held old values. What the signals
    // would have done is made up for at the end, by sourceChanged() and m_pending.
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
    const QString fallback = qstr(calc::seriesName(calc::defaultCombineSeries));
    const int source =
        m_ui->sourceCombo->findData(s.value(QStringLiteral("combine/series"), fallback).toString());
    // findData() gives -1 for a name the list does not hold; the default series is chosen then, as
    // an index of -1 would leave the box without a selection.
    m_ui->sourceCombo->setCurrentIndex(source < 0 ? m_ui->sourceCombo->findData(fallback) : source);
    m_ui->stockEdit->setPlainText(s.value(QStringLiteral("combine/stock")).toString());
    m_ui->lowestEdit->setText(s.value(QStringLiteral("combine/lowest")).toString());
    m_ui->highestEdit->setText(s.value(QStringLiteral("combine/highest")).toString());
    // The spin box clamps to the range set in the constructor: a stored 99 becomes the highest
    // number allowed, and text that is no number reads as 0 and becomes 1.
    m_ui->partsSpin->setValue(
        s.value(QStringLiteral("combine/parts"), calc::limits::combineDefaultParts).toInt());
    m_ui->combineToleranceEdit->setText(s.value(QStringLiteral("combine/tolerance")).toString());
    m_ui->combineCurrentEdit->setText(s.value(QStringLiteral("combine/current")).toString());
    sourceChanged();
    // No search starts here; it follows when the panel is shown or recompute() is called on the
    // visible panel.
    m_pending = true;
}

// Stores the fields as typed, even if they cannot be read, and the stock list even while a series
// is chosen. The keys must match those in restoreSettings(). The source is kept by its data rather
// than its index, so a changed order of the list does no harm.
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
