// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"

namespace lcl {

// A top-level window with a fixed pixel layout on a coloured background. It opens
// centred on the desktop (the rectangle spanning all screens) when first shown.
// Close() closes it; the application ends with its last window.
class TForm : public Control<QWidget>
{
public:
    explicit TForm(QWidget *parent = nullptr);

    TNotifyEvent OnCreate;
    // From closeEvent, however the window is closed (close box, window menu, Close()),
    // through deliver(); the window closes whatever the handler does.
    TNotifyEvent OnClose;

    void setColor(const QColor &color);
    void Close() { close(); }

protected:
    // Called by a derived form once its description is read: puts every label and image
    // below the windowed controls of its parent (they are drawn on the parent's surface)
    // and notes which windowed controls exist on screen from the start.
    void formLoaded();
    void closeEvent(QCloseEvent *event) override;

public:
    void setVisible(bool visible) override;

protected:
private:
    bool m_placed = false;
};

} // namespace lcl
