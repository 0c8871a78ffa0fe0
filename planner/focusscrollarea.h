// SPDX-License-Identifier: MIT
#pragma once

#include "planner/panellayout.h"
#include "widgetkit/focus.h"

#include <QEvent>
#include <QPainter>

namespace planner {

// A scroll area that is a Tab stop of its own (arrow keys scroll it) shows when it has the
// focus: a ring in the highlight colour, in a margin kept free for it. Painted, not styled, so
// that the palettes of the widgets inside stay their own.
class FocusScrollArea : public PaneArea
{
public:
    // The margin around the viewport that the ring is painted in.
    static constexpr int ringMargin = widgetkit::focusRingWidth;

    explicit FocusScrollArea(QWidget *parent = nullptr) : PaneArea(parent)
    {
        setViewportMargins(ringMargin, ringMargin, ringMargin, ringMargin);
    }

protected:
    bool event(QEvent *event) override
    {
        const bool handled = PaneArea::event(event);
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            update();
        } else if (event->type() == QEvent::Paint && hasFocus()) {
            QPainter painter(this);
            painter.setPen(QPen(palette().color(QPalette::Highlight), ringMargin));
            painter.drawRect(QRectF(rect()).adjusted(ringMargin / 2.0, ringMargin / 2.0,
                                                     -ringMargin / 2.0, -ringMargin / 2.0));
        }
        return handled;
    }
};

} // namespace planner
