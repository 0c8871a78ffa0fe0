// SPDX-License-Identifier: MIT
#include "ui/bevelledpanel.h"

#include <QPainter>

// Fills the panel with its Window colour, then draws an optional grey frame and, inside it, a
// one-pixel bevel.
void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));
    if (property("border").toBool()) {
        p.setPen(QColor(100, 100, 100));
        // A one-pixel pen outlines one pixel beyond the rectangle's size, so it shrinks by one to
        // stay visible.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (property("bevel").toString() == QLatin1String("none") || r.width() <= 1 || r.height() <= 1)
        return;
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn after the white, so grey wins the two shared corners.
    p.setPen(QColor(160, 160, 160));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}
