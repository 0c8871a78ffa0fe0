// SPDX-License-Identifier: MIT
#include "calc/colourcode.h"
#include "calc/series.h"

#include <QtTest>

// The arithmetic behind one keystroke in the forward-voltage box: the four results, the
// length rule for a refused text, and the colour code of the chosen mode.
class BenchCalc : public QObject
{
    Q_OBJECT

private slots:
    void keystroke_data();
    void keystroke();
};

// Crosses the two modes with two pairs of typed texts. The separators in keystroke() make the
// comma the decimal mark, so the rows with dots stand for text that gives no number.
void BenchCalc::keystroke_data()
{
    QTest::addColumn<bool>("theoretical");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");

    QTest::newRow("E12 mode") << false << QByteArray("2,3") << QByteArray("2,35");
    QTest::newRow("theoretical mode") << true << QByteArray("2,3") << QByteArray("2,35");
    QTest::newRow("E12 mode, refused text") << false << QByteArray("2.3") << QByteArray("2.35");
    QTest::newRow("theoretical mode, refused text")
        << true << QByteArray("2.3") << QByteArray("2.35");
}

void BenchCalc::keystroke()
{
    QFETCH(bool, theoretical);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);

    const calc::Separators german{U',', U'.'};
    const std::string texts[] = {first.toStdString(), second.toStdString()};
    // Carried from one pass to the next: a refused text brings no exact result, so fitCaption()
    // works on the caption the pass before left, and the colour code may replace it again.
    std::string caption = "335";
    int i = 0;
    QBENCHMARK
    {
        const calc::SeriesTexts results = calc::seriesTexts(9.0, texts[i++ & 1], german);
        caption = results.exact ? *results.exact : calc::fitCaption(caption, german);
        const calc::BandUpdate update =
            theoretical ? calc::theoreticalCode(caption, german) : calc::e12Code(caption, german);
        if (update.caption)
            caption = *update.caption;
    }
    // The caption comes out of the loop's last pass, so checking it also puts the loop's work to
    // use.
    QVERIFY(!caption.empty());
}

QTEST_APPLESS_MAIN(BenchCalc)
#include "bench_calc.moc"
