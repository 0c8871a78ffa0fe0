// SPDX-License-Identifier: MIT
#pragma once

#include "calc/circuit.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace planner {

// Strings of one length: how many LEDs each holds, how many such strings, their resistor.
struct StringGroup
{
    int leds = 1;
    int count = 1;
    QString resistor; // the value beside its resistor, e.g. "330 \u2126"; empty: none fits
};

// The circuit as a schematic: the supply on the left, the strings side by side between its two
// rails, each a resistor with its value above its LEDs, and a line of text below. Text is drawn
// in the widget's font and never smaller: where the strings do not fit, the symbols get smaller
// first, then fewer strings are drawn and a "\u2026" with their number stands for the rest.
class CircuitView : public QWidget
{
    Q_OBJECT
public:
    // Strings drawn one by one at most, however wide the widget.
    static constexpr int drawnStrings = 12;
    // LEDs drawn in one string; a longer string shows its first and last with a dotted wire and
    // their number between.
    static constexpr int drawnLeds = 4;

    explicit CircuitView(QWidget *parent = nullptr);

    // The supply as written ("24 V") and the strings, the longer first.
    void setCircuit(const QString &supply, const QList<StringGroup> &groups);
    // The same from an answer: its typical supply and each length's value to buy.
    void setAnswer(const calc::CircuitAnswer &answer);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Layout;
    Layout layout(QSizeF size) const;
    qreal captionHeight(qreal width) const;

    QString m_supply;
    QList<StringGroup> m_groups;
};

} // namespace planner
