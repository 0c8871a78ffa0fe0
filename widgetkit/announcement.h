// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace widgetkit {

// A window's spoken announcement: a widget nobody sees (no size, nothing painted) that appears
// anew to screen readers, as a notification, for each answer. A screen reader speaks a
// notification as it appears, wherever the focus is; Qt 6.4 offers no other way to speak a text
// (a changed name or description reaches Orca without its text). Made by announce() for the
// window of the results; its accessible name is what was said last.
class Announcement : public QWidget
{
    Q_OBJECT
public:
    explicit Announcement(QWidget *window);
    void say(const QString &text);
};

// A new answer is spoken once: when no newer answer has come for `announcePauseMs` (typing "24"
// speaks the answer for 24, not also the one for 2), the spoken names of `results` (a
// ResultLabel's spoken name, any other widget's accessible name), joined, are said by their
// window's Announcement. Nothing is said while a result itself has the focus (it is read as it
// is) or the focus is in another window.
inline constexpr int announcePauseMs = 600;
void announce(const QList<QWidget *> &results);

} // namespace widgetkit
