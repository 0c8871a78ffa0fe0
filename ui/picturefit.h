// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

// The size a picture is shown at when fitted into a box keeping its proportions, by
// integer arithmetic as the layout was drawn: the full width of the box, or the full
// height when the picture would be taller than the box. The LED photos are drawn in
// advance at this size (tools/drawpictures) and shown at the box's top-left corner.
inline QSize fittedSize(QSize picture, QSize box)
{
    const int pw = picture.width(), ph = picture.height();
    const int bw = box.width(), bh = box.height();
    if (pw <= 0 || ph <= 0)
        return {0, 0};
    const int h = ph * bw / pw;
    if (h > bh)
        return {pw * bh / ph, bh};
    return {bw, h};
}
