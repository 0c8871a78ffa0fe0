// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;

namespace widgetkit {

// What a screen reader hears of a text field and a drop-down list. Qt 6.4 gets two things wrong
// on Linux: a text field reports every character as an attribute run of its own, empty
// ((0,0), (1,1), ...), which Orca joins to 0..n-1 and so speaks "1" for a field holding 12; and
// a drop-down list offers no text, so Orca speaks its label without the value chosen and says
// nothing when the value changes.
// A list item may carry its words for speech in Qt::AccessibleTextRole ("1,6 bis 2,2 Volt" for
// "1,6\u20132,2 V").
//
// The description of `object` when it is a text field or a drop-down list, else nullptr. Asked
// through installAccessibility() (widgetkit/accessibility.h).
QAccessibleInterface *accessibleField(QObject *object);

} // namespace widgetkit
