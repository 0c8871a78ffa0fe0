// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"

#include <QPushButton>

namespace lcl {

// A push button. OnClick comes from QPushButton::clicked (user) through deliver();
// Click() runs OnClick at once, nested in the caller, whether or not the button or its
// parent is visible, and lets its exceptions reach the caller.
class TButton : public WinControl<QPushButton>
{
public:
    explicit TButton(QWidget *parent = nullptr);

    void setCaption(const QString &caption) { setText(caption); }
    QString Caption() const { return text(); }
    void Click();
};

} // namespace lcl
