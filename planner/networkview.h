// SPDX-License-Identifier: MIT
#pragma once

#include "calc/combine.h"
#include "planner/resistorview.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace planner {

// One resistor of a network as drawn: its value written under it and its bands on its body.
struct NetworkPart
{
    QString value; // "470 \u2126"
    QList<BandPaint> bands;
};

// A small series-parallel network: parts in series in a row, parts in parallel stacked between
// two bars, each part with its bands and its value. Painted with vectors in the palette's ink;
// the accessible description names the arrangement and every part with its bands.
class NetworkView : public QWidget
{
    Q_OBJECT
public:
    explicit NetworkView(QWidget *parent = nullptr);

    // parts: one per part of the network, in the order of Network::parts().
    void setNetwork(const calc::Network &network, const QList<NetworkPart> &parts);
    const QList<NetworkPart> &parts() const { return m_parts; }
    const calc::Network &network() const { return m_network; }

    // Where part `index` (body and value) is drawn, in widget coordinates.
    QRectF partRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Box
    {
        qreal width = 0;
        qreal height = 0;
        qreal terminal = 0; // the height of the wires in and out, from the top
    };
    Box measure(const calc::Network &node, int &part) const;
    void draw(QPainter *painter, const calc::Network &node, QPointF topLeft, qreal width,
              int &part);
    void layOut();

    calc::Network m_network;
    QList<NetworkPart> m_parts;
    QList<QRectF> m_partRects;
    QSizeF m_size;
};

} // namespace planner
