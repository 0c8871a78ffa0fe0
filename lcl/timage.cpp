// SPDX-License-Identifier: MIT
#include "timage.h"

#include <QImageReader>
#include <QPainter>

namespace lcl {

TImage::TImage(QWidget *parent) : Control<QWidget>(parent) {}

void TImage::setPicture(const QPixmap &picture)
{
    m_pictureFile.clear();
    m_picture = picture;
    m_pictureSize = picture.size();
    m_scaled = QPixmap();
    applyAutoSize();
    update();
}

void TImage::setPictureFile(const QString &fileName)
{
    m_pictureFile = fileName;
    m_picture = QPixmap();
    m_pictureSize = QImageReader(fileName).size();
    m_scaled = QPixmap();
    if (!m_pictureSize.isValid()) // a format that does not tell its size without reading it
        m_pictureSize = Picture().size();
    applyAutoSize();
    update();
}

const QPixmap &TImage::Picture() const
{
    if (!m_pictureFile.isEmpty()) {
        m_picture = QPixmap(m_pictureFile);
        m_pictureFile.clear();
    }
    return m_picture;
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
    if (m_autoSize && !m_pictureSize.isEmpty())
        resize(m_pictureSize);
}

QSize TImage::fittedSize(QSize picture, QSize box)
{
    const int pw = picture.width(), ph = picture.height();
    const int bw = box.width(), bh = box.height();
    if (pw <= 0 || ph <= 0)
        return {0, 0};
    const int h = ph * bw / pw;
    if (h > bh)
        return {pw * bh / ph, bh};
    return {bw, h};
}

QRect TImage::pictureRect() const
{
    if (m_pictureSize.isEmpty())
        return {};
    if (!m_stretch)
        return {QPoint(0, 0), m_pictureSize};
    if (m_proportional)
        return {QPoint(0, 0), fittedSize(m_pictureSize, size())};
    return rect();
}

void TImage::paintEvent(QPaintEvent *)
{
    const QPixmap &picture = Picture();
    if (picture.isNull())
        return;
    const QRect target = pictureRect();
    if (target.size() == picture.size()) {
        QPainter(this).drawPixmap(target.topLeft(), picture);
        return;
    }
    if (m_scaled.size() != target.size())
        m_scaled = picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter(this).drawPixmap(target.topLeft(), m_scaled);
}

} // namespace lcl
