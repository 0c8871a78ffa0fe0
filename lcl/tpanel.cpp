// SPDX-License-Identifier: MIT
#include "tpanel.h"

#include <QPainter>

namespace lcl {

// Paints a coloured box with an optional border and bevel. The setters store a value and request a
// repaint, and paintEvent() works from the outside in: fill, border, then the bevel inside what
// the border left.
TPanel::TPanel(QWidget *parent) : WinControl<QWidget>(parent) {}

void TPanel::setColor(const QColor &color)
{
    // A new palette repaints the panel by itself; an unchanged colour needs no painting.
    setPaletteColor(QPalette::Window, color);
}

void TPanel::setBevelOuter(TBevelCut bevel)
{
    m_bevelOuter = bevel;
    update();
}

void TPanel::setBorderStyle(TBorderStyle style)
{
    m_borderStyle = style;
    update();
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));
    if (m_borderStyle == bsSingle) {
        p.setPen(QColor(100, 100, 100));
        // With a one-pixel pen, drawRect() covers one pixel more than the given width and height,
        // so the last column and row would otherwise be cut off.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    // Less than two pixels leave no room for opposite edges.
    if (m_bevelOuter != bvNone && r.width() > 1 && r.height() > 1) {
        const QColor light(255, 255, 255);
        const QColor dark(160, 160, 160);
        const bool raised = m_bevelOuter == bvRaised;
        p.setPen(raised ? light : dark);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        // Drawn second, this colour also takes the bottom-left and top-right corner pixels.
        p.setPen(raised ? dark : light);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

} // namespace lcl
