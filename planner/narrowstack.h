// SPDX-License-Identifier: MIT
#pragma once

class QBoxLayout;
class QScrollArea;

namespace planner {

// The panel's row of inputs and results turns into a column while the results would not fit
// beside the inputs: they go under them, at the full width, rather than scroll sideways.
void stackWhenNarrow(QBoxLayout *row, QScrollArea *results);

} // namespace planner
