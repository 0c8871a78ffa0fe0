// SPDX-License-Identifier: MIT
#include "widgetkit/accessiblefields.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace widgetkit {

namespace {

// The whole text is one run: a field has one font and one language.
QString oneRun(int offset, int length, int *startOffset, int *endOffset)
{
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    return {};
}

// A text field as Qt describes it, with one attribute run over the whole text.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface
{
public:
    explicit FieldAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text t) const override
    {
        QString str = t == QAccessible::Value ? shown(0, characterCount()) : QString();
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Description)
            str = edit()->placeholderText();
        return str;
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        QString candidate = text;
        int position = 0;
        if (const QValidator *validator = edit()->validator();
            validator && validator->validate(candidate, position) != QValidator::Acceptable)
            return;
        edit()->setText(candidate);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        if (edit()->echoMode() != QLineEdit::Normal)
            s.passwordEdit = true;
        s.selectableText = true;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Text
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        return oneRun(offset, characterCount(), startOffset, endOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    // From the font: Qt keeps the exact place of a character to itself. Near enough for a
    // magnifier or for reviewing with the mouse; scrolling inside a long text is not counted.
    QRect characterRect(int offset) const override
    {
        const QString shownText = edit()->displayText();
        if (offset < 0 || offset >= shownText.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect inside = edit()->contentsRect().marginsRemoved(edit()->textMargins());
        const int x = inside.x() + 2 + metrics.horizontalAdvance(shownText.left(offset));
        const QRect character(x, inside.y() + (inside.height() - metrics.height()) / 2,
                              metrics.horizontalAdvance(shownText.at(offset)), metrics.height());
        return character.translated(edit()->mapToGlobal(QPoint(0, 0)));
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    QString text(int startOffset, int endOffset) const override
    {
        return shown(startOffset, endOffset);
    }
    void removeSelection(int) override { edit()->deselect(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // Editable text
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        QString all = edit()->text();
        if (startOffset < 0 || startOffset > endOffset || endOffset > all.size())
            return;
        edit()->setText(all.replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    // What the field shows: stars for a hidden entry, nothing for one that shows nothing.
    QString shown(int startOffset, int endOffset) const
    {
        if (startOffset < 0 || startOffset > endOffset)
            return {};
        switch (edit()->echoMode()) {
        case QLineEdit::Normal:
            return edit()->text().mid(startOffset, endOffset - startOffset);
        case QLineEdit::NoEcho:
            return {};
        default:
            return QString(qMax(0, qMin(endOffset, characterCount()) - startOffset),
                           QLatin1Char('*'));
        }
    }
};

// The value chosen, in the words of Qt::AccessibleTextRole where the item has them.
QString spokenChoice(const QComboBox *combo)
{
    const QString spoken = combo->currentData(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? combo->currentText() : spoken;
}

// A drop-down list whose value can be read as its text, as a screen reader reads a label.
class ChoiceAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ChoiceAccessible(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    // On Linux the name is the value; the label beside it names the list (labelled-by).
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            if (const QString value = spokenChoice(combo()); !value.isEmpty())
                return value;
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return combo()->view() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && combo()->view()
                   ? QAccessible::queryAccessibleInterface(combo()->view())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == combo()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view() && combo()->view()->isVisible();
        return s;
    }

    // Opening the list, and taking the focus as every other control can.
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &actionName) override
    {
        if (actionName != showMenuAction() && actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (combo()->view() && combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Text: the value chosen, read-only.
    void addSelection(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        return oneRun(offset, characterCount(), startOffset, endOffset);
    }
    int cursorPosition() const override { return 0; }
    QRect characterRect(int) const override { return {}; }
    // The value is chosen as a whole, so it reads as selected: a screen reader then speaks a new
    // value that replaces it, as it speaks new text that arrives selected.
    int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = selectionIndex == 0 ? characterCount() : 0;
    }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset < 0 || startOffset > endOffset)
            return {};
        return spokenChoice(combo()).mid(startOffset, endOffset - startOffset);
    }
    void removeSelection(int) override {}
    void setCursorPosition(int) override {}
    void setSelection(int, int, int) override {}
    int characterCount() const override { return int(spokenChoice(combo()).size()); }
    void scrollToSubstring(int, int) override {}

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
};

// A new value arrives as new text: a screen reader speaks what the focused list now holds. Only
// the insertion is sent: a removal of the old, selected value is read out as "selection deleted".
void speakChoices(QComboBox *combo)
{
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                     [combo, said = spokenChoice(combo)]() mutable {
                         const QString now = spokenChoice(combo);
                         if (now == said)
                             return;
                         QAccessibleTextInsertEvent event(combo, 0, now);
                         said = now;
                         QAccessible::updateAccessibility(&event);
                     });
}

} // namespace

QAccessibleInterface *accessibleField(QObject *object)
{
    if (auto *edit = qobject_cast<QLineEdit *>(object)) {
        // A spin box's or an editable list's own field is read through its owner.
        if (qobject_cast<QAbstractSpinBox *>(edit->parent()) ||
            qobject_cast<QComboBox *>(edit->parent()))
            return nullptr;
        return new FieldAccessible(edit);
    }
    if (auto *combo = qobject_cast<QComboBox *>(object); combo && !combo->isEditable()) {
        speakChoices(combo);
        return new ChoiceAccessible(combo);
    }
    return nullptr;
}

} // namespace widgetkit
