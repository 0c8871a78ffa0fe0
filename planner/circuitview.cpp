// SPDX-License-Identifier: MIT
#include "planner/circuitview.h"

#include "planner/display.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace planner {

namespace {

// The symbols are drawn in units of their own and scaled; text is not, it keeps the widget's
// font. Heights and extents of the symbols in those units:
constexpr qreal resistorHeight = 40; // the box from 6 to 34
constexpr qreal ledHeight = 34;
constexpr qreal railGap = 12;    // from the last LED down to the lower rail
constexpr qreal wireLeft = 10;   // a column's wire from its left edge: the LED's half width
constexpr qreal boxHalf = 6;     // the resistor box's half width: its value starts beyond
constexpr qreal arrowRight = 20; // the LED's light arrows reach this far right of the wire
constexpr qreal plateHalf = 16;  // the supply's long plate

// Units per pixel as parts of the font's height: smallest, natural and largest symbols.
constexpr qreal smallest = 1.0 / 24;
constexpr qreal natural = 1.0 / 14;
constexpr qreal largest = 1.0 / 7;

const QString noValue = QStringLiteral("kein Normwert");

QString resistorLabel(const StringGroup &g)
{
    return g.resistor.isEmpty() ? noValue : g.resistor;
}

QString ledCount(int leds)
{
    return leds == 1 ? QStringLiteral("1 LED") : QStringLiteral("%1 LEDs").arg(leds);
}

QString stringCount(int strings)
{
    return strings == 1 ? QStringLiteral("1 Strang")
                        : QStringLiteral("%1 Str\u00E4nge").arg(strings);
}

// "24 V: 5 \u00D7 4 LEDs mit 560 \u2126": what the drawing shows, in a line below it.
QString caption(const QString &supply, const QList<StringGroup> &groups)
{
    QStringList parts;
    for (const StringGroup &g : groups) {
        const QString strings = QStringLiteral("%1 \u00D7 %2").arg(g.count).arg(ledCount(g.leds));
        parts << (g.resistor.isEmpty() ? strings + QStringLiteral(", kein Normwert passt")
                                       : strings + QStringLiteral(" mit ") + g.resistor);
    }
    return supply + QStringLiteral(": ") + parts.join(QStringLiteral("; "));
}

// The circuit in sentences for a screen reader.
QString description(const QString &supply, const QList<StringGroup> &groups)
{
    QStringList parts;
    for (const StringGroup &g : groups) {
        const bool one = g.count == 1;
        QString part =
            one ? QStringLiteral("1 Strang mit %1").arg(ledCount(g.leds))
                : QStringLiteral("%1 mit je %2").arg(stringCount(g.count), ledCount(g.leds));
        if (g.resistor.isEmpty())
            part += one ? QStringLiteral(", f\u00FCr seinen Widerstand passt kein Normwert")
                        : QStringLiteral(", f\u00FCr ihre Widerst\u00E4nde passt kein Normwert");
        else
            part += one ? QStringLiteral(" und einem Widerstand von %1").arg(g.resistor)
                        : QStringLiteral(", jeder mit einem Widerstand von %1").arg(g.resistor);
        parts << part;
    }
    return QStringLiteral("Netzteil mit %1 an zwei Schienen, dazwischen ").arg(supply) +
           parts.join(QStringLiteral("; ")) + QStringLiteral(".");
}

int totalStrings(const QList<StringGroup> &groups)
{
    int total = 0;
    for (const StringGroup &g : groups)
        total += g.count;
    return total;
}

int rowsOf(const QList<StringGroup> &groups)
{
    int rows = 1;
    for (const StringGroup &g : groups)
        rows = std::max(rows, std::min(g.leds, CircuitView::drawnLeds));
    return rows;
}

void drawLed(QPainter &p, const QColor &fill)
{
    // Anode at the top: current flows down the string.
    const qreal h = 16, w = 18;
    const QPointF top(0, 0);
    const QPointF tip(0, (ledHeight + h) / 2);
    QPolygonF triangle;
    triangle << QPointF(-w / 2, tip.y() - h) << QPointF(w / 2, tip.y() - h) << tip;
    p.drawLine(top, QPointF(0, tip.y() - h));
    p.save();
    p.setBrush(fill);
    p.drawPolygon(triangle);
    p.restore();
    p.drawLine(QPointF(-w / 2, tip.y()), QPointF(w / 2, tip.y()));
    p.drawLine(tip, QPointF(0, ledHeight));
    // Two arrows for the light it gives.
    for (qreal dy : {-10.0, -4.0}) {
        const QPointF from(w / 2 + 2, tip.y() + dy);
        const QPointF to = from + QPointF(9, -7);
        p.drawLine(from, to);
        p.drawLine(to, to + QPointF(-4, 0.5));
        p.drawLine(to, to + QPointF(-1, 3.5));
    }
}

QFont bigFont(const QFont &font)
{
    QFont big = font;
    if (font.pixelSize() > 0)
        big.setPixelSize(font.pixelSize() * 8 / 5);
    else
        big.setPointSizeF(font.pointSizeF() * 1.6);
    return big;
}

// The widths of the text, which does not scale, and of the parts of the drawing at a scale.
struct Measure
{
    qreal em = 0;
    qreal pad = 0;
    qreal text = 0;   // the widest text beside a string
    qreal supply = 0; // the supply's voltage and "+"
    qreal more = 0;   // the "…" column
    int total = 0;
    int rows = 1;

    Measure(const QFont &font, const QString &supplyText, const QList<StringGroup> &groups)
    {
        const QFontMetricsF fm(font);
        em = fm.height();
        pad = em / 2;
        total = totalStrings(groups);
        rows = rowsOf(groups);
        for (const StringGroup &g : groups) {
            text = std::max(text, fm.horizontalAdvance(resistorLabel(g)));
            if (g.leds > CircuitView::drawnLeds)
                text = std::max(text, fm.horizontalAdvance(ledCount(g.leds)));
        }
        supply = fm.horizontalAdvance(supplyText) + fm.horizontalAdvance(QLatin1Char('+'));
        more = std::max(QFontMetricsF(bigFont(font)).horizontalAdvance(QStringLiteral("\u2026")),
                        fm.horizontalAdvance(stringCount(total))) +
               pad;
    }
    qreal column(qreal unit) const
    {
        return unit * wireLeft + std::max(unit * boxHalf + pad + text, unit * arrowRight) + pad;
    }
    qreal supplyWidth(qreal unit) const { return supply + 2 * unit * plateHalf + 3 * pad; }
    // Everything but the text below, with strings of all strings drawn.
    qreal width(qreal unit, int strings) const
    {
        return 2 * pad + supplyWidth(unit) + strings * column(unit) + (strings < total ? more : 0);
    }
    // The symbols' height in their units.
    qreal symbols() const { return resistorHeight + rows * ledHeight + railGap; }
    qreal height(qreal unit) const { return 2 * pad + symbols() * unit; }
};

} // namespace

// Where everything goes at one size, in pixels.
struct CircuitView::Layout
{
    qreal unit = 1;       // pixels per unit of the symbols
    qreal pad = 0;        // around the drawing and between text and symbols
    qreal left = 0;       // the drawing's left edge
    qreal top = 0;        // the upper rail
    qreal column = 0;     // width of one string's column
    qreal more = 0;       // width of the "\u2026" column, 0 when every string is drawn
    qreal supply = 0;     // width of the supply with its text
    qreal caption = 0;    // height of the text below
    qreal captionTop = 0; // where that text starts
    QList<int> drawn;     // the group of each drawn string, left to right
};

CircuitView::CircuitView(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QStringLiteral("Schaltbild"));
}

void CircuitView::setCircuit(const QString &supply, const QList<StringGroup> &groups)
{
    m_supply = supply;
    m_groups = groups;
    setAccessibleDescription(groups.isEmpty() ? QString() : description(supply, groups));
    updateGeometry();
    update();
}

void CircuitView::setAnswer(const calc::CircuitAnswer &answer)
{
    QList<StringGroup> groups;
    for (const calc::LedStringAnswer &s : answer.strings) {
        const auto &choice = s.recommended == calc::Recommendation::Below ? s.below : s.above;
        groups << StringGroup{s.leds, s.strings,
                              s.recommended && choice ? ohms(choice->value) : QString()};
    }
    setCircuit(volts(answer.question.supply.typical) + QStringLiteral(" V"), groups);
}

void CircuitView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

qreal CircuitView::captionHeight(qreal width) const
{
    if (m_groups.isEmpty())
        return 0;
    const QFontMetricsF fm(font());
    const qreal pad = fm.height() / 2;
    return fm
        .boundingRect(QRectF(0, 0, std::max<qreal>(width - 2 * pad, 1), 1e6),
                      Qt::AlignHCenter | Qt::TextWordWrap, caption(m_supply, m_groups))
        .height();
}

CircuitView::Layout CircuitView::layout(QSizeF size) const
{
    const Measure m(font(), m_supply, m_groups);
    Layout l;
    l.pad = m.pad;
    l.caption = captionHeight(size.width());
    const auto fits = [&](qreal unit, int strings) {
        return m.width(unit, strings) <= size.width();
    };

    // As large as the height allows. Every string when they all fit with smaller symbols;
    // where some are left out anyway, the symbols stay large and fewer strings are drawn.
    const qreal smallestUnit = m.em * smallest;
    const qreal tallest = std::clamp((size.height() - l.caption - 3 * m.pad) / m.symbols(),
                                     smallestUnit, m.em * largest);
    const auto shrink = [&](qreal &unit, int strings) {
        while (!fits(unit, strings) && unit > smallestUnit)
            unit = std::max(unit * 0.95, smallestUnit);
    };
    qreal unit = tallest;
    int strings = std::min(m.total, int(drawnStrings));
    if (strings == m.total) {
        shrink(unit, strings);
        if (!fits(unit, strings)) {
            unit = std::min(tallest, m.em * natural);
            --strings;
        }
    }
    while (strings > 1 && !fits(unit, strings))
        --strings;
    shrink(unit, strings);
    l.unit = unit;
    l.column = m.column(unit);
    l.supply = m.supplyWidth(unit);
    l.more = strings < m.total ? m.more : 0;

    // With two lengths, at least one string of each.
    if (m_groups.size() == 2 && strings >= 2) {
        const int second = std::clamp(strings - m_groups[0].count, 1, m_groups[1].count);
        l.drawn.fill(0, strings - second);
        l.drawn.append(QList<int>(second, 1));
    } else {
        int left = strings;
        for (int g = 0; g < m_groups.size() && left > 0; ++g) {
            const int n = std::min(left, m_groups[g].count);
            l.drawn.append(QList<int>(n, g));
            left -= n;
        }
    }
    l.left = std::max(l.pad, (size.width() - m.width(unit, strings)) / 2 + l.pad);
    // The drawing and its text below as one block in the middle.
    const qreal offset =
        std::max<qreal>(0, (size.height() - m.height(unit) - l.caption - l.pad) / 2);
    l.top = offset + l.pad;
    l.captionTop = offset + m.height(unit);
    return l;
}

QSize CircuitView::sizeHint() const
{
    if (m_groups.isEmpty())
        return {360, 260};
    // Every string drawn one by one at the symbols' natural size; many strings ask for no more
    // than a third of a wide screen, lest they squeeze the results beside the drawing.
    const Measure m(font(), m_supply, m_groups);
    const qreal unit = m.em * natural;
    const qreal width =
        std::max(std::min(m.width(unit, std::min(m.total, int(drawnStrings))), 40 * m.em),
                 m.width(m.em * smallest, 1));
    return QSizeF(width, m.height(unit) + m.pad + captionHeight(width)).toSize();
}

QSize CircuitView::minimumSizeHint() const
{
    if (m_groups.isEmpty())
        return {160, 120};
    // One string and the "\u2026" for the others, with the smallest symbols.
    const Measure m(font(), m_supply, m_groups);
    const int width = int(std::ceil(m.width(m.em * smallest, 1)));
    return {width, heightForWidth(width)};
}

int CircuitView::heightForWidth(int width) const
{
    const Measure m(font(), m_supply, m_groups);
    return int(std::ceil(m.height(m.em * smallest) + m.pad + captionHeight(width)));
}

void CircuitView::paintEvent(QPaintEvent *)
{
    if (m_groups.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const QColor ledFill = palette().color(QPalette::Base);
    const QFontMetricsF fm(font());
    const Layout l = layout(size());
    const qreal u = l.unit;
    const int total = totalStrings(m_groups);
    const int rows = rowsOf(m_groups);
    const QPen wire(ink, 1.6 * u, Qt::SolidLine, Qt::RoundCap);
    const qreal textShift = (fm.ascent() - fm.descent()) / 2; // baseline below a centre line

    p.setPen(ink);
    p.drawText(QRectF(l.pad, l.captionTop, width() - 2 * l.pad, l.caption),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip,
               caption(m_supply, m_groups));

    const qreal top = l.top;
    const qreal stringEnd = top + (resistorHeight + rows * ledHeight) * u;
    const qreal bottom = stringEnd + railGap * u;
    const qreal midY = (top + bottom) / 2;
    const qreal supplyText = fm.horizontalAdvance(m_supply);
    const qreal supplyX = l.left + supplyText + l.pad + plateHalf * u;
    const qreal firstColumn = l.left + l.supply;
    const auto wireX = [&](int k) { return firstColumn + k * l.column + wireLeft * u; };
    const qreal lastX = wireX(int(l.drawn.size()) - 1);

    // The supply: long plate +, short plate -, its voltage on the left.
    p.setPen(wire);
    p.drawLine(QPointF(supplyX, top), QPointF(supplyX, midY - 6 * u));
    p.drawLine(QPointF(supplyX, midY + 6 * u), QPointF(supplyX, bottom));
    p.drawLine(QPointF(supplyX - plateHalf * u, midY - 6 * u),
               QPointF(supplyX + plateHalf * u, midY - 6 * u));
    p.setPen(QPen(ink, 4 * u));
    p.drawLine(QPointF(supplyX - 8 * u, midY + 6 * u), QPointF(supplyX + 8 * u, midY + 6 * u));
    p.setPen(ink);
    p.drawText(QPointF(l.left, midY + textShift), m_supply);
    p.drawText(QPointF(supplyX + plateHalf * u + l.pad / 2, midY - 6 * u + textShift),
               QStringLiteral("+"));

    // The rails, dotted on to the "\u2026" for the strings not drawn.
    p.setPen(wire);
    p.drawLine(QPointF(supplyX, top), QPointF(lastX, top));
    p.drawLine(QPointF(supplyX, bottom), QPointF(lastX, bottom));
    if (l.more > 0) {
        const qreal end = firstColumn + l.drawn.size() * l.column + l.more - l.pad;
        p.setPen(QPen(ink, 1.6 * u, Qt::DotLine));
        p.drawLine(QPointF(lastX, top), QPointF(end, top));
        p.drawLine(QPointF(lastX, bottom), QPointF(end, bottom));
    }

    for (int k = 0; k < l.drawn.size(); ++k) {
        const StringGroup &s = m_groups[l.drawn[k]];
        const qreal x = wireX(k);
        const qreal textX = x + boxHalf * u + l.pad;
        // The resistor as an IEC box with its value beside it.
        p.setPen(wire);
        p.drawLine(QPointF(x, top), QPointF(x, top + 6 * u));
        p.drawRect(
            QRectF(x - boxHalf * u, top + 6 * u, 2 * boxHalf * u, (resistorHeight - 12) * u));
        p.drawLine(QPointF(x, top + (resistorHeight - 6) * u),
                   QPointF(x, top + resistorHeight * u));
        p.setPen(ink);
        p.drawText(QPointF(textX, top + resistorHeight / 2 * u + textShift), resistorLabel(s));

        qreal y = top + resistorHeight * u;
        const int drawn = std::min(s.leds, int(drawnLeds));
        for (int i = 0; i < drawn; ++i) {
            if (s.leds > drawnLeds && i == drawn - 2) {
                // The LEDs not drawn: a dotted wire and their number.
                p.setPen(QPen(ink, 1.6 * u, Qt::DotLine));
                p.drawLine(QPointF(x, y), QPointF(x, y + ledHeight * u));
                p.setPen(ink);
                p.drawText(QPointF(textX, y + ledHeight / 2 * u + textShift), ledCount(s.leds));
            } else {
                p.save();
                p.setPen(wire);
                p.translate(x, y);
                p.scale(u, u);
                p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
                drawLed(p, ledFill);
                p.restore();
            }
            y += ledHeight * u;
        }
        p.setPen(wire);
        p.drawLine(QPointF(x, y), QPointF(x, bottom));
    }

    if (l.more > 0) {
        // "\u2026" and the number of all strings.
        const QRectF column(firstColumn + l.drawn.size() * l.column, top, l.more - l.pad,
                            stringEnd - top);
        const QFont big = bigFont(font());
        const QFontMetricsF bigMetrics(big);
        const qreal between = (fm.height() + bigMetrics.height()) / 2;
        p.setPen(ink);
        p.setFont(big);
        p.drawText(QPointF(column.center().x() -
                               bigMetrics.horizontalAdvance(QStringLiteral("\u2026")) / 2,
                           column.center().y() - between / 2 +
                               (bigMetrics.ascent() - bigMetrics.descent()) / 2),
                   QStringLiteral("\u2026"));
        p.setFont(font());
        const QString count = stringCount(total);
        p.drawText(QPointF(column.center().x() - fm.horizontalAdvance(count) / 2,
                           column.center().y() + between / 2 + textShift),
                   count);
    }
}

} // namespace planner
