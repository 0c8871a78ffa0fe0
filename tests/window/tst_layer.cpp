// SPDX-License-Identifier: MIT
#include <tbutton.h>
#include <tedit.h>
#include <tlabel.h>
#include <tradiobutton.h>

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

using namespace lcl;

// The semantics the window's handlers rely on: nested events, change only on a real
// change, the radio order, and one delivery point for errors.
class TestLayer : public QObject
{
    Q_OBJECT

    QStringList m_errors;

private slots:
    // QtTest calls this before a test function and again before a further data row, so errors
    // collected by one case cannot count in the next.
    void init()
    {
        m_errors.clear();
        // Stores the text and ignores the first argument; the tests compare m_errors with the
        // message a handler threw.
        setErrorBox([this](const QString &, const QString &text) { m_errors << text; });
    }
    // Runs after a failed check too, and hands over an empty function in place of the lambda that
    // holds this object.
    void cleanup() { setErrorBox({}); }

    // The trace tells a nested call from a queued one: "click" must stand between the two lines of
    // the change handler. A queued click would come after "change ends" or, with no event loop
    // running here, not at all.
    void clickFromCodeRunsNestedEvenWhenHidden()
    {
        QWidget parent;
        parent.setVisible(false);
        TButton button(&parent);
        button.setVisible(false);
        TEdit edit;
        QStringList trace;
        button.OnClick = [&](TObject *) { trace << "click"; };
        edit.OnChange = [&](TObject *) {
            trace << "change begins";
            button.Click();
            trace << "change ends";
        };
        edit.setText("x");
        QCOMPARE(trace, (QStringList{"change begins", "click", "change ends"}));
    }

    // Setting "1,9" a second time must leave the count at 1. The typed 5 lands behind the text,
    // where setText left the cursor, and so gives "1,95" and the second change.
    void changeOnlyWhenTextDiffers()
    {
        TEdit edit;
        TLabel label;
        int changes = 0;
        edit.OnChange = [&](TObject *) { ++changes; };
        edit.setText("1,9");
        edit.setText("1,9");
        QCOMPARE(changes, 1);
        label.setCaption("355");
        QCOMPARE(changes, 1);
        edit.setFocus();
        QTest::keyClicks(&edit, "5");
        QCOMPARE(edit.Text(), QString("1,95"));
        QCOMPARE(changes, 2);
    }

    void labelGrowsWithItsCaption()
    {
        TLabel label;
        // Starts far too narrow at 5 pixels, so the caption has to widen the label; the left edge
        // at 10 must stay where it is.
        label.setGeometry(10, 10, 5, 25);
        label.setCaption("12345678");
        QVERIFY(label.width() > 5);
        QCOMPARE(label.x(), 10);
    }

    // A label sizes itself to its caption as Qt's own size hint would: same box, same pixels.
    void labelFitsLikeTheSizeHint_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("caption");
        // The rows vary what could make a fit differ from Qt's: no text at all, a "<" that might
        // be taken for markup, blanks at the ends, a tab, a line break and a character outside the
        // digits.
        QTest::newRow("empty") << "Arial Narrow" << 21 << "";
        QTest::newRow("result") << "Arial Narrow" << 21 << "355";
        QTest::newRow("decimals") << "Arial Narrow" << 21 << "332,7586206896552";
        QTest::newRow("markup-like") << "Arial Narrow" << 21 << "<5";
        QTest::newRow("ohm sign") << "Arial" << 13 << "  100\u2126, 120\u2126  ";
        QTest::newRow("question mark") << "Arial" << 37 << "?";
        QTest::newRow("tab and spaces") << "Arial" << 12 << "1,9 V\t- 2,5 V ";
        QTest::newRow("two lines") << "Arial" << 21 << "erste\nzweite Zeile";
    }
    void labelFitsLikeTheSizeHint()
    {
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(QString, caption);
        TLabel label;
        label.setFontName(family);
        label.setFontHeight(pixels);
        label.setCaption(caption);
        // No layout and no show() is involved, so the size must already be right when setCaption
        // returns.
        QCOMPARE(label.size(), label.sizeHint());
        // A new font fits the unchanged caption anew.
        label.setFontHeight(pixels * 2);
        // The text equals the one set before, so a fit that is skipped for an equal caption, or
        // reuses widths of the old font, would fail the next check.
        label.setCaption(caption);
        QCOMPARE(label.size(), label.sizeHint());
    }

    // Number captions are fitted from measured characters and pairs: every digit, sign and
    // separator next to every other, in the fonts the results use, must give Qt's box.
    void numberCaptionFitsLikeTheSizeHint_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("results") << "Arial Narrow" << 21 << false;
        QTest::newRow("small") << "Arial" << 13 << false;
        QTest::newRow("large bold") << "Arial Black" << 37 << true;
    }
    void numberCaptionFitsLikeTheSizeHint()
    {
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        TLabel label;
        label.setFontName(family);
        label.setFontHeight(pixels);
        label.setFontBold(bold);
        QStringList captions;
        // 16 characters make 256 ordered pairs. For "4" and "," the caption is "4,14,": the pair
        // stands at the start and at the end, and the 1 between adds the pairs ",1" and "14".
        const QString characters = QStringLiteral("0123456789,.-+<>");
        for (QChar a : characters)
            for (QChar b : characters)
                captions << QString(a) + b + QStringLiteral("1") + a + b;
        // A fixed seed gives the same captions in each run, so a failure can be repeated.
        QRandomGenerator random(12);
        for (int i = 0; i < 500; ++i) {
            QString caption;
            // bounded(18) yields 0 to 17, so the captions are 1 to 18 characters long.
            for (int n = 1 + random.bounded(18); n > 0; --n)
                caption += characters[random.bounded(characters.size())];
            captions << caption;
        }
        // Captions shaped like real results: 150 stands for 1.5 V and gives (1.5 - 1.9) / 0.02,
        // written "-20". Fifteen significant digits let long fractions through as well.
        for (int centivolts = 150; centivolts <= 24000; centivolts += 37)
            captions
                << QString::number((centivolts / 100.0 - 1.9) / 0.02, 'g', 15).replace('.', ',');
        // Short and repeated digits, a sign, and two captions with a character outside the set
        // above: the letter in "7a" and the blank in "1 2".
        captions << "1"
                 << "11"
                 << "111"
                 << "-0,5"
                 << "<5"
                 << "7a"
                 << "1 2";
        // One label takes the captions in turn, so it must shrink as well as grow and keep nothing
        // of the previous fit.
        for (const QString &caption : std::as_const(captions)) {
            label.setCaption(caption);
            QCOMPARE(label.size(), label.sizeHint());
        }
    }

    void radioLosingCheckIsDeliveredFirst()
    {
        QWidget parent;
        TRadioButton one(&parent), two(&parent), three(&parent);
        // Checked before the handlers are attached, so this first change leaves no entry in the
        // trace.
        two.setChecked(true);
        QStringList trace;
        for (auto *rb : {&one, &two, &three})
            rb->OnChange = [&trace, rb](TObject *) {
                trace << rb->objectName() + (rb->Checked() ? "+" : "-");
            };
        // The names may follow the handlers, because a handler reads objectName() when it runs and
        // not when it is attached.
        one.setObjectName("one");
        two.setObjectName("two");
        three.setObjectName("three");
        parent.show();
        // Gives the button a known size, so that the click at (8, 10) falls on its left part,
        // where the indicator is.
        one.resize(80, 20);
        QTest::mouseClick(&one, Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(trace, (QStringList{"two-", "one+"}));
        trace.clear();
        // The order must be the same when the check is set from code as when it comes from the
        // mouse.
        three.setChecked(true);
        QCOMPARE(trace, (QStringList{"one-", "three+"}));
    }

    // An error in the change of the button losing its check is reported, and the newly
    // checked button's change and the code after the check still run.
    void radioChangesAreSeparateDeliveries()
    {
        // The first button throws while it loses its check. Were the exception to travel up
        // through setChecked, two's handler would be skipped and the test itself would be left by
        // the exception.
        QWidget parent;
        TRadioButton one(&parent), two(&parent);
        one.setChecked(true);
        bool twoRan = false;
        one.OnChange = [](TObject *) { throw std::runtime_error("\"12a\" is an invalid integer"); };
        two.OnChange = [&](TObject *) { twoRan = true; };
        two.setChecked(true);
        QVERIFY(twoRan);
        QCOMPARE(m_errors, QStringList{"\"12a\" is an invalid integer"});
    }

    // Unlike the radio changes, a Click() from code is part of the handler calling it: the
    // exception passes through the outer handler, skips its remaining line and is reported once,
    // where the mouse click was delivered.
    void errorFromNestedHandlerReachesTheErrorBox()
    {
        TButton outer, inner;
        bool afterNested = false;
        inner.OnClick = [](TObject *) { throw std::runtime_error("boom"); };
        outer.OnClick = [&](TObject *) {
            inner.Click();
            afterNested = true;
        };
        outer.show();
        QTest::mouseClick(&outer, Qt::LeftButton);
        QCOMPARE(m_errors, QStringList{"boom"});
        QVERIFY(!afterNested);
        // The event loop goes on.
        bool timerFired = false;
        // A zero timer fires when events are processed; QTRY_VERIFY processes them until the flag
        // is set or its time runs out.
        QTimer::singleShot(0, [&] { timerFired = true; });
        QTRY_VERIFY(timerFired);
    }

    void numbersOnlyRefusesTypedLettersButNotPaste()
    {
        TEdit edit;
        edit.setNumbersOnly(true);
        edit.show();
        edit.setFocus();
        QTest::keyClicks(&edit, "4a7");
        QCOMPARE(edit.Text(), QString("47"));
        QApplication::clipboard()->setText("12a");
        // With the selection the paste replaces "47"; without it the text would become "4712a".
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.Text(), QString("12a"));
    }

    // The handler gets the key by reference and sees it before the digit check. Typing "1x5a2"
    // keeps 1, turns x into an accepted 0, drops 5 because its key becomes 0, loses the letter a
    // and keeps 2.
    void keyPressMayReplaceOrDropTheKey()
    {
        TEdit edit;
        edit.setNumbersOnly(true);
        edit.OnKeyPress = [](TObject *, char32_t &key) {
            if (key == U'x')
                key = U'0';
            else if (key == U'5')
                key = 0;
        };
        edit.show();
        edit.setFocus();
        // "a" reaches the filter unchanged and is then refused as a non-digit.
        QTest::keyClicks(&edit, "1x5a2");
        QCOMPARE(edit.Text(), QString("102"));
    }

    // Keys that edit rather than type never reach the filter.
    void editingKeysBypassTheFilter()
    {
        // The handler zeroes whatever it is given, so a key that has its effect cannot have passed
        // through it. Right puts the cursor behind the 4 and Delete takes the 7, leaving "40".
        TEdit edit;
        int filtered = 0;
        edit.OnKeyPress = [&](TObject *, char32_t &key) {
            ++filtered;
            key = 0;
        };
        edit.setText("470");
        edit.show();
        edit.setFocus();
        edit.home(false);
        QTest::keyClick(&edit, Qt::Key_Right);
        // As X11 delivers it: with a DEL character.
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_Delete, QString(QChar(0x7f)), {});
        QCOMPARE(edit.Text(), QString("40"));
        QCOMPARE(filtered, 0);
        // Backspace does pass the handler: it is counted once, and being zeroed there it deletes
        // nothing.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.Text(), QString("40"));
        QCOMPARE(filtered, 1);
    }
};

// Supplies main() with the application object that widgets need. The class is declared in a source
// file, so its moc output has to be included after it.
QTEST_MAIN(TestLayer)
#include "tst_layer.moc"
