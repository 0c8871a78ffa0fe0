// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>

class QWidget;

namespace planner {

// Marks a field whose text cannot be read: red text, the problem as its tooltip; an empty
// problem takes the mark away again.
void markField(QWidget *field, const QString &problem);

// The user's word in a message: quoted and cut short, so a pasted page makes a short line.
QString quoted(const std::string &word);

} // namespace planner
