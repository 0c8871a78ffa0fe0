// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"

#include <QLabel>

#include <array>
#include <memory>

namespace lcl {

// A caption drawn on its parent's surface. It sizes itself to its text and is
// transparent unless told otherwise. Setting the caption raises no event, so setting the
// caption it already shows does nothing at all.
// Events: OnClick, OnMouseEnter, OnMouseLeave (from the pointer only).
class TLabel : public Control<QLabel>
{
public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);

    // Opaque labels fill their box with Color; transparent ones show the parent.
    void setTransparent(bool transparent);
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // Widths of the characters a number caption is made of, each character and each
    // neighbouring pair laid out once by Qt in the label's font (tlabel.cpp).
    struct NumberMetrics
    {
        static constexpr int size = 16; // "0123456789,.-+<>"
        int height = -1;                // box height of one line, -1 while unknown
        std::array<bool, size> inFont{};
        std::array<int, size> advance{};                   // 1/64 px; -1 while unmeasured
        std::array<int, size> overhang{};                  // ink past the advance when last
        std::array<std::array<int, size>, size> kerning{}; // INT_MIN while unmeasured
    };

    void applyBackground();
    void fitToCaption();
    bool fitNumber();
    int measure(const QString &text, bool withOverhang) const;

    QColor m_color;
    bool m_fitted = false; // sized to the current caption and font
    bool m_transparent = true;
    std::unique_ptr<NumberMetrics> m_numbers; // for the current font; made on first use
};

} // namespace lcl
