// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"

#include <QPixmap>

namespace lcl {

// A picture drawn on its parent's surface.
//  - AutoSize: the control takes the picture's own size.
//  - Stretch with Proportional: fitted by integer arithmetic (see fittedSize) and drawn
//    at the box's top-left corner.
//  - Stretch alone: squeezed to the control's size (the parent cuts off what overhangs).
//  - neither: drawn unscaled at the top-left corner.
// Events: OnClick, OnMouseEnter, OnMouseLeave (from the pointer only).
class TImage : public Control<QWidget>
{
public:
    explicit TImage(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    // A picture from a file is read when first drawn or asked for; only its size is read at
    // once. So the pictures of overlays hidden at start cost nothing until they are shown.
    void setPictureFile(const QString &fileName);
    const QPixmap &Picture() const;
    // The picture as drawn: scaled in advance, exactly as drawing would scale it, to the size
    // it is shown at. Drawing reads it instead of reading and scaling the picture while the
    // sizes agree; Picture() stays the picture itself.
    void setScaledPictureFile(const QString &fileName);
    void setStretch(bool on);
    void setProportional(bool on);
    void setAutoSize(bool on);
    void setTransparent(bool on) { m_transparent = on; }

    // The size a picture is shown at when fitted proportionally into a box.
    static QSize fittedSize(QSize picture, QSize box);
    // Where the picture lands inside the control, in control coordinates.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyAutoSize();

    mutable QString m_pictureFile; // still to be read into m_picture
    mutable QPixmap m_picture;
    QSize m_pictureSize;
    QPixmap m_scaled; // smooth-scaled copy of m_picture for the current target size
    QString m_scaledFile;
    bool m_stretch = false;
    bool m_proportional = false;
    bool m_autoSize = false;
    bool m_transparent = false;
};

} // namespace lcl
