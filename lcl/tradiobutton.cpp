// SPDX-License-Identifier: MIT
#include "tradiobutton.h"

namespace lcl {

TRadioButton::TRadioButton(QWidget *parent) : WinControl<QRadioButton>(parent)
{
    // Qt unchecks the previous button of an exclusive group (emitting its toggled)
    // before the new button emits its own: the order the handlers rely on.
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (OnChange)
            deliver([this] { OnChange(this); });
    });
}

void TRadioButton::setCaption(const QString &caption)
{
    setText(caption);
    fitCaption();
}

void TRadioButton::changeEvent(QEvent *event)
{
    WinControl<QRadioButton>::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitCaption();
}

void TRadioButton::fitCaption()
{
    const int needed = sizeHint().width();
    if (needed > width())
        resize(needed, height());
}

} // namespace lcl
