// SPDX-License-Identifier: MIT
#include "planner/pictureexport.h"

#include "planner/display.h"
#include "report/wording.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

#include <algorithm>

namespace planner {

namespace {

// In the screen's pixels: the room around the drawings, between them, and the width of those
// that fit any width.
constexpr int margin = 12;
constexpr int gap = 16;
constexpr int drawingWidth = 560;
// A PNG has twice the screen's pixels, so that it stays sharp on paper and on dense screens.
constexpr int pngScale = 2;
constexpr qreal screenDpi = 96;

// Black ink on white paper, in every state: a dark desktop's colours are no use on paper.
QPalette paperPalette()
{
    const QColor ink(Qt::black);
    const QColor paper(Qt::white);
    return QPalette(ink, paper, paper, QColor(0x80, 0x80, 0x80), QColor(0xa0, 0xa0, 0xa0), ink,
                    paper, paper, paper);
}

// The application's font fixed in pixels: a painter scaled for a printer then scales the text
// with the lines instead of sizing it again for the printer's resolution.
QFont paperFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(QFontInfo(font).pixelSize());
    return font;
}

} // namespace

Sheet::Sheet(std::vector<std::unique_ptr<QWidget>> drawings)
{
    if (drawings.empty())
        return;
    const QPalette palette = paperPalette();
    const QFont font = paperFont();
    QPainter painter(&m_picture);
    int y = margin;
    int widest = 0;
    for (const std::unique_ptr<QWidget> &drawing : drawings) {
        drawing->setPalette(palette);
        drawing->setFont(font);
        const QSize size = drawing->hasHeightForWidth()
                               ? QSize(drawingWidth, drawing->heightForWidth(drawingWidth))
                               : drawing->sizeHint();
        drawing->resize(size);
        drawing->render(&painter, QPoint(margin, y), QRegion(), QWidget::DrawChildren);
        y += size.height() + gap;
        widest = std::max(widest, size.width());
    }
    painter.end();
    m_size = QSize(widest + 2 * margin, y - gap + margin);
}

void Sheet::paint(QPainter &painter, const QRectF &target) const
{
    if (isEmpty())
        return;
    const qreal scale =
        std::min(target.width() / m_size.width(), target.height() / m_size.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.fillRect(QRect(QPoint(), m_size), Qt::white);
    // A picture played on a device of another resolution grows by the ratio itself; the scale
    // above already says how large it is drawn.
    const qreal played = qreal(painter.device()->logicalDpiX()) / m_picture.logicalDpiX();
    const qreal playedY = qreal(painter.device()->logicalDpiY()) / m_picture.logicalDpiY();
    painter.scale(1 / played, 1 / playedY);
    painter.drawPicture(0, 0, m_picture);
    painter.restore();
}

PictureFormat pictureFormat(QString &path, bool svgFilterChosen)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    path += svgFilterChosen ? QLatin1String(".svg") : QLatin1String(".png");
    return svgFilterChosen ? PictureFormat::Svg : PictureFormat::Png;
}

std::optional<QString> savePicture(const Sheet &sheet, const QString &path, PictureFormat format)
{
    const auto failed = [&path](report::SaveProblem problem) {
        return qstr(report::saveFailedText(utf8(QDir::toNativeSeparators(path)), problem));
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(QFileInfo(path).absoluteDir().exists() ? report::SaveProblem::NotWritable
                                                             : report::SaveProblem::NoFolder);
    bool written = false;
    if (format == PictureFormat::Png) {
        QImage image(sheet.size() * pngScale, QImage::Format_RGB32);
        image.fill(Qt::white);
        const int dotsPerMetre = qRound(pngScale * screenDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        QPainter painter(&image);
        sheet.paint(painter, QRectF(QPointF(), image.size()));
        painter.end();
        written = image.save(&file, "PNG");
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(sheet.size());
        svg.setViewBox(QRect(QPoint(), sheet.size()));
        svg.setResolution(int(screenDpi));
        svg.setTitle(QFileInfo(path).completeBaseName());
        QPainter painter;
        if (painter.begin(&svg)) {
            sheet.paint(painter, QRectF(QPointF(), sheet.size()));
            written = painter.end() && file.error() == QFileDevice::NoError;
        }
    }
    if (!written || !file.commit())
        return failed(report::SaveProblem::WriteFailed);
    return std::nullopt;
}

bool printAnswer(QPrinter &printer, const QString &table, const Sheet &sheet)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QSizeF area = printer.pageRect(QPrinter::DevicePixel).size();
    // The table keeps its columns in a fixed-width font, sized for paper.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(9);
    const QFontMetricsF metrics(mono, &printer);
    QStringList lines = table.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qreal tableWidth = 1;
    for (const QString &line : lines)
        tableWidth = std::max(tableWidth, metrics.horizontalAdvance(line));
    const qreal tableHeight = lines.size() * metrics.lineSpacing();

    // The drawings at their size on screen, narrower where the page is.
    QSizeF drawings = QSizeF(sheet.size()) * (printer.resolution() / screenDpi);
    if (drawings.width() > area.width())
        drawings *= area.width() / drawings.width();
    const qreal between = sheet.isEmpty() ? 0 : metrics.lineSpacing();
    const qreal height = tableHeight + between + (sheet.isEmpty() ? 0 : drawings.height());
    // One page: what is too tall or too wide for it is made smaller as a whole.
    const qreal fit = std::min({1.0, area.height() / height, area.width() / tableWidth});
    painter.scale(fit, fit);
    painter.setFont(mono);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPointF(0, i * metrics.lineSpacing() + metrics.ascent()), lines[i]);
    sheet.paint(painter, QRectF(QPointF(0, tableHeight + between), drawings));
    return painter.end();
}

} // namespace planner
