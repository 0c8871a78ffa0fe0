// SPDX-License-Identifier: MIT
#include "tedit.h"

#include <QApplication>
#include <QKeyEvent>

namespace lcl {

namespace {
// Filters typed keys before QLineEdit sees them, and keeps a caption label attached to an edit. A
// key press passes the shortcut test, then OnKeyPress, then the digit filter, and what remains
// goes on as the original event or a rebuilt one. User edits come back through textEdited, which
// QLineEdit::setText() does not emit, so TEdit::setText() calls OnChange itself.
bool isEditingShortcut(QKeyEvent *event)
{
    static const QKeySequence::StandardKey keys[] = {
        QKeySequence::Paste,
        QKeySequence::Copy,
        QKeySequence::Cut,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::SelectAll,
        QKeySequence::Deselect,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteStartOfWord,
    };
    for (auto key : keys)
        if (event->matches(key))
            return true;
    return false;
}

Qt::Key keyForCharacter(char32_t c)
{
    // QLineEdit recognises backspace by its key code, not by its text.
    if (c == U'\b')
        return Qt::Key_Backspace;
    if (c >= U'0' && c <= U'9')
        return Qt::Key(Qt::Key_0 + int(c - U'0'));
    // Other characters are inserted from the event's text and need no key code.
    return Qt::Key_unknown;
}
} // namespace

TEdit::TEdit(QWidget *parent) : WinControl<QLineEdit>(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (OnChange)
            deliver([this] { OnChange(this); });
    });
}

void TEdit::setText(const QString &text)
{
    // Stops a handler that sets the same text again from recursing, and keeps the cursor and undo
    // history, which QLineEdit::setText() resets.
    if (text == QLineEdit::text())
        return;
    QLineEdit::setText(text);
    if (OnChange)
        OnChange(this);
}

void TEdit::setColor(const QColor &color)
{
    setPaletteColor(QPalette::Base, color);
}

void TEdit::setFontColor(const QColor &color)
{
    // The application's palette for this widget class is not touched by the colours set on this
    // edit, so it still holds the default.
    setPaletteColor(QPalette::Text,
                    color.isValid() ? color : QApplication::palette(this).color(QPalette::Text));
}

void TEdit::setHint(const QString &hint)
{
    setToolTip(hint);
    setAccessibleDescription(hint);
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    // Delete carries a DEL character on some platforms, but like the arrows it edits rather
    // than types.
    const bool hasCharacter =
        (typed.size() == 1 || (typed.size() == 2 && typed[0].isHighSurrogate())) &&
        event->key() != Qt::Key_Delete && typed != QStringLiteral("\x7f");
    if (!hasCharacter || isEditingShortcut(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    char32_t key = typed.toUcs4().value(0);
    if (OnKeyPress) {
        // deliver() swallows exceptions and returns normally, so only a flag cleared after the
        // handler's last step shows that it finished.
        bool failed = true;
        deliver([&] {
            OnKeyPress(this, key);
            failed = false;
        });
        if (failed)
            key = 0; // the filter could not judge the key, so it does not reach the box
    }
    // Control characters below 32 pass, so backspace (8) still works: '5' (53) is kept, 'a' (97)
    // becomes 0.
    if (m_numbersOnly && key >= 32 && !(key >= U'0' && key <= U'9'))
        key = 0;
    if (key == 0) {
        event->accept();
        return;
    }
    // An unchanged key travels in its original event, which keeps its modifiers and key code.
    if (key == typed.toUcs4().value(0)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // If the handler turns '.' into ',', the new event carries the text "," with Key_unknown and
    // no modifiers.
    const QString replacement = QString::fromUcs4(&key, 1);
    QKeyEvent replaced(event->type(), keyForCharacter(key), Qt::NoModifier, replacement);
    QLineEdit::keyPressEvent(&replaced);
    // Qt looks at the original event to decide whether the parent gets the key, so the result is
    // copied back.
    event->setAccepted(replaced.isAccepted());
}

// The label is a child of the edit's parent, since a child of the edit would be clipped to the
// edit's own box. Being a sibling, it has to be moved, shown and hidden explicitly.
TLabeledEdit::TLabeledEdit(QWidget *parent) : TEdit(parent), m_label(new TLabel(parent))
{
    m_label->setObjectName(QStringLiteral("EditLabel"));
}

void TLabeledEdit::setEditLabelCaption(const QString &caption)
{
    m_label->setCaption(caption);
    placeLabel();
}

void TLabeledEdit::setEditLabelFontHeight(int pixels)
{
    m_label->setFontHeight(pixels);
    placeLabel();
}

void TLabeledEdit::setVisible(bool visible)
{
    TEdit::setVisible(visible);
    m_label->setVisible(visible);
}

void TLabeledEdit::setGeometry(const QRect &rect)
{
    TEdit::setGeometry(rect);
    placeLabel();
}

void TLabeledEdit::moveEvent(QMoveEvent *event)
{
    TEdit::moveEvent(event);
    placeLabel();
}

void TLabeledEdit::resizeEvent(QResizeEvent *event)
{
    TEdit::resizeEvent(event);
    placeLabel();
}

void TLabeledEdit::placeLabel()
{
    // The height must be fitted to caption and font before it is used. With the edit at y = 100
    // and a label 16 high, the label starts at 81 and leaves rows 97 to 99 free.
    m_label->adjustSize();
    const int h = m_label->height();
    m_label->setGeometry(x(), y() - h - 3, width(), h);
}

} // namespace lcl
