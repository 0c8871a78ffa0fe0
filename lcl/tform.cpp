// SPDX-License-Identifier: MIT
#include "tform.h"

#include "timage.h"
#include "tlabel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace lcl {

namespace {
// Settles a form's stacking order, centres the window before its first show and reports its
// closing. formLoaded() walks the tree of child widgets as it stands, so it has to run after the
// controls are created. The first setVisible(true) places the window and sets a flag, so a window
// moved by the user is not centred again when shown later.
bool drawnOnParent(QWidget *w)
{
    return dynamic_cast<TLabel *>(w) || dynamic_cast<TImage *>(w);
}

void arrange(QWidget *parent)
{
    // Collected first because lower() reorders the parent's children while the loop would still be
    // walking them. It acts among siblings only, hence one list per parent.
    QList<QWidget *> drawn;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        if (drawnOnParent(w))
            drawn.append(w);
        if (auto *windowed = dynamic_cast<Windowed *>(w))
            windowed->markWindowCreated();
        arrange(w);
    }
    // Lowering in reverse keeps the drawn controls in creation order among themselves.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        (*it)->lower();
}
} // namespace

TForm::TForm(QWidget *parent) : Control<QWidget>(parent)
{
    setAutoFillBackground(true);
}

void TForm::setColor(const QColor &color)
{
    setPaletteColor(QPalette::Window, color);
}

void TForm::formLoaded()
{
    arrange(this);
}

void TForm::closeEvent(QCloseEvent *event)
{
    if (OnClose)
        deliver([this] { OnClose(this); });
    Control<QWidget>::closeEvent(event);
}

void TForm::setVisible(bool visible)
{
    // Placed before the first show, so the window never appears elsewhere first.
    if (visible && !m_placed) {
        m_placed = true;
        QRect desktop;
        for (QScreen *screen : QGuiApplication::screens())
            desktop = desktop.united(screen->geometry());
        // Two 1920x1080 screens side by side and an 800x600 form give x = (3840 - 800) / 2 = 1520
        // and y = 240. Adding left() and top() matters when a screen lies at negative coordinates.
        move(desktop.left() + (desktop.width() - width()) / 2,
             desktop.top() + (desktop.height() - height()) / 2);
    }
    Control<QWidget>::setVisible(visible);
}

} // namespace lcl
