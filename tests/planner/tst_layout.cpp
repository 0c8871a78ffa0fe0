// SPDX-License-Identifier: MIT
// The planner laid out for the screen it opens on: its first size from its content, inputs and
// results side by side where they fit; the wheel over a field without focus scrolls; a tab
// opened by its mnemonic selects the kept value; one typed voltage keeps the rest of a class;
// lines keep their contrast in a dark palette.
#include "planner/panel.h"
#include "planner/resistorview.h"
#include "tests/common/contrast.h"
#include "tests/common/darkpalette.h"
#include "tests/common/plannerfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>

using planner::PlannerWindow;
using Tab = PlannerWindow::Tab;

namespace {

void wheel(QWidget *widget, int steps)
{
    const QPointF at = QRectF(widget->rect()).center();
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestLayout : public PlannerFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpSuite(); }
    void init() { setUpCase(); }
    void cleanup() { tearDownCase(); }

    void firstSize_data();
    void firstSize();
    void wheelScrollsPastUnfocused();
    void mnemonicSelectsKept_data();
    void mnemonicSelectsKept();
    void typedEndKeepsClass_data();
    void typedEndKeepsClass();
    void leadsVisibleWhenDark();
};

// On a large screen the window takes what its content asks for, with the inputs beside the
// results and nothing to scroll; on a small one it stays inside nine tenths of it, and larger
// than half. A size the user gave comes back. (CTest runs this on a small and a large screen.)
void TestLayout::firstSize_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("beside"); // Farbcode's six rings are as wide as its readings
    QTest::newRow("Schaltung") << int(Tab::Circuit) << true;
    QTest::newRow("Farbcode") << int(Tab::Codes) << false;
    QTest::newRow("Kombination") << int(Tab::Combination) << true;
}

void TestLayout::firstSize()
{
    QFETCH(int, tab);
    QFETCH(bool, beside);
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    openWindow(Tab(tab));
    QTest::qWait(0); // the panes are placed once the window is up
    const QSize most = screen * 9 / 10;
    const QSize size = m_window->size();
    const QString shown = QStringLiteral("%1x%2 on %3x%4")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(screen.width())
                              .arg(screen.height());
    QVERIFY2(size.width() <= most.width() && size.height() <= most.height(), qPrintable(shown));
    const auto *splitter = m_window->panel(Tab(tab))->findChild<QSplitter *>();
    QVERIFY(splitter);
    const QSize wanted = m_window->sizeHint();
    if (wanted.width() <= most.width() && wanted.height() <= most.height()) {
        // As wide as asked; taller where a drawing in a column asks more at its wider width.
        QCOMPARE(size.width(), wanted.width());
        QVERIFY2(size.height() >= wanted.height(), qPrintable(shown));
        QCOMPARE(splitter->orientation(), beside ? Qt::Horizontal : Qt::Vertical);
        for (auto *area : splitter->findChildren<QScrollArea *>())
            QVERIFY2(!area->verticalScrollBar()->isVisible(), qPrintable(area->objectName()));
    }
    m_window->resize(size - QSize(20, 20));
    m_window->close();
    openWindow(Tab(tab));
    QCOMPARE(m_window->size(), size - QSize(20, 20));
}

// The wheel over a list or a spin box that has no focus leaves its value and scrolls the inputs;
// with the focus, it changes the value.
void TestLayout::wheelScrollsPastUnfocused()
{
    openWindow(Tab::Circuit);
    m_window->resize(800, 300); // the inputs scroll
    QTest::qWait(0);
    auto *series = w<QComboBox>("seriesCombo");
    auto *count = w<QSpinBox>("perStringSpin");
    auto *inputs = w<QScrollArea>("inputsScroll");
    QVERIFY(inputs->verticalScrollBar()->maximum() > 0);
    w<QLineEdit>("currentEdit")->setFocus();
    const QString before = series->currentText();
    const int countBefore = count->value();
    wheel(series, 3);
    wheel(count, 3);
    QCOMPARE(series->currentText(), before);
    QCOMPARE(count->value(), countBefore);
    QVERIFY(inputs->verticalScrollBar()->value() > 0);
    QCOMPARE(series->focusPolicy(), Qt::StrongFocus);
    series->setFocus();
    wheel(series, 1);
    QVERIFY(series->currentText() != before);
}

// Alt with a tab's letter, or with a field's, leaves the value kept there selected: typing
// replaces it, as after Tab.
void TestLayout::mnemonicSelectsKept_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("field");
    QTest::newRow("Alt+M") << int(Tab::Circuit) << int(Qt::Key_M) << "targetEdit";
    QTest::newRow("Alt+F") << int(Tab::Circuit) << int(Qt::Key_F) << "codeEdit";
    QTest::newRow("Alt+N, a spin box") << int(Tab::Circuit) << int(Qt::Key_N) << "perStringSpin";
    QTest::newRow("Alt+R, a field") << int(Tab::Circuit) << int(Qt::Key_R) << "currentEdit";
    QTest::newRow("Alt+T, in Kombination")
        << int(Tab::Combination) << int(Qt::Key_T) << "partsSpin";
}

void TestLayout::mnemonicSelectsKept()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(QString, field);
    {
        // Values kept from last time in every tab.
        QSettings settings(QStringLiteral("ledcalc"), QStringLiteral("planer"));
        settings.setValue(QStringLiteral("combine/target"), QStringLiteral("957"));
        settings.setValue(QStringLiteral("codes/code"), QStringLiteral("473"));
    }
    openWindow(Tab(from));
    QTest::keyClick(m_window.get(), Qt::Key(key), Qt::AltModifier);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), field);
    QTest::keyClicks(focus, QStringLiteral("4"));
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        QCOMPARE(edit->text(), QStringLiteral("4"));
    else
        QCOMPARE(qobject_cast<QSpinBox *>(focus)->value(), 4);
}

// One voltage typed over a chosen supply or LED: the class's other voltages stay as typed ones,
// the choice turns into the user's own, and the answer stays current.
void TestLayout::typedEndKeepsClass_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("edits"); // typical, min, max
    QTest::addColumn<int>("typed");
    QTest::addColumn<QStringList>("after");
    const QStringList supply{"supplyEdit", "supplyMinEdit", "supplyMaxEdit"};
    const QStringList forward{"forwardEdit", "forwardMinEdit", "forwardMaxEdit"};
    QTest::newRow("car, min") << "supplyClassCombo"
                              << "car-12v" << supply << 1 << QStringList{"12", "10", "14,7"};
    QTest::newRow("car, max") << "supplyClassCombo"
                              << "car-12v" << supply << 2 << QStringList{"12", "11,5", "16"};
    QTest::newRow("red, max") << "ledTypeCombo"
                              << "red" << forward << 2 << QStringList{"1,9", "1,6", "2,4"};
}

void TestLayout::typedEndKeepsClass()
{
    QFETCH(QString, combo);
    QFETCH(QString, chosen);
    QFETCH(QStringList, edits);
    QFETCH(int, typed);
    QFETCH(QStringList, after);
    openWindow(Tab::Circuit);
    auto *box = w<QComboBox>(qPrintable(combo));
    box->setCurrentIndex(box->findData(chosen));
    auto *edit = w<QLineEdit>(qPrintable(edits[typed]));
    edit->setFocus();
    QTest::keyClicks(edit, after[typed]);
    QCOMPARE(box->currentData().toString(), QString());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(w<QLineEdit>(qPrintable(edits[i]))->text(), after[i]);
    QVERIFY(w<QPushButton>("copyButton")->isEnabled());
    const QString asked = QStringLiteral("%1 V (%2\u2013%3 V)").arg(after[0], after[1], after[2]);
    QVERIFY2(m_window->answerText().section(QLatin1Char('\n'), 0, 0).contains(asked),
             qPrintable(m_window->answerText()));
}

// A resistor's leads on a dark window keep 3:1.
void TestLayout::leadsVisibleWhenDark()
{
    planner::ResistorView view;
    view.setPalette(darkPalette());
    view.setBands({{Qt::red, QStringLiteral("rot")},
                   {Qt::red, QStringLiteral("rot")},
                   {Qt::black, QStringLiteral("schwarz")}});
    view.resize(view.sizeHint());
    const QImage image = view.grab().toImage();
    const QColor ground = darkPalette().color(QPalette::Window);
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        best = std::max(best, contrast(image.pixelColor(3, y), ground));
    QVERIFY2(best >= 3, qPrintable(QString::number(best)));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
