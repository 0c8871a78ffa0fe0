// SPDX-License-Identifier: MIT
#include "widgetkit/focus.h"

#include <QPainter>
#include <QScrollArea>
#include <QWidget>

namespace widgetkit {

void drawFocusRing(QPainter *painter, const QWidget *widget)
{
    constexpr double half = focusRingWidth / 2.0;
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(
        QPen(widget->palette().color(QPalette::Active, QPalette::Highlight), focusRingWidth));
    painter->drawRect(QRectF(widget->rect()).adjusted(half, half, -half, -half));
    painter->restore();
}

// Whichever widget Tab came from (the inputs may sit in a scroll area of their own), the widget
// reached is scrolled into sight.
void scrollIntoSight(QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            area->ensureWidgetVisible(widget, 0, 0);
            break;
        }
}

void chainResults(QWidget *before, const QList<QWidget *> &results)
{
    for (QWidget *result : results) {
        if (!result || result->focusPolicy() == Qt::NoFocus)
            continue;
        QWidget::setTabOrder(before, result);
        before = result;
    }
}

} // namespace widgetkit
