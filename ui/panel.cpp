// SPDX-License-Identifier: MIT
#include "panel.h"

#include <QPainter>

void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));
    if (frameShape() == QFrame::Box) {
        p.setPen(QColor(100, 100, 100));
        // With a one-pixel pen drawRect() covers one pixel more each way than the rectangle's
        // size: 10x10 shrinks to 9x9 and paints pixels 0 to 9.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (frameShadow() == QFrame::Plain || r.width() <= 1 || r.height() <= 1)
        return;
    const QColor light(255, 255, 255);
    const QColor dark(160, 160, 160);
    const bool raised = frameShadow() == QFrame::Raised;
    p.setPen(raised ? light : dark);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn last, so the bottom-left and top-right corner pixels take this second colour.
    p.setPen(raised ? dark : light);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}
