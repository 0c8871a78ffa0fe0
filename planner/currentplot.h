// SPDX-License-Identifier: MIT
#pragma once

#include "calc/circuit.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace planner {

// The current over the supply: the recommended value's nominal current as the supply moves
// through its range, its worst-case band shaded, the other value's in a lighter line, the asked
// and the LED's highest current as lines and the supply's range marked. For the first string
// length of an answer; exact points from calc, drawn as lines between them.
class CurrentPlot : public QWidget
{
    Q_OBJECT
public:
    // Points drawn across the range: the current is straight between kinks, and this many
    // keep every kink within a pixel or two.
    static constexpr int points = 61;

    explicit CurrentPlot(QWidget *parent = nullptr);

    void setAnswer(const calc::CircuitAnswer &answer);
    // The drawing into any painter (widget, image, SVG, printer), filling `area`.
    void render(QPainter &painter, const QRectF &area) const;
    // The height it wants at a width, in the widget's font. Only wanted: in a window short of
    // room it takes less, down to its least height, rather than make the results scroll.
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Curve
    {
        std::vector<double> nominal, lowest, highest;
    };
    std::vector<double> m_supplies;
    Curve m_recommended;
    std::vector<double> m_other;
    QString m_recommendedName;
    QString m_otherName;
    double m_asked = 0;
    std::optional<double> m_maximum;
    double m_rangeLow = 0;
    double m_rangeHigh = 0;
    bool m_ranged = false;
    double m_typical = 0;
};

} // namespace planner
