// SPDX-License-Identifier: MIT
#pragma once

#include "colourcode.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

// A small stand-in for the Delphi-style component library the window is written against:
// events are plain std::function members run directly, so a handler that sets a text or
// triggers a click runs the other handler nested inside itself.
namespace lcl {

using TObject = QObject;
using TNotifyEvent = std::function<void(TObject *Sender)>;

// 0x00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

inline QColor toQColor(TColor c)
{
    const calc::Rgb rgb = calc::rgbOf(c);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

inline TColor toTColor(const QColor &c)
{
    return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

// The one door through which user input reaches the program's handlers. Whatever the
// handler throws ends here: the message goes to the error box and the event loop goes
// on, so no exception ever unwinds through Qt.
void deliver(const std::function<void()> &handler);

// The boxes the program shows. Tests replace them so that nothing waits on a modal box.
using MessageBoxFunction = std::function<void(const QString &title, const QString &text)>;
void setErrorBox(MessageBoxFunction box); // an empty function restores the real box
void setInfoBox(MessageBoxFunction box);
void showErrorBox(const QString &text);
// An information box with the application's title, no icon and one OK button.
void showMessage(const QString &text);

// The application's title: the executable's name, as nothing sets another.
QString applicationTitle();

} // namespace lcl
