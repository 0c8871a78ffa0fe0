// SPDX-License-Identifier: MIT
#include "tpopupmenu.h"

namespace lcl {

namespace {
template <class Parent> QList<TMenuItem *> directItems(const Parent *parent)
{
    // The search stops at direct children, so a nested entry turns up under its own parent and not
    // a second time at the top level.
    return parent->template findChildren<TMenuItem *>(Qt::FindDirectChildrenOnly);
}

void addItems(QMenu *menu, const QList<TMenuItem *> &items)
{
    // An entry without children becomes an action; one with children becomes a submenu filled by
    // recursion, and its own OnClick is not connected.
    for (TMenuItem *item : items) {
        const auto children = item->Items();
        if (children.isEmpty()) {
            QAction *action = menu->addAction(item->Caption());
            // With item as context, Qt drops the connection when the entry is destroyed. OnClick
            // is read at trigger time, so a handler set later still runs.
            QObject::connect(action, &QAction::triggered, item, [item] {
                if (item->OnClick)
                    deliver([item] { item->OnClick(item); });
            });
        } else {
            addItems(menu->addMenu(item->Caption()), children);
        }
    }
}
} // namespace

TMenuItem::TMenuItem(QWidget *parent) : QWidget(parent)
{
    setVisible(false);
}

QList<TMenuItem *> TMenuItem::Items() const
{
    return directItems(this);
}

void TMenuItem::Click()
{
    if (OnClick)
        OnClick(this);
}

TPopupMenu::TPopupMenu(QWidget *parent) : QWidget(parent)
{
    setVisible(false);
}

QList<TMenuItem *> TPopupMenu::Items() const
{
    return directItems(this);
}

QMenu *TPopupMenu::menu()
{
    // Entries and captions are read once, on the first call.
    if (!m_menu) {
        m_menu = new QMenu(parentWidget());
        addItems(m_menu, Items());
    }
    return m_menu;
}

void TPopupMenu::Popup(const QPoint &globalPos)
{
    if (OnPopup)
        deliver([this] { OnPopup(this); });
    // popup() returns without waiting for a choice.
    menu()->popup(globalPos);
}

void popupAt(TPopupMenu *menu, const QPoint &globalPos)
{
    menu->Popup(globalPos);
}

} // namespace lcl
