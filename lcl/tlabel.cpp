// SPDX-License-Identifier: MIT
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
    if (m_fitted && caption == text())
        return;
    setText(caption);
    fitToCaption();
}

// The size QLabel::sizeHint() gives a plain caption without margin, indent or frame, found
// with one text layout where sizeHint() makes three: a result caption changes with every
// keystroke.
void TLabel::fitToCaption()
{
    m_fitted = true;
    if (text().isEmpty()) { // Qt keeps a box of its own for an empty label
        adjustSize();
        return;
    }
    ensurePolished();
    const QRect box = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000),
                                                 int(alignment()) | Qt::TextExpandTabs, text());
    resize(box.size());
}

void TLabel::changeEvent(QEvent *event)
{
    Control<QLabel>::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_fitted = false;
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
