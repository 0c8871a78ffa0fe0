#include "timage.h"

#include <QPainter>

namespace lcl {

TImage::TImage(QWidget *parent) : Control<QWidget>(parent) {}

void TImage::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_scaled = QPixmap();
    applyAutoSize();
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
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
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
    if (m_picture.isNull())
        return {};
    if (!m_stretch)
        return {QPoint(0, 0), m_picture.size()};
    if (m_proportional)
        return {QPoint(0, 0), fittedSize(m_picture.size(), size())};
    return rect();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    const QRect target = pictureRect();
    if (target.size() == m_picture.size()) {
        QPainter(this).drawPixmap(target.topLeft(), m_picture);
        return;
    }
    if (m_scaled.size() != target.size())
        m_scaled = m_picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter(this).drawPixmap(target.topLeft(), m_scaled);
}

} // namespace lcl
