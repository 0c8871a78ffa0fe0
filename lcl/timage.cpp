// SPDX-License-Identifier: MIT
#include "timage.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace lcl {

namespace {
// Pictures are read in the format their file name ends in, so that no image plugin but that
// one is loaded (a reader left to find the format asks every plugin; PNG needs none). A file
// whose name does not tell its format is then read the usual way.
QByteArray formatOf(const QString &fileName)
{
    // "photo.PNG" gives "png"; a name without a suffix gives an empty format.
    return QFileInfo(fileName).suffix().toLower().toLatin1();
}

QSize readPictureSize(const QString &fileName)
{
    QImageReader reader(fileName, formatOf(fileName));
    // With detection off, a JPEG named .png yields no valid size here, and the second reader below
    // then finds the real format.
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    return size.isValid() ? size : QImageReader(fileName).size();
}

QImage readPicture(const QString &fileName)
{
    QImageReader reader(fileName, formatOf(fileName));
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    return picture.isNull() ? QImageReader(fileName).read() : picture;
}
} // namespace

TImage::TImage(QWidget *parent) : Control<QWidget>(parent) {}

void TImage::setPicture(const QPixmap &picture)
{
    // A file name left pending would make Picture() load that file over the new pixmap.
    m_pictureFile.clear();
    m_scaledFile.clear();
    m_picture = picture;
    m_pictureSize = picture.size();
    m_scaled = QPixmap();
    applyAutoSize();
    update();
}

void TImage::setPictureFile(const QString &fileName)
{
    m_pictureFile = fileName;
    m_scaledFile.clear();
    m_picture = QPixmap();
    m_pictureSize = readPictureSize(fileName);
    // The cached copy is checked by size alone when painting, so a copy of the previous picture
    // must not survive.
    m_scaled = QPixmap();
    if (!m_pictureSize.isValid()) // a format that does not tell its size without reading it
        m_pictureSize = Picture().size();
    applyAutoSize();
    update();
}

const QPixmap &TImage::Picture() const
{
    if (!m_pictureFile.isEmpty()) {
        m_picture = QPixmap::fromImage(readPicture(m_pictureFile));
        // An empty name marks the file as read. This also holds when reading failed: the pixmap
        // then stays null and the file is not tried again.
        m_pictureFile.clear();
    }
    return m_picture;
}

void TImage::setScaledPictureFile(const QString &fileName)
{
    m_scaledFile = fileName;
    // Makes the next scaled paint look at the new file instead of reusing the cached copy.
    m_scaled = QPixmap();
    update();
}

void TImage::setStretch(bool on)
{
    m_stretch = on;
    update();
}

void TImage::setProportional(bool on)
{
    m_proportional = on;
    update();
}

void TImage::setAutoSize(bool on)
{
    m_autoSize = on;
    applyAutoSize();
}

void TImage::applyAutoSize()
{
    // A picture without a usable size leaves the control's size as it is.
    if (m_autoSize && !m_pictureSize.isEmpty())
        resize(m_pictureSize);
}

QSize TImage::fittedSize(QSize picture, QSize box)
{
    const int pw = picture.width(), ph = picture.height();
    const int bw = box.width(), bh = box.height();
    if (pw <= 0 || ph <= 0)
        return {0, 0};
    // Tries the full width first and falls back to the full height, rounding down. 400x300 in a
    // 200x200 box gives 200x150; in a 200x100 box, h = 150 is too tall, so the result is 133x100.
    // A very flat picture can round to height 0, and paintEvent() then draws nothing.
    const int h = ph * bw / pw;
    if (h > bh)
        return {pw * bh / ph, bh};
    return {bw, h};
}

QRect TImage::pictureRect() const
{
    if (m_pictureSize.isEmpty())
        return {};
    // Proportional is looked at only with Stretch on; by itself it changes nothing.
    if (!m_stretch)
        return {QPoint(0, 0), m_pictureSize};
    if (m_proportional)
        return {QPoint(0, 0), fittedSize(m_pictureSize, size())};
    return rect();
}

void TImage::paintEvent(QPaintEvent *)
{
    const QRect target = pictureRect();
    if (target.isEmpty())
        return;
    // At its own size the picture is drawn directly, without a scaled copy.
    if (target.size() == m_pictureSize) {
        QPainter(this).drawPixmap(target.topLeft(), Picture());
        return;
    }
    if (m_scaled.size() != target.size()) {
        m_scaled = QPixmap();
        // A prepared file of any other size is passed over, and the full picture is scaled
        // instead, as it is when the file cannot be read.
        if (!m_scaledFile.isEmpty() && readPictureSize(m_scaledFile) == target.size())
            m_scaled = QPixmap::fromImage(readPicture(m_scaledFile));
        // The target already has the wanted proportions. Keeping the ratio here could round to
        // another size, and the cache test would then fail on every paint.
        if (m_scaled.isNull())
            m_scaled =
                Picture().scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPainter(this).drawPixmap(target.topLeft(), m_scaled);
}

} // namespace lcl
