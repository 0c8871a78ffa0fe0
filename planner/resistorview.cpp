// SPDX-License-Identifier: MIT
#include "planner/resistorview.h"

#include "widgetkit/focus.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace planner {

namespace {
// The body's tan reads as a resistor in light and dark palettes alike; the bands sit on it.
const QColor bodyColour(0xd8, 0xc0, 0x90);
const QColor bodyEdge(0x80, 0x68, 0x40);
constexpr int bodyHeight = 34;
constexpr int leadLength = 18;

// Leads and leaders: between the text and the background, never fainter than 3:1 on it (the
// style's Mid is nearly the background in dark palettes).
QColor wireColour(const QPalette &palette)
{
    const QColor text = palette.color(QPalette::WindowText);
    const QColor ground = palette.color(QPalette::Window);
    const auto mix = [](float a, float b) { return a * 0.65f + b * 0.35f; };
    return QColor::fromRgbF(mix(text.redF(), ground.redF()), mix(text.greenF(), ground.greenF()),
                            mix(text.blueF(), ground.blueF()));
}
} // namespace

ResistorView::ResistorView(QWidget *parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(QStringLiteral("Farbringe"));
}

void ResistorView::setBands(const QList<BandPaint> &bands)
{
    m_bands = bands;
    QStringList names;
    for (const BandPaint &band : bands)
        names << band.name;
    setAccessibleDescription(names.join(QStringLiteral(", ")));
    setToolTip(names.join(QStringLiteral(" \u2013 ")));
    // Its colours are a result: Tab reaches them while there are any.
    setFocusPolicy(bands.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    updateGeometry();
    update();
}

void ResistorView::resizeEvent(QResizeEvent *)
{
    updateGeometry(); // the names may need another row at the new width
}

ResistorView::Geometry ResistorView::geometry(int widgetWidth) const
{
    Geometry g;
    const QFontMetrics metrics = fontMetrics();
    const int n = int(m_bands.size());
    const qreal width = std::max(100, widgetWidth);
    const qreal bodyWidth = std::min<qreal>(width - 2 * leadLength, 260);
    const qreal left = (width - bodyWidth) / 2;
    g.body = QRectF(left, 4, bodyWidth, bodyHeight);
    if (n == 0)
        return g;
    // The last band (tolerance or temperature) stands apart, as on real parts.
    const qreal bandWidth = bodyWidth / (2.2 * n + 2);
    const qreal gap = bandWidth * 1.2;
    qreal x = left + bandWidth * 1.2;
    for (int i = 0; i < n; ++i) {
        if (i == n - 1 && n >= 4)
            x += gap;
        g.bands << QRectF(x, g.body.top(), bandWidth, bodyHeight);
        x += bandWidth + gap;
    }
    // Each name takes the first row where it clears the name before it; a narrow resistor
    // stacks them in more rows, each hanging from its band on a leader.
    std::vector<int> rowEnds;
    const int top = int(g.body.bottom()) + 6;
    for (int i = 0; i < n; ++i) {
        const int w = metrics.horizontalAdvance(m_bands[i].name) + 4;
        QRect r(int(g.bands[i].center().x() - w / 2.0), 0, w, metrics.height());
        r.moveLeft(std::clamp(r.left(), 0, std::max(0, int(width) - w)));
        std::size_t row = 0;
        while (row < rowEnds.size() && r.left() < rowEnds[row] + 4)
            ++row;
        if (row == rowEnds.size())
            rowEnds.push_back(0);
        rowEnds[row] = r.right();
        r.moveTop(top + int(row) * (metrics.height() + 2));
        g.names << r;
    }
    return g;
}

QRect ResistorView::nameRect(int index) const
{
    const Geometry g = geometry(width());
    return index >= 0 && index < g.names.size() ? g.names[index] : QRect();
}

QSize ResistorView::sizeHint() const
{
    return {200, heightForWidth(200)};
}

QSize ResistorView::minimumSizeHint() const
{
    return {100, heightForWidth(100)};
}

bool ResistorView::hasHeightForWidth() const
{
    return true;
}

int ResistorView::heightForWidth(int width) const
{
    int bottom = 4 + bodyHeight + 6 + fontMetrics().height(); // room for one row at least
    for (const QRect &r : geometry(width).names)
        bottom = std::max(bottom, r.bottom() + 1);
    return bottom + 2;
}

void ResistorView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Geometry g = geometry(width());
    const QPalette pal = palette();
    const QColor ink =
        pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);

    // Leads
    painter.setPen(QPen(wireColour(pal), 3));
    const qreal mid = g.body.center().y();
    painter.drawLine(QPointF(0, mid), QPointF(g.body.left(), mid));
    painter.drawLine(QPointF(g.body.right(), mid), QPointF(width(), mid));

    QPainterPath body;
    body.addRoundedRect(g.body, bodyHeight / 3.0, bodyHeight / 3.0);
    painter.setPen(QPen(bodyEdge, 1.5));
    // Greyed or not, the colours stay true: an old answer is marked in words, not by paint.
    painter.setBrush(bodyColour);
    painter.drawPath(body);

    painter.save();
    painter.setClipPath(body);
    for (int i = 0; i < g.bands.size(); ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_bands[i].colour);
        painter.drawRect(g.bands[i]);
    }
    painter.restore();
    // A hairline on each side of a band keeps white, gold and silver apart from the body.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(bodyEdge, 1));
    for (const QRectF &band : g.bands) {
        painter.drawLine(band.topLeft(), band.bottomLeft());
        painter.drawLine(band.topRight(), band.bottomRight());
    }

    // Names of the second row hang from their band on a leader, drawn under all text.
    painter.setPen(QPen(wireColour(pal), 1));
    for (int i = 0; i < g.names.size(); ++i)
        if (g.names[i].top() > int(g.body.bottom()) + 6)
            painter.drawLine(QPointF(g.bands[i].center().x(), g.body.bottom() + 2),
                             QPointF(g.bands[i].center().x(), g.names[i].top()));
    painter.setPen(ink);
    for (int i = 0; i < g.names.size(); ++i)
        painter.drawText(g.names[i], Qt::AlignCenter, m_bands[i].name);
    if (hasFocus())
        widgetkit::drawFocusRing(&painter, this);
}

void ResistorView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    widgetkit::scrollIntoSight(this);
}

} // namespace planner
