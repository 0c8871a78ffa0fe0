#pragma once

#include "control.h"

#include <QLabel>

namespace lcl {

// A caption drawn on its parent's surface. It sizes itself to its text and is
// transparent unless told otherwise. Setting the caption raises no event.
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

private:
    void applyBackground();

    QColor m_color;
    bool m_transparent = true;
};

} // namespace lcl
