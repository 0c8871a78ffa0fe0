// SPDX-License-Identifier: MIT
#include "widgetkit/resultlabel.h"

#include "widgetkit/focus.h"

#include <QPainter>

namespace widgetkit {

ResultLabel::ResultLabel(QWidget *parent) : QLabel(parent)
{
    // Room for the focus ring, so that it never covers the text.
    setContentsMargins(focusRingWidth, focusRingWidth, focusRingWidth, focusRingWidth);
}

void ResultLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    drawFocusRing(&painter, this);
}

void ResultLabel::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    scrollIntoSight(this);
}

} // namespace widgetkit
