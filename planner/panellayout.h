// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollArea>

class QSplitter;

namespace planner {

// One pane of a tab, inputs or results: it scrolls when the window is smaller than what it
// holds, and otherwise asks for all of it (a plain scroll area asks for at most 36 x 24 lines),
// so that the window's first size follows the content.
class PaneArea : public QScrollArea
{
public:
    explicit PaneArea(QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

// A tab's inputs and results beside each other, the splitter between them, whenever both fit at
// their natural widths; in a column otherwise, the inputs at their natural height or, when that
// is more, at least half of it. Never narrower than either pane's content: the panes scroll down,
// never sideways, so nothing is cut. Until the user moves the splitter, every resize places it
// anew. `splitter` holds the inputs' pane first, then the results' pane.
void splitWhenRoom(QSplitter *splitter, QScrollArea *inputs, QScrollArea *results);

// The wheel over a list or a spin box that has no focus scrolls the area around it instead of
// changing the value; such fields take the focus by Tab and click only. Applies to every one
// under `root`, as made so far; called once for each root.
void scrollPastUnfocused(QWidget *root);

// The value kept in `field` (a text field or a spin box) is selected, as Tab leaves it, so that
// typing replaces it.
void selectKept(QWidget *field);

} // namespace planner
