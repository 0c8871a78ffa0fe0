// SPDX-License-Identifier: MIT
#include "planner/bandpicker.h"

#include "calc/colourcode.h"
#include "planner/display.h"
#include "planner/results.h"
#include "planner/swatch.h"
#include "report/numbers.h"

#include <QSignalBlocker>

namespace planner {

// Fills a combo box with band colours, each entry carrying its band's number as item data and the
// dash carrying -1, so the choice is read and set by that data, not by position.
QColor bandColour(calc::Band band)
{
    const calc::Rgb rgb = calc::rgbOf(calc::paletteColour(band));
    return QColor(rgb.red, rgb.green, rgb.blue);
}

BandPicker::BandPicker(QWidget *parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void BandPicker::setChoices(const std::vector<calc::Band> &choices)
{
    // Read before clear() drops the entries; a colour missing from the new choices falls back to
    // the dash, without a signal.
    const std::optional<calc::Band> kept = band();
    const QSignalBlocker blocker(this);
    clear();
    addItem(QStringLiteral("\u2013"), -1);
    for (calc::Band b : choices)
        addItem(swatchIcon(bandColour(b)), qstr(report::bandName(b, report::Language::German)),
                int(b));
    speakItemsInWords(this);
    setBand(kept);
}

std::optional<calc::Band> BandPicker::band() const
{
    // With no entries yet the data is invalid, and toInt() would give 0 rather than a negative "no
    // band".
    const int value = currentData().isValid() ? currentData().toInt() : -1;
    if (value < 0)
        return std::nullopt;
    return calc::Band(value);
}

void BandPicker::setBand(std::optional<calc::Band> band)
{
    const QSignalBlocker blocker(this);
    // findData gives -1 for a band not offered, which becomes entry 0, the dash.
    const int index = band ? findData(int(*band)) : 0;
    setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace planner
