// SPDX-License-Identifier: MIT
#pragma once

#include "calc/bands.h"

#include <QColor>
#include <QComboBox>

#include <optional>
#include <vector>

namespace planner {

// The paint of a band on the planner's resistors: the main window's palette, pink added.
QColor bandColour(calc::Band band);

// One ring of a resistor: a choice of the colours that ring may hold, each a swatch with its
// name, and "\u2013" for a ring left empty.
class BandPicker : public QComboBox
{
    Q_OBJECT
public:
    explicit BandPicker(QWidget *parent = nullptr);

    // Keeps the chosen colour when the new choices hold it.
    void setChoices(const std::vector<calc::Band> &choices);
    std::optional<calc::Band> band() const;
    // Chooses the band, or the empty entry for nullopt or a colour not offered; emits nothing.
    void setBand(std::optional<calc::Band> band);
};

} // namespace planner
