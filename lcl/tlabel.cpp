// SPDX-License-Identifier: MIT
#include "tlabel.h"

#include <QRawFont>
#include <QTextLayout>

#include <climits>
#include <cmath>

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
    if (fitNumber())
        return;
    const QRect box = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000),
                                                 int(alignment()) | Qt::TextExpandTabs, text());
    resize(box.size());
}

namespace {
int numberSlot(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    switch (c) {
    case u',':
        return 10;
    case u'.':
        return 11;
    case u'-':
        return 12;
    case u'+':
        return 13;
    case u'<':
        return 14;
    case u'>':
        return 15;
    default:
        return -1;
    }
}
} // namespace

// The width of one line of text in 1/64 px as Qt's layout finds it: the advances, and with
// the overhang the ink of the last glyph that reaches past its advance.
int TLabel::measure(const QString &text, bool withOverhang) const
{
    QTextLayout layout(text, font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(2000);
    layout.endLayout();
    return int(
        std::lround(64 * (withOverhang ? line.naturalTextWidth() : line.horizontalAdvance())));
}

// A number caption (digits, separators, signs) changes with every keystroke, and laying it
// out whole costs more than the rest of the keystroke. Within one run of text in one font
// its width is the sum of its characters' advances and of the kerning of each neighbouring
// pair, plus the last glyph's overhang: each is measured once with Qt's own layout, so the
// box is the one boundingRect() gives (the label tests compare both). Other text, and
// characters the font itself lacks, take the whole layout.
bool TLabel::fitNumber()
{
    const QString caption = text();
    for (QChar c : caption)
        if (numberSlot(c.unicode()) < 0)
            return false;
    if (!m_numbers) {
        auto numbers = std::make_unique<NumberMetrics>();
        const QRawFont raw = QRawFont::fromFont(font());
        static const char16_t characters[] = u"0123456789,.-+<>";
        for (int i = 0; i < NumberMetrics::size; ++i) {
            numbers->inFont[i] = raw.isValid() && raw.supportsCharacter(QChar(characters[i]));
            numbers->advance[i] = -1;
            numbers->kerning[i].fill(INT_MIN);
        }
        m_numbers = std::move(numbers);
    }
    NumberMetrics &m = *m_numbers;
    if (m.height < 0)
        m.height = fontMetrics()
                       .boundingRect(QRect(0, 0, 2000, 2000), int(alignment()), QStringLiteral("0"))
                       .height();
    int width = 0;
    int previous = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const int slot = numberSlot(caption[i].unicode());
        if (!m.inFont[slot])
            return false;
        if (m.advance[slot] < 0) {
            const QString single(caption[i]);
            m.advance[slot] = measure(single, false);
            m.overhang[slot] = measure(single, true) - m.advance[slot];
        }
        width += m.advance[slot];
        if (previous >= 0) {
            int &kerning = m.kerning[previous][slot];
            if (kerning == INT_MIN)
                kerning =
                    measure(caption.mid(i - 1, 2), false) - m.advance[previous] - m.advance[slot];
            width += kerning;
        }
        previous = slot;
    }
    width += m.overhang[previous];
    resize(QRectF(0, 0, width / 64.0, m.height).toAlignedRect().size());
    return true;
}

void TLabel::changeEvent(QEvent *event)
{
    Control<QLabel>::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_fitted = false;
        m_numbers.reset();
    }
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
