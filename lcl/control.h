// SPDX-License-Identifier: MIT
#pragma once

#include "lcl.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QFont>
#include <QMouseEvent>
#include <QWidget>

#include <type_traits>

namespace lcl {

class TPopupMenu;
void popupAt(TPopupMenu *menu, const QPoint &globalPos); // tpopupmenu.cpp

using TMouseMoveEvent = std::function<void(TObject *Sender, Qt::KeyboardModifiers Shift,
                                           Qt::MouseButtons Buttons, int X, int Y)>;

// What every control shares: the font by name and character height in pixels, the
// pointer events, the context menu and visibility. Each pointer event comes from the
// matching QWidget event handler and enters through deliver(); nothing raises them
// from code.
template <class Base> class Control : public Base
{
public:
    explicit Control(QWidget *parent = nullptr) : Base(parent) { this->setMouseTracking(true); }

    TNotifyEvent OnClick;      // left button pressed and released over the control
    TNotifyEvent OnMouseEnter; // QEvent::Enter
    TNotifyEvent OnMouseLeave; // QEvent::Leave
    TMouseMoveEvent OnMouseMove;
    TPopupMenu *PopupMenu = nullptr; // opened by a right-click (context-menu event)

    void setFontName(const QString &name)
    {
        QFont f = this->font();
        f.setFamilies({name});
        this->setFont(f);
    }
    // Character height without internal leading, which is what Qt's pixel size means.
    void setFontHeight(int pixels)
    {
        QFont f = this->font();
        f.setPixelSize(pixels);
        this->setFont(f);
    }
    void setFontBold(bool bold)
    {
        QFont f = this->font();
        f.setBold(bold);
        this->setFont(f);
    }

    // Colours are palette roles, so that children without a colour of their own inherit it.
    // A colour the control already has as its own changes nothing and is not set again: a
    // new palette repaints the control and tells every child.
    void setPaletteColor(QPalette::ColorRole role, const QColor &color)
    {
        QPalette p = this->palette();
        bool same = true;
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            same = same && p.isBrushSet(group, role) && p.brush(group, role) == QBrush(color);
        if (same)
            return;
        p.setColor(role, color);
        this->setPalette(p);
    }

    // The control's own flag, as set by the form or by code; unlike isVisible() it does
    // not depend on whether the window is on screen yet.
    bool Visible() const
    {
        return !(this->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                 this->testAttribute(Qt::WA_WState_Hidden));
    }
    void Show() { this->setVisible(true); }
    void Hide() { this->setVisible(false); }

protected:
    static constexpr bool nativeClick = std::is_base_of_v<QAbstractButton, Base>;

    void enterEvent(QEnterEvent *event) override
    {
        Base::enterEvent(event);
        if (OnMouseEnter)
            deliver([this] { OnMouseEnter(this); });
    }
    void leaveEvent(QEvent *event) override
    {
        Base::leaveEvent(event);
        if (OnMouseLeave)
            deliver([this] { OnMouseLeave(this); });
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        Base::mouseMoveEvent(event);
        if (OnMouseMove) {
            const QPoint p = event->position().toPoint();
            const auto mods = event->modifiers();
            const auto buttons = event->buttons();
            deliver([&] { OnMouseMove(this, mods, buttons, p.x(), p.y()); });
        }
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        Base::mousePressEvent(event);
        if constexpr (!nativeClick)
            m_pressed = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        Base::mouseReleaseEvent(event);
        if constexpr (!nativeClick) {
            const bool click = m_pressed && event->button() == Qt::LeftButton &&
                               this->rect().contains(event->position().toPoint());
            m_pressed = false;
            if (click && OnClick)
                deliver([this] { OnClick(this); });
        }
    }
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        if (PopupMenu) {
            popupAt(PopupMenu, event->globalPos());
            event->accept();
        } else {
            Base::contextMenuEvent(event);
        }
    }

private:
    bool m_pressed = false;
};

// Controls with a window of their own (panels, edits, buttons, memos). One that starts
// hidden gets its window when first shown, and a new window goes on top of its
// siblings: so an overlay, once shown, covers every control in its region.
class Windowed
{
public:
    virtual ~Windowed() = default;
    // Called once the form is read: controls shown from the start already have a window.
    virtual void markWindowCreated() = 0;
};

template <class Base> class WinControl : public Control<Base>, public Windowed
{
public:
    using Control<Base>::Control;

    void setVisible(bool visible) override
    {
        if (visible && !m_hasWindow) {
            m_hasWindow = true;
            this->raise();
        }
        Control<Base>::setVisible(visible);
    }
    void markWindowCreated() override { m_hasWindow = this->Visible(); }

private:
    bool m_hasWindow = false;
};

} // namespace lcl
