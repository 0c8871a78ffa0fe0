// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"

#include <QLabel>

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
    void applyBackground();
    void fitToCaption();

    QColor m_color;
    bool m_fitted = false; // sized to the current caption and font
    bool m_transparent = true;
};

} // namespace lcl
