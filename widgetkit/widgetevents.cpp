// SPDX-License-Identifier: MIT
#include "widgetkit/widgetevents.h"

#include <QMouseEvent>
#include <QWidget>

// Watches a widget through an event filter and passes some of its events on as signals. of() looks
// for a watcher among the widget's direct children before making one, so repeated calls share one
// object and the filter is installed once.
WidgetEvents *WidgetEvents::of(QWidget *widget)
{
    auto *events = widget->findChild<WidgetEvents *>(QString(), Qt::FindDirectChildrenOnly);
    if (!events) {
        events = new WidgetEvents(widget);
        widget->installEventFilter(events);
    }
    return events;
}

bool WidgetEvents::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        emit entered();
        break;
    case QEvent::Leave:
        emit left();
        break;
    case QEvent::MouseMove:
        emit moved();
        break;
    case QEvent::MouseButtonPress:
        m_pressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        break;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The widget pressed also gets the release when the pointer has left it, hence the test
        // against its rectangle.
        const bool click =
            m_pressed && mouse->button() == Qt::LeftButton &&
            static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint());
        m_pressed = false;
        if (click)
            emit clicked();
        break;
    }
    case QEvent::Show:
        emit shown();
        break;
    default:
        break;
    }
    // The event still reaches the widget, after the signal's directly connected handlers have run.
    return false;
}
