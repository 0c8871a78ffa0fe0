#include "tlabel.h"

namespace lcl {

TLabel::TLabel(QWidget *parent) : Control<QLabel>(parent)
{
    // Captions are plain text: a result such as "<5" must never be read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
}

void TLabel::setCaption(const QString &caption)
{
    setText(caption);
    adjustSize();
}

void TLabel::setTransparent(bool transparent)
{
    m_transparent = transparent;
    applyBackground();
}

void TLabel::setColor(const QColor &color)
{
    m_color = color;
    applyBackground();
}

void TLabel::applyBackground()
{
    const bool opaque = !m_transparent && m_color.isValid();
    setAutoFillBackground(opaque);
    if (opaque) {
        setPaletteColor(QPalette::Window, m_color);
    }
}

} // namespace lcl
