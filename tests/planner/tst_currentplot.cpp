// SPDX-License-Identifier: MIT
// The current over the supply in Schaltung: what it tells a screen reader, and that it and the
// supply's class follow the inputs as they are typed.
#include "planner/CircuitPanel.h"
#include "planner/currentplot.h"
#include "tests/common/darkpalette.h"
#include "tests/common/solved.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QtTest>

using planner::CurrentPlot;

class TestCurrentPlot : public QObject
{
    Q_OBJECT

private slots:
    void description_data();
    void description();
    void followsTheInputs();
    void drawsInBothPalettes();
};

void TestCurrentPlot::description_data()
{
    QTest::addColumn<QString>("supplyClass");
    QTest::addColumn<QString>("supply");
    QTest::addColumn<QString>("expected");

    // Three red LEDs at 15 mA on a car's 11,5 to 14,7 V: 470 ohms, E12 10 %. Lowest current
    // (U - 6,6 V) / 517 ohms, highest (U - 4,8 V) / 423 ohms.
    QTest::newRow("car") << "car-12v"
                         << ""
                         << "Mit 470 \u2126 flie\u00dfen bei 11,5 V 9,478 bis 15,84 mA, bei "
                            "14,7 V 15,67 bis 23,4 mA.";
    // Without a range from 80 % to 120 % of the supply: 9,6 and 14,4 V.
    QTest::newRow("typed") << ""
                           << "12"
                           << "Mit 470 \u2126 flie\u00dfen bei 9,6 V 5,803 bis 11,35 mA, bei "
                              "14,4 V 15,09 bis 22,7 mA.";
}

void TestCurrentPlot::description()
{
    QFETCH(QString, supplyClass);
    QFETCH(QString, supply);
    QFETCH(QString, expected);

    calc::CircuitTexts texts;
    texts.supplyClass = supplyClass.toStdString();
    texts.supply = supply.toStdString();
    texts.ledClass = "red";
    texts.count = "3";
    texts.current = "15";
    CurrentPlot plot;
    plot.setAnswer(solved(texts, CurrentPlot::points));
    QCOMPARE(plot.accessibleDescription(), expected);
}

void TestCurrentPlot::followsTheInputs()
{
    planner::CircuitPanel panel;
    auto *classes = panel.findChild<QComboBox *>("supplyClassCombo");
    auto *supply = panel.findChild<QLineEdit *>("supplyEdit");
    auto *supplyMin = panel.findChild<QLineEdit *>("supplyMinEdit");
    auto *plot = panel.findChild<CurrentPlot *>();
    QVERIFY(classes && supply && supplyMin && plot);
    panel.findChild<QComboBox *>("ledTypeCombo")->setCurrentIndex(0); // red
    panel.findChild<QComboBox *>("seriesCombo")->setCurrentText("E12");
    panel.findChild<QSpinBox *>("perStringSpin")->setValue(3);
    panel.findChild<QLineEdit *>("currentEdit")->setText("15");
    supply->setText("12");
    QCOMPARE(classes->currentData().toString(), QString());

    // A class empties the typed supply and shows its own voltages instead.
    classes->setCurrentIndex(classes->findData("car-12v"));
    QCOMPARE(supply->text(), QString());
    QCOMPARE(supply->placeholderText(), "12");
    QCOMPARE(supplyMin->placeholderText(), "11,5");
    QVERIFY2(plot->accessibleDescription().contains("bei 11,5 V 9,478 bis 15,84 mA"),
             qPrintable(plot->accessibleDescription()));
    QCOMPARE(panel.circuitTexts().supplyClass, "car-12v");

    // Typing a voltage makes the supply the user's own again, the class's range kept as typed
    // ends, and the picture follows the new typical value.
    QTest::keyClicks(supply, "13");
    QCOMPARE(classes->currentData().toString(), QString());
    QCOMPARE(supplyMin->text(), "11,5");
    QVERIFY2(plot->accessibleDescription().contains("bei 11,5 V 7,955 bis 13,29 mA") &&
                 plot->accessibleDescription().contains("bei 14,7 V"),
             qPrintable(plot->accessibleDescription()));
}

// The picture draws its lines in colours that stand out from the window in either palette.
void TestCurrentPlot::drawsInBothPalettes()
{
    calc::CircuitTexts texts;
    texts.supplyClass = "li-ion";
    texts.ledClass = "red";
    texts.maxCurrent = "30";
    for (const QPalette &palette : {QApplication::style()->standardPalette(), darkPalette()}) {
        CurrentPlot plot;
        plot.setPalette(palette);
        plot.setAnswer(solved(texts, CurrentPlot::points));
        plot.resize(plot.sizeHint());
        QImage image(plot.size(), QImage::Format_ARGB32);
        image.fill(palette.color(QPalette::Window));
        QPainter painter(&image);
        plot.render(painter, QRectF(QPointF(), plot.size()));
        painter.end();
        // Many pixels far from the background: the curves, band, axes and texts.
        const QColor window = palette.color(QPalette::Window);
        int far = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                far += std::abs(c.lightness() - window.lightness()) > 80;
            }
        QVERIFY2(far > image.width() * 3, qPrintable(QString::number(far)));
    }
}

QTEST_MAIN(TestCurrentPlot)
#include "tst_currentplot.moc"
