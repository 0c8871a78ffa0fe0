// SPDX-License-Identifier: MIT
// The planner's tab "Kombination" offscreen. Its copies are compared with what ledcalc-cli
// combine prints for the same question, run as a script runs it.
#include "planner/CombinePanel.h"
#include "planner/PlannerWindow.h"
#include "planner/bandpicker.h"
#include "planner/display.h"
#include "planner/networkview.h"
#include "report/speech.h"
#include "report/wording.h"
#include "tests/common/clirun.h"
#include "tests/common/contrast.h"
#include "tests/common/darkpalette.h"
#include "tests/common/plannerfixture.h"
#include "tests/common/schemacheck.h"
#include "widgetkit/resultlabel.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using planner::CombinePanel;
using planner::PlannerWindow;

namespace {

// What the fields of the tab hold, in the order of the form.
struct Fields
{
    // The texts as they are typed. An empty source selects the own stock; otherwise it is the name
    // of a series such as "E24". The defaults let a row name only the leading fields it needs.
    QString target{}, source{}, stock{}, lowest{}, highest{};
    int parts = 3;
    QString tolerance{}, current{};
};

// The result label a screen reader finds under a name that starts so.
QLabel *result(const QWidget *panel, const QString &name)
{
    // The first visible match wins, and null means that none is shown, which the tests also use to
    // prove that a hint is gone. isVisibleTo asks about the panel's inside only, whatever the
    // state of the window around it.
    for (QLabel *label : panel->findChildren<QLabel *>())
        if (label->accessibleName().startsWith(name) && label->isVisibleTo(panel))
            return label;
    return nullptr;
}

// A control of `parent` by its object name.
template <typename T> T *child(const QObject *parent, const char *name)
{
    // A missing control ends the whole test program by qFatal, so callers can use the pointer
    // without a check and a renamed object shows up by name.
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// The tab's controls, found by name.
struct PanelControls
{
    // Built anew by each call of ui(), so no pointer outlives a window that a test closes and
    // reopens. The widgets belong to the panel.
    explicit PanelControls(const QWidget *p)
        : targetEdit(child<QLineEdit>(p, "targetEdit")),
          sourceCombo(child<QComboBox>(p, "sourceCombo")),
          stockEdit(child<QPlainTextEdit>(p, "stockEdit")),
          lowestEdit(child<QLineEdit>(p, "lowestEdit")),
          highestEdit(child<QLineEdit>(p, "highestEdit")),
          partsSpin(child<QSpinBox>(p, "partsSpin")),
          combineToleranceEdit(child<QLineEdit>(p, "combineToleranceEdit")),
          combineCurrentEdit(child<QLineEdit>(p, "combineCurrentEdit")),
          resultsScroll(child<QScrollArea>(p, "resultsScroll")),
          resultsWidget(child<QWidget>(p, "resultsWidget"))
    {
    }
    QLineEdit *targetEdit;
    QComboBox *sourceCombo;
    QPlainTextEdit *stockEdit;
    QLineEdit *lowestEdit, *highestEdit;
    QSpinBox *partsSpin;
    QLineEdit *combineToleranceEdit, *combineCurrentEdit;
    QScrollArea *resultsScroll;
    QWidget *resultsWidget;
};

// The window's own controls around the tabs, found by name.
struct WindowControls
{
    explicit WindowControls(const QWidget *w)
        : tabs(child<QTabWidget>(w, "tabs")), copyButton(child<QPushButton>(w, "copyButton")),
          copyJsonButton(child<QPushButton>(w, "copyJsonButton")),
          supplyEdit(child<QLineEdit>(w, "supplyEdit"))
    {
    }
    QTabWidget *tabs;
    QPushButton *copyButton, *copyJsonButton;
    QLineEdit *supplyEdit;
};

} // namespace

// Lets QTest keep Fields in a data column and QFETCH take it out again.
Q_DECLARE_METATYPE(Fields)

class TestCombinePanel : public PlannerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copies_data();
    void copies();
    void refusedInput_data();
    void refusedInput();
    void everyFieldRefused();
    void networkDrawing();
    void networkPalettes_data();
    void networkPalettes();
    void networksOfTheAnswer();
    void ringsFollowTheSeries_data();
    void ringsFollowTheSeries();
    void figuresAsTheTable();
    void searchStaysResponsive();
    void opensOnTheTab();
    void copyButtonsFollowTheTab();
    void tabOrder();
    void mnemonics_data();
    void mnemonics();
    void accessibleNames();
    void settingsRoundTrip();

private:
    // Without a tab (std::nullopt) the window itself chooses which one to open; settingsRoundTrip
    // relies on that.
    void open(std::optional<PlannerWindow::Tab> tab = PlannerWindow::Tab::Combination);
    void fill(const Fields &fields);
    bool settled();
    PanelControls ui() { return PanelControls(panel()); }
    WindowControls windowUi() { return WindowControls(m_window.get()); }
    CombinePanel *panel()
    {
        // The cast is unchecked: it holds as long as the window's panel for this tab is a
        // CombinePanel. open() has to come first, as m_window is used without a test for null.
        return static_cast<CombinePanel *>(m_window->panel(PlannerWindow::Tab::Combination));
    }
};

void TestCombinePanel::initTestCase()
{
    setUpSuite();
}

void TestCombinePanel::init()
{
    setUpCase();
}

void TestCombinePanel::cleanup()
{
    tearDownCase();
}

void TestCombinePanel::open(std::optional<PlannerWindow::Tab> tab)
{
    openWindow(tab);
}

void TestCombinePanel::fill(const Fields &f)
{
    // Each setter changes one field, so the panel passes through mixed states on the way, such as
    // the new target with the old series. Results mean something only after settled().
    ui().targetEdit->setText(f.target);
    // The entry is found by its data, not by the text shown; the empty string is the entry for the
    // own stock. An unknown series gives index -1 and leaves nothing selected.
    ui().sourceCombo->setCurrentIndex(ui().sourceCombo->findData(f.source));
    ui().stockEdit->setPlainText(f.stock);
    ui().lowestEdit->setText(f.lowest);
    ui().highestEdit->setText(f.highest);
    ui().partsSpin->setValue(f.parts);
    ui().combineToleranceEdit->setText(f.tolerance);
    ui().combineCurrentEdit->setText(f.current);
}

// The search for the fields as they are now has ended.
bool TestCombinePanel::settled()
{
    // qWaitFor runs the event loop, so a search that ends elsewhere can deliver its answer
    // meanwhile. It returns at once when no search is under way, and false after 20 seconds, so
    // callers wrap it in QVERIFY.
    return QTest::qWaitFor([this] { return !panel()->searching(); }, 20000);
}

// Each row: the fields, and the same question as ledcalc-cli's arguments (a stock as the file
// --stock names).
void TestCombinePanel::copies_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QStringList>("arguments");

    // Three parts is the default on both sides, so the arguments need no --parts.
    QTest::newRow("defaults: 957 from E24") << Fields{"957", "E24"} << QStringList{"957"};
    // The field holds "20 mA" but the argument is a bare 20: both ways of writing the current have
    // to lead to the same output.
    QTest::newRow("letter code, E12 in a range, two parts, a current")
        << Fields{"4k7", "E12", "", "100", "1k", 2, "", "20 mA"}
        << QStringList{"4k7", "--series", "E12", "--min",     "100", "--max",
                       "1k",  "--parts",  "2",   "--current", "20"};
    // Comment, blank line and a Windows line end in one stock. copies() adds --stock with the file
    // itself, as its path is known only at run time.
    QTest::newRow("own stock with comments, four parts, tolerance with its sign")
        << Fields{"333", "", "100\n220  # from the drawer\n\n470\r\n1k\n", "", "", 4, "1 %", ""}
        << QStringList{"333", "--parts", "4", "--tolerance", "1"};
    // The decimal comma goes to both sides as typed, and 0R1 as the lowest value lets the search
    // go below one ohm.
    QTest::newRow("below an ohm from E96, decimal comma")
        << Fields{"0,333", "E96", "", "0R1", "1", 3, "0,5", "1,5"}
        << QStringList{"0,333", "--series",    "E96", "--min",     "0R1", "--max",
                       "1",     "--tolerance", "0,5", "--current", "1,5"};
    QTest::newRow("stock bounded by the range")
        << Fields{"1k5", "", "470\n1k\n2k2\n10k\n", "1k", "", 2, "", ""}
        << QStringList{"1k5", "--min", "1k", "--parts", "2"};
    // The field reader the circuit shares: blanks around a number and before its unit.
    QTest::newRow("blanks before units")
        << Fields{"957", "E24", "", "", "", 3, "5 %", " 20 mA"}
        << QStringList{"957", "--tolerance", "5 %", "--current", " 20 mA"};
}

void TestCombinePanel::copies()
{
    QFETCH(Fields, fields);
    QFETCH(QStringList, arguments);
    open();
    fill(fields);
    QVERIFY(settled());
    // An accepted field has no tooltip; the text of an unexpected refusal is printed if there is
    // one.
    QVERIFY2(ui().targetEdit->toolTip().isEmpty(), qPrintable(ui().targetEdit->toolTip()));

    // Lives until the end of the test, because the directory is deleted with it and both runs
    // below read the stock file.
    QTemporaryDir files;
    if (fields.source.isEmpty()) {
        // The file object ends with this block, and its destructor flushes and closes the file
        // before ledcalc-cli opens it.
        QFile stock(files.filePath(QStringLiteral("stock.txt")));
        QVERIFY(stock.open(QIODevice::WriteOnly));
        stock.write(fields.stock.toUtf8());
        arguments << QStringLiteral("--stock") << stock.fileName();
    }
    // The arguments are appended to a temporary list, so "--json" does not stay in them for the
    // second run.
    const clirun::Run json =
        clirun::run(QStringLiteral(LEDCALC_CLI),
                    QStringList{QStringLiteral("combine")} << arguments << "--json");
    QCOMPARE(json.exitCode, 0);
    // The locale makes the tool print its table in German, the language of the panel; the JSON run
    // above needs no locale.
    const clirun::Run table = clirun::run(
        QStringLiteral(LEDCALC_CLI), QStringList{QStringLiteral("combine")} << arguments,
        {{QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8")}});
    QCOMPARE(table.exitCode, 0);

    QVERIFY(ui().resultsWidget->isEnabled());
    QVERIFY(windowUi().copyJsonButton->isEnabled());
    ui().partsSpin->setFocus(); // not a text field: Ctrl+C copies the answer
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copied = QApplication::clipboard()->text();
    // Compared as bytes, so order of keys, number format and final line break count as well.
    QCOMPARE(copied.toUtf8(), json.out);
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text().toUtf8(), table.out);
    // The comparison proves only that both sides agree; the schema shows that what they agree on
    // is well formed. An empty string means no errors.
    QCOMPARE(schemacheck::errors(LEDCALC_SCHEMA_DIR "/combine.schema.json", copied.toUtf8()),
             QString());
}

// A field that cannot be read turns red with its German message as tooltip and accessible
// description, and the hint above the results says it too; the last good answer stays, greyed,
// and nothing is copied for it.
void TestCombinePanel::refusedInput_data()
{
    QTest::addColumn<QString>("field");
    // True selects the own stock as source, false the series E24.
    QTest::addColumn<bool>("stock");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("target empty") << "targetEdit" << false << ""
                                  << "Bitte einen Zielwert eingeben";
    QTest::newRow("target no value")
        << "targetEdit" << false << "viel"
        << "\u201Eviel\u201C ist kein Widerstandswert \u2013 bitte z. B. 957, 4k7, 4,7k oder 0R47 "
           "eingeben";
    QTest::newRow("target zero") << "targetEdit" << false << "0"
                                 << "Mehr als 0 und h\u00F6chstens 1 T\u2126";
    QTest::newRow("target beyond a tera-ohm") << "targetEdit" << false << "2T"
                                              << "Mehr als 0 und h\u00F6chstens 1 T\u2126";
    // The highest value stays empty here, so the message shows that an empty field still stands
    // for an upper bound, one below 20 MΩ.
    QTest::newRow("range upside down") << "lowestEdit" << false << "20M"
                                       << "Das Minimum liegt \u00FCber dem Maximum";
    QTest::newRow("range lowest zero") << "lowestEdit" << false << "0"
                                       << "Mehr als 0 \u2126";
    QTest::newRow("stock line 3 no value")
        << "stockEdit" << true << "100\n# Kommentar\n2x2\n"
        << "Zeile 3: \u201E2x2\u201C ist kein Widerstandswert \u2013 bitte z. B. 957, 4k7, 4,7k "
           "oder 0R47 eingeben";
    QTest::newRow("stock zero") << "stockEdit" << true << "0R0"
                                << "Zeile 1: Der Wert muss gr\u00F6\u00DFer als 0 sein";
    QTest::newRow("stock only comments") << "stockEdit" << true << "# leer\n"
                                         << "Bitte mindestens einen Wert eingeben, einen je Zeile";
    // The stock itself is readable, with 22k as its largest value; only together with a minimum of
    // 1M nothing is left. The field marked is therefore the minimum, not the stock.
    QTest::newRow("stock outside the range") << "lowestEdit" << true << "1M"
                                             << "Kein Wert des Bestands liegt bei 1 M\u2126 oder "
                                                "dar\u00FCber";
    QTest::newRow("tolerance 100 %") << "combineToleranceEdit" << false << "100"
                                     << "Mindestens 0 und weniger als 100 %";
    QTest::newRow("current no number")
        << "combineCurrentEdit" << false << "viel"
        << "Keine g\u00FCltige Zahl \u2013 bitte z. B. 20 oder 2,5 eingeben";
    QTest::newRow("current zero") << "combineCurrentEdit" << false << "0"
                                  << "Mehr als 0 und h\u00F6chstens 10000 mA";
}

void TestCombinePanel::refusedInput()
{
    QFETCH(QString, field);
    QFETCH(bool, stock);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    open();
    // A good answer comes first, so that there is something to grey out. The stock text is set in
    // both cases and is simply not in use when E24 is chosen.
    fill({"957", stock ? QString() : QStringLiteral("E24"), "470\n1k\n22k\n"});
    QVERIFY(settled());
    // One network stands for all results: its text must survive the bad input and its enabled
    // state must follow it.
    QLabel *shown = result(panel(), QStringLiteral("2 Widerst\u00E4nde, Netzwerk 1"));
    QVERIFY(shown && shown->isEnabled());
    const QString before = shown->text();
    QWidget *edit = panel()->findChild<QWidget *>(field);
    QVERIFY(edit);
    // Taken while the field is still good, as the reference for both the red mark and its removal.
    const QColor normal = edit->palette().color(QPalette::Text);

    // The field is either a single line or the stock editor, and the two share no setter for their
    // text.
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        line->setText(typed);
    else
        qobject_cast<QPlainTextEdit *>(edit)->setPlainText(typed);
    QVERIFY(settled());
    QCOMPARE(edit->accessibleDescription(), message);
    // The tooltip holds the message escaped for rich text, the accessible description holds it
    // plain.
    QVERIFY2(edit->toolTip().contains(message.toHtmlEscaped()), qPrintable(edit->toolTip()));
    QVERIFY(edit->palette().color(QPalette::Text) != normal);
    // Asks for a strong red part rather than one exact shade, so the shade may change with the
    // palette.
    QVERIFY(edit->palette().color(QPalette::Text).red() > 150);
    QLabel *hint = result(panel(), QStringLiteral("Hinweis"));
    QVERIFY(hint);
    // The problem, and that the networks shown are those of the last readable fields.
    QCOMPARE(hint->text(),
             message + QLatin1Char('\n') +
                 QString::fromStdString(report::outOfDateText(report::Language::German)));
    QCOMPARE(shown->text(), before);
    QVERIFY(!shown->isEnabled());
    QVERIFY(!windowUi().copyJsonButton->isEnabled());
    QCOMPARE(panel()->answerJson(), QString());
    // With the focus in a text field Ctrl+C could be taken as copying its selection instead of the
    // answer.
    ui().partsSpin->setFocus();
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Nothing may have been written to the clipboard, not even an old answer. This needs a
    // clipboard that is empty when the test starts.
    QCOMPARE(QApplication::clipboard()->text(), QString());

    // Filling in the first values again has to undo every trace: hint, colour, tooltip,
    // description and the locked copy button.
    fill({"957", stock ? QString() : QStringLiteral("E24"), "470\n1k\n22k\n"});
    QVERIFY(settled());
    QVERIFY(!result(panel(), QStringLiteral("Hinweis")));
    shown = result(panel(), QStringLiteral("2 Widerst\u00E4nde, Netzwerk 1"));
    QVERIFY(shown && shown->isEnabled());
    QCOMPARE(edit->palette().color(QPalette::Text), normal);
    QVERIFY(edit->toolTip().isEmpty());
    QVERIFY(edit->accessibleDescription().isEmpty());
    QVERIFY(windowUi().copyJsonButton->isEnabled());
}

// Several fields wrong at once: each is marked with its own message, and the hint names every
// one of them, in the order of the form.
void TestCombinePanel::everyFieldRefused()
{
    open();
    // Three faults in fields that lie apart in the form, with good ones between them.
    Fields fields{"viel", "E24"};
    fields.tolerance = "100";
    fields.current = "0";
    fill(fields);
    QVERIFY(settled());
    const QString target = "\u201Eviel\u201C ist kein Widerstandswert \u2013 bitte z. B. 957, 4k7, "
                           "4,7k oder 0R47 eingeben";
    const QString tolerance = "Mindestens 0 und weniger als 100 %";
    const QString current = "Mehr als 0 und h\u00F6chstens 10000 mA";
    QCOMPARE(ui().targetEdit->accessibleDescription(), target);
    QCOMPARE(ui().combineToleranceEdit->accessibleDescription(), tolerance);
    QCOMPARE(ui().combineCurrentEdit->accessibleDescription(), current);
    // A field without a fault stays unmarked, even while others are refused.
    QVERIFY(ui().lowestEdit->accessibleDescription().isEmpty());
    // The last answer stays, greyed, and the hint says so under the problems.
    const QString outOfDate =
        "\n" + QString::fromStdString(report::outOfDateText(report::Language::German));
    QLabel *hint = result(panel(), QStringLiteral("Hinweis"));
    QVERIFY(hint);
    // With several problems each line begins with the name of its field; a single problem, as in
    // refusedInput(), stands there without one.
    QCOMPARE(hint->text(), "Zielwert: " + target + "\nToleranz: " + tolerance +
                               "\nStrom: " + current + outOfDate);

    // Mended one by one, each mark goes with its own problem.
    ui().targetEdit->setText("957");
    QVERIFY(settled());
    QVERIFY(ui().targetEdit->accessibleDescription().isEmpty());
    // Mending the target must not clear the marks of the fields that are still wrong, although the
    // whole form is read again.
    QCOMPARE(ui().combineCurrentEdit->accessibleDescription(), current);
    QCOMPARE(result(panel(), QStringLiteral("Hinweis"))->text(),
             "Toleranz: " + tolerance + "\nStrom: " + current + outOfDate);
}

// Series in a row, parallel stacked; every part with its value and its bands, painted where
// the view says and named in its description.
void TestCombinePanel::networkDrawing()
{
    using N = calc::Network;
    // The value is a whole number and a power of ten, so {4700, 0} is 4700 ohms.
    const auto part = [](std::int64_t ohms) { return N{N::Kind::Part, {ohms, 0}, {}}; };
    // 100 in series with (220 parallel to 4700). The leaves read from left to right give the order
    // in which values, bands and partRect() are indexed below.
    const N network{
        N::Kind::Series, {}, {part(100), N{N::Kind::Parallel, {}, {part(220), part(4700)}}}};
    const std::vector<std::vector<calc::Band>> bands = {
        {calc::Band::Brown, calc::Band::Black, calc::Band::Brown, calc::Band::Gold},
        {calc::Band::Red, calc::Band::Red, calc::Band::Brown, calc::Band::Gold},
        {calc::Band::Yellow, calc::Band::Violet, calc::Band::Red, calc::Band::Gold}};
    const QStringList values = {QStringLiteral("100 \u2126"), QStringLiteral("220 \u2126"),
                                QStringLiteral("4,7 k\u2126")};
    QList<planner::NetworkPart> parts;
    for (int i = 0; i < 3; ++i)
        parts << planner::NetworkPart{values[i], planner::bandPaints(bands[std::size_t(i)])};
    planner::NetworkView view;
    view.setNetwork(network, parts);
    // At its preferred size the view has the room it asks for, so partRect() is checked without
    // squeezing.
    view.resize(view.sizeHint());

    // In words, as a speech engine reads them.
    QCOMPARE(view.accessibleDescription(),
             QStringLiteral("100 Ohm in Reihe mit (220 Ohm parallel zu 4,7 Kiloohm). "
                            "Ringe: 100 Ohm: braun schwarz braun gold; 220 Ohm: rot rot "
                            "braun gold; 4,7 Kiloohm: gelb lila rot gold"));
    const QRectF first = view.partRect(0), second = view.partRect(1), third = view.partRect(2);
    QVERIFY(first.right() <= second.left()); // in a row
    // Y grows downwards, so the second part lies above the third. The next check makes sure they
    // share some width, as parts set apart diagonally would pass this one.
    QVERIFY(second.bottom() <= third.top()); // stacked
    QVERIFY(second.left() < third.right() && third.left() < second.right());

    const QImage image = view.grab().toImage();
    // The image has device pixels, partRect() gives the widget's own; at a ratio of 2 the part at
    // x = 10 starts at pixel 20.
    const qreal scale = image.devicePixelRatio();
    for (int i = 0; i < 3; ++i) {
        const QRectF r = view.partRect(i);
        QVERIFY(QRectF(view.rect()).contains(r));
        // One pixel of exactly the band's colour inside the part is enough. Smoothed edges blend
        // colours, so a band has to be wide enough to keep at least one pure pixel.
        for (const planner::BandPaint &band : parts[i].bands) {
            bool found = false;
            for (int y = int(r.top() * scale); y < int(r.bottom() * scale) && !found; ++y)
                for (int x = int(r.left() * scale); x < int(r.right() * scale) && !found; ++x)
                    found = image.pixelColor(x, y) == band.colour;
            QVERIFY2(found, qPrintable(values[i] + QStringLiteral(": ") + band.name));
        }
    }
}

// The values under the parts are written in the palette's ink, readable light or dark.
void TestCombinePanel::networkPalettes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestCombinePanel::networkPalettes()
{
    QFETCH(bool, dark);
    // The palette belongs to the application, not to the view, so it has to be put back for the
    // tests that follow.
    const QPalette before = QApplication::palette();
    if (dark)
        QApplication::setPalette(darkPalette());
    planner::NetworkView view;
    using N = calc::Network;
    // No bands are given, so the only ink to be found in the lower half is that of the text.
    view.setNetwork(N{N::Kind::Part, {470, 0}, {}}, {{QStringLiteral("470 \u2126"), {}}});
    view.resize(view.sizeHint());
    const QImage image = view.grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QColor background = view.palette().color(QPalette::Window);
    // The lower half of the part is its value.
    const QRectF text = view.partRect(0).adjusted(0, view.partRect(0).height() / 2, 0, 0);
    // 1 is the lowest contrast there can be, two equal colours. The best pixel counts, since the
    // smoothed edges of letters are paler than their ink.
    double best = 1;
    for (int y = int(text.top() * scale); y < int(text.bottom() * scale); ++y)
        for (int x = int(text.left() * scale); x < int(text.right() * scale); ++x)
            best = std::max(best, contrast(image.pixelColor(x, y), background));
    // Put back before the check, because a failing QVERIFY2 leaves the function at once and the
    // dark palette would stay.
    QApplication::setPalette(before);
    // 4.5 to 1 is the contrast WCAG asks for in text of normal size.
    QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
}

// Each network shown is drawn with as many parts as its group counts, each part named.
void TestCombinePanel::networksOfTheAnswer()
{
    open();
    fill({"957", "E24"});
    QVERIFY(settled());
    const QList<QGroupBox *> groups = ui().resultsWidget->findChildren<QGroupBox *>();
    // Fields allows three parts unless told otherwise, and there is one group box for each number
    // of parts.
    QCOMPARE(groups.size(), 3);
    for (int count = 1; count <= 3; ++count) {
        // The boxes are taken to come in the order of their part counts, so the one at index 0
        // holds the networks of a single part.
        const QList<planner::NetworkView *> views =
            groups[count - 1]->findChildren<planner::NetworkView *>();
        QVERIFY(!views.isEmpty());
        for (const planner::NetworkView *view : views) {
            QCOMPARE(view->parts().size(), count);
            for (const planner::NetworkPart &part : view->parts()) {
                QVERIFY(!part.bands.isEmpty());
                // The part carries its value as written, "47 Ω", while the description has it as
                // spoken, "47 Ohm", so it is converted before the search.
                QVERIFY2(view->accessibleDescription().contains(
                             QString::fromStdString(report::spokenText(part.value.toStdString()))),
                         qPrintable(view->accessibleDescription()));
            }
        }
    }
    // 47 + 910 ohms make 957 exactly.
    QLabel *exact = result(panel(), QStringLiteral("2 Widerst\u00E4nde, Netzwerk 1"));
    QVERIFY(exact);
    // The whole answer is heard: the value and the worst case, not only the first line.
    // The whole answer is heard in words: value, worst case, the parts and their rings.
    const QString heard = QAccessible::queryAccessibleInterface(exact)->text(QAccessible::Name);
    // The range is that of 5 % parts: 957 * 0.95 = 909.15, shown as 909,2, and 957 * 1.05 =
    // 1004.85, shown as 1,005 Kiloohm. The text compared ends before the rings of the 910 ohm
    // part.
    QVERIFY2(heard.startsWith(QStringLiteral(
                 "2 Widerst\u00E4nde, Netzwerk 1: 957 Ohm, genau; "
                 "bei plus minus 5 %: 909,2 Ohm bis 1,005 Kiloohm; aus 47 Ohm in Reihe mit 910 "
                 "Ohm; Ringe: 47 Ohm gelb lila schwarz gold, 910 Ohm ")),
             qPrintable(heard));
}

// Every part is drawn and described with the rings of its series' tolerance: none at 20 %,
// silver, gold, then five rings from 2 % on, as the circuit tab draws them.
void TestCombinePanel::ringsFollowTheSeries_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("rings");
    QTest::addColumn<QString>("last"); // the tolerance ring; empty: none
    // Three rings and no tolerance ring, so the empty name also tells the test to skip the check
    // of the last ring.
    QTest::newRow("E6") << "E6" << 3 << "";
    QTest::newRow("E12") << "E12" << 4 << "silber";
    QTest::newRow("E24") << "E24" << 4 << "gold";
    QTest::newRow("E48") << "E48" << 5 << "rot";
    QTest::newRow("E96") << "E96" << 5 << "braun";
    QTest::newRow("E192") << "E192" << 5 << "gr\u00FCn";
}

void TestCombinePanel::ringsFollowTheSeries()
{
    QFETCH(QString, series);
    QFETCH(int, rings);
    QFETCH(QString, last);
    open();
    // Two parts are enough to see networks with one and with several descriptions, and keep the
    // search in E192 short.
    fill({"957", series, "", "", "", 2});
    QVERIFY(settled());
    const QList<planner::NetworkView *> views =
        ui().resultsWidget->findChildren<planner::NetworkView *>();
    QVERIFY(!views.isEmpty());
    for (const planner::NetworkView *view : views) {
        // The description after "Ringe: " lists "value: colour words" per part.
        const QString description = view->accessibleDescription();
        const QStringList described =
            description.section(QStringLiteral(". Ringe: "), 1).split(QStringLiteral("; "));
        // One entry for each part, in the same order as parts(); the loop below pairs them by
        // index.
        QCOMPARE(described.size(), view->parts().size());
        for (int i = 0; i < view->parts().size(); ++i) {
            const planner::NetworkPart &part = view->parts()[i];
            // The rings are checked twice, as the bands that are painted and as the words that are
            // heard, since the two could drift apart.
            QVERIFY2(part.bands.size() == rings, qPrintable(description));
            if (!last.isEmpty())
                QCOMPARE(part.bands.back().name, last);
            // Colour names are single words, so splitting at blanks gives one word for each ring.
            const QStringList words = described[i].section(QStringLiteral(": "), 1).split(' ');
            QVERIFY2(words.size() == rings, qPrintable(description));
            if (!last.isEmpty())
                QCOMPARE(words.back(), last);
        }
    }
}

// The tab shows the figures of the copied table: the value, how far off, the worst case and the
// powers, below an ohm in milliohms as the table writes them.
void TestCombinePanel::figuresAsTheTable()
{
    open();
    // A target below one ohm needs the lowest value lowered to 0R1, and the current is what brings
    // the powers into the answer.
    fill({"0,4", "E12", "", "0R1", "", 2, "", "100 mA"});
    QVERIFY(settled());
    const QString table = panel()->answerText();
    // Makes sure the case is the intended one: without milliohms in the table the comparisons
    // would not cover that unit.
    QVERIFY(table.contains(QStringLiteral("m\u2126")));
    int shown = 0;
    for (QLabel *label : ui().resultsWidget->findChildren<QLabel *>()) {
        // Other labels in the results have no figures to compare.
        if (!label->accessibleName().contains(QStringLiteral("Netzwerk")))
            continue;
        // The screen's minus sign is the table's hyphen.
        const QStringList lines =
            label->text().replace(QChar(0xA0), ' ').replace(QChar(0x2212), '-').split('\n');
        // Value with its deviation, worst case, powers, in this order.
        QCOMPARE(lines.size(), 3);
        // The marks around each figure in the table are searched as well, so that a figure cannot
        // match as a piece of a longer one.
        QVERIFY2(table.contains(QStringLiteral(" = ") + lines[0] + QStringLiteral(", ")),
                 qPrintable(lines[0]));
        // The screen puts a caption before the worst case; only what follows the colon stands in
        // the table.
        const QString worst = lines[1].section(QStringLiteral(": "), 1);
        QVERIFY2(table.contains(QStringLiteral(", ") + worst + QLatin1Char('\n')),
                 qPrintable(worst));
        QVERIFY2(table.contains(QStringLiteral("    ") + lines[2] + QLatin1Char('\n')),
                 qPrintable(lines[2]));
        ++shown;
    }
    // Without the count the loop would pass on an empty result or on renamed labels.
    QCOMPARE(shown, 6); // three networks of one part and three of two
}

// The long search runs beside the window, and an answer for fields since changed is thrown
// away: what is shown and copied is the answer to the last question.
void TestCombinePanel::searchStaysResponsive()
{
    open();
    // Four parts out of the finest series make the search long enough to be overtaken.
    fill({"957,3", "E192", "", "", "", 4});
    // Set up after fill(), so only answers shown from here on are counted.
    QSignalSpy shown(panel(), &CombinePanel::searched);
    QElapsedTimer clock;
    clock.start();
    panel()->recompute();
    // Bounds the time recompute() holds the window up; the search itself may take longer.
    QVERIFY2(clock.elapsed() < 300, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(panel()->searching());
    // Two changes while the first search is running. Neither the old answer nor one for the state
    // between the two, one part from E192, may be shown.
    ui().partsSpin->setValue(1);
    ui().sourceCombo->setCurrentIndex(ui().sourceCombo->findData(QStringLiteral("E12")));
    QVERIFY(settled());
    QCOMPARE(shown.count(), 1); // the first search's answer never showed
    const clirun::Run json =
        clirun::run(QStringLiteral(LEDCALC_CLI),
                    {"combine", "957,3", "--series", "E12", "--parts", "1", "--json"});
    QCOMPARE(json.exitCode, 0);
    // The target stays 957,3, so the question to the tool is made of the old target and the two
    // new settings.
    QCOMPARE(panel()->answerJson().toUtf8(), json.out);
    // With one part at most there is a single group, another sign that the answer for four parts
    // is gone.
    QCOMPARE(ui().resultsWidget->findChildren<QGroupBox *>().size(), 1);
}

// ledcalc --combine opens the window on this tab; the circuit's "aus Normwerten kombinieren"
// opens it with its value.
void TestCombinePanel::opensOnTheTab()
{
    open(PlannerWindow::Tab::Combination);
    QCOMPARE(windowUi().tabs->currentWidget(), panel());
    // The ampersand marks the letter for Alt+M, which mnemonics() uses to reach the tab.
    QCOMPARE(windowUi().tabs->tabText(windowUi().tabs->currentIndex()),
             QStringLiteral("Ko&mbination"));
    // Away from the tab first, or the switch made by openCombination() could not be seen.
    windowUi().tabs->setCurrentIndex(0);

    // 333333333333 * 10^-9 is 333.333333333. All nine decimals have to arrive in the field, so the
    // value may not be rounded as it is for display.
    m_window->openCombination(calc::ExactValue{333333333333, -9});
    QCOMPARE(windowUi().tabs->currentWidget(), panel());
    QCOMPARE(ui().targetEdit->text(), QStringLiteral("333,333333333"));
    QVERIFY(settled());
    QVERIFY(m_window->answerJson().startsWith(QStringLiteral("{\"input\":\"333,333333333\"")));
}

// The copy buttons say whether the open tab has an answer to copy.
void TestCombinePanel::copyButtonsFollowTheTab()
{
    open(PlannerWindow::Tab::Circuit);
    // A word instead of a number leaves the circuit without an answer. The next check follows
    // without waiting, so the circuit tab has to react at once.
    windowUi().supplyEdit->setText(QStringLiteral("zw\u00F6lf"));
    QVERIFY(!windowUi().copyJsonButton->isEnabled());
    windowUi().tabs->setCurrentWidget(panel());
    QVERIFY(settled());
    QVERIFY(windowUi().copyJsonButton->isEnabled());
    // Coming back, the buttons must be locked again: it is the open tab that counts, not the last
    // one that found an answer.
    windowUi().tabs->setCurrentIndex(0);
    QVERIFY(!windowUi().copyJsonButton->isEnabled());
    windowUi().tabs->setCurrentWidget(panel());
    // No wait this time: the answer found before is still there when the tab is opened again.
    QVERIFY(windowUi().copyJsonButton->isEnabled());
    QVERIFY(windowUi().copyButton->isEnabled());
    ui().targetEdit->setText(QStringLiteral("viel"));
    QVERIFY(settled());
    QVERIFY(!windowUi().copyButton->isEnabled());
}

// Tab walks the fields in reading order, then the copy buttons; the list rests until a stock
// is chosen.
void TestCombinePanel::tabOrder()
{
    open();
    // Names of the stops in order. The stock editor is missing because it takes no focus while a
    // series is chosen.
    const QStringList order = {"targetEdit",         "sourceCombo", "lowestEdit",
                               "highestEdit",        "partsSpin",   "combineToleranceEdit",
                               "combineCurrentEdit", "copyButton",  "copyJsonButton"};
    ui().sourceCombo->setCurrentIndex(ui().sourceCombo->findData(QStringLiteral("E24")));
    QVERIFY(settled());
    ui().targetEdit->setFocus();
    // Starts with the focus on the first name and presses Tab once for each further one.
    const auto walk = [&](const QStringList &names) {
        for (qsizetype i = 1; i < names.size(); ++i) {
            // Result labels can take the focus too, and their number depends on the answer, so
            // they are passed over instead of listed.
            do {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            } while (qobject_cast<widgetkit::ResultLabel *>(QApplication::focusWidget()));
            QVERIFY2(QApplication::focusWidget()->objectName() == names[i],
                     qPrintable(QStringLiteral("after %1 came %2, not %3")
                                    .arg(names[i - 1], QApplication::focusWidget()->objectName(),
                                         names[i])));
            // Every stop tells a screen reader what it is.
            QAccessibleInterface *stop =
                QAccessible::queryAccessibleInterface(QApplication::focusWidget());
            QVERIFY(stop && !stop->text(QAccessible::Name).isEmpty());
        }
    };
    walk(order);
    ui().sourceCombo->setCurrentIndex(ui().sourceCombo->findData(QString()));
    ui().targetEdit->setFocus();
    QStringList withStock = order;
    // Index 4 lies between highestEdit and partsSpin. The walk gets past it only if Tab leaves the
    // stock editor instead of typing a tab into it.
    withStock.insert(4, QStringLiteral("stockEdit"));
    walk(withStock);
}

void TestCombinePanel::mnemonics_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("focused");

    QTest::newRow("Zielwert") << 'Z' << "targetEdit";
    QTest::newRow("Werte aus") << 'W' << "sourceCombo";
    QTest::newRow("Bereich") << 'B' << "lowestEdit";
    QTest::newRow("Eigener Bestand") << 'E' << "stockEdit";
    // T belongs to this field, so "Toleranz" below answers to O.
    QTest::newRow("Teile bis") << 'T' << "partsSpin";
    QTest::newRow("Toleranz") << 'O' << "combineToleranceEdit";
    QTest::newRow("Strom") << 'R' << "combineCurrentEdit";
}

void TestCombinePanel::mnemonics()
{
    QFETCH(char, key);
    QFETCH(QString, focused);
    // Opened on the other tab, so that each row also tests the way in by Alt+M.
    open(PlannerWindow::Tab::Circuit);
    // The stock editor can take the focus only while the own stock is the source; the row for E
    // needs that, the others do not mind.
    ui().sourceCombo->setCurrentIndex(ui().sourceCombo->findData(QString()));
    QTest::keyClick(m_window.get(), Qt::Key_M, Qt::AltModifier);
    QCOMPARE(windowUi().tabs->currentWidget(), panel());
    // Qt's key codes for letters are their upper case ASCII codes, so the character can be cast to
    // a key.
    QTest::keyClick(m_window.get(), Qt::Key(key), Qt::AltModifier);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

// Every input and every result of the tab tells a screen reader what it is.
void TestCombinePanel::accessibleNames()
{
    open();
    // All optional parts of the answer should be there to be checked, so a current is given as
    // well.
    fill({"957", "E24", "", "", "", 3, "", "20"});
    QVERIFY(settled());
    // Gathers every widget without a name before failing, so one run lists them all.
    QStringList unnamed;
    for (QWidget *w : panel()->findChildren<QWidget *>()) {
        const bool input = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                           qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QPlainTextEdit *>(w);
        auto *label = qobject_cast<QLabel *>(w);
        // Results are told from plain captions by their text being selectable with the mouse; the
        // drawings count as results too.
        const bool result = (label && label->textInteractionFlags() & Qt::TextSelectableByMouse) ||
                            qobject_cast<planner::NetworkView *>(w);
        if (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) ||
            qobject_cast<QComboBox *>(w->parentWidget()))
            continue; // the editor inside a spin box or combo box speaks for it
        if ((input || result) && w->accessibleName().isEmpty())
            unnamed << w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TestCombinePanel::settingsRoundTrip()
{
    open();
    // Each field gets a value other than the one it has in an empty Fields, apart from the source,
    // whose empty string stands for the own stock. A field that is not saved then shows.
    const Fields fields{"2k2", "", "100\n# Kommentar\n1k\n", "10", "100k", 2, "1", "5"};
    fill(fields);
    // Closed and destroyed, so that what the second window shows can come from the stored settings
    // only.
    m_window->close();
    m_window.reset();

    open(std::nullopt);
    // The tab is restored along with the fields, as open() was given none this time.
    QCOMPARE(windowUi().tabs->currentWidget(), panel());
    QCOMPARE(ui().targetEdit->text(), fields.target);
    QCOMPARE(ui().sourceCombo->currentData().toString(), fields.source);
    QCOMPARE(ui().stockEdit->toPlainText(), fields.stock);
    QCOMPARE(ui().lowestEdit->text(), fields.lowest);
    QCOMPARE(ui().highestEdit->text(), fields.highest);
    QCOMPARE(ui().partsSpin->value(), fields.parts);
    QCOMPARE(ui().combineToleranceEdit->text(), fields.tolerance);
    QCOMPARE(ui().combineCurrentEdit->text(), fields.current);
    // The restored fields have to start a search of their own, without anyone typing, and lead to
    // an answer.
    QVERIFY(settled());
    QVERIFY(!m_window->answerJson().isEmpty());
}

QTEST_MAIN(TestCombinePanel)
#include "tst_combinepanel.moc"
