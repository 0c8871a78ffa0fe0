// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"
#include "tlabel.h"

#include <QLineEdit>

namespace lcl {

using TKeyPressEvent = std::function<void(TObject *Sender, char32_t &Key)>;

// A single-line edit.
// OnChange: from QLineEdit::textEdited (typing, pasting, undo) through deliver(); and
//   from setText() at once, nested in the caller, when and only when the text differs.
// OnKeyPress: a typed character (backspace included) before it reaches the box, through
//   deliver(); the handler may replace it, or drop it by setting it to 0. Editing
//   shortcuts (copy, paste, undo, ...) and keys without a character never reach it.
class TEdit : public WinControl<QLineEdit>
{
public:
    explicit TEdit(QWidget *parent = nullptr);

    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;

    QString Text() const { return text(); }
    void setText(const QString &text);

    // Typed characters other than digits are refused, after OnKeyPress had its say.
    void setNumbersOnly(bool numbersOnly) { m_numbersOnly = numbersOnly; }
    void setColor(const QColor &color);
    // The text colour; an invalid colour restores the platform's own.
    void setFontColor(const QColor &color);
    // Shown as the tooltip and read by screen readers as the edit's description; an empty
    // hint removes both.
    void setHint(const QString &hint);

    // The selection, as the key filter needs it: SelStart() is the cursor position when
    // nothing is selected, and SelLength() is then 0.
    int SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
    int SelLength() const { return selectionLength(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_numbersOnly = false;
};

// An edit with its caption label above it, three pixels apart, left-aligned with it and
// as wide as it.
class TLabeledEdit : public TEdit
{
public:
    explicit TLabeledEdit(QWidget *parent = nullptr);

    void setEditLabelCaption(const QString &caption);
    void setEditLabelFontName(const QString &name) { m_label->setFontName(name); }
    void setEditLabelFontHeight(int pixels);
    void setVisible(bool visible) override;
    // The form sets the bounds while hidden, when no move event comes yet.
    void setGeometry(const QRect &rect);

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeLabel();

    TLabel *m_label;
};

} // namespace lcl
