// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace widgetkit {

// Greyed text under `widget` keeps 4,5:1 contrast on the window's background: an answer that
// is out of date stays readable. Called again when the application's palette changes.
void keepGreyedReadable(QWidget *widget);

} // namespace widgetkit
