// SPDX-License-Identifier: MIT
#include "planner/networkview.h"

#include "planner/display.h"
#include "report/speech.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace planner {

namespace {

// The drawing's units are the widget's pixels; the painter's vectors stay sharp at any scale.
constexpr qreal bodyWidth = 40;
constexpr qreal bodyHeight = 14;
constexpr qreal leadWidth = 8;
constexpr qreal topGap = 4;
constexpr qreal textGap = 2;
constexpr qreal stackGap = 4;
constexpr qreal barLead = 8; // from a parallel group's bar to its parts
constexpr qreal endLead = 10;
constexpr qreal margin = 3;

const QColor bodyColour(222, 196, 146);

// "470 \u2126 in Reihe mit (1 k\u2126 parallel zu 2,2 k\u2126)": the arrangement in words.
QString arrangement(const calc::Network &node, const QList<NetworkPart> &parts, int &part,
                    bool nested)
{
    // Parts are taken depth first and left to right, the order in which measure() and draw() count
    // them too. If the list runs out, the text stays empty and the counter does not move.
    if (node.kind == calc::Network::Kind::Part)
        return part < parts.size() ? parts[part++].value : QString();
    QStringList children;
    for (const calc::Network &child : node.children)
        children << arrangement(child, parts, part, true);
    const QString text =
        children.join(node.kind == calc::Network::Kind::Series ? QStringLiteral(" in Reihe mit ")
                                                               : QStringLiteral(" parallel zu "));
    // Only a group inside another group gets brackets. A single part has returned above, so its
    // value never has any.
    return nested ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

} // namespace

NetworkView::NetworkView(QWidget *parent) : QWidget(parent)
{
    // With a fixed policy the layout gives the widget its sizeHint(), so each change of m_size has
    // to be followed by updateGeometry().
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Netzwerk"));
}

// The network and the parts are stored first because layOut() reads both, and layOut() comes
// before updateGeometry() because the size hint is taken from the m_size it computes.
void NetworkView::setNetwork(const calc::Network &network, const QList<NetworkPart> &parts)
{
    m_network = network;
    m_parts = parts;
    int part = 0;
    QString description = arrangement(network, parts, part, false);
    QStringList bands;
    for (const NetworkPart &p : parts) {
        QStringList names;
        for (const BandPaint &band : p.bands)
            names << band.name;
        bands << p.value + QStringLiteral(": ") +
                     (names.isEmpty() ? QStringLiteral("kein Farbcode")
                                      : names.join(QLatin1Char(' ')));
    }
    description += QStringLiteral(". Ringe: ") + bands.join(QStringLiteral("; "));
    // Read out in words: "470 Ohm parallel zu 1 Kiloohm".
    setAccessibleDescription(qstr(report::spokenText(utf8(description))));
    layOut();
    updateGeometry();
    update();
}

// Works out a node's box from the leaves up without drawing. `part` is the index of the next leaf;
// it moves on by one for each leaf, so a caller that still needs the old index passes a copy.
NetworkView::Box NetworkView::measure(const calc::Network &node, int &part) const
{
    const QFontMetricsF metrics(font());
    switch (node.kind) {
    case calc::Network::Kind::Part: {
        const QString value = part < m_parts.size() ? m_parts[part].value : QString();
        ++part;
        // The least width is 40 + 2 * 8 = 56, and a longer value widens the box. The wire runs
        // through the middle of the body, 4 + 14 / 2 = 11 below the top.
        return {std::max(bodyWidth + 2 * leadWidth, metrics.horizontalAdvance(value) + 6),
                topGap + bodyHeight + textGap + metrics.height(), topGap + bodyHeight / 2};
    }
    case calc::Network::Kind::Series: {
        // In a row, the wires of all children at one height.
        Box box;
        // The boxes are kept for a second pass, since the common wire height is known only after
        // every child has been measured.
        std::vector<Box> boxes;
        for (const calc::Network &child : node.children) {
            boxes.push_back(measure(child, part));
            box.width += boxes.back().width;
            box.terminal = std::max(box.terminal, boxes.back().terminal);
        }
        // A child whose wire lies higher is moved down to the common one. With terminals 31 and 11
        // the second child starts 20 lower, so at a height of 36 it reaches down to 56.
        for (const Box &b : boxes)
            box.height = std::max(box.height, box.terminal - b.terminal + b.height);
        return box;
    }
    case calc::Network::Kind::Parallel: {
        // Stacked between two bars, the wires in and out halfway along them.
        Box box;
        // -1 means that no child has been seen yet.
        qreal first = -1, last = 0;
        for (const calc::Network &child : node.children) {
            const Box b = measure(child, part);
            if (box.height > 0)
                box.height += stackGap;
            if (first < 0)
                first = box.height + b.terminal;
            last = box.height + b.terminal;
            box.height += b.height;
            box.width = std::max(box.width, b.width);
        }
        box.width += 2 * barLead;
        // Two single parts, each 36 high, have their wires at 11 and 36 + 4 + 11 = 51, so the
        // group's wire is at 31 in a box 76 high.
        box.terminal = (first + last) / 2;
        return box;
    }
    }
    return {};
}

// Draws the node with its top left corner at topLeft and its wire carried on to topLeft.x() +
// width; without a painter only the part rectangles are noted.
void NetworkView::draw(QPainter *p, const calc::Network &node, QPointF topLeft, qreal width,
                       int &part)
{
    // Measured with a copy of the counter, because the drawing below advances `part` itself.
    int counted = part;
    const Box box = measure(node, counted);
    const qreal y = topLeft.y() + box.terminal;
    const auto wire = [&](qreal from, qreal to, qreal at) {
        if (p && to > from)
            p->drawLine(QPointF(from, at), QPointF(to, at));
    };
    switch (node.kind) {
    case calc::Network::Kind::Part: {
        // The index is used on m_partRects and m_parts without a check, so the list must hold an
        // entry for every part of the network.
        const int index = part++;
        const QRectF body(topLeft.x() + (box.width - bodyWidth) / 2, topLeft.y() + topGap,
                          bodyWidth, bodyHeight);
        const QRectF text(topLeft.x(), body.bottom() + textGap, box.width,
                          box.height - topGap - bodyHeight - textGap);
        m_partRects[index] = body.united(text);
        if (!p)
            break;
        wire(topLeft.x(), body.left(), y);
        // The wire goes on to the width the caller gave, so that a narrow part in a stack still
        // reaches the right-hand bar.
        wire(body.right(), topLeft.x() + width, y);
        p->save();
        p->setBrush(bodyColour);
        p->drawRoundedRect(body, 3, 3);
        const QList<BandPaint> &bands = m_parts[index].bands;
        // The digits and the multiplier close together, the tolerance apart at the right; a
        // faint edge keeps white and gold apart from the body.
        p->setPen(QPen(QColor(0, 0, 0, 80), 0.6));
        for (int i = 0; i < bands.size(); ++i) {
            // With four bands the centres lie at 0.16, 0.41, 0.66 and 0.82 of the body's width.
            // With one or two bands none is set apart, and max() keeps the divisor at 1 or more.
            const qreal centre = i + 1 == bands.size() && bands.size() > 2
                                     ? 0.82
                                     : 0.16 + i * (0.5 / std::max<qsizetype>(1, bands.size() - 2));
            p->setBrush(bands[i].colour);
            p->drawRect(QRectF(body.left() + body.width() * centre - 2, body.top() + 0.8, 4,
                               body.height() - 1.6));
        }
        p->restore();
        p->drawText(text, Qt::AlignHCenter | Qt::AlignTop, m_parts[index].value);
        break;
    }
    case calc::Network::Kind::Series: {
        qreal x = topLeft.x();
        for (const calc::Network &child : node.children) {
            int probe = part;
            const Box b = measure(child, probe);
            // Each child is raised or lowered until its own terminal lies on y, so the wires of
            // neighbours meet.
            draw(p, child, QPointF(x, y - b.terminal), b.width, part);
            x += b.width;
        }
        wire(x, topLeft.x() + width, y);
        break;
    }
    case calc::Network::Kind::Parallel: {
        const qreal left = topLeft.x() + barLead / 2;
        const qreal right = topLeft.x() + box.width - barLead / 2;
        qreal top = topLeft.y(), first = -1, last = 0;
        for (const calc::Network &child : node.children) {
            int probe = part;
            const Box b = measure(child, probe);
            const qreal at = top + b.terminal;
            if (first < 0)
                first = at;
            last = at;
            wire(left, topLeft.x() + barLead, at);
            // Every child gets the full width between the leads. In a stack of parts 56 and 90
            // wide, the first one's right wire is 34 longer.
            draw(p, child, QPointF(topLeft.x() + barLead, top), box.width - 2 * barLead, part);
            wire(topLeft.x() + box.width - barLead, right, at);
            top += b.height + stackGap;
        }
        if (p) {
            // The bars run only from the first child's wire to the last one's, not over the whole
            // height of the box.
            p->drawLine(QPointF(left, first), QPointF(left, last));
            p->drawLine(QPointF(right, first), QPointF(right, last));
        }
        wire(topLeft.x(), left, y);
        wire(right, topLeft.x() + width, y);
        break;
    }
    }
}

// Sets m_size and m_partRects by a run of draw() without a painter. Both depend on the network,
// the parts and the font, so a change to one of these needs a new run.
void NetworkView::layOut()
{
    m_partRects = QList<QRectF>(m_parts.size());
    if (m_parts.isEmpty()) {
        // A default QSizeF is -1 by -1, which sizeHint() turns into 0 by 0.
        m_size = {};
        return;
    }
    int part = 0;
    const Box box = measure(m_network, part);
    m_size = QSizeF(box.width + 2 * endLead + 2 * margin, box.height + 2 * margin);
    part = 0;
    draw(nullptr, m_network, QPointF(margin + endLead, margin), box.width, part);
}

QRectF NetworkView::partRect(int index) const
{
    return index >= 0 && index < m_partRects.size() ? m_partRects[index] : QRectF();
}

QSize NetworkView::sizeHint() const
{
    // toSize() rounds to the nearest pixel and may round down; the extra pixel makes up for that.
    return m_size.toSize() + QSize(1, 1);
}

// Hovering a part names its value and rings: the bands are too narrow to tell apart by eye.
bool NetworkView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QPoint at = static_cast<QHelpEvent *>(event)->pos();
        for (int i = 0; i < m_partRects.size(); ++i)
            if (m_partRects[i].contains(at)) {
                QStringList names;
                for (const BandPaint &band : m_parts[i].bands)
                    names << band.name;
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                                   m_parts[i].value + QStringLiteral(": ") +
                                       names.join(QLatin1Char(' ')),
                                   this, m_partRects[i].toAlignedRect());
                return true;
            }
        QToolTip::hideText();
        // An ignored tooltip event goes on to the parent widget, which may have a tooltip of its
        // own.
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void NetworkView::changeEvent(QEvent *event)
{
    // The values' widths and line height come from the font, so the boxes have to be measured
    // again.
    if (event->type() == QEvent::FontChange) {
        layOut();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void NetworkView::paintEvent(QPaintEvent *)
{
    if (m_parts.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
    int part = 0;
    const Box box = measure(m_network, part);
    const qreal y = margin + box.terminal;
    // The two ends, where the network is wired in.
    p.drawLine(QPointF(margin + 2, y), QPointF(margin + endLead, y));
    p.drawLine(QPointF(margin + endLead + box.width, y),
               QPointF(margin + 2 * endLead + box.width - 2, y));
    // The circles come after the end wires and are filled with the window colour, so they cover
    // the wire ends that start at their centres.
    p.save();
    p.setBrush(palette().color(QPalette::Window));
    p.drawEllipse(QPointF(margin + 2, y), 2, 2);
    p.drawEllipse(QPointF(margin + 2 * endLead + box.width - 2, y), 2, 2);
    p.restore();
    part = 0;
    // Origin and width are the same as in layOut(), so the rectangles noted again here match those
    // used for the tooltips.
    draw(&p, m_network, QPointF(margin + endLead, margin), box.width, part);
}

} // namespace planner
