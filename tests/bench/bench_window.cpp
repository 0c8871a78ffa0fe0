// SPDX-License-Identifier: MIT
#include "Unit1.h"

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
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("E12 mode") << false << "2,3"
                                  << "2,35";
        QTest::newRow("theoretical mode") << true << "2,3"
                                          << "2,35";
        // A text that is not a number leaves the results as they are.
        QTest::newRow("E12 mode, refused text") << false << "abc"
                                                << "abcd";
        QTest::newRow("theoretical mode, refused text") << true << "abc"
                                                        << "abcd";
    }
    void keystroke()
    {
        QFETCH(bool, theoretical);
        QFETCH(QString, first);
        QFETCH(QString, second);
        TForm1 form;
        if (theoretical)
            form.RadioButton1->setChecked(true);
        const QString texts[] = {first, second};
        int i = 0;
        QBENCHMARK
        {
            form.LabeledEdit1->setText(texts[i++ & 1]);
        }
        QVERIFY(!form.Label14->Caption().isEmpty());
    }

    void supplyStep()
    {
        TForm1 form;
        const double values[] = {9.0, 9.1};
        int i = 0;
        QBENCHMARK
        {
            form.FloatSpinEdit1->setValue(values[i++ & 1]);
        }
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
