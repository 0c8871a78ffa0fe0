// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"

#include <QMenu>

namespace lcl {

// A menu entry. Entries nest like the form lists them: an entry with entries of its own
// opens a submenu. It is a hidden widget only so that the form can list it.
// OnClick: from QAction::triggered (user) through deliver(); Click() runs it directly.
class TMenuItem : public QWidget
{
public:
    explicit TMenuItem(QWidget *parent = nullptr);

    TNotifyEvent OnClick;

    void setCaption(const QString &caption) { m_caption = caption; }
    QString Caption() const { return m_caption; }
    QList<TMenuItem *> Items() const;
    void Click();

private:
    QString m_caption;
};

// A context menu, attached to controls through their PopupMenu member.
// OnPopup: through deliver(), just before the menu opens on a right-click.
class TPopupMenu : public QWidget
{
public:
    explicit TPopupMenu(QWidget *parent = nullptr);

    TNotifyEvent OnPopup;

    QList<TMenuItem *> Items() const;
    // The menu as Qt shows it, built from the entries on first use.
    QMenu *menu();
    void Popup(const QPoint &globalPos);

private:
    QMenu *m_menu = nullptr;
};

} // namespace lcl
