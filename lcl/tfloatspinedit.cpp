// SPDX-License-Identifier: MIT
#include "tfloatspinedit.h"

#include <QSignalBlocker>

namespace lcl {

// Reports changes of the number through OnChange, once for each call of setValue() that alters it:
// signals are blocked there, so the textChanged slot does not report the same change again.
TFloatSpinEdit::TFloatSpinEdit(QWidget *parent) : WinControl<QDoubleSpinBox>(parent)
{
    setDecimals(2);
    setKeyboardTracking(true);
    connect(this, &QDoubleSpinBox::textChanged, this, [this] {
        if (OnChange)
            deliver([this] { OnChange(this); });
    });
}

void TFloatSpinEdit::setValue(double newValue)
{
    const double before = value();
    {
        const QSignalBlocker blocker(this);
        QDoubleSpinBox::setValue(newValue);
    }
    // Compares the stored value, already rounded and clamped: at 1.25, setValue(1.251) raises
    // nothing.
    if (value() != before && OnChange)
        OnChange(this);
}

} // namespace lcl
