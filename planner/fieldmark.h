// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace planner {

// Marks a field whose text cannot be read: red text, the problem as its tooltip; an empty
// problem takes the mark away again.
void markField(QWidget *field, const QString &problem);

} // namespace planner
