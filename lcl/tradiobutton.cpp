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

} // namespace lcl
