// SPDX-License-Identifier: MIT
// What a screen reader is told about text fields and drop-down lists. The events a change sends
// need the accessibility bus: tests/desktop/check_speech.py hears them.
#include "widgetkit/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

class TestAccessibleFields : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { widgetkit::installAccessibility(); }

    void fieldTextIsOneRun_data();
    void fieldTextIsOneRun();
    void fieldEdits();
    void choiceReadsItsValue();
    void editableChoiceKeepsItsField();
};

void TestAccessibleFields::fieldTextIsOneRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::newRow("12 at its start") << QStringLiteral("12") << 0;
    QTest::newRow("12 at its last digit") << QStringLiteral("12") << 1;
    QTest::newRow("after the end") << QStringLiteral("4,75") << 4;
    QTest::newRow("empty") << QString() << 0;
}

// A screen reader speaks what one run covers: a run per character lost the last one.
void TestAccessibleFields::fieldTextIsOneRun()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QLineEdit edit(text);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&edit);
    QVERIFY(iface && iface->textInterface());
    QAccessibleTextInterface *t = iface->textInterface();
    int start = -2;
    int end = -2;
    t->attributes(offset, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, text.size());
    QCOMPARE(t->text(start, end), text);
    QCOMPARE(iface->text(QAccessible::Value), text);
    QVERIFY(iface->state().editable);

    int outside = 0;
    t->attributes(text.size() + 1, &outside, &end);
    QCOMPARE(outside, -1);
}

// Still a field: selection, caret and edits reach the widget; placeholder as description.
void TestAccessibleFields::fieldEdits()
{
    QLineEdit edit(QStringLiteral("1,9"));
    edit.setPlaceholderText(QStringLiteral("wie E-Reihe"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&edit);
    QAccessibleTextInterface *t = iface->textInterface();
    t->setSelection(0, 0, 2);
    int start = 0;
    int end = 0;
    t->selection(0, &start, &end);
    QCOMPARE(t->selectionCount(), 1);
    QCOMPARE(std::pair(start, end), std::pair(0, 2));
    QCOMPARE(edit.selectedText(), QStringLiteral("1,"));

    QAccessibleEditableTextInterface *e = iface->editableTextInterface();
    QVERIFY(e);
    e->replaceText(0, 1, QStringLiteral("2"));
    QCOMPARE(edit.text(), QStringLiteral("2,9"));
    e->deleteText(1, 3);
    QCOMPARE(edit.text(), QStringLiteral("2"));
    e->insertText(1, QStringLiteral("4"));
    QCOMPARE(edit.text(), QStringLiteral("24"));
    e->replaceText(1, 9, QStringLiteral("x")); // beyond the end: refused, nothing lost
    QCOMPARE(edit.text(), QStringLiteral("24"));

    edit.clear();
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("wie E-Reihe"));
    edit.setReadOnly(true);
    QVERIFY(iface->state().readOnly);
    QVERIFY(!iface->state().editable);
}

// The value is the list's text, in the item's words for speech where it has them.
void TestAccessibleFields::choiceReadsItsValue()
{
    QComboBox combo;
    combo.addItem(QStringLiteral("E12"));
    combo.addItem(QStringLiteral("rot: 1,9 V (1,6\u20132,2 V)"));
    combo.setItemData(1, QStringLiteral("rot: 1,9 Volt, 1,6 bis 2,2 Volt"), Qt::AccessibleTextRole);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&combo);
    QVERIFY(iface && iface->textInterface());
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QAccessibleTextInterface *t = iface->textInterface();
    QCOMPARE(t->text(0, t->characterCount()), QStringLiteral("E12"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("E12"));

    combo.setCurrentIndex(1);
    QCOMPARE(t->text(0, t->characterCount()), QStringLiteral("rot: 1,9 Volt, 1,6 bis 2,2 Volt"));
    int start = -2;
    int end = -2;
    t->attributes(3, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, t->characterCount()));

    // The popup list stays its child, and the list still opens from the action.
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->object(), static_cast<QObject *>(combo.view()));
    QVERIFY(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
    QVERIFY(iface->state().expandable);
}

// An editable list keeps Qt's own description: its field is a child a screen reader edits.
void TestAccessibleFields::editableChoiceKeepsItsField()
{
    QComboBox editable;
    editable.setEditable(true);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&editable);
    QCOMPARE(iface->childCount(), 2);
    QCOMPARE(iface->child(1)->object(), editable.lineEdit());
}

QTEST_MAIN(TestAccessibleFields)
#include "tst_accessiblefields.moc"
