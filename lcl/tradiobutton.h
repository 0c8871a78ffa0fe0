// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"

#include <QRadioButton>

namespace lcl {

// The radio buttons of one parent form one group.
// OnChange: from QAbstractButton::toggled, in both directions, whether the user or code
//   checks a button; each change is its own delivery through deliver(). On a switch the
//   button losing its check is delivered first, then the newly checked one.
class TRadioButton : public WinControl<QRadioButton>
{
public:
    explicit TRadioButton(QWidget *parent = nullptr);

    TNotifyEvent OnChange;

    bool Checked() const { return isChecked(); }
    void setCaption(const QString &caption);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Qt's indicator is wider than the classic one the layout was drawn for; widen the
    // button rather than cut its caption.
    void fitCaption();
};

} // namespace lcl
