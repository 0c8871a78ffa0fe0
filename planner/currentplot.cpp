// SPDX-License-Identifier: MIT
#include "planner/currentplot.h"

#include "calc/decimalreader.h"
#include "calc/sweep.h"
#include "planner/display.h"
#include "report/numbers.h"
#include "report/supplyreport.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace planner {

namespace {

// A step of 1, 2, 2,5 or 5 times a power of ten that cuts `span` into about `parts` pieces.
double niceStep(double span, int parts)
{
    // The power of ten at or below the raw step: a span of 10.8 in 4 parts gives raw 2.7 and power
    // 1, so the loop passes 1, 2 and 2.5 and returns 5. The logarithm needs a span above 0, which
    // ticks() checks first.
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    return 10 * power;
}

std::vector<double> ticks(double low, double high, int parts)
{
    std::vector<double> found;
    // Written as a negation so that NaN limits give no ticks either.
    if (!(high > low))
        return found;
    const double step = niceStep(high - low, parts);
    // The tolerance of a billionth of a step keeps a tick that rounding moved just past either
    // limit. Values that close to zero become a plain 0.0; for low = 0 the ceil() alone would
    // start at -0.0.
    for (double tick = std::ceil(low / step - 1e-9) * step; tick <= high + step * 1e-9;
         tick += step)
        found.push_back(std::abs(tick) < step * 1e-9 ? 0.0 : tick);
    return found;
}

// Colours that read on the palette's window, light or dark.
struct Colours
{
    QColor text, nominal, band, other, asked, maximum, range;
};

Colours coloursFor(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    const bool dark = window.lightnessF() < 0.5;
    Colours c;
    c.text = palette.color(QPalette::WindowText);
    c.nominal = dark ? QColor(0x79, 0xb8, 0xff) : QColor(0x0b, 0x4f, 0xa8);
    c.band = c.nominal;
    c.band.setAlphaF(dark ? 0.30 : 0.22);
    c.other = c.text;
    c.other.setAlphaF(0.55);
    c.asked = dark ? QColor(0x56, 0xd3, 0x64) : QColor(0x1a, 0x7f, 0x37);
    c.maximum = dark ? QColor(0xff, 0x7b, 0x72) : QColor(0xc6, 0x28, 0x28);
    c.range = c.text;
    c.range.setAlphaF(0.08);
    return c;
}

// Legend lines under the axes: a short line (or box) and its words.
constexpr int legendEntries = 5;

} // namespace

CurrentPlot::CurrentPlot(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(qstr(report::sweepPictureWords({}, {}).title));
}

// Flattens the first string length of an answer into plain doubles, which render() draws from
// until the next call. answer.strings must not be empty.
void CurrentPlot::setAnswer(const calc::CircuitAnswer &answer)
{
    const calc::CircuitQuestion &question = answer.question;
    const calc::LedStringAnswer &first = answer.strings.front();
    setAccessibleDescription(qstr(report::sweepDescription(first)));
    const bool belowRecommended = first.recommended == calc::Recommendation::Below && first.below;
    // Both branches name the members themselves, so this reference points into `first` and the
    // address comparisons below can tell which side was chosen. Below wins if recommended and
    // present; otherwise above, or below when above is missing.
    const std::optional<calc::CircuitChoice> &chosen =
        belowRecommended ? first.below : (first.above ? first.above : first.below);
    const std::optional<calc::CircuitChoice> &other =
        &chosen == &first.below ? first.above : first.below;
    // When both sides hold the same value there is no second curve: m_other and m_otherName stay
    // empty.
    const bool otherDiffers = other && chosen && other->value != chosen->value;

    m_supplies.clear();
    m_recommended = {};
    m_other.clear();
    for (const calc::SweepPoint &point : first.picture.points) {
        m_supplies.push_back(point.supply.nearest);
        const auto &mine = &chosen == &first.below ? point.below : point.above;
        const auto &theirs = &chosen == &first.below ? point.above : point.below;
        // A point without this choice adds a supply but no current, which leaves the curve shorter
        // than m_supplies. render() compares the sizes: with a short recommended curve it draws
        // nothing at all, while a short m_other is only left out.
        if (mine) {
            m_recommended.nominal.push_back(mine->current.nearest);
            m_recommended.lowest.push_back(mine->currentMin.nearest);
            m_recommended.highest.push_back(mine->currentMax.nearest);
        }
        if (otherDiffers && theirs)
            m_other.push_back(theirs->current.nearest);
    }
    m_recommendedName = chosen ? ohms(chosen->value) : QString();
    m_otherName = otherDiffers ? ohms(other->value) : QString();
    // These currents share an axis with the sweep's and are labelled mA, so all must be in the
    // same unit.
    m_asked = calc::decimalToDouble(question.current, 9);
    m_maximum = question.maxCurrent ? std::optional(calc::decimalToDouble(*question.maxCurrent, 9))
                                    : std::nullopt;
    m_ranged = question.supply.min != question.supply.max;
    m_rangeLow = calc::decimalToDouble(question.supply.min, 9);
    m_rangeHigh = calc::decimalToDouble(question.supply.max, 9);
    m_typical = calc::decimalToDouble(question.supply.typical, 9);
    updateGeometry();
    update();
}

int CurrentPlot::heightForWidth(int width) const
{
    const int line = fontMetrics().lineSpacing();
    // Two thirds of the width, held between 10 and 16 lines, plus the legend and one line. With
    // 16-pixel lines a width of 300 gives 200 + 96 = 296, and 600 gives 256 + 96 = 352.
    return std::clamp(width * 2 / 3, 10 * line, 16 * line) + (legendEntries + 1) * line;
}

QSize CurrentPlot::sizeHint() const
{
    const int width = 22 * fontMetrics().averageCharWidth();
    return {width, heightForWidth(width)};
}

// Five lines of axes still show the curves' course; the tick labels and the legend need theirs.
QSize CurrentPlot::minimumSizeHint() const
{
    // The sum is 13 lines. render() takes 8.6 of them for margins, labels and legend, which leaves
    // 4.4 for the axes.
    const int line = fontMetrics().lineSpacing();
    return {16 * fontMetrics().averageCharWidth(), (5 + 3 + legendEntries) * line};
}

void CurrentPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    render(painter, rect());
}

void CurrentPlot::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

// The painter belongs to the caller, so each return path has to restore it.
void CurrentPlot::render(QPainter &painter, const QRectF &area) const
{
    const Colours colours = coloursFor(palette());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    const QFontMetricsF fm(font());
    const qreal line = fm.lineSpacing();
    const qreal pad = line / 2;
    const report::SweepPictureWords words =
        report::sweepPictureWords(utf8(m_recommendedName), utf8(m_otherName));
    // Two supplies are the least that give x() a width to divide by, and polyline() pairs values
    // with supplies by index, so the curve must have one value for each.
    if (m_supplies.size() < 2 || m_recommended.nominal.size() != m_supplies.size()) {
        painter.restore();
        return;
    }

    // The scales: supply across, current up from 0.
    const double xLow = m_supplies.front();
    const double xHigh = m_supplies.back();
    double yHigh = std::max(m_asked, m_maximum.value_or(0));
    for (const double value : m_recommended.highest)
        yHigh = std::max(yHigh, value);
    for (const double value : m_other)
        yHigh = std::max(yHigh, value);
    // Headroom of 8 %: a highest value of 12 gives 12.96 and ticks at 0, 5 and 10. The fallback of
    // 1 keeps y() from dividing by 0.
    yHigh = yHigh > 0 ? yHigh * 1.08 : 1;
    const std::vector<double> yTicks = ticks(0, yHigh, 4);
    const std::vector<std::string> yLabels = report::tickTexts(yTicks);
    qreal yLabelWidth = 0;
    for (const std::string &label : yLabels)
        yLabelWidth = std::max(yLabelWidth, fm.horizontalAdvance(qstr(label)));

    const qreal legendHeight = legendEntries * line;
    // The left margin depends on the width of the tick labels, so they are measured first. The
    // bottom margin holds tick labels, axis name and all five legend lines, even when fewer are
    // drawn, so the axes keep their height.
    QRectF plot = area.adjusted(line * 1.4 + yLabelWidth + pad, line * 0.6, -pad * 2,
                                -(2 * line + pad + legendHeight + pad));
    // The margins can exceed a small area and leave a negative size; nothing is drawn then.
    if (plot.width() < line || plot.height() < line) {
        painter.restore();
        return;
    }
    const auto x = [&](double supply) {
        return plot.left() + (supply - xLow) / (xHigh - xLow) * plot.width();
    };
    const auto y = [&](double current) { return plot.bottom() - current / yHigh * plot.height(); };
    const auto polyline = [&](const std::vector<double> &values) {
        QPolygonF polygon;
        for (std::size_t i = 0; i < values.size(); ++i)
            polygon << QPointF(x(m_supplies[i]), y(values[i]));
        return polygon;
    };

    // The supply's range, or its typical value without one.
    painter.setPen(Qt::NoPen);
    if (m_ranged) {
        painter.setBrush(colours.range);
        painter.drawRect(
            QRectF(QPointF(x(m_rangeLow), plot.top()), QPointF(x(m_rangeHigh), plot.bottom())));
    }
    // The typical supply gets its line with a range too. The shaded range, painted first, stays
    // under everything that follows.
    QPen dotted(colours.text, 1, Qt::DotLine);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(x(m_typical), plot.top()), QPointF(x(m_typical), plot.bottom()));

    // Grid and ticks.
    QColor grid = colours.text;
    grid.setAlphaF(0.15);
    painter.setPen(QPen(grid, 1));
    for (const double tick : yTicks)
        painter.drawLine(QPointF(plot.left(), y(tick)), QPointF(plot.right(), y(tick)));
    // One part per two widths of a sample label, at least 2: 300 pixels with a 30-pixel sample
    // give 5. niceStep() rounds the step up, so the ticks do not get denser than that.
    const std::vector<double> xTicks =
        ticks(xLow, xHigh, std::max(2, int(plot.width() / (fm.horizontalAdvance("00,00") * 2))));
    for (const double tick : xTicks)
        painter.drawLine(QPointF(x(tick), plot.top()), QPointF(x(tick), plot.bottom()));

    // The worst-case band, the other value, the nominal current.
    QPolygonF band = polyline(m_recommended.highest);
    const QPolygonF lowest = polyline(m_recommended.lowest);
    // The lower edge is added from right to left, so the outline runs once around the band; in the
    // same order as the upper edge it would cross itself.
    for (auto it = lowest.rbegin(); it != lowest.rend(); ++it)
        band << *it;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.band);
    painter.drawPolygon(band);
    painter.setBrush(Qt::NoBrush);
    if (m_other.size() == m_supplies.size()) {
        painter.setPen(QPen(colours.other, 1.5));
        painter.drawPolyline(polyline(m_other));
    }
    painter.setPen(QPen(colours.asked, 1.5, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), y(m_asked)), QPointF(plot.right(), y(m_asked)));
    if (m_maximum) {
        painter.setPen(QPen(colours.maximum, 1.5, Qt::DashDotLine));
        painter.drawLine(QPointF(plot.left(), y(*m_maximum)), QPointF(plot.right(), y(*m_maximum)));
    }
    // Last of the curves, so the recommended line lies on top where it meets the others.
    painter.setPen(QPen(colours.nominal, 2.5));
    painter.drawPolyline(polyline(m_recommended.nominal));

    // Axes, tick labels and the axes' names.
    painter.setPen(QPen(colours.text, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (std::size_t i = 0; i < yTicks.size(); ++i) {
        const double tick = yTicks[i];
        const QString text = qstr(yLabels[i]);
        painter.drawText(
            QRectF(plot.left() - pad - yLabelWidth, y(tick) - line / 2, yLabelWidth, line),
            Qt::AlignRight | Qt::AlignVCenter, text);
    }
    const std::vector<std::string> xLabels = report::tickTexts(xTicks);
    for (std::size_t i = 0; i < xTicks.size(); ++i) {
        const double tick = xTicks[i];
        const QString text = qstr(xLabels[i]);
        const qreal width = fm.horizontalAdvance(text);
        painter.drawText(QRectF(x(tick) - width / 2 - 1, plot.bottom() + 2, width + 2, line),
                         Qt::AlignCenter, text);
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line, plot.width(), line), Qt::AlignCenter,
                     qstr(words.supplyAxis));
    painter.save();
    // After the turn, x runs up the page and y to the right, so the text box is as wide as the
    // plot is high and starts at the area's left edge.
    painter.translate(area.left(), plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter,
                     qstr(words.currentAxis));
    painter.restore();

    // The legend, one entry a line.
    qreal top = plot.bottom() + 2 * line + pad;
    const qreal sample = 2 * line;
    // A brush makes the mark a filled box, and the pen is then ignored. `top` is captured by
    // reference and moves down one line per call, so a skipped entry leaves no gap.
    const auto entry = [&](const QPen &pen, const QBrush &brush, const std::string &text) {
        const QRectF mark(area.left() + pad, top + line * 0.25, sample, line * 0.5);
        if (brush.style() != Qt::NoBrush) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(brush);
            painter.drawRect(mark);
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(pen);
            painter.drawLine(QPointF(mark.left(), mark.center().y()),
                             QPointF(mark.right(), mark.center().y()));
        }
        painter.setPen(colours.text);
        painter.drawText(QRectF(mark.right() + pad, top, area.right() - mark.right() - pad, line),
                         Qt::AlignLeft | Qt::AlignVCenter, qstr(text));
        top += line;
    };
    // The pens repeat those of the curves above, so a change there has to be made here as well.
    entry(QPen(colours.nominal, 2.5), Qt::NoBrush, words.nominal);
    entry(QPen(), colours.band, words.band);
    if (!words.other.empty())
        entry(QPen(colours.other, 1.5), Qt::NoBrush, words.other);
    entry(QPen(colours.asked, 1.5, Qt::DashLine), Qt::NoBrush,
          words.asked + " " + report::tickText(m_asked) + " mA");
    if (m_maximum)
        entry(QPen(colours.maximum, 1.5, Qt::DashDotLine), Qt::NoBrush,
              words.maximum + " " + report::tickText(*m_maximum) + " mA");
    painter.restore();
}

} // namespace planner
