// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace planner {

// One band as the picture shows it: its paint and the colour's name written under it.
struct BandPaint
{
    QColor colour;
    QString name;
};

// A resistor with its colour bands, each band's colour name written under it, so that a reader
// who cannot tell brown from red still reads the code. Painted with vectors at any scale; the
// names take the palette's text colour, so they stay readable under a dark palette.
class ResistorView : public QWidget
{
    Q_OBJECT
public:
    explicit ResistorView(QWidget *parent = nullptr);

    void setBands(const QList<BandPaint> &bands);
    const QList<BandPaint> &bands() const { return m_bands; }

    // Where the name of band `index` is written, in widget coordinates (for tests and hit-tests).
    QRect nameRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    struct Geometry
    {
        QRectF body;
        QList<QRectF> bands;
        QList<QRect> names;
    };
    Geometry geometry(int widgetWidth) const;

    QList<BandPaint> m_bands;
};

} // namespace planner
