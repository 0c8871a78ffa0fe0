// SPDX-License-Identifier: MIT
#include "tmemo.h"

#include <QTextBlock>
#include <QTextCursor>

namespace lcl {

TMemo::TMemo(QWidget *parent) : WinControl<QTextEdit>(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setAcceptRichText(false);
    // The classic memo keeps its text close to the border; Qt's wider margin would push the
    // last line of a filled box out of sight.
    document()->setDocumentMargin(1);
}

void TMemo::setPlainText(const QString &text)
{
    QTextEdit::setPlainText(text);
    applyLineSpacing();
}

void TMemo::changeEvent(QEvent *event)
{
    WinControl<QTextEdit>::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyLineSpacing();
}

void TMemo::showEvent(QShowEvent *event)
{
    if (m_spacingDue)
        applyLineSpacing();
    WinControl<QTextEdit>::showEvent(event);
}

// Lines at the font's own height, unrounded: with whole-pixel lines the last lines of a box
// filled to its size would fall out of sight. A hidden memo sets them when it is shown:
// each setting lays out the whole text again, and the form sets the font three times
// (name, height, weight) before the text.
void TMemo::applyLineSpacing()
{
    m_spacingDue = !isVisible();
    if (m_spacingDue)
        return;
    QTextBlockFormat format;
    format.setLineHeight(QFontMetricsF(font()).height(), QTextBlockFormat::FixedHeight);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
}

void TMemo::setColor(const QColor &color)
{
    setPaletteColor(QPalette::Base, color);
}

} // namespace lcl
