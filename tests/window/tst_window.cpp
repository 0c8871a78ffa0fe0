// SPDX-License-Identifier: MIT
#include "tests/window/formfixture.h"

#include "calc/colourcode.h"

#include <QApplication>
#include <QtTest>

namespace b = calc::bands;

// The calculator window: its start, the series resistors and the two colour codes.
class TestWindow : public QObject
{
    Q_OBJECT

    static QStringList results(const FormFixture &f)
    {
        // The first three follow the supply voltage alone; the fourth also depends on the voltage
        // typed into LabeledEdit1. The expected lists below keep this order.
        return {f->Label10->text(), f->Label11->text(), f->Label12->text(), f->Label14->text()};
    }
    static QList<calc::Colour> bands(const FormFixture &f)
    {
        return {colourOf(f->Panel5), colourOf(f->Panel6), colourOf(f->Panel7)};
    }
    // Not the opposite of bandsHidden: both want the three panels and the result label to agree,
    // so a mixed state fails either check. They are also used on windows that have not been shown.
    static bool bandsVisible(const FormFixture &f)
    {
        return shown(f->Panel5) && shown(f->Panel6) && shown(f->Panel7) && shown(f->Label14);
    }
    static bool bandsHidden(const FormFixture &f)
    {
        return !shown(f->Panel5) && !shown(f->Panel6) && !shown(f->Panel7) && !shown(f->Label14);
    }

private slots:
    void startsWithTheResultsForNineVolts()
    {
        FormFixture f;
        // The results are there without show() or input. With 9 V they are (9 - 1.9) / 0.02 = 355,
        // (9 - 2.2) / 0.02 = 340 and (9 - 3.5) / 0.02 = 275; the fourth uses the 1,9 of the edit.
        QCOMPARE(results(f), (QStringList{"355", "340", "275", "355"}));
        QCOMPARE(f->FloatSpinEdit1->text(), QString("9,00"));
        QCOMPARE(f->LabeledEdit1->text(), QString("1,9"));
        QVERIFY(f->RadioButton2->isChecked());
        // 355 rounds up to 390 in the E12 series.
        QCOMPARE(bands(f), (QList<calc::Colour>{b::orange, b::white, b::brown}));
        QCOMPARE(f->Panel5->accessibleName(), QString("1. Ring: orange"));
        QCOMPARE(f->Panel7->accessibleName(), QString("3. Ring: braun"));
        QCOMPARE(f->Panel4->pos(), QPoint(0, 2));
        // The window is not shown here, so isVisible() would be false for any widget.
        // isVisibleTo() asks whether the overlay would appear together with the form.
        for (QWidget *overlay :
             {static_cast<QWidget *>(f->Panel4), static_cast<QWidget *>(f->Panel8),
              static_cast<QWidget *>(f->Panel9), static_cast<QWidget *>(f->Memo2)})
            QVERIFY(!overlay->isVisibleTo(f.form.get()));
        QCOMPARE(f->windowTitle(), QString("Vorwiderstandsberechner für LEDs"));
        QCOMPARE(f->size(), QSize(518, 669));
    }

    // The locale changes the notation and not the numbers: the start texts have a point and the
    // results are the same. At 9.05 V the first is 7.15 / 0.02, written "357.5".
    void startsInALocaleWithADecimalPoint()
    {
        FormFixture f(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(f->LabeledEdit1->text(), QString("1.9"));
        QCOMPARE(results(f), (QStringList{"355", "340", "275", "355"}));
        QCOMPARE(f->FloatSpinEdit1->text(), QString("9.00"));
        f->FloatSpinEdit1->setValue(9.05);
        QCOMPARE(f->Label10->text(), QString("357.5"));
    }

    void everyComponentIsThere()
    {
        FormFixture f;
        QStringList names;
        // Builds the names from a prefix and a running number starting at 1, so a gap in the
        // numbering fails as well as a missing last one.
        for (auto [prefix, count] :
             std::initializer_list<std::pair<const char *, int>>{{"Button", 9},
                                                                 {"Image", 8},
                                                                 {"Label", 24},
                                                                 {"Memo", 2},
                                                                 {"MenuItem", 6},
                                                                 {"Panel", 12},
                                                                 {"PopupMenu", 2},
                                                                 {"RadioButton", 3}})
            for (int i = 1; i <= count; ++i)
                names << QString("%1%2").arg(prefix).arg(i);
        names << "Edit1"
              << "FloatSpinEdit1"
              << "LabeledEdit1";
        // Guards the table itself: 66 numbered names and three single ones.
        QCOMPARE(names.size(), 69);
        // Looks for plain QObjects, because the menu items are not widgets; findChild also
        // searches nested children.
        for (const QString &name : names)
            QVERIFY2(f->findChild<QObject *>(name), qPrintable(name));
    }

    // The ohm sign (U+2126), not the Greek capital omega (U+03A9) it looks like.
    void ohmSign()
    {
        FormFixture f;
        QString series;
        for (int value : {100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820})
            series += QString::number(value) + QChar(0x2126) + ", ";
        // Removes the separator left behind the last value.
        series.chop(2);
        QCOMPARE(f->Label22->text(), "  " + series + "  ");
        QCOMPARE(f->Label24->text(), QString("K") + QChar(0x2126) + " bitte vorher umrechnen.");
        for (const QString &caption : {f->Label22->text(), f->Label24->text()})
            QVERIFY(!caption.contains(QChar(0x03A9)));
    }

    // Setting a text from code runs its change at once, and that change runs the hidden
    // routine nested inside it (the button and its panel hidden, the window never shown),
    // on the caption just written.
    void changesRunNestedAndOnlyOnARealChange()
    {
        FormFixture f;
        QStringList trace;
        // Slots of one signal run in the order they were connected, and the form connected its own
        // while it was built. The line "change ends" is therefore written after the form's handler
        // has finished.
        connect(f->Button1, &QPushButton::clicked, f.form.get(),
                [&] { trace << "E12 code on " + f->Label14->text(); });
        connect(f->LabeledEdit1, &QLineEdit::textChanged, f.form.get(),
                [&] { trace << "change ends"; });
        // QLineEdit emits textChanged for a different text alone, so nothing may run here.
        f->LabeledEdit1->setText("1,9"); // the text it has
        QCOMPARE(trace, QStringList{});
        f->LabeledEdit1->setText("3,0");
        // The caption is read at the moment of the nested click and already shows (9 - 3) / 0.02 =
        // 300, so the result is written before the code is worked out.
        QCOMPARE(trace, (QStringList{"E12 code on 300", "change ends"}));
        // 300 is not an E12 value and rounds up to 330: orange, orange, brown.
        QCOMPARE(bands(f), (QList<calc::Colour>{b::orange, b::orange, b::brown}));
        QVERIFY(!shown(f->Panel4) && !shown(f->Button1) && !f->isVisible());
    }

    // Results grow to the right from where they stand; every label is as large as its
    // text, so nothing is cut and the opaque E12 stripe is as wide as its text.
    void labelsFitTheirText()
    {
        FormFixture f;
        const QRect before = f->Label10->geometry();
        // 240 V gives 11905 in place of 355, which needs a wider label; the long typed voltage
        // lengthens the fourth result too.
        f->FloatSpinEdit1->setValue(240);
        f->LabeledEdit1->setText("2,123456789");
        QCOMPARE(f->Label10->pos(), before.topLeft());
        QVERIFY(f->Label10->width() > before.width());
        // The edit's caption is as wide as the edit.
        for (QLabel *label : f->findChildren<QLabel *>())
            if (!label->text().isEmpty() && label != f->EditLabel)
                QVERIFY2(label->size() == label->sizeHint(), qPrintable(label->objectName()));
        // bottom() is the last row inside the rectangle, so a difference of 4 leaves three free
        // rows between caption and edit.
        QCOMPARE(f->EditLabel->geometry().bottom(), f->LabeledEdit1->y() - 4);
    }

    // On a switch the button losing its check changes first, so the mode chosen last
    // paints last.
    void radioButtonLosingItsCheckChangesFirst()
    {
        FormFixture f;
        f->show();
        QStringList trace;
        // Connected after the start, when RadioButton2 already has its check, so the trace begins
        // with the click.
        for (QRadioButton *radio : {f->RadioButton1, f->RadioButton2, f->RadioButton3})
            connect(radio, &QRadioButton::toggled, f.form.get(),
                    [&trace, radio](bool on) { trace << radio->objectName() + (on ? "+" : "-"); });
        QTest::mouseClick(f->RadioButton1, Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(trace, (QStringList{"RadioButton2-", "RadioButton1+"}));
        trace.clear();
        // The same order is required when the switch comes from code.
        f->RadioButton2->setChecked(true);
        QCOMPARE(trace, (QStringList{"RadioButton1-", "RadioButton2+"}));
    }

    void supplyVoltage_data()
    {
        QTest::addColumn<double>("supply");
        QTest::addColumn<QStringList>("expected");
        // The values come from subtracting 1.9, 2.2 and 3.5 and dividing by 0.02: 12 V gives 10.1
        // / 0.02 = 505, then 490 and 425.
        QTest::newRow("12 V") << 12.0 << QStringList{"505", "490", "425"};
        QTest::newRow("24 V") << 24.0 << QStringList{"1105", "1090", "1025"};
        QTest::newRow("240 V") << 240.0 << QStringList{"11905", "11890", "11825"};
        // A supply below the subtracted voltage gives a negative result, which is shown and not
        // refused.
        QTest::newRow("1,5 V") << 1.5 << QStringList{"-20", "-35", "-100"};
        QTest::newRow("1,9 V residue") << 1.9 << QStringList{"0", "-15", "-80"};
        // 1.88 - 1.9 is not exactly -0.02 in binary floating point; the caption must still read
        // "-1", without a tail of digits.
        QTest::newRow("1,88 V residue") << 1.88 << QStringList{"-1", "-16", "-81"};
        QTest::newRow("2,3 V residue") << 2.3 << QStringList{"20", "5", "-60"};
        QTest::newRow("3,51 V residue") << 3.51 << QStringList{"80,5", "65,5", "0,5"};
        // 3.5 can be represented exactly, so this zero comes without a residue.
        QTest::newRow("3,5 V exact zero") << 3.5 << QStringList{"80", "65", "0"};
        QTest::newRow("1,95 V") << 1.95 << QStringList{"2,5", "-12,5", "-77,5"};
        QTest::newRow("2 V") << 2.0 << QStringList{"5", "-10", "-75"};
        QTest::newRow("2,1 V") << 2.1 << QStringList{"10", "-5", "-70"};
        QTest::newRow("3,4 V") << 3.4 << QStringList{"75", "60", "-5"};
    }
    void supplyVoltage()
    {
        QFETCH(double, supply);
        QFETCH(QStringList, expected);
        FormFixture f;
        f->FloatSpinEdit1->setValue(supply);
        // Leaves out the fourth result, for which the rows have no value.
        QCOMPARE(results(f).mid(0, 3), expected);
    }

    void spinEditStepsAndTyping()
    {
        FormFixture f;
        f->show();
        f->FloatSpinEdit1->setFocus();
        QTest::keyClick(f->FloatSpinEdit1, Qt::Key_Up);
        // One step is 0.1 V and raises a result by 0.1 / 0.02 = 5, the fourth one included.
        QCOMPARE(f->FloatSpinEdit1->text(), QString("9,10"));
        QCOMPARE(results(f), (QStringList{"360", "345", "280", "360"}));
        f->FloatSpinEdit1->selectAll();
        QTest::keyClicks(f->FloatSpinEdit1, "12");
        QCOMPARE(results(f), (QStringList{"505", "490", "425", "505"}));
        // Beyond the top the control keeps its last valid value.
        f->FloatSpinEdit1->selectAll();
        // 9 and 99 are accepted on the way and 999 is not, so the value stays at 99 and the result
        // at (99 - 1.9) / 0.02 = 4855.
        QTest::keyClicks(f->FloatSpinEdit1, "999");
        QCOMPARE(f->FloatSpinEdit1->value(), 99.0);
        QCOMPARE(f->Label10->text(), QString("4855"));
    }

    void exactVoltage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3,0") << "3,0"
                             << "300";
        QTest::newRow("3,3") << "3,3"
                             << "285";
        QTest::newRow("0,5") << "0,5"
                             << "425";
        // A negative voltage is accepted and adds to the supply: (9 + 1) / 0.02 = 500.
        QTest::newRow("-1") << "-1"
                            << "500";
        QTest::newRow("blanks around") << " 3,0 "
                                       << "300";
        // The ten characters are those of the result, comma included: 6.8765433 / 0.02 is exactly
        // 343.827165 and just fits.
        QTest::newRow("10 characters") << "2,1234567"
                                       << "343,827165";
        // The exact result is 343.82716055; cut to ten characters it has to be rounded, so it ends
        // in 1 and not in 0.
        QTest::newRow("too long, rounded to fit") << "2,123456789"
                                                  << "343,827161";
        QTest::newRow("million") << "1000000"
                                 << "-49999550";
        // Reads as zero, so the full 9 V count: 9 / 0.02 = 450.
        QTest::newRow("lone separator") << ","
                                        << "450";
        QTest::newRow("exponent") << "3e0"
                                  << "300";
        // Refused texts leave the previous result (355) standing.
        QTest::newRow("empty") << ""
                               << "355";
        QTest::newRow("letters") << "abc"
                                 << "355";
        QTest::newRow("lone sign") << "-"
                                   << "355";
        QTest::newRow("point in a comma locale") << "3.0"
                                                 << "355";
        QTest::newRow("thousands separator") << "1.000"
                                             << "355";
        QTest::newRow("blank inside") << "3 0"
                                      << "355";
        QTest::newRow("infinity") << "inf"
                                  << "355";
        QTest::newRow("not a number") << "nan"
                                      << "355";
        QTest::newRow("overflow") << "1e5000"
                                  << "355";
    }
    void exactVoltage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        FormFixture f;
        // Each text differs from the "1,9" at the start, so the change handler runs for the
        // refused ones as well.
        f->LabeledEdit1->setText(typed);
        QCOMPARE(f->Label14->text(), expected);
        // The typed voltage must not touch the three results that depend on the supply alone.
        QCOMPARE(results(f).mid(0, 3), (QStringList{"355", "340", "275"}));
    }

    // Every keystroke recomputes; a refused intermediate text keeps the last result.
    void typingRecomputesAtEveryKey()
    {
        FormFixture f;
        f->show();
        f->LabeledEdit1->setFocus();
        f->LabeledEdit1->selectAll();
        // The selection is replaced by the first key, so the text is "3" and the result 300 after
        // one keystroke.
        QTest::keyClicks(f->LabeledEdit1, "3");
        QCOMPARE(f->Label14->text(), QString("300"));
        QTest::keyClicks(f->LabeledEdit1, "x");
        QCOMPARE(f->Label14->text(), QString("300"));
        QTest::keyClick(f->LabeledEdit1, Qt::Key_Backspace);
        // The text becomes "3," and then "3,3"; the last one gives 5.7 / 0.02 = 285.
        QTest::keyClicks(f->LabeledEdit1, ",3");
        QCOMPARE(f->Label14->text(), QString("285"));
    }

    // A refused voltage keeps the previous result, so the edit shows that its text does
    // not count: red text and a hint in the locale's notation, both gone once it reads.
    void refusedVoltageIsMarked_data()
    {
        QTest::addColumn<QLocale>("locale");
        // A refused text must begin with "2" and become unreadable with a later key: the test
        // expects the 350 of that first key to stay.
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("result");
        const QString dash(QChar(0x2013));
        QTest::newRow("point in a comma locale")
            << QLocale(QLocale::German, QLocale::Germany) << "2.1"
            << "Keine gültige Zahl " + dash + " bitte mit Dezimalkomma eingeben, z. B. 2,1"
            << "2,1"
            << "345";
        QTest::newRow("comma in a point locale")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "2,1"
            << "Keine gültige Zahl " + dash + " bitte mit Dezimalpunkt eingeben, z. B. 2.1"
            << "2.1"
            << "345";
        QTest::newRow("letters") << QLocale(QLocale::German, QLocale::Germany) << "2x"
                                 << "Keine gültige Zahl " + dash +
                                        " bitte mit Dezimalkomma eingeben, z. B. 2,1"
                                 << "3"
                                 << "300";
    }
    void refusedVoltageIsMarked()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, refused);
        QFETCH(QString, hint);
        QFETCH(QString, accepted);
        QFETCH(QString, result);
        FormFixture f(locale);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QLineEdit *edit = f->LabeledEdit1;
        // Red text on screen: pixels of a strong, dark red.
        auto redPixels = [edit] {
            const QImage shot = edit->grab().toImage();
            int count = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    // The comparison counts as 0 or 1. White background and black text both fail
                    // it, and so do the pale edges of smoothed letters.
                    count += c.red() > 150 && c.green() < 80 && c.blue() < 80;
                }
            return count;
        };
        // Without this zero at the start, red that belongs to the edit's normal look could pass
        // for the mark.
        QCOMPARE(redPixels(), 0);

        edit->setFocus();
        edit->selectAll();
        // Typed key by key, so the edit goes from a readable "2" to the refused text.
        QTest::keyClicks(edit, refused);
        // The result of "2", typed on the way, stays beside the refused text.
        QCOMPARE(f->Label14->text(), QString("350"));
        // A lower bound, because the number of red pixels depends on the font and its smoothing.
        QVERIFY(redPixels() > 20);
        QCOMPARE(edit->toolTip(), hint);
        QCOMPARE(edit->accessibleDescription(), hint);
        // The dash follows "Keine gültige Zahl ", which is 19 characters long, so it has index 19.
        QCOMPARE(edit->toolTip().at(19).unicode(), char16_t(0x2013)); // en dash

        edit->selectAll();
        // Replaces the refused text with a readable one: 2.1 V gives 6.9 / 0.02 = 345, and 3 V
        // gives 300.
        QTest::keyClicks(edit, accepted);
        QCOMPARE(f->Label14->text(), result);
        QCOMPARE(redPixels(), 0);
        // The colour must be the application's own again and not merely one that is not red.
        QCOMPARE(edit->palette().color(QPalette::Text),
                 QApplication::palette(edit).color(QPalette::Text));
        QCOMPARE(edit->toolTip(), QString());
        QCOMPARE(edit->accessibleDescription(), QString());
    }

    void equalVoltagesGiveZeroAndHideTheBands()
    {
        FormFixture f;
        f->FloatSpinEdit1->setValue(2.2);
        f->LabeledEdit1->setText("2,2");
        QCOMPARE(f->Label14->text(), QString("0"));
        QVERIFY(bandsHidden(f));
        // Picking the E12 mode again shows them and the code hides them at once.
        f->RadioButton2Change(nullptr);
        // The handler was called directly because RadioButton2 already has its check; setting it
        // again would emit nothing.
        QVERIFY(bandsHidden(f));
        // A difference of 0.2 V gives 10, and with a result above zero the bands have to come
        // back.
        f->LabeledEdit1->setText("2");
        QVERIFY(bandsVisible(f));
    }

    // The theoretical code cuts the caption (335 to 330, 355 to 350); back in the E12
    // mode the cut caption stays and the E12 code works on it.
    void modeSwitchesPaintTheModeChosenLast()
    {
        FormFixture f;
        f->show();
        f->LabeledEdit1->setText("2,3");
        QCOMPARE(f->Label14->text(), QString("335"));
        // 335 reads as 330 in the E12 code too, so the colours do not change with the next click;
        // the caption, 335 before and 330 after, tells the modes apart.
        QCOMPARE(bands(f), (QList<calc::Colour>{b::orange, b::orange, b::brown}));

        QTest::mouseClick(f->RadioButton1, Qt::LeftButton, {}, QPoint(8, 10));
        QVERIFY(f->RadioButton1->isChecked());
        QCOMPARE(f->Label14->text(), QString("330"));
        QCOMPARE(bands(f), (QList<calc::Colour>{b::orange, b::orange, b::brown}));

        // A recomputation in this mode runs the theoretical code.
        f->LabeledEdit1->setText("1,9");
        QCOMPARE(f->Label14->text(), QString("350"));
        // 355 is cut to 350 and painted as it stands: orange, green, brown. The E12 code would
        // paint white as the second ring.
        QCOMPARE(bands(f), (QList<calc::Colour>{b::orange, b::green, b::brown}));

        QTest::mouseClick(f->RadioButton2, Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(f->Label14->text(), QString("350"));
        // The caption is not computed again, so it reads 350 while the bands show 390, the next
        // E12 value.
        QCOMPARE(bands(f), (QList<calc::Colour>{b::orange, b::white, b::brown}));
        QVERIFY(bandsVisible(f));
    }

    void theoreticalModeHidesBelowTen()
    {
        FormFixture f;
        f->RadioButton1->setChecked(true);
        f->LabeledEdit1->setText("8,9");
        // (9 - 8.9) / 0.02 = 5, below the 10 from which the theoretical code shows its bands.
        QCOMPARE(f->Label14->text(), QString("5"));
        QVERIFY(bandsHidden(f));
        // The hidden panel is painted all the same, so its colour can be checked.
        QCOMPARE(colourOf(f->Panel7), b::black);
        f->RadioButton2->setChecked(true);
        QVERIFY(bandsVisible(f));
        // The E12 code has no such limit: 5 goes up to 5.6, read as 56 times a tenth, hence green,
        // blue and gold.
        QCOMPARE(bands(f), (QList<calc::Colour>{b::green, b::blue, b::gold}));
    }

    void shownOverlayCoversLaterControls()
    {
        FormFixture f;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        // Both points are taken while the overlay is hidden, and the next check proves that the
        // radio button is on top there.
        const QPoint radio = f->RadioButton3->geometry().center();
        const QPoint question = f->Label19->geometry().center();
        QCOMPARE(f->childAt(radio), f->RadioButton3);
        f->Panel8->show();
        // childAt() returns the innermost visible widget, which may be the panel or something
        // inside it; isAncestorOf() accepts both.
        QVERIFY(f->Panel8->isAncestorOf(f->childAt(radio)));
        QVERIFY(f->Panel8->isAncestorOf(f->childAt(question)));
        f->Panel8->hide();
        QCOMPARE(f->childAt(question), f->Label19);
        // Labels lie below the windowed controls they overlap.
        f->Panel9->show();
        QVERIFY(f->Panel9->isAncestorOf(f->childAt(f->Label5->geometry().center())));
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
