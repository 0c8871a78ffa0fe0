// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include <QLocale>
#include <QtTest>

// What a user waits for: one keystroke's whole recomputation (both handlers, the colour
// code included) and the creation of the window.
class BenchWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void keystroke_data()
    {
        QTest::addColumn<bool>("theoretical");
        QTest::addColumn<bool>("refused");
        QTest::newRow("E12 mode") << false << false;
        QTest::newRow("theoretical mode") << true << false;
        // A text that is not a number leaves the results as they are.
        QTest::newRow("E12 mode, refused text") << false << true;
        QTest::newRow("theoretical mode, refused text") << true << true;
    }
    // Each keystroke types a voltage not typed before (1,000 ... 4,999, then again), so that
    // no cached result or caption can flatter the figure.
    void keystroke()
    {
        QFETCH(bool, theoretical);
        QFETCH(bool, refused);
        TForm1 form;
        if (theoretical)
            form.RadioButton1->setChecked(true);
        QList<QString> texts;
        for (int n = 1000; n < 5000; ++n)
            texts.append(QStringLiteral("%1,%2%3")
                             .arg(n / 1000)
                             .arg(n % 1000, 3, 10, QLatin1Char('0'))
                             .arg(refused ? QStringLiteral("x") : QString()));
        qsizetype i = 0;
        QBENCHMARK
        {
            form.LabeledEdit1->setText(texts[i]);
            i = (i + 1) % texts.size();
        }
        QVERIFY(!form.Label14->text().isEmpty());
    }

    // Each step sets a supply voltage not set before (1,50 ... 240,00 V in steps of 0,01 V,
    // then again), as the spin edit's arrows and typing do.
    void supplyStep_data()
    {
        QTest::addColumn<bool>("theoretical");
        QTest::newRow("E12 mode") << false;
        QTest::newRow("theoretical mode") << true;
    }
    void supplyStep()
    {
        QFETCH(bool, theoretical);
        TForm1 form;
        if (theoretical)
            form.RadioButton1->setChecked(true);
        int centivolts = 150;
        QBENCHMARK
        {
            form.FloatSpinEdit1->setValue(centivolts / 100.0);
            centivolts = centivolts == 24000 ? 150 : centivolts + 1;
        }
        QVERIFY(!form.Label10->text().isEmpty());
    }

    void createWindow()
    {
        QBENCHMARK
        {
            TForm1 form;
        }
    }
};

QTEST_MAIN(BenchWindow)
#include "bench_window.moc"
