// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class QPainter;
class QWidget;

// Where Tab goes and how the widget it reaches shows it.
namespace widgetkit {

// The width of the focus ring, in a margin its widget keeps free so that it never covers text.
inline constexpr int focusRingWidth = 2;

// The mark of a widget that has the focus: a ring in the highlight colour inside its edge.
void drawFocusRing(QPainter *painter, const QWidget *widget);
// A widget that takes the focus is scrolled into sight in the scroll area around it.
void scrollIntoSight(QWidget *widget);

// The results after `before` in the order given, each one that takes the focus a Tab stop:
// reading order, whatever order the widgets were made in.
void chainResults(QWidget *before, const QList<QWidget *> &results);

} // namespace widgetkit
