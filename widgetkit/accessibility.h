// SPDX-License-Identifier: MIT
#pragma once

namespace widgetkit {

// What screen readers are told about the widgets of both windows: text fields and drop-down
// lists (widgetkit/accessiblefields.h), result labels read by their spoken names, and each
// window's announcement as a notification. Called once, after QApplication exists: the factory
// installed last is asked first, so this one comes before Qt's own, which QApplication
// installs. Windows made without the program's start (tests, tools) call it too.
void installAccessibility();

} // namespace widgetkit
