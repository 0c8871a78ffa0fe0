// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// Events a plain widget has no signal for, as signals, so that the window's handlers are
// connected to them like to any other: the pointer entering, leaving and moving over the
// widget, a left click (pressed and released over it), and the widget being shown.
class WidgetEvents : public QObject
{
    Q_OBJECT

public:
    // The events of `widget`, watched from the first call on.
    static WidgetEvents *of(QWidget *widget);

signals:
    void entered();
    void left();
    void moved();
    void clicked();
    void shown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    bool m_pressed = false;
};
