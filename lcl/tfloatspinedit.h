// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"

#include <QDoubleSpinBox>

namespace lcl {

// A spin edit for decimal numbers, shown with the default locale's decimal separator.
// It keeps its value within MinValue ... MaxValue; while the typed text is not a valid
// number it reports its last valid value.
// OnChange: from QDoubleSpinBox::textChanged (arrows, wheel, every keystroke) through
//   deliver(); and from setValue() at once, nested in the caller, when the value differs.
class TFloatSpinEdit : public WinControl<QDoubleSpinBox>
{
public:
    explicit TFloatSpinEdit(QWidget *parent = nullptr);

    TNotifyEvent OnChange;

    double Value() const { return value(); }
    void setValue(double value);

    void setIncrement(double step) { setSingleStep(step); }
    void setMinValue(double min) { setMinimum(min); }
    void setMaxValue(double max) { setMaximum(max); }
};

} // namespace lcl
