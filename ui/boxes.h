// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

// The boxes the window shows, and the one door through which its handlers run.
namespace boxes {

// Runs a handler. Whatever it throws ends here: the message goes to the error box and
// the event loop goes on, so no exception ever unwinds through Qt.
void guard(const std::function<void()> &handler);

// An error box with the application's title and one OK button.
void showError(const QString &text);
// An information box with the application's title, no icon and one OK button.
void showMessage(const QString &text);

// Tests catch the boxes so that nothing waits on a modal box; an empty function restores
// the real box.
using Box = std::function<void(const QString &title, const QString &text)>;
void setErrorBox(Box box);
void setInfoBox(Box box);

// The application's title: the executable's name, as nothing sets another.
QString applicationTitle();

} // namespace boxes
