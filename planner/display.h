// SPDX-License-Identifier: MIT
#pragma once

#include "calc/bands.h"
#include "calc/circuit.h"
#include "planner/resistorview.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QWidget;

// How the planner shows calc's answers: numbers as German reads them, bands as paint and names,
// and the labels that carry results.
namespace planner {

QString qstr(std::string_view text);
std::string utf8(const QString &text);

// The writer's German number texts as the window shows them: a standard value with its unit;
// volts from nanovolts, the number only.
QString ohms(const calc::StandardValue &value);
QString volts(std::int64_t nanovolts);

// "gelb lila rot gold", and the same bands as paint with names for a ResistorView.
QString bandNames(const std::vector<calc::Band> &bands);
QList<BandPaint> bandPaints(const std::vector<calc::Band> &bands);

// A label that shows a result: plain text, selectable with the mouse.
QLabel *resultLabel(QWidget *parent);
// A line of text with the style's warning icon before it; *text is its label.
QWidget *iconLine(QWidget *parent, QLabel **text);

} // namespace planner
