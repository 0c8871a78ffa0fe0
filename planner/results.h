// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace planner {

// Shows a result and names it with its value, so that a screen reader hears "Darunter Wert:
// 470 \u2126", not only "Darunter Wert"; a changed name is announced to assistive software.
void showResult(QLabel *label, const QString &name, const QString &value);

// Greyed text under `widget` keeps 4,5:1 contrast on the window's background: an answer that
// is out of date stays readable. Called again when the application's palette changes.
void keepGreyedReadable(QWidget *widget);

} // namespace planner
