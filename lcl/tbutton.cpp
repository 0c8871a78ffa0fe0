// SPDX-License-Identifier: MIT
#include "tbutton.h"

namespace lcl {

// Tests OnClick anew at each click, so a handler assigned after construction still runs and an
// empty one is skipped.
TButton::TButton(QWidget *parent) : WinControl<QPushButton>(parent)
{
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            deliver([this] { OnClick(this); });
    });
}

void TButton::Click()
{
    if (OnClick)
        OnClick(this);
}

} // namespace lcl
