// SPDX-License-Identifier: MIT
#include "widgetkit/greyedpalette.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace widgetkit {

namespace {

// Gives disabled text a grey mixed from the application's own text and background colours.
// keepGreyedReadable() starts with a strong mix and steps back towards the text colour until
// contrast(), built on luminance(), is high enough.
double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// WCAG 2's contrast ratio, from 1 (alike) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

void keepGreyedReadable(QWidget *widget)
{
    QPalette palette = widget->palette();
    const QPalette app = QApplication::palette(widget);
    const QColor text = app.color(QPalette::Active, QPalette::WindowText);
    const QColor background = app.color(QPalette::Active, QPalette::Window);
    // As far towards the background as 4,5:1 (with a margin for rounding) allows.
    double share = 0.6;
    // Black on white: a share of 0.6 gives about 2.8:1, 0.46 about 4.6:1, and 0.44 about 4.9:1,
    // where the loop stops.
    while (share > 0 && contrast(mixed(text, background, share), background) < 4.7)
        share -= 0.02;
    // Repeated subtraction can end just below 0. A share of 0 is the plain text colour, used when
    // no mix reaches 4.7.
    const QColor grey = mixed(text, background, std::max(share, 0.0));
    // Only the Disabled group changes; enabled text keeps its colours.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grey);
    widget->setPalette(palette);
}

} // namespace widgetkit
