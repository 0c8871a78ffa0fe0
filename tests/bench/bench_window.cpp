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
        QTest::newRow("E12 mode") << false;
        QTest::newRow("theoretical mode") << true;
    }
    void keystroke()
    {
        QFETCH(bool, theoretical);
        TForm1 form;
        if (theoretical)
            form.RadioButton1->setChecked(true);
        const QString texts[] = {QStringLiteral("2,3"), QStringLiteral("2,35")};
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
