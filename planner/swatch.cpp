// SPDX-License-Identifier: MIT
#include "planner/swatch.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace planner {

namespace {

class SwatchEngine : public QIconEngine
{
public:
    explicit SwatchEngine(const QColor &colour) : m_colour(colour) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QColor fill = m_colour;
        if (mode == QIcon::Disabled)
            fill = QColor::fromHsv(fill.hue(), fill.saturation() / 4, fill.value());
        // A grey edge sets white and black swatches off from either palette's background.
        painter->setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        painter->setBrush(fill);
        painter->drawRoundedRect(QRectF(rect).adjusted(1.5, 2.5, -1.5, -2.5), 2, 2);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new SwatchEngine(m_colour); }

private:
    QColor m_colour;
};

} // namespace

QIcon swatchIcon(const QColor &colour)
{
    return QIcon(new SwatchEngine(colour));
}

} // namespace planner
