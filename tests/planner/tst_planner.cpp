// SPDX-License-Identifier: MIT
// The planner window offscreen. Every expected copy is computed here by the engines and the
// writer from the question as ledcalc-cli gets it, never typed in by hand.
#include "calc/circuit.h"
#include "calc/decimalreader.h"
#include "calc/enginelimits.h"
#include "calc/resistorcode.h"
#include "planner/CircuitPanel.h"
#include "planner/CodesPanel.h"
#include "planner/CombinePanel.h"
#include "planner/PlannerWindow.h"
#include "planner/bandpicker.h"
#include "planner/circuitview.h"
#include "planner/display.h"
#include "planner/resistorview.h"
#include "report/codereport.h"
#include "report/numbers.h"
#include "report/report.h"
#include "report/speech.h"
#include "tests/common/contrast.h"
#include "tests/common/darkpalette.h"
#include "tests/common/plannerfixture.h"
#include "tests/common/schemacheck.h"
#include "tests/common/solved.h"
#include "widgetkit/resultlabel.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using planner::PlannerWindow;

namespace {

// fromStdString decodes UTF-8, so signs such as the ohm sign and the umlauts in the reports come
// through whole.
QString qstr(const std::string &text)
{
    return QString::fromStdString(text);
}

// The colour word the panel is expected to write or show comes from the report library, so a
// renamed colour changes the expectation along with it. The explicit std::string turns what
// bandName returns into the one type qstr takes.
QString germanName(calc::Band band)
{
    return qstr(std::string(report::bandName(band, report::Language::German)));
}

// readCode answers with a variant: the readings, or something else for a code it refuses. A
// refusal here means a row of this test is wrong, not the planner, so qFatal ends the whole run
// instead of letting std::get throw in the middle of a case.
std::vector<calc::CodeReading> readings(const std::string &code)
{
    auto read = calc::readCode(code);
    if (!std::holds_alternative<std::vector<calc::CodeReading>>(read))
        qFatal("the table's code is not one the engine reads");
    return std::get<std::vector<calc::CodeReading>>(read);
}

// The result label a screen reader finds under this name, followed by its value.
QLabel *result(const QWidget *window, const QString &name)
{
    // The first match in the order of findChildren wins. The name must fit whole or be followed by
    // a colon and a blank, so "Hinweis" does not find "Hinweis zum Code", nor "Lesart 1 Wert" a
    // tenth reading. isVisibleTo leaves out labels on a tab page that is not current, so a test
    // has to switch to the right tab before it looks for a result there.
    for (QLabel *label : window->findChildren<QLabel *>())
        if ((label->accessibleName() == name ||
             label->accessibleName().startsWith(name + QStringLiteral(": "))) &&
            label->isVisibleTo(window))
            return label;
    // Null is an answer too: codeCopies uses it to show that no card follows the last reading.
    // Callers that expect a label check the pointer before they use it.
    return nullptr;
}

// A shown text as a screen reader hears it.
QString inWords(const QString &text)
{
    // Expected names go through the same conversion as the report library offers for speech,
    // because an accessible name says "Ohm" where the label shows the sign.
    return qstr(report::spokenText(text.toStdString()));
}

// What a screen reader reads for a widget.
QString accessibleText(QWidget *widget, QAccessible::Text text)
{
    // The interface belongs to Qt's own cache and must not be deleted here. A widget without one
    // gives an empty text, which makes the checks for a name fail instead of crashing.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(text) : QString();
}

} // namespace

// Qt Test runs these private slots in the order they are declared. Where a slot has a partner
// ending in _data, the partner fills a table first and the slot then runs once per row, with
// init() and cleanup() around each run. The window under test is m_window from the fixture, and
// w<T>(name) fetches a widget in it by object name.
class TestPlanner : public PlannerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void circuitCopies_data();
    void circuitCopies();
    void codeCopies_data();
    void codeCopies();
    void ringsWriteTheCode();
    void copyShortcutLeavesTextFields();
    void typingUpdatesResults();
    void tabOrder_data();
    void tabOrder();
    void mnemonics_data();
    void mnemonics();
    void refusedInput_data();
    void refusedInput();
    void everyProblemAtOnce();
    void toolTipShowsMarkupAsText();
    void accessibleNames();
    void palettes_data();
    void palettes();
    void followsPaletteChange();
    void settingsRoundTrip();
    void noValueToBuy();
    void manyStrings();
    void classDecidesForward();
    void resultsSpeakTheirValues();
    void countsFollowTheTotal();
    void ringsFollowTolerance_data();
    void ringsFollowTolerance();
    void fitsTheScreen();
    void combineExactValue_data();
    void combineExactValue();

private:
    // The default pins the tab, so that a test does not depend on what the settings remember.
    // Passing std::nullopt names no tab, and the window then takes the remembered one;
    // settingsRoundTrip and fitsTheScreen open it that way.
    void open(std::optional<PlannerWindow::Tab> tab = PlannerWindow::Tab::Circuit);
    // The cast is not checked at run time: it holds as long as the panel at Tab::Circuit is a
    // CircuitPanel. The reference points into m_window, so it needs an open window and must not be
    // kept past m_window.reset(); settingsRoundTrip copies the texts out before it closes.
    const planner::CircuitPanel &circuit() const
    {
        return *static_cast<planner::CircuitPanel *>(m_window->panel(PlannerWindow::Tab::Circuit));
    }
    // Same conditions as circuit(): an open window, and a CodesPanel at Tab::Codes.
    const planner::CodesPanel &codes() const
    {
        return *static_cast<planner::CodesPanel *>(m_window->panel(PlannerWindow::Tab::Codes));
    }
};

void TestPlanner::initTestCase()
{
    setUpSuite();
}

void TestPlanner::init()
{
    setUpCase();
}

void TestPlanner::cleanup()
{
    tearDownCase();
}

void TestPlanner::open(std::optional<PlannerWindow::Tab> tab)
{
    openWindow(tab);
}

// Each row: what the controls hold, and the same question as ledcalc-cli's options give it.
void TestPlanner::circuitCopies_data()
{
    QTest::addColumn<QStringList>("controls"); // supply, min, max, forward, min, max, current,
                                               // tolerance, max current
    QTest::addColumn<int>("ledType");          // 0 red, 1 yellow/green, 2 blue/white, 3 own
    // This count matters only in rows whose total is 0. With a total given, the question passed to
    // the engine leaves the length of the strings open.
    QTest::addColumn<int>("perString");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("series");

    // Empty strings stand for fields left blank. The list follows the column order above: 12 V, at
    // least 11, at most 14,4, no forward voltages, 20 mA, then neither tolerance nor maximum
    // current.
    const QStringList car{"12", "11", "14,4", "", "", "", "20", "", ""};
    QTest::newRow("car battery, red LED") << car << 0 << 1 << 0 << "E12";
    // The 20 is the total, so the 1 before it is not part of the question: the engine gets an
    // empty text for the LEDs per string and "20" for the total.
    QTest::newRow("20 white LEDs on 24 V")
        << QStringList{"24", "", "", "", "", "", "20", "", ""} << 2 << 1 << 20 << "E12";
    // Decimal points here and commas in other rows: both have to lead to the same answer as the
    // command line's text.
    QTest::newRow("own LED, decimal point, E96, maximum current")
        << QStringList{"5", "4.75", "5.25", "2.1", "2.0", "2.3", "15", "", "18"} << 3 << 1 << 0
        << "E96";
    QTest::newRow("exact hit, three in a string, own tolerance")
        << QStringList{"12", "", "", "2", "", "", "20", "1", ""} << 3 << 3 << 0 << "E12";
    // The texts go with their units into the fields and, unchanged, into the question below, so
    // field and command line must read "9V" and "10mA" alike.
    QTest::newRow("units typed, yellow class")
        << QStringList{"9V", "8V", "", "", "", "", "10mA", "", ""} << 1 << 2 << 0 << "E24";
    // The field reader every command shares: blanks around a number and before its unit.
    QTest::newRow("blanks before units, tolerance with its sign")
        << QStringList{" 12 V", "", "", "", "", "", "20 mA", "5 %", "30\tmA"} << 0 << 1 << 0
        << "E12";
}

void TestPlanner::circuitCopies()
{
    QFETCH(QStringList, controls);
    QFETCH(int, ledType);
    QFETCH(int, perString);
    QFETCH(int, total);
    QFETCH(QString, series);
    open();
    // The position in this array is the position in the controls column, and text(i) below relies
    // on the same numbers. A field added or moved here has to move in the table and in the
    // CircuitTexts as well.
    const std::array<QLineEdit *, 9> edits = {
        w<QLineEdit>("supplyEdit"),     w<QLineEdit>("supplyMinEdit"),
        w<QLineEdit>("supplyMaxEdit"),  w<QLineEdit>("forwardEdit"),
        w<QLineEdit>("forwardMinEdit"), w<QLineEdit>("forwardMaxEdit"),
        w<QLineEdit>("currentEdit"),    w<QLineEdit>("toleranceEdit"),
        w<QLineEdit>("maxCurrentEdit")};
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(controls[int(i)]);
    // Choosing a class empties the forward voltages, as classDecidesForward checks. That is why
    // rows with a class leave columns 3 to 5 blank, and only rows with index 3, the user's own
    // LED, fill them.
    w<QComboBox>("ledTypeCombo")->setCurrentIndex(ledType);
    w<QSpinBox>("perStringSpin")->setValue(perString);
    w<QSpinBox>("totalSpin")->setValue(total);
    w<QComboBox>("seriesCombo")->setCurrentText(series);

    // The index is that of the LED list in the window. The last entry is empty because an LED of
    // the user's own has no class name in the question.
    const char *const classes[] = {"red", "yellow", "blue", ""};
    const auto text = [&](int i) { return controls[i].toStdString(); };
    // The members are filled by position, and the class sits between the supply's maximum,
    // text(2), and the forward voltage, text(3). LEDs per string and total exclude each other: a
    // total of 0 gives "1" and an empty text for the car battery row, a total of 20 gives an empty
    // text and "20".
    calc::CircuitTexts texts{text(0),
                             text(1),
                             text(2),
                             classes[ledType],
                             text(3),
                             text(4),
                             text(5),
                             text(6),
                             total ? "" : std::to_string(perString),
                             total ? std::to_string(total) : "",
                             series.toStdString(),
                             text(7),
                             text(8),
                             "", // the supply class: "eigenes"
                             ""};
    // The engine is asked directly with the texts, past the window, so the comparison below covers
    // the whole way from the fields to the clipboard.
    const calc::CircuitAnswer answer = solved(texts);

    // With the focus in a text field, Ctrl+C would copy that field's selection, so a button takes
    // it before the shortcuts are sent.
    w<QPushButton>("copyButton")->setFocus();
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString json = QApplication::clipboard()->text();
    QCOMPARE(json, qstr(report::jsonReport(answer)));
    // The report must also satisfy the published form of the answer; errors() returns an empty
    // text when it does. The folder macro has to be a string literal, because the compiler joins
    // it with the file name.
    QCOMPARE(schemacheck::errors(LEDCALC_SCHEMA_DIR "/answer.schema.json", json.toUtf8()),
             QString());
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             qstr(report::textReport(answer, report::Language::German)));
}

void TestPlanner::codeCopies_data()
{
    QTest::addColumn<QString>("typed");
    // The JSON and the text report both repeat the code they were asked for, so the expectation
    // needs it in the form the command line receives, which may differ from what is typed.
    QTest::addColumn<QString>("asCliGetsIt"); // the shell's words joined by one blank

    QTest::newRow("German bands") << "gelb lila rot gold"
                                  << "gelb lila rot gold";
    // The only row where the two columns differ: the leading, doubled and trailing blanks have to
    // be gone from the code before it reaches the report.
    QTest::newRow("six bands, stray blanks") << "  braun schwarz  schwarz braun braun rot "
                                             << "braun schwarz schwarz braun braun rot";
    // The engine may return more than one reading for such a text, and the loop over the cards in
    // codeCopies then expects one card for each.
    QTest::newRow("letter code or EIA-96") << "10R"
                                           << "10R";
    QTest::newRow("letter code with tolerance") << "4K7J"
                                                << "4K7J";
    QTest::newRow("SMD") << "4701"
                         << "4701";
    QTest::newRow("plain value with unit") << "4,7 k\u2126"
                                           << "4,7 k\u2126";
}

void TestPlanner::codeCopies()
{
    QFETCH(QString, typed);
    QFETCH(QString, asCliGetsIt);
    open(PlannerWindow::Tab::Codes);
    // setText signals the change at once and the results follow within the call, so the test can
    // copy straight away without waiting.
    w<QLineEdit>("codeEdit")->setText(typed);
    const std::string input = asCliGetsIt.toStdString();
    const auto expected = readings(input);

    // The code field would take Ctrl+C for its own selection, so the focus moves to the list of
    // readings first.
    w<QWidget>("readingsScroll")->setFocus();
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString json = QApplication::clipboard()->text();
    QCOMPARE(json, qstr(report::codeJsonReport(input, expected)));
    QCOMPARE(schemacheck::errors(LEDCALC_SCHEMA_DIR "/code.schema.json", json.toUtf8()), QString());
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             qstr(report::codeTextReport(input, expected, report::Language::German)));
    // One card per reading, each with its value.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Cards are numbered from 1 while the vector starts at 0, hence i + 1: the first reading's
        // value is found as "Lesart 1 Wert".
        QLabel *value = result(m_window.get(), QStringLiteral("Lesart %1 Wert").arg(i + 1));
        QVERIFY(value);
        QCOMPARE(value->text(), qstr(report::ohmsText(expected[i].ohms, report::Language::German)));
    }
    // One past the end must not exist. With two readings, "Lesart 3 Wert" has to be missing, which
    // shows that no card of an earlier code was left behind.
    QVERIFY(!result(m_window.get(), QStringLiteral("Lesart %1 Wert").arg(expected.size() + 1)));
}

// Chosen rings write their colour words into the code, which reads back as those bands.
void TestPlanner::ringsWriteTheCode()
{
    open(PlannerWindow::Tab::Codes);
    w<QLineEdit>("codeEdit")->clear();
    // The entry is looked up by the number of rings it carries as data, not by its position or its
    // text, so a reordered list does not break the test.
    w<QComboBox>("ringCountCombo")->setCurrentIndex(w<QComboBox>("ringCountCombo")->findData(5));
    using B = calc::Band;
    // Orange, orange, black, red and brown stand for 330 times 100 ohm at 1 %, that is 33 kiloohm,
    // a complete code the engine can read.
    const std::array<B, 5> bands = {B::Orange, B::Orange, B::Black, B::Red, B::Brown};
    const std::array<planner::BandPicker *, 5> pickers = {
        w<planner::BandPicker>("ring1Picker"), w<planner::BandPicker>("ring2Picker"),
        w<planner::BandPicker>("ring3Picker"), w<planner::BandPicker>("ring4Picker"),
        w<planner::BandPicker>("ring5Picker")};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // The colour's enum value is the item's data. Above 0 rules out -1, which findData returns
        // for a colour the ring does not offer, and the first entry of the list as well.
        const int index = pickers[i]->findData(int(bands[i]));
        QVERIFY(index > 0);
        pickers[i]->setCurrentIndex(index);
        // setCurrentIndex does not emit activated; Qt keeps that signal for a choice made by the
        // user. Emitting it here stands in for the click that makes the panel write the code.
        emit pickers[i]->activated(index);
    }
    // Five rings were asked for, so the sixth picker has to be hidden and adds no word to the
    // code.
    QVERIFY(!w<planner::BandPicker>("ring6Picker")->isVisibleTo(m_window.get()));
    QCOMPARE(w<QLineEdit>("codeEdit")->text(), QStringLiteral("orange orange schwarz rot braun"));
    const auto expected = readings("orange orange schwarz rot braun");
    QLabel *value = result(m_window.get(), QStringLiteral("Lesart 1 Wert"));
    // If the code was refused, there is no such label, and the field's tooltip then prints the
    // reason along with the failure.
    QVERIFY2(value, qPrintable(w<QLineEdit>("codeEdit")->toolTip()));
    QCOMPARE(value->text(), qstr(report::ohmsText(expected[0].ohms, report::Language::German)));
    QCOMPARE(w<planner::ResistorView>("codeResistor")->bands().size(), 5);
    QCOMPARE(w<planner::ResistorView>("codeResistor")->bands()[2].name, QStringLiteral("schwarz"));

    // Typed bands show in the pickers.
    w<QLineEdit>("codeEdit")->setText(QStringLiteral("yellow violet red gold"));
    // English colour words are read as well. Four words set the ring count to 4, and each ring
    // checked shows the typed band without any choice in the pickers.
    QCOMPARE(w<QComboBox>("ringCountCombo")->currentData().toInt(), 4);
    QCOMPARE(w<planner::BandPicker>("ring2Picker")->band(), std::optional(B::Violet));
    QCOMPARE(w<planner::BandPicker>("ring4Picker")->band(), std::optional(B::Gold));

    // A new ring count writes the rings that still hold a colour.
    w<QComboBox>("ringCountCombo")->setCurrentIndex(w<QComboBox>("ringCountCombo")->findData(3));
    emit w<QComboBox>("ringCountCombo")->activated(w<QComboBox>("ringCountCombo")->currentIndex());
    // From four rings to three the gold one is dropped. The code is written anew from the pickers,
    // so the words come out in German though they were typed in English.
    QCOMPARE(w<QLineEdit>("codeEdit")->text(), QStringLiteral("gelb lila rot"));

    // Any other code empties the rings: they never show another value than the resistor.
    w<QLineEdit>("codeEdit")->setText(QStringLiteral("1M"));
    for (planner::BandPicker *picker :
         {w<planner::BandPicker>("ring1Picker"), w<planner::BandPicker>("ring2Picker"),
          w<planner::BandPicker>("ring3Picker")})
        QCOMPARE(picker->band(), std::nullopt);
    // With every ring empty there is nothing to write: choosing the ring count again must leave
    // "1M" alone, not replace it by an empty code.
    emit w<QComboBox>("ringCountCombo")->activated(w<QComboBox>("ringCountCombo")->currentIndex());
    QCOMPARE(w<QLineEdit>("codeEdit")->text(), QStringLiteral("1M"));
}

// Ctrl+C in a text field copies its selection; elsewhere the answer.
void TestPlanner::copyShortcutLeavesTextFields()
{
    open();
    w<QLineEdit>("supplyEdit")->setText(QStringLiteral("13,8"));
    w<QLineEdit>("supplyEdit")->setFocus();
    w<QLineEdit>("supplyEdit")->selectAll();
    // The key goes to the field itself, since the point is which of the two, field or window,
    // handles it when the field has the focus.
    QTest::keyClick(w<QLineEdit>("supplyEdit"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("13,8"));
    w<QComboBox>("seriesCombo")->setFocus();
    QTest::keyClick(w<QComboBox>("seriesCombo"), Qt::Key_C, Qt::ControlModifier);
    // The start of the report is enough to tell it from the "13,8" copied before. substr counts
    // bytes of UTF-8 before the conversion, so the cut must not fall inside a character.
    QVERIFY(QApplication::clipboard()->text().startsWith(
        qstr(report::textReport(solved(circuit().circuitTexts()), report::Language::German)
                 .substr(0, 10))));
}

void TestPlanner::typingUpdatesResults()
{
    open();
    // The same label is kept while the answer changes, so the pointer stays good for the rest of
    // the test. The cards of the code tab are different: they are built anew for a new code.
    QLabel *exact = result(m_window.get(), QStringLiteral("Exakter Wert"));
    QVERIFY(exact);
    w<QLineEdit>("currentEdit")->setFocus();
    w<QLineEdit>("currentEdit")->selectAll();
    // The selection is replaced by the first key, and the result has to follow without Enter or a
    // change of focus.
    QTest::keyClicks(w<QLineEdit>("currentEdit"), QStringLiteral("10"));
    const QString at10 = exact->text();
    // The new digit goes behind the 10 and makes 100, so the current is ten times as large and the
    // exact resistor must change.
    QTest::keyClick(w<QLineEdit>("currentEdit"), Qt::Key_0); // 100 mA
    QVERIFY(exact->text() != at10);
    QVERIFY(exact->isEnabled());
    const calc::CircuitAnswer answer = solved(circuit().circuitTexts());
    // The engine counts in whole nano-ohms and decimalText puts the point nine digits from the
    // right: 101000000000 becomes 101. The comma replaces the point as on screen, and contains()
    // leaves room for the unit behind the number.
    QVERIFY(exact->text().contains(
        qstr(calc::decimalText(answer.strings[0].exactNanoOhms, 9)).replace('.', ',')));
}

// Tab walks each tab's inputs in reading order, then the copy buttons; every stop has a name.
void TestPlanner::tabOrder_data()
{
    QTest::addColumn<bool>("codes");
    QTest::addColumn<QStringList>("order");

    // The button for combining the exact value belongs to the results and comes after the last
    // input, before the two copy buttons that both tabs share.
    QTest::newRow("Schaltung") << false
                               << QStringList{"supplyEdit",     "supplyMinEdit", "supplyMaxEdit",
                                              "ledTypeCombo",   "forwardEdit",   "forwardMinEdit",
                                              "forwardMaxEdit", "currentEdit",   "perStringSpin",
                                              "totalSpin",      "seriesCombo",   "toleranceEdit",
                                              "maxCurrentEdit", "combineButton", "copyButton",
                                              "copyJsonButton"};
    // The list stops at ring 4: with the code the tab opens with, pickers 5 and 6 must not be
    // reachable by Tab.
    QTest::newRow("Farbcode") << true << QStringList{"codeEdit",    "ringCountCombo", "ring1Picker",
                                                     "ring2Picker", "ring3Picker",    "ring4Picker",
                                                     "copyButton",  "copyJsonButton"};
}

void TestPlanner::tabOrder()
{
    QFETCH(bool, codes);
    QFETCH(QStringList, order);
    open(codes ? PlannerWindow::Tab::Codes : PlannerWindow::Tab::Circuit);
    // The first stop gets the focus by hand; the loop therefore starts at 1 and checks where each
    // Tab leads from there.
    m_window->findChild<QWidget *>(order.first())->setFocus();
    for (qsizetype i = 1; i < order.size(); ++i) {
        // The results between the inputs and the buttons may take focus to scroll.
        do {
            // Each key goes to whatever has the focus at that moment. The loop presses Tab at
            // least once and goes on only past result labels and drawn resistors; any other stop
            // that is not in the list ends it and fails the comparison below.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Every stop, the results included, tells a screen reader what it is.
            QVERIFY2(!accessibleText(QApplication::focusWidget(), QAccessible::Name).isEmpty(),
                     qPrintable(QApplication::focusWidget()->objectName()));
        } while (qobject_cast<widgetkit::ResultLabel *>(QApplication::focusWidget()) ||
                 qobject_cast<planner::ResistorView *>(QApplication::focusWidget()));
        QVERIFY2(QApplication::focusWidget()->objectName() == order[i],
                 qPrintable(
                     QStringLiteral("after %1 came %2, not %3")
                         .arg(order[i - 1], QApplication::focusWidget()->objectName(), order[i])));
    }
}

void TestPlanner::mnemonics_data()
{
    QTest::addColumn<int>("tab");
    // Letters are upper case because the character is cast to Qt::Key, whose values for A to Z and
    // 0 to 9 are their ASCII codes. A lower-case 'l' would name no letter key.
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("focused");

    QTest::newRow("Netzteil") << 0 << 'L' << "supplyClassCombo";
    QTest::newRow("Versorgungsspannung") << 0 << 'V' << "supplyEdit";
    QTest::newRow("LED-Typ") << 0 << 'T' << "ledTypeCombo";
    QTest::newRow("Durchlassspannung") << 0 << 'D' << "forwardEdit";
    QTest::newRow("Strom") << 0 << 'R' << "currentEdit";
    QTest::newRow("LEDs je Strang") << 0 << 'N' << "perStringSpin";
    QTest::newRow("LEDs gesamt") << 0 << 'G' << "totalSpin";
    QTest::newRow("E-Reihe") << 0 << 'E' << "seriesCombo";
    QTest::newRow("Toleranz") << 0 << 'O' << "toleranceEdit";
    QTest::newRow("Hoechststrom") << 0 << 'H' << "maxCurrentEdit";
    QTest::newRow("Code") << 1 << 'C' << "codeEdit";
    QTest::newRow("Ringe") << 1 << 'I' << "ringCountCombo";
    QTest::newRow("Ring 3") << 1 << '3' << "ring3Picker";
}

void TestPlanner::mnemonics()
{
    QFETCH(int, tab);
    QFETCH(char, key);
    QFETCH(QString, focused);
    open();
    // The tabs have their own: Alt+F and Alt+S.
    QTest::keyClick(m_window.get(), tab ? Qt::Key_F : Qt::Key_S, Qt::AltModifier);
    // The field's letter is tried only once its tab is in front. For rows on the first tab the
    // switch changes nothing, but its shortcut must not lead away either.
    QCOMPARE(w<QTabWidget>("tabs")->currentIndex(), tab);
    QTest::keyClick(m_window.get(), Qt::Key(key), Qt::AltModifier);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

// Text that cannot be read marks its field: red, its problem as tooltip and as plain accessible
// description, and in the status line; exactly the fields named are marked. The last good answer
// stays, greyed, says it is out of date, and is not copied.
void TestPlanner::refusedInput_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // Kept as plain text: the test escapes it itself where it looks into the tooltip.
    QTest::addColumn<QString>("message");    // the field's own problem
    QTest::addColumn<QStringList>("marked"); // every field marked

    const QString notANumber =
        QStringLiteral("Keine g\u00FCltige Zahl \u2013 bitte z. B. 12 oder 2,1 eingeben");
    QTest::newRow("supply no number") << "supplyEdit"
                                      << "12x" << notANumber << QStringList{"supplyEdit"};
    QTest::newRow("supply empty") << "supplyEdit"
                                  << ""
                                  << "Bitte einen Wert eingeben" << QStringList{"supplyEdit"};
    QTest::newRow("supply negative")
        << "supplyEdit"
        << "-5"
        << "Die Versorgungsspannung darf nicht negativ sein" << QStringList{"supplyEdit"};
    // Ten digits follow the comma, one more than the nine the field accepts.
    QTest::newRow("ten digits") << "supplyEdit"
                                << "1,2345678901"
                                << "H\u00F6chstens 9 Stellen vor und nach dem Komma"
                                << QStringList{"supplyEdit"};
    QTest::newRow("minimum above maximum")
        << "supplyMinEdit"
        << "15"
        << "Das Minimum liegt \u00FCber dem Maximum" << QStringList{"supplyMinEdit"};
    // The LEDs are what asks too much: the forward voltage carries the problem.
    QTest::newRow("supply too low for the LEDs")
        << "supplyEdit"
        << "1"
        << "Die LEDs lassen von der Versorgungsspannung nichts f\u00FCr den Widerstand \u00FCbrig"
        << QStringList{"forwardEdit"};
    // A voltage typed over a class keeps the class's others: typed past them, it lies outside.
    QTest::newRow("forward outside the class's range")
        << "forwardEdit"
        << "13"
        << "Der typische Wert liegt au\u00DFerhalb von Minimum und Maximum"
        << QStringList{"forwardEdit"};
    // Only the minimum is wrong: the typical and the maximum are the class's.
    QTest::newRow("forward minimum zero")
        << "forwardMinEdit"
        << "0"
        << "Die Spannung muss gr\u00F6\u00DFer als 0 sein" << QStringList{"forwardMinEdit"};
    // Zero is the excluded lower end of the range; 10000 mA itself would still be allowed.
    QTest::newRow("current zero") << "currentEdit"
                                  << "0"
                                  << "Mehr als 0 und h\u00F6chstens 10000 mA"
                                  << QStringList{"currentEdit"};
    // 100 is the excluded upper end of the range, while 0 would be accepted.
    QTest::newRow("tolerance 100 %")
        << "toleranceEdit"
        << "100"
        << "Mindestens 0 und weniger als 100 %" << QStringList{"toleranceEdit"};
    QTest::newRow("maximum current no number")
        << "maxCurrentEdit"
        << "viel" << notANumber << QStringList{"maxCurrentEdit"};
    QTest::newRow("seven bands") << "codeEdit"
                                 << "rot rot rot rot rot rot rot"
                                 << "3 bis 6 Ringe erwartet, 7 angegeben"
                                 << QStringList{"codeEdit"};
    QTest::newRow("no colour") << "codeEdit"
                               << "gelb lila rot blubb"
                               << "\u201Eblubb\u201C ist keine Farbe" << QStringList{"codeEdit"};
    // Five words, so the first is ring 1 of 5. Gold is a known colour, and the message has to name
    // its place as the problem, not the word.
    QTest::newRow("tolerance first")
        << "codeEdit"
        << "gold rot lila gelb gold"
        << "\u201Egold\u201C kann nicht auf Ring 1 von 5 stehen" << QStringList{"codeEdit"};
    // The EIA-96 codes run from 01 to 96, so 97 is the first number past the end.
    QTest::newRow("EIA-96 index 97")
        << "codeEdit"
        << "97A"
        << "EIA-96: die Ziffern von \u201E97\u201C m\u00FCssen zwischen 01 und 96 liegen"
        << QStringList{"codeEdit"};
}

void TestPlanner::refusedInput()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, marked);
    // The code field is the only one on its tab, so its name alone decides which tab, which result
    // and which status line the case uses.
    const bool codes = field == QLatin1String("codeEdit");
    open(codes ? PlannerWindow::Tab::Codes : PlannerWindow::Tab::Circuit);
    auto *edit = m_window->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    const QString resultName =
        codes ? QStringLiteral("Lesart 1 Wert") : QStringLiteral("Exakter Wert");
    QLabel *shown = result(m_window.get(), resultName);
    QVERIFY(shown);
    // The answer before the bad text, the field's good text and the normal text colour are kept
    // here, because the second half of the test has to return to exactly this state.
    const QString before = shown->text();
    const QString good = edit->text();
    const QColor normal = edit->palette().color(QPalette::Text);
    // The button has to be enabled at the start, or finding it disabled later would prove nothing
    // about the refused text.
    QVERIFY(w<QPushButton>("copyJsonButton")->isEnabled());
    QWidget *panel =
        m_window->panel(codes ? PlannerWindow::Tab::Codes : PlannerWindow::Tab::Circuit);
    // The inputs as the user sees them. A spin box or an editable list holds a line edit of its
    // own, which is left out so that it is not checked apart from its owner.
    const auto inputs = [panel] {
        QList<QWidget *> found;
        for (QWidget *w : panel->findChildren<QWidget *>())
            if ((qobject_cast<QLineEdit *>(w) &&
                 !qobject_cast<QAbstractSpinBox *>(w->parentWidget()) &&
                 !qobject_cast<QComboBox *>(w->parentWidget())) ||
                qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w))
                found << w;
        return found;
    };

    edit->setText(typed);
    // The problem is the typed field's, or, when that is not marked, the first marked one's.
    auto *holder = marked.contains(field) ? edit : m_window->findChild<QLineEdit *>(marked.front());
    QCOMPARE(accessibleText(holder, QAccessible::Description), message);
    // The tooltip may be rendered as rich text and therefore holds the escaped message, while the
    // accessible description above holds it plain.
    QVERIFY(holder->toolTip().contains(message.toHtmlEscaped()));
    for (QWidget *input : inputs()) {
        const bool isMarked = marked.contains(input->objectName());
        // Compared both ways: a marked field must differ from the normal colour and an unmarked
        // one must not, so a field marked by mistake fails as well as one forgotten.
        QVERIFY2((input->palette().color(QPalette::Text) != normal) == isMarked,
                 qPrintable(input->objectName()));
        // Only marked fields have to be red; the check passes at once for the others.
        QVERIFY2(input->palette().color(QPalette::Text).red() > 150 || !isMarked,
                 qPrintable(input->objectName()));
        QVERIFY2(input->accessibleDescription().isEmpty() != isMarked,
                 qPrintable(input->objectName()));
    }
    // The label is named "Hinweis" on one tab and "Hinweis zum Code" on the other, and result()
    // finds only the one on the tab in front.
    QLabel *status = result(m_window.get(),
                            codes ? QStringLiteral("Hinweis zum Code") : QStringLiteral("Hinweis"));
    QVERIFY(status);
    QVERIFY2(status->text().contains(message), qPrintable(status->text()));
    QVERIFY(accessibleText(status, QAccessible::Name).contains(inWords(message)));
    QVERIFY2(status->text().contains(QStringLiteral("nicht aktuell")), qPrintable(status->text()));
    QVERIFY(!shown->isEnabled());
    // The old value stays on screen unchanged; that it is disabled, checked above, is what sets it
    // apart from a current one.
    QCOMPARE(shown->text(), before);
    QVERIFY(!w<QPushButton>("copyJsonButton")->isEnabled());
    w<QPushButton>("copyButton")->setFocus();
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // This relies on a clipboard that is empty when the case begins: only then does an empty text
    // show that the shortcut copied nothing.
    QCOMPARE(QApplication::clipboard()->text(), QString());

    edit->setText(good);
    if (field.startsWith(QLatin1String("forward"))) // the class again, as it was
        w<QComboBox>("ledTypeCombo")->setCurrentIndex(0);
    shown = result(m_window.get(), resultName); // the code's cards are built anew
    QVERIFY(shown && shown->isEnabled());
    // The inputs are collected again and must all be back to normal, including one that carried
    // the problem without being the field typed into.
    for (QWidget *input : inputs()) {
        QCOMPARE(input->palette().color(QPalette::Text), normal);
        QVERIFY(input->accessibleDescription().isEmpty());
    }
    QVERIFY(edit->toolTip().isEmpty());
    QVERIFY(!status->text().contains(QStringLiteral("nicht aktuell")));
}

// A settings file with many bad values marks every field at once, each with its own problem,
// and the status line names them in screen order.
void TestPlanner::everyProblemAtOnce()
{
    {
        // The scope ends the QSettings object before the window opens, and its destructor writes
        // what is still pending. The forward minimum gets no value here, which is why its field is
        // missing from the expected list.
        QSettings settings(QStringLiteral("ledcalc"), QStringLiteral("planer"));
        settings.setValue(QStringLiteral("circuit/supply"), QStringLiteral("zw\u00F6lf"));
        settings.setValue(QStringLiteral("circuit/supplyMin"), QStringLiteral("x"));
        settings.setValue(QStringLiteral("circuit/supplyMax"), QStringLiteral("y"));
        settings.setValue(QStringLiteral("circuit/forward"), QStringLiteral("-1"));
        settings.setValue(QStringLiteral("circuit/forwardMax"), QStringLiteral("q"));
        settings.setValue(QStringLiteral("circuit/current"), QStringLiteral("0"));
        settings.setValue(QStringLiteral("circuit/tolerance"), QStringLiteral("100"));
        settings.setValue(QStringLiteral("circuit/maxCurrent"), QStringLiteral("viel"));
    }
    open();
    const QString notANumber =
        QStringLiteral("Keine g\u00FCltige Zahl \u2013 bitte z. B. 12 oder 2,1 eingeben");
    // The order counts: the lines built from this list are compared with the whole status text, so
    // a problem too many, one missing or two swapped all fail.
    const QList<std::pair<const char *, QString>> expected = {
        {"supplyEdit", notANumber},
        {"supplyMinEdit", notANumber},
        {"supplyMaxEdit", notANumber},
        {"forwardEdit", QStringLiteral("Die Spannung muss gr\u00F6\u00DFer als 0 sein")},
        {"forwardMaxEdit", notANumber},
        {"currentEdit", QStringLiteral("Mehr als 0 und h\u00F6chstens 10000 mA")},
        {"toleranceEdit", QStringLiteral("Mindestens 0 und weniger als 100 %")},
        {"maxCurrentEdit", notANumber}};
    QStringList lines;
    for (const auto &[name, message] : expected) {
        QCOMPARE(accessibleText(w(name), QAccessible::Description), message);
        lines << w(name)->accessibleName() + QStringLiteral(": ") + message;
    }
    // There was no good answer before these values, so the text is the problems alone, without the
    // "nicht aktuell" that refusedInput looks for.
    QCOMPARE(result(m_window.get(), QStringLiteral("Hinweis"))->text(),
             lines.join(QLatin1Char('\n')));
}

// A word from the text is quoted in the tooltip as text: markup in it is not rendered.
void TestPlanner::toolTipShowsMarkupAsText()
{
    open(PlannerWindow::Tab::Codes);
    w<QLineEdit>("codeEdit")->setText(QStringLiteral("gelb <img src=x> rot"));
    const QString tip = w<QLineEdit>("codeEdit")->toolTip();
    // Qt renders a tooltip that looks like rich text, so a raw tag from the field could load an
    // image. The next check is needed too: it shows that the word is quoted in escaped form and
    // not just left out.
    QVERIFY(!tip.contains(QStringLiteral("<img")));
    QVERIFY(tip.contains(QStringLiteral("&lt;img")));
}

// Every input and every result tells a screen reader what it is, on both tabs and with a second
// string length shown.
void TestPlanner::accessibleNames()
{
    open();
    w<QLineEdit>("supplyEdit")->setText(QStringLiteral("12"));
    w<QSpinBox>("totalSpin")->setValue(7); // strings of two lengths
    w<QTabWidget>("tabs")->setCurrentIndex(1);
    w<QLineEdit>("codeEdit")->setText(QStringLiteral("10R"));
    QStringList unnamed;
    // Visibility is not asked for, so the widgets on the tab behind are checked together with
    // those in front.
    for (QWidget *w : m_window->findChildren<QWidget *>()) {
        const bool input = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                           qobject_cast<QAbstractSpinBox *>(w);
        auto *label = qobject_cast<QLabel *>(w);
        // A label counts as a result when its text can be selected with the mouse; captions cannot
        // be, and need no accessible name of their own. The two drawing widgets always count.
        const bool result = (label && label->textInteractionFlags() & Qt::TextSelectableByMouse) ||
                            qobject_cast<planner::ResistorView *>(w) ||
                            qobject_cast<planner::CircuitView *>(w);
        if (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) ||
            qobject_cast<QComboBox *>(w->parentWidget()))
            continue; // the editor inside a spin box or combo box speaks for it
        if ((input || result) && w->accessibleName().isEmpty())
            unnamed << w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

// The band names are drawn in the palette's text colour, readable on either background; the
// red of refused text and the grey of an old answer keep their contrast on either base.
void TestPlanner::palettes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestPlanner::palettes()
{
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    // Set before the window is built, so that its widgets take the dark colours from the start;
    // followsPaletteChange covers the switch while it is open.
    if (dark)
        QApplication::setPalette(darkPalette());
    open(PlannerWindow::Tab::Codes);
    w<QLineEdit>("codeEdit")->setText(QStringLiteral("braun schwarz schwarz braun braun rot"));
    planner::ResistorView *view = w<planner::ResistorView>("codeResistor");
    const QImage image = view->grab().toImage();
    // grab() returns device pixels while nameRect() gives widget coordinates, so positions have to
    // be multiplied by this ratio.
    const qreal scale = image.devicePixelRatio();
    const QColor background = view->palette().color(QPalette::Window);
    QCOMPARE(view->bands().size(), 6);
    for (int i = 0; i < view->bands().size(); ++i) {
        const QRect r = view->nameRect(i);
        QVERIFY(!r.isEmpty());
        // 1 is the lowest contrast there is. The best pixel of the area counts, because the
        // smoothed edges of letters are blends with the background and only the core of a stroke
        // has the full text colour.
        double best = 1;
        // QRect::bottom() is the last row inside, hence the + 1. At a ratio of 2, a rectangle from
        // 10 to 19 covers the image rows 20 to 39.
        for (int y = int(r.top() * scale); y < int((r.bottom() + 1) * scale); ++y)
            for (int x = int(r.left() * scale); x < int((r.right() + 1) * scale); ++x)
                best = std::max(best, contrast(image.pixelColor(x, y), background));
        // 4.5:1 is the least contrast WCAG asks for text of normal size.
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("band %1 (%2): contrast %3")
                                             .arg(i + 1)
                                             .arg(view->bands()[i].name)
                                             .arg(best)));
    }

    // One bad word does two jobs: it marks the field for the check below, and it makes the reading
    // shown before out of date for the loop after it.
    w<QLineEdit>("codeEdit")->setText(QStringLiteral("blubb"));
    const QPalette marked = w<QLineEdit>("codeEdit")->palette();
    QVERIFY(contrast(marked.color(QPalette::Text), marked.color(QPalette::Base)) >= 4.5);

    // An answer out of date is greyed, yet its text keeps 4,5:1 on either background.
    for (const char *name : {"Lesart 1 Wert", "Exakter Wert"}) {
        // The exact value is on the other tab, where result() would not find it yet, and its
        // answer is still current. So the tab is switched and the supply spoiled first.
        if (QLatin1String(name) == QLatin1String("Exakter Wert")) {
            w<QTabWidget>("tabs")->setCurrentIndex(0);
            w<QLineEdit>("supplyEdit")->setText(QStringLiteral("x"));
        }
        QLabel *greyed = result(m_window.get(), QString::fromLatin1(name));
        QVERIFY(greyed && !greyed->isEnabled());
        const QImage text = greyed->grab().toImage();
        const QColor ground = greyed->palette().color(QPalette::Window);
        double best = 1;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                best = std::max(best, contrast(text.pixelColor(x, y), ground));
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1: contrast %2").arg(name).arg(best)));
    }
    // The window goes before the palette is put back, so that the change reaches no window of this
    // test.
    m_window.reset();
    QApplication::setPalette(before);
}

// A field once marked and mended takes the colours of a theme switched while the window is open.
void TestPlanner::followsPaletteChange()
{
    const QPalette before = QApplication::palette();
    open();
    w<QLineEdit>("supplyEdit")->setText(QStringLiteral("zwölf"));
    // Marking gave the field a colour of its own. Mending it must take that colour away again, not
    // set the old normal one in its place.
    w<QLineEdit>("supplyEdit")->setText(QStringLiteral("12"));
    QApplication::setPalette(darkPalette());
    // What the running application tells every widget (the test runs no event loop of its own).
    QEvent change(QEvent::ApplicationPaletteChange);
    // sendEvent does not take ownership, so one event on the stack can serve every widget in turn.
    for (QWidget *w : QApplication::allWidgets())
        QApplication::sendEvent(w, &change);
    // Colours set on a widget win over the application's. If mending had left the light theme's
    // text colour on the field, it would still be there now.
    QCOMPARE(w<QLineEdit>("supplyEdit")->palette().color(QPalette::Text),
             darkPalette().color(QPalette::Text));
    // The resistor is on the tab behind, and hidden widgets have to follow the new theme too.
    QCOMPARE(w<planner::ResistorView>("codeResistor")->palette().color(QPalette::WindowText),
             darkPalette().color(QPalette::WindowText));
    m_window.reset();
    QApplication::setPalette(before);
}

void TestPlanner::settingsRoundTrip()
{
    open();
    w<QLineEdit>("supplyEdit")->setText(QStringLiteral("13,8"));
    w<QLineEdit>("supplyMaxEdit")->setText(QStringLiteral("14,4"));
    w<QLineEdit>("forwardMaxEdit")->setText(QStringLiteral("3,2"));
    // Chosen after the forward maximum was typed, on purpose: the class empties that field, and
    // the empty value is what has to come back.
    w<QComboBox>("ledTypeCombo")->setCurrentIndex(2);
    w<QLineEdit>("currentEdit")->setText(QStringLiteral("15"));
    w<QSpinBox>("totalSpin")->setValue(12);
    w<QComboBox>("seriesCombo")->setCurrentText(QStringLiteral("E24"));
    w<QLineEdit>("toleranceEdit")->setText(QStringLiteral("1"));
    w<QLineEdit>("maxCurrentEdit")->setText(QStringLiteral("25"));
    w<QLineEdit>("codeEdit")->setText(QStringLiteral("4K7J"));
    w<QTabWidget>("tabs")->setCurrentIndex(1);
    // A copy, taken while the window still exists. After the reset below, circuit() refers to the
    // new window.
    const calc::CircuitTexts texts = circuit().circuitTexts();
    m_window->close();
    // Closed and destroyed, as at the end of the program, so only the settings can carry the
    // values into the next window.
    m_window.reset();

    open(std::nullopt);
    // The window was opened without a tab, so the second one can only come from the settings.
    QCOMPARE(w<QTabWidget>("tabs")->currentIndex(), 1);
    const calc::CircuitTexts again = circuit().circuitTexts();
    QCOMPARE(again.supply, texts.supply);
    QCOMPARE(again.supplyMax, texts.supplyMax);
    QCOMPARE(again.ledClass, std::string("blue"));
    QCOMPARE(again.forwardMax, std::string()); // the class replaced it
    QCOMPARE(again.current, texts.current);
    QCOMPARE(again.total, std::string("12"));
    QCOMPARE(again.series, std::string("E24"));
    QCOMPARE(again.tolerance, texts.tolerance);
    QCOMPARE(again.maxCurrent, texts.maxCurrent);
    QCOMPARE(codes().codeText(), std::string("4K7J"));
    m_window.reset();

    // The command line's tab wins over the remembered one; the inputs still come back.
    open(PlannerWindow::Tab::Circuit);
    QCOMPARE(w<QTabWidget>("tabs")->currentIndex(), 0);
    QCOMPARE(codes().codeText(), std::string("4K7J"));
}

// Beyond eight strings the picture sums them up; a string of hundred LEDs is drawn short.
// Where no value keeps the current within the maximum, the picture names none, like the table.
void TestPlanner::noValueToBuy()
{
    open();
    w<QLineEdit>("supplyEdit")->setText(QStringLiteral("12"));
    w<QLineEdit>("supplyMinEdit")->setText(QStringLiteral("11"));
    w<QLineEdit>("supplyMaxEdit")->setText(QStringLiteral("14"));
    w<QComboBox>("ledTypeCombo")->setCurrentIndex(0);
    // Ten LEDs make two strings of three and one of four, so the answer below has two entries, one
    // per string length and not one per string.
    w<QSpinBox>("totalSpin")->setValue(10);
    w<QLineEdit>("maxCurrentEdit")->setText(QStringLiteral("22"));
    const calc::CircuitAnswer answer = solved(circuit().circuitTexts());
    QCOMPARE(answer.strings.size(), std::size_t(2));
    // Both lengths must lack a recommended value, or the picture would have a value to name and
    // the check on its text would test something else.
    for (const auto &s : answer.strings)
        QVERIFY(!s.recommended);
    // The description is the picture's content as text. Without an ohm sign in it, no resistor
    // value is named.
    const QString picture = w<planner::CircuitView>("circuitView")->accessibleDescription();
    QVERIFY2(picture.contains(QStringLiteral("kein Normwert")) &&
                 !picture.contains(QStringLiteral("\u2126")),
             qPrintable(picture));
    QStringList titles;
    // The titles show the split of the ten LEDs, and with it the German plural for two strings and
    // the singular for one.
    for (const QGroupBox *box : w<QWidget>("circuitResults")->findChildren<QGroupBox *>())
        titles << box->title();
    QVERIFY2(titles.contains(QStringLiteral("2 Str\u00E4nge mit je 3 LEDs")) &&
                 titles.contains(QStringLiteral("1 Strang mit 4 LEDs")),
             qPrintable(titles.join(QStringLiteral(" | "))));
}

void TestPlanner::manyStrings()
{
    open();
    w<QLineEdit>("supplyEdit")->setText(QStringLiteral("5"));
    w<QComboBox>("ledTypeCombo")->setCurrentIndex(0);
    // From 5 V at most two red LEDs of 1.9 V fit in a string, since three would need 5.7 V. 25
    // LEDs thus take at least 13 strings, more than the picture draws one by one.
    w<QSpinBox>("totalSpin")->setValue(25);
    const calc::CircuitAnswer answer = solved(circuit().circuitTexts());
    int strings = 0;
    // An entry stands for a string length and holds how many strings have it, so the counts are
    // added up; the number of entries would be far too small.
    for (const auto &s : answer.strings)
        strings += s.strings;
    QVERIFY(strings > planner::CircuitView::drawnStrings);
    QVERIFY(w<planner::CircuitView>("circuitView")
                ->accessibleDescription()
                .contains(QStringLiteral("5 V")));
    // Nothing is compared here; the call makes the widget paint itself in its summed-up form.
    QVERIFY(!w<planner::CircuitView>("circuitView")->grab().isNull());
}

// Choosing a class replaces typed forward voltages, whose fields then show the class's as
// placeholders; typing one makes the LED the user's own. The copy never pairs them.
void TestPlanner::classDecidesForward()
{
    open();
    auto *type = w<QComboBox>("ledTypeCombo");
    type->setCurrentIndex(type->findData(QString())); // eigene
    w<QLineEdit>("forwardEdit")->setText(QStringLiteral("2,1"));
    w<QLineEdit>("forwardMaxEdit")->setText(QStringLiteral("2,4"));
    type->setCurrentIndex(type->findData(QStringLiteral("blue")));
    for (const char *name : {"forwardEdit", "forwardMinEdit", "forwardMaxEdit"})
        QCOMPARE(w<QLineEdit>(name)->text(), QString());
    // Typical, minimum and maximum of the blue class: 3.5, 3 and 4 V. Placeholders show them while
    // the fields themselves stay empty, so they do not count as typed.
    QCOMPARE(w<QLineEdit>("forwardEdit")->placeholderText(), QStringLiteral("3,5"));
    QCOMPARE(w<QLineEdit>("forwardMinEdit")->placeholderText(), QStringLiteral("3"));
    QCOMPARE(w<QLineEdit>("forwardMaxEdit")->placeholderText(), QStringLiteral("4"));
    // The comma behind the number belongs to the search, so 3.5 is not found in a longer number
    // such as 3.55. JSON keeps the decimal point whatever the window shows.
    QVERIFY2(m_window->answerJson().contains(QStringLiteral("\"forward_V\":3.5,")) &&
                 m_window->answerJson().contains(QStringLiteral("\"led\":\"blue\"")),
             qPrintable(m_window->answerJson()));

    w<QLineEdit>("forwardEdit")->setFocus();
    // Typed key by key as a user would, so the field passes through "3" and "3," before it holds
    // the whole number.
    QTest::keyClicks(w<QLineEdit>("forwardEdit"), QStringLiteral("3,2"));
    QCOMPARE(type->currentData().toString(), QString());
    QCOMPARE(circuit().circuitTexts().ledClass, std::string());
    const QString json = m_window->answerJson();
    // The typed voltage has to arrive without a class name beside it, or the report would state a
    // voltage that is not the class's.
    QVERIFY2(json.contains(QStringLiteral("\"forward_V\":3.2,")) &&
                 json.contains(QStringLiteral("\"led\":null")),
             qPrintable(json));
}

// Every result shown is in its accessible name with its unit, a changed answer changes the name,
// and no accessible description holds markup.
void TestPlanner::resultsSpeakTheirValues()
{
    open();
    w<QLineEdit>("supplyEdit")->setText(QStringLiteral("12"));
    w<QLineEdit>("supplyMinEdit")->setText(QStringLiteral("11"));
    w<QLineEdit>("supplyMaxEdit")->setText(QStringLiteral("14,4"));
    w<QLineEdit>("maxCurrentEdit")->setText(QStringLiteral("22")); // a warning
    const calc::CircuitAnswer answer = solved(circuit().circuitTexts());
    // The name "Warnung 1" and the access to warnings[0] below both need this; without a warning
    // the rest would test nothing.
    QVERIFY(!answer.strings[0].warnings.empty());
    // A missing label gives an empty text, so the comparison fails with both values printed
    // instead of using a null pointer.
    const auto spoken = [&](const QString &name) {
        QLabel *label = result(m_window.get(), name);
        return label ? accessibleText(label, QAccessible::Name) : QString();
    };
    const calc::LedStringAnswer &s = answer.strings[0];
    // In words: "470 Ohm", not the sign a speech engine reads as a Greek letter.
    const auto words = [](const std::string &text) { return qstr(report::spokenText(text)); };
    // The expected name is built from the engine's value and not from the label's text, so a label
    // that shows and speaks the same wrong value fails too.
    QCOMPARE(spoken(QStringLiteral("Darunter Wert")),
             QStringLiteral("Darunter Wert: ") +
                 words(report::ohmsText(s.below->value.nanoOhms(), report::Language::German)));
    QVERIFY(spoken(QStringLiteral("Darunter Wert")).endsWith(QStringLiteral(" Ohm")));
    QCOMPARE(spoken(QStringLiteral("Dar\u00FCber Nennstrom")),
             QStringLiteral("Dar\u00FCber Nennstrom: ") +
                 qstr(report::amountText(s.above->current, report::Language::German)) +
                 QStringLiteral(" mA"));
    QCOMPARE(spoken(QStringLiteral("Warnung 1")),
             QStringLiteral("Warnung 1: ") +
                 words(report::warningText(s.warnings[0], answer.question, s,
                                           report::Language::German)));
    QVERIFY(spoken(QStringLiteral("Exakter Wert"))
                .endsWith(words(report::ohmsText(s.exactNanoOhms, report::Language::German))));
    // Every result label on both tabs says what it shows.
    w<QTabWidget>("tabs")->setCurrentIndex(1);
    for (QLabel *label : m_window->findChildren<QLabel *>()) {
        if (!(label->textInteractionFlags() & Qt::TextSelectableByMouse) ||
            !label->isVisibleTo(m_window.get()) || label->text().isEmpty())
            continue;
        const QString name = accessibleText(label, QAccessible::Name);
        // Only what follows the last colon and blank counts: of a text "a: b" the name has to end
        // in the words for "b". A text without a colon is compared whole.
        QVERIFY2(name.endsWith(inWords(label->text().section(QStringLiteral(": "), -1))),
                 qPrintable(name + QStringLiteral(" | ") + label->text()));
    }

    // A new answer renames the labels whose value changed (which Qt passes on to screen
    // readers as a name change; the offscreen platform here has no bridge to listen to).
    w<QTabWidget>("tabs")->setCurrentIndex(0);
    const QString before = spoken(QStringLiteral("Darunter Nennstrom"));
    // Half the current asks for another resistor, so the value below it and the current through it
    // change as well.
    w<QLineEdit>("currentEdit")->setText(QStringLiteral("10"));
    QVERIFY(spoken(QStringLiteral("Darunter Nennstrom")) != before);
    QVERIFY(spoken(QStringLiteral("Darunter Nennstrom"))
                .endsWith(
                    inWords(result(m_window.get(), QStringLiteral("Darunter Nennstrom"))->text())));

    // Plain text only, also for a refused field that quotes markup.
    w<QLineEdit>("supplyEdit")->setText(QStringLiteral("<b>12</b>"));
    QStringList markup;
    for (QWidget *widget : m_window->findChildren<QWidget *>()) {
        const QString description = accessibleText(widget, QAccessible::Description);
        // An opening paragraph tag or an escaped bracket would show that the tooltip's rich text
        // was used as the description. The raw "<b>" the user typed may appear, as it is read out
        // as plain text.
        if (description.contains(QStringLiteral("<p")) ||
            description.contains(QStringLiteral("&lt;")))
            markup << widget->objectName() + QStringLiteral(": ") + description;
    }
    QVERIFY2(markup.isEmpty(), qPrintable(markup.join(QLatin1Char('\n'))));
}

// A total can be emptied again and shows its largest number whole; while it is given, the greyed
// count shows the string lengths the planner chose, and the typed count comes back after.
void TestPlanner::countsFollowTheTotal()
{
    open();
    auto *count = w<QSpinBox>("perStringSpin");
    auto *total = w<QSpinBox>("totalSpin");
    // Set before the total, for this is the number that has to come back at the end, after the
    // total has disabled the field.
    count->setValue(2);
    total->setValue(7);
    const calc::CircuitAnswer answer = solved(circuit().circuitTexts());
    QCOMPARE(answer.strings.size(), std::size_t(2));
    QVERIFY(!count->isEnabled());
    // The disabled field shows text that is no single number, the two lengths with a slash between
    // them, such as "4 / 3".
    QCOMPARE(count->text(),
             QStringLiteral("%1 / %2").arg(answer.strings[0].leds).arg(answer.strings[1].leds));

    total->setFocus();
    total->selectAll();
    // A spin box normally puts its last valid number back when it is left empty. Here an empty
    // field has to mean no total, and moving the focus away in the next step is what would bring
    // the 7 back.
    QTest::keyClick(total, Qt::Key_Backspace);
    w<QLineEdit>("supplyEdit")->setFocus(); // leaving the field keeps it empty
    QCOMPARE(total->value(), 0);
    // Value 0 is shown as a dash, so no total cannot be mistaken for a number of LEDs.
    QCOMPARE(total->text(), QStringLiteral("\u2013"));
    QVERIFY(count->isEnabled());
    QCOMPARE(count->value(), 2);

    total->setValue(calc::limits::highestTotal);
    // The size hint is the width the widget asks for to show its contents, so a layout that
    // squeezes it below that would cut off the longest number.
    QVERIFY(total->width() >= total->sizeHint().width());
}

// The rings drawn and listed for a value are those of a part of its tolerance.
void TestPlanner::ringsFollowTolerance_data()
{
    using B = calc::Band;
    QTest::addColumn<QString>("code");
    // The bands travel through the table as plain integers, a list type Qt's meta-type system
    // knows without further registration; they are turned back into bands for their names.
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<QString>("row"); // the first rings row's name, and what it lists
    QTest::addColumn<QList<int>>("listed");

    const auto bands = [](std::initializer_list<B> list) {
        QList<int> result;
        for (B b : list)
            result << int(b);
        return result;
    };
    // Brown, black, black is 10 times 1, so 10 ohm. A fourth ring would claim a tolerance the code
    // does not give.
    QTest::newRow("no tolerance known: no tolerance ring")
        << "10R" << bands({B::Brown, B::Black, B::Black}) << "3 Ringe"
        << bands({B::Brown, B::Black, B::Black});
    // F stands for 1 %, a brown last ring. In five rings 4700 is 470 times 10, so black and brown;
    // in four it is 47 times 100, so red before the tolerance ring.
    QTest::newRow("1 %: five rings, four with brown")
        << "4K7F" << bands({B::Yellow, B::Violet, B::Black, B::Brown, B::Brown}) << "4 Ringe"
        << bands({B::Yellow, B::Violet, B::Red, B::Brown});
    // K at the end stands for 10 %, while the K between the digits marks the thousands. Drawing
    // and first row agree here on four rings.
    QTest::newRow("10 %: silver") << "4K7K" << bands({B::Yellow, B::Violet, B::Red, B::Silver})
                                  << "4 Ringe" << bands({B::Yellow, B::Violet, B::Red, B::Silver});
}

void TestPlanner::ringsFollowTolerance()
{
    QFETCH(QString, code);
    QFETCH(QList<int>, drawn);
    QFETCH(QString, row);
    QFETCH(QList<int>, listed);
    const auto names = [](const QList<int> &bands) {
        QStringList words;
        for (int b : bands)
            words << germanName(calc::Band(b));
        return words;
    };
    open(PlannerWindow::Tab::Codes);
    w<QLineEdit>("codeEdit")->setText(code);
    QStringList painted;
    for (const planner::BandPaint &band : w<planner::ResistorView>("codeResistor")->bands())
        painted << band.name;
    QCOMPARE(painted, names(drawn));
    // The row's name joins the card and the number of rings, such as "Lesart 1 4 Ringe".
    QLabel *rings = result(m_window.get(), QStringLiteral("Lesart 1 ") + row);
    QVERIFY(rings);
    QCOMPARE(rings->text(), names(listed).join(QLatin1Char(' ')));

    // The circuit's resistors too: E12 values bought at 1 % have five rings, E6 ones none for
    // their 20 %.
    w<QTabWidget>("tabs")->setCurrentIndex(0);
    w<QLineEdit>("toleranceEdit")->setText(QStringLiteral("1"));
    // The way leads from the value's label to its parent and down to the resistor drawn there,
    // since the window holds several such drawings. The tab must be in front for the label to be
    // found.
    auto *resistor = result(m_window.get(), QStringLiteral("Darunter Wert"))
                         ->parentWidget()
                         ->findChild<planner::ResistorView *>();
    QCOMPARE(resistor->bands().size(), 5);
    QCOMPARE(resistor->bands().last().name, germanName(calc::Band::Brown));
    // Without a tolerance of its own the part takes that of its series. For E6 that is 20 %, which
    // has no ring, so the drawing drops from five rings to three.
    w<QLineEdit>("toleranceEdit")->clear();
    w<QComboBox>("seriesCombo")->setCurrentText(QStringLiteral("E6"));
    QCOMPARE(resistor->bands().size(), 3);
}

// The first size and a remembered one larger than the screen fit it, buttons included; the
// window can be made as small as a 1366 x 768 screen at 200 % leaves (683 x 384).
void TestPlanner::fitsTheScreen()
{
    open();
    const QRect available = m_window->screen()->availableGeometry();
    QVERIFY(m_window->width() <= available.width());
    QVERIFY(m_window->height() <= available.height());
    // The size is stored larger than the screen and has to be cut down when the next window opens,
    // not when it is saved.
    m_window->resize(3000, 2000);
    m_window->close();
    open(std::nullopt);
    QVERIFY2(m_window->width() <= available.width() && m_window->height() <= available.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(m_window->width()).arg(m_window->height())));
    // geometry() is relative to the button's parent, so it is shifted by the parent's place in the
    // window before it is compared with the window's rectangle.
    const QRect button =
        w<QPushButton>("copyJsonButton")
            ->geometry()
            .translated(
                w<QPushButton>("copyJsonButton")->parentWidget()->mapTo(m_window.get(), QPoint()));
    QVERIFY(m_window->rect().contains(button));
    for (PlannerWindow::Tab tab : {PlannerWindow::Tab::Circuit, PlannerWindow::Tab::Codes,
                                   PlannerWindow::Tab::Combination}) {
        // Each tab is brought to the front before asking, so that the limit is checked with every
        // one of them as the current page.
        w<QTabWidget>("tabs")->setCurrentIndex(int(tab));
        const QSize smallest = m_window->minimumSizeHint();
        QVERIFY2(
            smallest.width() <= 683 && smallest.height() <= 384,
            qPrintable(QStringLiteral("%1 x %2").arg(smallest.width()).arg(smallest.height())));
    }
}

// Each string's exact resistor opens the tab "Kombination" on that value, to the last nano-ohm,
// and the search for it runs; the button says which value it hands over.
void TestPlanner::combineExactValue_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("block");  // which string length's button
    QTest::addColumn<bool>("byKey"); // Alt+A instead of a click
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("name"); // the button's accessible name

    // 12 V less the red LED's 1.9 V leaves 10.1 V, and 10.1 V at 20 mA is 505 ohm.
    QTest::newRow("whole value") << "20" << 0 << 0 << false << "505"
                                 << "Exakten Wert 505 Ohm aus Normwerten kombinieren";
    QTest::newRow("by its mnemonic") << "20" << 0 << 0 << true << "505"
                                     << "Exakten Wert 505 Ohm aus Normwerten kombinieren";
    // 10.1 V at 7 mA is 1442.857142857142 ohm and so on without end. The target keeps nine
    // decimals, one nano-ohm being the last, and the spoken name gives the same digits in kiloohm.
    QTest::newRow("rounded to the nano-ohm")
        << "7" << 0 << 0 << false << "1442,857142857"
        << "Exakten Wert 1,442857142857 Kiloohm aus Normwerten kombinieren";
    // Seven LEDs make a string of four and one of three. Block 1 is the one of three: 12 V less
    // 5.7 V is 6.3 V, at 20 mA 315 ohm. With two buttons on screen, the name has to say which
    // string it is for.
    QTest::newRow("second of two string lengths")
        << "20" << 7 << 1 << false << "315"
        << "3 LEDs je Strang, Exakten Wert 315 Ohm aus Normwerten kombinieren";
    // 10.1 V at a millionth of a milliampere is 10.1 gigaohm, or 1.01 times 10 to the 19th
    // nano-ohms. A signed 64-bit integer ends near 9.22 times 10 to the 18th.
    QTest::newRow("past 64 bits of nano-ohms")
        << "0,000001" << 0 << 0 << false << "10100000000"
        << "Exakten Wert 10,1 Gigaohm aus Normwerten kombinieren";
}

void TestPlanner::combineExactValue()
{
    QFETCH(QString, current);
    QFETCH(int, total);
    QFETCH(int, block);
    QFETCH(bool, byKey);
    QFETCH(QString, target);
    QFETCH(QString, name);
    open();
    w<QLineEdit>("currentEdit")->setText(current);
    w<QSpinBox>("totalSpin")->setValue(total);
    QList<QPushButton *> buttons;
    // The buttons of the different string lengths share one object name, so they are told apart by
    // their order. Those not shown are left out, or the index from the table could hit a hidden
    // one.
    for (QPushButton *b : m_window->findChildren<QPushButton *>(QStringLiteral("combineButton")))
        if (b->isVisibleTo(m_window.get()))
            buttons << b;
    QVERIFY(block < buttons.size());
    QPushButton *button = buttons[block];
    QCOMPARE(button->accessibleName(), name);
    // The shortcut is sent to the window, the click to the button itself; both have to end in the
    // same tab with the same target.
    if (byKey)
        QTest::keyClick(m_window.get(), Qt::Key_A, Qt::AltModifier);
    else
        QTest::mouseClick(button, Qt::LeftButton);

    // The macro keeps the event loop running until the tab has changed or its time is up, so the
    // switch need not happen within the click.
    QTRY_COMPARE(m_window->currentTab(), PlannerWindow::Tab::Combination);
    QCOMPARE(m_window->findChild<QLineEdit *>(QStringLiteral("targetEdit"))->text(), target);
    auto *combine =
        static_cast<planner::CombinePanel *>(m_window->panel(PlannerWindow::Tab::Combination));
    // The search runs on after the tab has opened, and the answer read next is complete only once
    // it has finished.
    QTRY_VERIFY_WITH_TIMEOUT(!combine->searching(), 20000);
    // The closing quote is part of the comparison, so a target of 505 does not pass for 5050. A
    // failure prints just the first 200 characters of the answer.
    QVERIFY2(m_window->answerJson().startsWith(QStringLiteral("{\"input\":\"") + target + '"'),
             qPrintable(m_window->answerJson().left(200)));
}

// Provides main() with a QApplication, which widgets need. The moc file included after it holds
// the meta-object code for the class, which is declared in this source file and not in a header.
QTEST_MAIN(TestPlanner)
#include "tst_planner.moc"
