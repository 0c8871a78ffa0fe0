// SPDX-License-Identifier: MIT
#include "tests/window/formfixture.h"

#include "calc/colourcode.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QtTest>

namespace s = calc::searchBands;
using Colours = QList<calc::Colour>;

// The colour-code search view: entering and leaving it, its key filter and its bands.
class TestSearch : public QObject
{
    Q_OBJECT

    static Colours bands(const FormFixture &f)
    {
        // The order is that of the rings, first to third, and the expected lists below follow it.
        return {colourOf(f->Panel10), colourOf(f->Panel11), colourOf(f->Panel12)};
    }
    // Common start of the tests here. A failed QVERIFY returns from this helper alone: the failure
    // is recorded, but the calling test continues.
    static void enter(FormFixture &f)
    {
        f->show();
        QTest::mouseClick(f->RadioButton3, Qt::LeftButton, {}, QPoint(8, 10));
        QVERIFY(shown(f->Panel9));
        f->Edit1->setFocus();
        // Puts the cursor behind the text without selecting it, so that typed keys append.
        f->Edit1->end(false);
    }
    // Each character as a key; "\b" is the backspace key.
    static void type(FormFixture &f, const QString &keys)
    {
        // Backspace has to be sent as a key code; other characters go through keyClicks, which
        // derives the key from the character.
        for (QChar key : keys) {
            if (key == '\b')
                QTest::keyClick(f->Edit1, Qt::Key_Backspace);
            else
                QTest::keyClicks(f->Edit1, QString(key));
        }
    }
    // Replaces the whole text past the key filter, so the box can hold what typing would not let
    // in, such as "12a" or ten digits.
    static void paste(FormFixture &f, const QString &text)
    {
        QApplication::clipboard()->setText(text);
        f->Edit1->selectAll();
        QTest::keyClick(f->Edit1, Qt::Key_V, Qt::ControlModifier);
    }

private slots:
    // Brown, black and red read as 10 with two zeros, that is 1000. The bands must be right on
    // entry, before a key is pressed.
    void entersWithTheBandsOfTheText()
    {
        FormFixture f;
        enter(f);
        QCOMPARE(bands(f), (Colours{s::brown, s::black, s::red}));
        QCOMPARE(f->Panel12->accessibleName(), QString("3. Ring: rot"));
    }

    void typing_data()
    {
        // Together the rows fix the filter's rule. While the value is 10 or less, digits go in and
        // letters are refused; above 10 a digit or letter goes in as 0; at nine digits the key is
        // refused, backspace included.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        // 4 and 7 go in as typed; the value is then 47, so both fives become zeros.
        QTest::newRow("into an empty box") << ""
                                           << "4755"
                                           << "4700";
        QTest::newRow("letter into 47") << "47"
                                        << "a"
                                        << "470";
        // The boundary: at 10 the first 5 still goes in as itself and makes 105, so the second
        // becomes 0.
        QTest::newRow("10 is not above 10") << "10"
                                            << "55"
                                            << "1050";
        QTest::newRow("letter into 9") << "9"
                                       << "a"
                                       << "9";
        QTest::newRow("letter into an empty box") << ""
                                                  << "x"
                                                  << "";
        // Eight digits, one below the limit, so backspace still works; the next row has nine and
        // keeps its text.
        QTest::newRow("backspace below nine digits") << "47000000"
                                                     << "\b"
                                                     << "4700000";
        QTest::newRow("backspace at nine digits") << "470000000"
                                                  << "\b"
                                                  << "470000000";
        QTest::newRow("digit at nine digits") << "470000000"
                                              << "5"
                                              << "470000000";
    }
    void typing()
    {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        FormFixture f;
        enter(f);
        // Set after entering, since the row needs its own text and the cursor behind it.
        f->Edit1->setText(start);
        f->Edit1->end(false);
        type(f, keys);
        QCOMPARE(f->Edit1->text(), expected);
        QVERIFY(f.errors.isEmpty());
    }

    // Keys that edit rather than type never pass the filter, which would refuse them at
    // nine digits; backspace does pass it.
    void editingKeysEditRatherThanType()
    {
        FormFixture f;
        enter(f);
        // Nine digits, the length at which a key passing the filter is refused. Delete still takes
        // the 7 and leaves eight digits.
        f->Edit1->setText("470000000");
        f->Edit1->home(false);
        QTest::keyClick(f->Edit1, Qt::Key_Right);
        // As X11 delivers it: with a DEL character.
        QTest::sendKeyEvent(QTest::Click, f->Edit1, Qt::Key_Delete, QString(QChar(0x7f)), {});
        QCOMPARE(f->Edit1->text(), QString("40000000"));
        // Delete left eight digits, where backspace would be let through, so the nine are restored
        // first.
        f->Edit1->setText("470000000");
        f->Edit1->end(false);
        QTest::keyClick(f->Edit1, Qt::Key_Backspace);
        QCOMPARE(f->Edit1->text(), QString("470000000"));
        QVERIFY(f.errors.isEmpty());
    }

    // A key typed over a selection is judged by the text that stays once the selection
    // is gone.
    void typingOverASelection_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        // The first key leaves nothing of "1000" behind, so 4 and 7 are judged as in an empty box.
        // Judged by the old text they would have become zeros.
        QTest::newRow("470 over all of 1000") << "1000" << 0 << 4 << "470"
                                              << "470";
        // What stays is "1", so the 5 goes in unchanged; judged by 1000 it would give "10".
        QTest::newRow("5 over the zeros of 1000") << "1000" << 1 << 3 << "5"
                                                  << "15";
        // What stays is "4", which is not above 10, so the letter is refused and the selected 7
        // survives.
        QTest::newRow("letter over the 7 of 47") << "47" << 1 << 1 << "a"
                                                 << "47";
        QTest::newRow("digit over all nine digits") << "470000000" << 0 << 9 << "1"
                                                    << "1";
        // Five digits stay, below the limit of nine, so backspace may delete the selection.
        QTest::newRow("backspace over part of nine digits") << "470000000" << 5 << 4 << "\b"
                                                            << "47000";
    }
    void typingOverASelection()
    {
        QFETCH(QString, start);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        FormFixture f;
        enter(f);
        f->Edit1->setText(start);
        f->Edit1->setSelection(selStart, selLength);
        // Makes sure the row's range was really selected; otherwise the keys would be tried
        // against an ordinary cursor.
        QCOMPARE(f->Edit1->selectedText(), start.mid(selStart, selLength));
        type(f, keys);
        QCOMPARE(f->Edit1->text(), expected);
        // For this row the bands are checked too: 47 with one zero gives brown as the third ring,
        // so they followed the typing.
        if (expected == "470")
            QCOMPARE(bands(f), (Colours{s::yellow, s::violet, s::brown}));
        QVERIFY(f.errors.isEmpty());
    }

    void bands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Colours>("expected");
        // The first two rings are the leading digits and the third is the power of ten: 47 has
        // black for no zero, 4700 red for two.
        QTest::newRow("47") << "47" << Colours{s::yellow, s::violet, s::black};
        QTest::newRow("4700") << "4700" << Colours{s::yellow, s::violet, s::red};
        QTest::newRow("99") << "99" << Colours{s::white, s::white, s::black};
        // A single digit is read as 50 times a tenth, hence black as second ring and gold as
        // third.
        QTest::newRow("5") << "5" << Colours{s::green, s::black, s::gold};
        // Zero and negative values have no code and turn the three bands white.
        QTest::newRow("0") << "0" << Colours{s::white, s::white, s::white};
        QTest::newRow("-5") << "-5" << Colours{s::white, s::white, s::white};
        // The number counts and not its spelling, so "05" gives the bands of 5.
        QTest::newRow("leading zero") << "05" << Colours{s::green, s::black, s::gold};
        QTest::newRow("leading zeros") << "0047" << Colours{s::yellow, s::violet, s::black};
        QTest::newRow("120000000") << "120000000" << Colours{s::brown, s::red, s::violet};
        // 20 with eight zeros, still below the largest signed 32-bit value, 2147483647.
        QTest::newRow("ten digits") << "2000000000" << Colours{s::red, s::black, s::grey};
    }
    void bands()
    {
        QFETCH(QString, text);
        QFETCH(Colours, expected);
        FormFixture f;
        enter(f);
        // Pasted because typing would change some of these texts; the filter takes no tenth digit,
        // for example.
        paste(f, text);
        QCOMPARE(f->Edit1->text(), text);
        QCOMPARE(bands(f), expected);
        QVERIFY(f.errors.isEmpty());
    }

    void pastedNonIntegerIsReported()
    {
        FormFixture f;
        enter(f);
        paste(f, "12a");
        QCOMPARE(f.errors, QStringList{"\"12a\" is an invalid integer"});
        // The bands keep the colours they had on entry, since the text gave no number to show.
        QCOMPARE(bands(f), (Colours{s::brown, s::black, s::red}));
        // The program goes on: the next keys reach the filter, which reports again.
        QTest::keyClicks(f->Edit1, "1");
        QCOMPARE(f.errors.size(), 2);
        QCOMPARE(f->Edit1->text(), QString("12a"));
        bool alive = false;
        QTimer::singleShot(0, [&] { alive = true; });
        QTRY_VERIFY(alive);
    }

    void leavingReturnsToE12_data()
    {
        QTest::addColumn<bool>("fromTheoretical");
        QTest::newRow("from E12") << false;
        QTest::newRow("from theoretical") << true;
    }
    void leavingReturnsToE12()
    {
        QFETCH(bool, fromTheoretical);
        FormFixture f;
        f->show();
        // Chosen before the search view is entered, so that leaving has to end in the E12 mode and
        // not in the mode used last.
        if (fromTheoretical)
            f->RadioButton1->setChecked(true);
        enter(f);
        QTest::mouseClick(f->Button6, Qt::LeftButton);
        QVERIFY(!shown(f->Panel9));
        QVERIFY(f->RadioButton2->isChecked());
        QVERIFY(shown(f->Panel5));
        // 355, cut to 350 by the theoretical code, reads 390 in the E12 series either way.
        namespace b = calc::bands;
        QCOMPARE(colourOf(f->Panel5), b::orange);
        QCOMPARE(colourOf(f->Panel6), b::white);
        QCOMPARE(colourOf(f->Panel7), b::brown);
        QVERIFY(f.errors.isEmpty());
    }

    void leavingWithANonIntegerStillReturns()
    {
        FormFixture f;
        enter(f);
        paste(f, "12a");
        // The paste has already reported once; clearing the list lets the next check count the
        // report made on leaving alone.
        f.errors.clear();
        QTest::mouseClick(f->Button6, Qt::LeftButton);
        QCOMPARE(f.errors, QStringList{"\"12a\" is an invalid integer"});
        // The return must be complete although the text was reported as unreadable.
        QVERIFY(!shown(f->Panel9));
        QVERIFY(f->RadioButton2->isChecked());
    }

    void emptyBoxChangesNothing()
    {
        FormFixture f;
        enter(f);
        paste(f, "47");
        // With everything selected nothing stays, so the filter lets backspace through and the box
        // becomes empty.
        f->Edit1->selectAll();
        QTest::keyClick(f->Edit1, Qt::Key_Backspace);
        QCOMPARE(f->Edit1->text(), QString());
        QCOMPARE(bands(f), (Colours{s::yellow, s::violet, s::black}));
        QTest::mouseClick(f->Button6, Qt::LeftButton);
        // The box is still empty on the second entry: the bands must keep the colours of 47, and
        // no error may be reported for the missing number.
        enter(f);
        QCOMPARE(bands(f), (Colours{s::yellow, s::violet, s::black}));
        QVERIFY(f.errors.isEmpty());
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
