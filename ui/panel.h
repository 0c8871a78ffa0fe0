// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

// A plain coloured box (the palette's Window colour) with the classic one-pixel bevel:
// raised, sunken (lowered) or none (plain) by its frame shadow, inside a grey one-pixel
// border when its frame shape is a box. Drawn here rather than by the style, so that it
// looks the same in every style.
class Panel : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *event) override;
};
