// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A plain coloured box (the palette's Window colour) with the classic one-pixel raised
// bevel, or none when its "bevel" property says "none"; inside a grey one-pixel frame
// when its "border" property is true. Drawn here rather than by the style, so that it
// looks the same in every style.
class Panel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};
