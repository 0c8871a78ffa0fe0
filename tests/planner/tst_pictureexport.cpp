// SPDX-License-Identifier: MIT
// Saving a tab's drawings and printing its answer, into files offscreen: the functions behind
// "Bild speichern" and "Drucken" without their dialogs, and the buttons around them.
#include "planner/CombinePanel.h"
#include "planner/PlannerWindow.h"
#include "planner/panel.h"
#include "planner/pictureexport.h"
#include "tests/common/darkpalette.h"
#include "tests/common/plannerfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTabBar>
#include <QXmlStreamReader>

using planner::PictureFormat;
using planner::PlannerWindow;
using planner::Sheet;

namespace {

// Every text an SVG holds as text (its <text> elements' contents) and the colours they are
// filled with.
QStringList svgTexts(const QString &path, QSet<QString> &fills)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList texts;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("text")) {
            fills << xml.attributes().value(QLatin1String("fill")).toString();
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    return xml.hasError() ? QStringList{QStringLiteral("XML error: ") + xml.errorString()} : texts;
}

// A program's standard output, or nothing where it is not installed.
std::optional<QString> run(const QString &program, const QStringList &arguments)
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestPictureExport : public PlannerFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpSuite();
        m_palette = QApplication::palette();
    }
    void init() { setUpCase(); }
    void cleanup()
    {
        tearDownCase();
        QApplication::setPalette(m_palette);
    }

    void savesEveryTab_data();
    void savesEveryTab();
    void printsOnePage();
    void failedSaveSaysWhy_data();
    void failedSaveSaysWhy();
    void outOfDateIsNotKept();
    void mnemonicsDoNotClash();

private:
    // Opens the tab with an answer: Schaltung asks for exactly 470 ohm.
    void openAnswered(PlannerWindow::Tab tab);
    Sheet sheet() const { return Sheet(m_window->panel(m_window->currentTab())->paperDrawings()); }

    QTemporaryDir m_files;
    QPalette m_palette;
};

void TestPictureExport::openAnswered(PlannerWindow::Tab tab)
{
    openWindow(tab);
    if (tab == PlannerWindow::Tab::Circuit) {
        w<QComboBox>("ledTypeCombo")->setCurrentIndex(3);
        w<QLineEdit>("supplyEdit")->setText(QStringLiteral("12"));
        w<QLineEdit>("forwardEdit")->setText(QStringLiteral("2,6"));
        w<QLineEdit>("currentEdit")->setText(QStringLiteral("20"));
        w<QSpinBox>("perStringSpin")->setValue(1);
        w<QComboBox>("seriesCombo")->setCurrentText(QStringLiteral("E12"));
    }
    if (tab == PlannerWindow::Tab::Combination) {
        auto *panel = static_cast<planner::CombinePanel *>(m_window->panel(tab));
        QVERIFY(QTest::qWaitFor([panel] { return !panel->searching(); }, 20000));
    }
    QVERIFY(!m_window->answerText().isEmpty());
}

// Each tab's picture, from a window in a dark palette: a PNG of twice the sheet's size with black
// ink on white, and an SVG a renderer reads that holds the figures as text.
void TestPictureExport::savesEveryTab_data()
{
    QTest::addColumn<PlannerWindow::Tab>("tab");
    QTest::addColumn<QStringList>("texts"); // each within some <text> of the SVG

    QTest::newRow("Schaltung: circuit and current")
        << PlannerWindow::Tab::Circuit
        << QStringList{QStringLiteral("470 \u2126"), QStringLiteral("Versorgungsspannung (V)")};
    QTest::newRow("Farbcode: named bands")
        << PlannerWindow::Tab::Codes << QStringList{QStringLiteral("gelb"), QStringLiteral("lila")};
    QTest::newRow("Kombination: networks")
        << PlannerWindow::Tab::Combination << QStringList{QStringLiteral("\u2126")};
}

void TestPictureExport::savesEveryTab()
{
    QFETCH(PlannerWindow::Tab, tab);
    QFETCH(QStringList, texts);
    QApplication::setPalette(darkPalette());
    openAnswered(tab);
    const Sheet sheet = this->sheet();
    QVERIFY(!sheet.isEmpty());

    const QString png = m_files.filePath(QStringLiteral("bild%1.png").arg(int(tab)));
    QCOMPARE(planner::savePicture(sheet, png, PictureFormat::Png), std::nullopt);
    const QImage image(png);
    QCOMPARE(image.size(), sheet.size() * 2);
    // White paper, whatever the palette, with dark ink on it.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    int ink = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            ink += qGray(image.pixel(x, y)) < 40;
    QVERIFY2(ink > 100, qPrintable(QString::number(ink)));

    const QString svg = m_files.filePath(QStringLiteral("bild%1.svg").arg(int(tab)));
    QCOMPARE(planner::savePicture(sheet, svg, PictureFormat::Svg), std::nullopt);
    QVERIFY(QSvgRenderer(svg).isValid());
    QSet<QString> fills;
    const QString all = svgTexts(svg, fills).join(QLatin1Char('\n'));
    for (const QString &text : texts)
        QVERIFY2(all.contains(text), qPrintable(text + QStringLiteral(" not in: ") + all));
    // Black text, not the dark palette's light one.
    QCOMPARE(fills, QSet<QString>{QStringLiteral("#000000")});
}

// The answer's table above its drawings on one page of a PDF, all of it as text.
void TestPictureExport::printsOnePage()
{
    openAnswered(PlannerWindow::Tab::Circuit);
    const QString pdf = m_files.filePath(QStringLiteral("antwort.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(planner::printAnswer(printer, m_window->answerText(), sheet()));

    const std::optional<QString> info = run(QStringLiteral("pdfinfo"), {pdf});
    const std::optional<QString> text =
        run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!info || !text)
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed to read the PDF");
    QVERIFY2(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")).match(*info).hasMatch(),
             qPrintable(*info));
    const QString firstLine = m_window->answerText().section(QLatin1Char('\n'), 0, 0).simplified();
    for (const QString &expected :
         {firstLine, QStringLiteral("470 \u2126"), QStringLiteral("Versorgungsspannung (V)")})
        QVERIFY2(text->simplified().contains(expected),
                 qPrintable(expected + QStringLiteral(" not in: ") + *text));

    // A PDF that cannot be written is no print.
    printer.setOutputFileName(m_files.filePath(QStringLiteral("fehlt/antwort.pdf")));
    QVERIFY(!planner::printAnswer(printer, m_window->answerText(), sheet()));
}

void TestPictureExport::failedSaveSaysWhy_data()
{
    QTest::addColumn<QString>("name"); // inside the suite's folder
    QTest::addColumn<PictureFormat>("format");
    QTest::addColumn<QString>("why");

    QTest::newRow("no such folder, PNG")
        << "fehlt/bild.png" << PictureFormat::Png << "den Ordner gibt es nicht.";
    QTest::newRow("no such folder, SVG")
        << "fehlt/bild.svg" << PictureFormat::Svg << "den Ordner gibt es nicht.";
    QTest::newRow("a folder's name")
        << "ordner.png" << PictureFormat::Png << "dort darf nicht geschrieben werden.";
}

void TestPictureExport::failedSaveSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(PictureFormat, format);
    QFETCH(QString, why);
    QVERIFY(QDir(m_files.path()).mkpath(QStringLiteral("ordner.png")));
    openAnswered(PlannerWindow::Tab::Codes);
    const QString path = m_files.filePath(name);
    const std::optional<QString> problem = planner::savePicture(sheet(), path, format);
    QVERIFY(problem);
    QVERIFY2(problem->startsWith(QStringLiteral("Das Bild lie\u00DF sich nicht als \u201E")) &&
                 problem->contains(QDir::toNativeSeparators(path)) && problem->endsWith(why),
             qPrintable(*problem));
    QVERIFY(!QFileInfo(path).isFile());
}

// An answer greyed as out of date is neither saved nor printed, as it is not copied.
void TestPictureExport::outOfDateIsNotKept()
{
    openAnswered(PlannerWindow::Tab::Circuit);
    auto *save = w<QPushButton>("saveButton");
    auto *print = w<QPushButton>("printButton");
    QVERIFY(save->isEnabled() && print->isEnabled());
    QCOMPARE(save->text(), QStringLiteral("Bild s&peichern \u2026"));
    QCOMPARE(print->text(), QStringLiteral("Dr&ucken \u2026"));
    w<QLineEdit>("supplyEdit")->setText(QStringLiteral("x"));
    QVERIFY(!save->isEnabled() && !print->isEnabled());
    QVERIFY(m_window->panel(PlannerWindow::Tab::Circuit)->paperDrawings().empty());
    // The shortcuts do nothing then (a dialog would block this test).
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!QApplication::activeModalWidget());
}

// Within each tab every mnemonic in reach (the tabs, the labels, the buttons under them) is
// one of a kind.
void TestPictureExport::mnemonicsDoNotClash()
{
    openWindow(PlannerWindow::Tab::Circuit);
    auto *tabs = w<QTabWidget>("tabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        for (const QLabel *label : m_window->findChildren<QLabel *>())
            if (label->buddy() && label->isVisibleTo(m_window.get()))
                texts << label->text();
        for (const QAbstractButton *button : m_window->findChildren<QAbstractButton *>())
            if (button->isVisibleTo(m_window.get()))
                texts << button->text();
        QMap<QChar, QString> seen;
        for (const QString &text : texts) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at < 0 || at + 1 >= text.size() || text[at + 1] == QLatin1Char('&'))
                continue;
            const QChar key = text[at + 1].toLower();
            QVERIFY2(!seen.contains(key),
                     qPrintable(
                         QStringLiteral("tab %1: %2 and %3").arg(tab).arg(seen.value(key), text)));
            seen.insert(key, text);
        }
        QVERIFY(seen.contains(QLatin1Char('p')) && seen.contains(QLatin1Char('u')));
    }
}

QTEST_MAIN(TestPictureExport)
#include "tst_pictureexport.moc"
