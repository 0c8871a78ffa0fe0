// SPDX-License-Identifier: MIT
#include "tests/window/formfixture.h"
#include "ui/picturefit.h"

#include <QImageReader>
#include <QStyle>

#include <QtTest>

// The pictures: their sizes, how each image control shows them, and the search view's
// bands lying over the photo's rings.
class TestPictures : public QObject
{
    Q_OBJECT

    static QString pictureFile(const QString &name)
    {
        return QStringLiteral(":/pictures/%1.png").arg(name);
    }
    // Where a picture control draws its picture, as QLabel places it.
    static QRect shownRect(QLabel *image)
    {
        if (image->hasScaledContents())
            return image->rect();
        return QStyle::alignedRect(Qt::LeftToRight, image->alignment(),
                                   Form1->picture(image).size(), image->rect());
    }

private slots:
    void fittedSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("red") << QSize(64, 158) << QSize(33, 82);
        QTest::newRow("yellow") << QSize(64, 166) << QSize(31, 82);
        QTest::newRow("blue") << QSize(67, 146) << QSize(34, 74);
        QTest::newRow("white") << QSize(64, 166) << QSize(31, 82);
        QTest::newRow("green") << QSize(69, 154) << QSize(34, 75);
        QTest::newRow("same proportions") << QSize(68, 164) << QSize(34, 82);
    }
    void fittedSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        QCOMPARE(::fittedSize(picture, QSize(34, 82)), shown);
    }

    void imagesShowTheirPictures_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("shownAt");
        QTest::newRow("Image1") << "Image1"
                                << "led_red" << QSize(64, 158) << QRect(0, 0, 33, 82);
        QTest::newRow("Image2") << "Image2"
                                << "led_yellow" << QSize(64, 166) << QRect(0, 0, 31, 82);
        QTest::newRow("Image3") << "Image3"
                                << "led_blue" << QSize(67, 146) << QRect(0, 0, 34, 74);
        QTest::newRow("Image4") << "Image4"
                                << "led_white" << QSize(64, 166) << QRect(0, 0, 31, 82);
        QTest::newRow("Image5") << "Image5"
                                << "led_green" << QSize(69, 154) << QRect(0, 0, 34, 75);
        QTest::newRow("colour table") << "Image6"
                                      << "colour_table" << QSize(412, 379) << QRect(0, 0, 412, 379);
        QTest::newRow("LED drawing") << "Image7"
                                     << "led_drawing" << QSize(499, 529) << QRect(0, 0, 499, 529);
        QTest::newRow("resistor") << "Image8"
                                  << "resistor" << QSize(630, 106) << QRect(0, 0, 585, 106);
    }
    void imagesShowTheirPictures()
    {
        QFETCH(QString, image);
        QFETCH(QString, file);
        QFETCH(QSize, picture);
        QFETCH(QRect, shownAt);
        FormFixture f;
        auto *control = f->findChild<QLabel *>(image);
        QVERIFY(control);
        QCOMPARE(QImageReader(pictureFile(file)).size(), picture);
        QCOMPARE(shownRect(control), shownAt);
        // The LED photos hold their copies scaled in advance (see below), the overlays and
        // the squeezed resistor the picture itself.
        const bool scaledInAdvance = shownAt.size() != picture && !control->hasScaledContents();
        const QImage expected(pictureFile(scaledInAdvance ? file + "_shown" : file));
        QCOMPARE(f->picture(control).toImage().convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
    }

    // The LED photos are shown from copies scaled in advance: each must be, pixel for pixel,
    // the picture smoothly scaled to its fitted size (redraw both with tools/drawpictures).
    void scaledCopiesMatchTheirPictures_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("file");
        QTest::newRow("Image1") << "Image1"
                                << "led_red";
        QTest::newRow("Image2") << "Image2"
                                << "led_yellow";
        QTest::newRow("Image3") << "Image3"
                                << "led_blue";
        QTest::newRow("Image4") << "Image4"
                                << "led_white";
        QTest::newRow("Image5") << "Image5"
                                << "led_green";
    }
    void scaledCopiesMatchTheirPictures()
    {
        QFETCH(QString, image);
        QFETCH(QString, file);
        FormFixture f;
        auto *control = f->findChild<QLabel *>(image);
        QVERIFY(control);
        const QRect drawn = shownRect(control);
        const QImage shown = control->grab().toImage().copy(drawn);
        const QImage scaled =
            QImage(pictureFile(file))
                .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 scaled.convertToFormat(QImage::Format_RGB32));
    }

    void overlaysHoldTheirPictures()
    {
        FormFixture f;
        QCOMPARE(f->Image6->parentWidget(), f->Panel4);
        QCOMPARE(f->Image6->geometry(), QRect(56, 16, 412, 379));
        QCOMPARE(f->Image7->parentWidget(), f->Panel8);
        QCOMPARE(f->Image7->geometry(), QRect(1, 0, 499, 529));
        QCOMPARE(f->Image8->parentWidget(), f->Panel9);
    }

    void iconsComeInEverySizeWithTransparency()
    {
        FormFixture f; // loads the resources
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QImage icon(QStringLiteral(":/icons/ledcalc_%1.png").arg(size));
            QCOMPARE(icon.size(), QSize(size, size));
            QVERIFY(icon.hasAlphaChannel());
            QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
        }
    }

    // The squeezed photo puts its first three rings under the band panels and leaves its
    // gold fourth ring visible to their right.
    void searchBandsCoverTheFirstThreeRings()
    {
        FormFixture f;
        f->show();
        f->RadioButton3->setChecked(true);
        const QImage view = f->Panel9->grab().toImage();
        const int y = f->Image8->y() + 53; // the middle of the resistor body
        auto isGold = [&](int x) {
            const QColor c = view.pixelColor(x, y);
            return c.red() > 150 && c.red() > c.green() + 20 && c.green() > c.blue() + 40;
        };
        int goldColumns = 0;
        for (int x = f->Panel12->geometry().right() + 1; x < 380; ++x)
            goldColumns += isGold(x);
        QVERIFY2(goldColumns >= 4, qPrintable(QString::number(goldColumns)));
        // What the rings of the photo would show is covered by the panels' own colours.
        for (QWidget *band : {f->Panel10, f->Panel11, f->Panel12})
            QCOMPARE(view.pixelColor(band->geometry().center()),
                     band->palette().color(QPalette::Window));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
