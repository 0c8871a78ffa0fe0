// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"

namespace lcl {

// A plain coloured box with the classic one-pixel raised bevel, optionally framed.
// Without a colour of its own it takes its parent's (ParentColor).
// Events: OnClick, OnMouseEnter, OnMouseLeave (from the pointer only).
class TPanel : public WinControl<QWidget>
{
public:
    enum TBevelCut { bvNone, bvLowered, bvRaised };
    enum TBorderStyle { bsNone, bsSingle };

    explicit TPanel(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return palette().color(QPalette::Window); }
    void setBevelOuter(TBevelCut bevel);
    void setBorderStyle(TBorderStyle style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TBevelCut m_bevelOuter = bvRaised;
    TBorderStyle m_borderStyle = bsNone;
};

} // namespace lcl
