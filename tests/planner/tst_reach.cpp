// SPDX-License-Identifier: MIT
// Every result within reach in all three tabs: it fits small windows without sideways
// scrolling, Tab reaches it in reading order with a visible mark, a screen reader hears it in
// words, and a new answer is announced once.
#include "planner/CombinePanel.h"
#include "planner/PlannerWindow.h"
#include "planner/networkview.h"
#include "planner/resistorview.h"
#include "report/wording.h"
#include "tests/common/contrast.h"
#include "tests/common/darkpalette.h"
#include "tests/common/plannerfixture.h"
#include "widgetkit/announcement.h"
#include "widgetkit/resultlabel.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using planner::PlannerWindow;
using Tab = PlannerWindow::Tab;

namespace {

QString spokenName(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The results of a tab a screen reader can reach: labels that hold a result, resistor
// pictures, network drawings; only those shown.
QList<QWidget *> shownResults(QWidget *tab)
{
    QList<QWidget *> results;
    for (QWidget *w : tab->findChildren<QWidget *>()) {
        const bool result = qobject_cast<widgetkit::ResultLabel *>(w) ||
                            qobject_cast<planner::ResistorView *>(w) ||
                            qobject_cast<planner::NetworkView *>(w);
        if (result && w->isVisibleTo(tab->window()) && w->width() > 0)
            results << w;
    }
    return results;
}

QScrollArea *scrollAround(QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w))
            return area;
    return nullptr;
}

} // namespace

class TestReach : public PlannerFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpSuite(); }
    void init() { setUpCase(); }
    void cleanup() { tearDownCase(); }

    void startsInFirstInput_data();
    void startsInFirstInput();
    void fitsSmallWindows_data();
    void fitsSmallWindows();
    void tabReachesResults_data();
    void tabReachesResults();
    void namesInWords_data();
    void namesInWords();
    void combineMessages_data();
    void combineMessages();
    void conventions();
    void announcesOnce();
    void quietWhileFocusAway_data();
    void quietWhileFocusAway();

private:
    // Opens on the tab with an answer that shows every kind of result it has.
    void openAnswered(Tab tab);
    bool settled();
    void settle();
    QWidget *openTab() const { return m_window->panel(m_window->currentTab()); }
    // Schaltung's supply field with the focus, once the window's first answer has been said.
    QLineEdit *quietSupply();
    // What the window last said to a screen reader: its announcement's name.
    QString announced() const
    {
        const auto *announcement = m_window->findChild<widgetkit::Announcement *>();
        return announcement ? announcement->accessibleName() : QString();
    }
};

bool TestReach::settled()
{
    auto *combine = static_cast<planner::CombinePanel *>(m_window->panel(Tab::Combination));
    return QTest::qWaitFor([combine] { return !combine->searching(); }, 20000);
}

// Layouts and scroll bars follow a resize from the event loop.
void TestReach::settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void TestReach::openAnswered(Tab tab)
{
    openWindow(tab);
    switch (tab) {
    case Tab::Circuit:
        // Two string lengths, a warning in each.
        w<QSpinBox>("totalSpin")->setValue(7);
        w<QLineEdit>("maxCurrentEdit")->setText(QStringLiteral("22"));
        break;
    case Tab::Codes:
        w<QLineEdit>("codeEdit")->setText(QStringLiteral("473")); // more than one reading
        break;
    case Tab::Combination:
        w<QLineEdit>("targetEdit")->setText(QStringLiteral("957"));
        w<QSpinBox>("partsSpin")->setValue(3);
        w<QLineEdit>("combineCurrentEdit")->setText(QStringLiteral("20"));
        QVERIFY(settled());
        break;
    }
    settle();
}

void TestReach::startsInFirstInput_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("first");
    QTest::newRow("--planner") << int(Tab::Circuit) << "supplyClassCombo";
    QTest::newRow("--codes") << int(Tab::Codes) << "codeEdit";
    QTest::newRow("--combine") << int(Tab::Combination) << "targetEdit";
}

void TestReach::startsInFirstInput()
{
    QFETCH(int, tab);
    QFETCH(QString, first);
    openWindow(Tab(tab));
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), first);
    // A value kept from last time is selected: typing replaces it.
    if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
        QVERIFY(!edit->text().isEmpty());
        QCOMPARE(edit->selectedText(), edit->text());
    }
    if (Tab(tab) != Tab::Circuit)
        return;
    // A string's exact value handed to "Kombination" lands in its first input too.
    QTest::mouseClick(w<QPushButton>("combineButton"), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("targetEdit"));
    QVERIFY(settled());
}

// 800 x 600, a 1366 x 768 screen at 200 % (683 x 384 and its title bar), and the smallest the
// window allows: the window takes that size, every result lies inside the visible width of its
// area, nothing scrolls sideways; both resistor columns of Schaltung among them, at 800 x 600
// the first row of both in sight without scrolling down. (At 200 % the inputs keep half of the
// height, and the results scroll to their columns.) That nothing scrolls at the first size is
// tst_layout's firstSize.
void TestReach::fitsSmallWindows_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QSize>("size");          // empty: the window's minimum
    QTest::addColumn<bool>("columnsInSight"); // the first row of both resistor columns
    for (const auto &[name, tab] :
         {std::pair{"Schaltung", Tab::Circuit}, std::pair{"Farbcode", Tab::Codes},
          std::pair{"Kombination", Tab::Combination}}) {
        QTest::addRow("%s 800x600", name) << int(tab) << QSize(800, 600) << true;
        QTest::addRow("%s 200 %%", name) << int(tab) << QSize(683, 354) << false;
        QTest::addRow("%s smallest", name) << int(tab) << QSize() << false;
    }
}

void TestReach::fitsSmallWindows()
{
    QFETCH(int, tab);
    QFETCH(QSize, size);
    QFETCH(bool, columnsInSight);
    openAnswered(Tab(tab));
    m_window->resize(size.isEmpty() ? m_window->minimumSizeHint() : size);
    settle();
    if (!size.isEmpty()) // the window can be as small as that: no field holds it larger
        QCOMPARE(m_window->size(), size);
    const QList<QWidget *> results = shownResults(openTab());
    QVERIFY(!results.isEmpty());
    const QRegularExpression column(
        QStringLiteral("^(\\d LEDs je Strang, )?Dar(unter|\u00FCber) Wert: "));
    QStringList outside;
    QList<QWidget *> rows; // the first row of a resistor column, in sight
    int columns = 0;
    for (QWidget *result : results) {
        QScrollArea *area = scrollAround(result);
        if (!area) { // the messages above the networks: inside the window
            QVERIFY(m_window->rect().contains(
                QRect(result->mapTo(m_window.get(), QPoint()), result->size())));
            continue;
        }
        QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(area->objectName()));
        const QRect inView(result->mapTo(area->viewport(), QPoint()), result->size());
        if (inView.left() < 0 || inView.right() >= area->viewport()->width())
            outside << spokenName(result);
        if (!spokenName(result).contains(column))
            continue;
        ++columns;
        if (inView.top() >= 0 && inView.bottom() < area->viewport()->height())
            rows << result;
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(" | "))));
    if (Tab(tab) == Tab::Circuit) {
        QCOMPARE(columns, 4); // two columns for each string length
        if (columnsInSight)
            QVERIFY2(rows.size() >= 2, qPrintable(QString::number(rows.size())));
    }
}

// Tab from the last input goes through every result shown, in reading order, each named and
// marked while it has the focus, and then to the copy buttons.
void TestReach::tabReachesResults_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("lastInput");
    QTest::addColumn<QStringList>("order"); // names of results as they must come, in between
                                            // others
    QTest::newRow("Schaltung") << int(Tab::Circuit) << "maxCurrentEdit"
                               << QStringList{"Exakter Wert",
                                              "Darunter Wert",
                                              "Darunter Belastbarkeit",
                                              "Darunter Farbringe",
                                              "Dar\u00FCber Wert",
                                              "Warnung 1",
                                              "3 LEDs je Strang, Exakter Wert"};
    QTest::newRow("Farbcode") << int(Tab::Codes) << "ring4Picker"
                              << QStringList{"Widerstand mit Farbringen", "Lesart 1 Wert",
                                             "Lesart 1 Toleranz", "Lesart 2 Wert"};
    QTest::newRow("Kombination") << int(Tab::Combination) << "combineCurrentEdit"
                                 << QStringList{"1 Widerstand, Netzwerk 1",
                                                "2 Widerst\u00E4nde, Netzwerk 1",
                                                "2 Widerst\u00E4nde, Netzwerk 2",
                                                "3 Widerst\u00E4nde, Netzwerk 1"};
}

void TestReach::tabReachesResults()
{
    QFETCH(int, tab);
    QFETCH(QString, lastInput);
    QFETCH(QStringList, order);
    openAnswered(Tab(tab));
    QWidget *input = m_window->findChild<QWidget *>(lastInput);
    input->setFocus();
    QList<QWidget *> visited;
    QStringList names;
    for (int i = 0; i < 100; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *stop = QApplication::focusWidget();
        if (stop == w<QWidget>("copyButton"))
            break;
        visited << stop;
        names << spokenName(stop);
        QVERIFY2(!names.back().isEmpty(), qPrintable(stop->objectName()));
        // The mark: the highlight colour at the stop's edge.
        if (qobject_cast<widgetkit::ResultLabel *>(stop) ||
            qobject_cast<planner::ResistorView *>(stop)) {
            const QImage image = stop->grab().toImage();
            const QColor ring = stop->palette().color(QPalette::Active, QPalette::Highlight);
            const int y = image.height() / 2;
            QVERIFY2(image.pixelColor(int(image.devicePixelRatio()), y) == ring,
                     qPrintable(names.back()));
        }
    }
    QCOMPARE(QApplication::focusWidget(), w<QWidget>("copyButton"));
    QStringList missed;
    for (QWidget *result : shownResults(openTab()))
        if (result->focusPolicy() != Qt::NoFocus && !visited.contains(result))
            missed << spokenName(result);
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(" | "))));
    qsizetype at = -1;
    for (const QString &name : order) {
        const auto next = std::find_if(names.begin() + at + 1, names.end(), [&](const QString &n) {
            return n.contains(name + QStringLiteral(": ")) || n.startsWith(name + QLatin1Char(','));
        });
        QVERIFY2(next != names.end(),
                 qPrintable(name + QStringLiteral(" not after the one before in: ") +
                            names.join(QStringLiteral(" | "))));
        at = next - names.begin();
    }
}

// What a screen reader reads for every result has no sign a speech engine drops: no "\u2026",
// no "\u2225", no "\u2013" between figures, no ohm sign; the screen keeps them.
void TestReach::namesInWords_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("Schaltung") << int(Tab::Circuit);
    QTest::newRow("Farbcode") << int(Tab::Codes);
    QTest::newRow("Kombination") << int(Tab::Combination);
}

void TestReach::namesInWords()
{
    QFETCH(int, tab);
    openAnswered(Tab(tab));
    const QRegularExpression unspoken(
        QStringLiteral("\u2026|\u2225|\u2126|\\d\\s*\u2013\\s*\\d|^\\s*\u2013\\s*$|: \u2013$"));
    QStringList bad;
    for (QWidget *result : shownResults(openTab())) {
        for (QAccessible::Text text : {QAccessible::Name, QAccessible::Description}) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(result);
            const QString said = iface->text(text);
            if (said.contains(unspoken))
                bad << said;
        }
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    if (Tab(tab) != Tab::Combination)
        return;
    // A network is one stop that says its value, deviation, worst case and parts in words; the
    // screen writes the worst case with its sign.
    QLabel *network = nullptr;
    for (QWidget *result : shownResults(openTab()))
        if (spokenName(result).startsWith(QStringLiteral("2 Widerst\u00E4nde, Netzwerk 1:")))
            network = qobject_cast<QLabel *>(result);
    QVERIFY(network);
    const QString said = spokenName(network);
    for (const char *word : {" Ohm", " bis ", "bei plus minus 5 %", "; aus ", "Ringe: "})
        QVERIFY2(said.contains(QLatin1String(word)), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral(" in Reihe mit ")) ||
                 said.contains(QStringLiteral(" parallel zu ")),
             qPrintable(said));
    QVERIFY(network->text().contains(QStringLiteral(" \u2026 ")));
    QVERIFY(!network->text().contains(QLatin1Char('-')));
}

// Kombination's problem and its note stand outside the scrolling networks, are named by what
// they say, and say when the greyed networks are out of date; the greyed text keeps 4,5:1.
void TestReach::combineMessages_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestReach::combineMessages()
{
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    if (dark)
        QApplication::setPalette(darkPalette());
    openAnswered(Tab::Combination);
    w<QLineEdit>("targetEdit")->setText(QStringLiteral("viel"));
    QVERIFY(settled());
    const QString outOfDate =
        QString::fromStdString(report::outOfDateText(report::Language::German));
    widgetkit::ResultLabel *message = nullptr;
    for (auto *label : openTab()->findChildren<widgetkit::ResultLabel *>())
        if (label->isVisibleTo(m_window.get()) && label->text().contains(outOfDate))
            message = label;
    QVERIFY(message);
    QVERIFY(!w<QScrollArea>("resultsScroll")->isAncestorOf(message));
    const QString said = spokenName(message);
    QVERIFY2(said.contains(outOfDate) && said.size() > outOfDate.size() + 5, qPrintable(said));
    QVERIFY(message->focusPolicy() & Qt::TabFocus);

    QStringList faint;
    for (QWidget *result : shownResults(w<QWidget>("resultsScroll"))) {
        auto *label = qobject_cast<QLabel *>(result);
        if (!label)
            continue;
        QVERIFY(!label->isEnabled());
        const QImage text = label->grab().toImage();
        const QColor ground = label->palette().color(QPalette::Window);
        double best = 1;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                best = std::max(best, contrast(text.pixelColor(x, y), ground));
        if (best < 4.5)
            faint << QStringLiteral("%1: %2").arg(spokenName(label)).arg(best);
    }
    m_window.reset();
    QApplication::setPalette(before);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
}

// F1 opens a help beside the window, from which the About box names the version; a copy is
// confirmed; Ctrl+W and Ctrl+Q close the window.
void TestReach::conventions()
{
    openWindow(Tab::Codes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto *help = m_window->findChild<QMessageBox *>(QStringLiteral("helpBox"));
    QVERIFY(help && help->isVisible() && !help->isModal());
    for (const char *word :
         {"Schaltung", "Farbcode", "Kombination", "Strg+W", "Strg+Q", "Strg+S", "Strg+P", "F1"})
        QVERIFY(help->text().contains(QLatin1String(word)));
    m_window->showAbout();
    auto *about = m_window->findChild<QMessageBox *>(QStringLiteral("aboutBox"));
    QVERIFY(about && about->isVisible() && !about->isModal());
    QVERIFY(about->text().contains(QStringLiteral(LEDCALC_VERSION)));
    QVERIFY(about->text().contains(QStringLiteral("MIT")));
    help->close();
    about->close();

    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(w<QWidget>("codeEdit"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QApplication::clipboard()->text().startsWith(QLatin1Char('{')));
    QCOMPARE(w<QLabel>("copyNote")->text(), QStringLiteral("Als JSON kopiert"));
    QCOMPARE(spokenName(w<QLabel>("copyNote")), QStringLiteral("Als JSON kopiert"));

    // Either key closes the window, from any field.
    for (const QKeySequence &key :
         {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_Q)}) {
        openWindow(Tab::Codes);
        QTest::keySequence(w<QWidget>("codeEdit"), key);
        QVERIFY2(!m_window->isVisible(), qPrintable(key.toString()));
    }
}

QLineEdit *TestReach::quietSupply()
{
    openWindow(Tab::Circuit);
    auto *supply = w<QLineEdit>("supplyEdit");
    supply->setFocus();
    if (!QTest::qWaitFor([supply] { return supply->hasFocus(); }))
        return nullptr;
    QTest::qWait(widgetkit::announcePauseMs + 100);
    return supply;
}

// Typing "24" speaks the answer for 24 once typing pauses, not on each key, and leaves the focus
// where it was.
void TestReach::announcesOnce()
{
    QLineEdit *supply = quietSupply();
    QVERIFY(supply);
    const QString before = announced();
    supply->selectAll();
    QTest::keyClicks(supply, QStringLiteral("24"));
    QTest::qWait(widgetkit::announcePauseMs / 2);
    QCOMPARE(announced(), before);
    QTRY_VERIFY(announced() != before);
    const QString said = announced();
    QVERIFY2(said.contains(QStringLiteral("empfohlen")) &&
                 said.contains(QStringLiteral("Nennstrom")) &&
                 said.contains(QStringLiteral("Kiloohm")),
             qPrintable(said));
    QVERIFY(supply->hasFocus());
    // Spoken as a notification, which a screen reader reads wherever the focus is.
    auto *announcement = m_window->findChild<widgetkit::Announcement *>();
    QVERIFY(announcement);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(announcement);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), said);

    // A refused supply speaks the problem instead.
    supply->selectAll();
    QTest::keyClicks(supply, QStringLiteral("x"));
    QTRY_VERIFY(announced().startsWith(QStringLiteral("Hinweis")));
    QVERIFY(supply->hasFocus());
}

void TestReach::quietWhileFocusAway_data()
{
    QTest::addColumn<bool>("onResult");
    QTest::newRow("on a result") << true;
    QTest::newRow("in another window") << false;
}

// A result with the focus is read as it is, and a window the user has left keeps quiet: a new
// answer then says nothing, until the focus is back in the window's fields.
void TestReach::quietWhileFocusAway()
{
    QFETCH(bool, onResult);
    QLineEdit *supply = quietSupply();
    QVERIFY(supply);
    const QString before = announced();

    QWidget other;
    auto *otherField = new QLineEdit(&other);
    if (onResult) {
        widgetkit::ResultLabel *result = nullptr;
        for (auto *label : openTab()->findChildren<widgetkit::ResultLabel *>())
            if (label->isVisible() && label->focusPolicy() != Qt::NoFocus)
                result = label;
        QVERIFY(result);
        result->setFocus();
        QTRY_VERIFY(result->hasFocus());
    } else {
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        otherField->setFocus();
        QTRY_VERIFY(otherField->hasFocus());
    }
    supply->selectAll();
    QTest::keyClicks(supply, QStringLiteral("24"));
    QTest::qWait(widgetkit::announcePauseMs + 100);
    QCOMPARE(announced(), before);

    // Back in the field, the next answer is said.
    other.hide();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    supply->setFocus();
    QTRY_VERIFY(supply->hasFocus());
    supply->selectAll();
    QTest::keyClicks(supply, QStringLiteral("9"));
    QTRY_VERIFY(announced() != before);
}

QTEST_MAIN(TestReach)
#include "tst_reach.moc"
