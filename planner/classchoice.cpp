// SPDX-License-Identifier: MIT
#include "planner/classchoice.h"

#include "planner/display.h"

#include <QComboBox>
#include <QLineEdit>

namespace planner {

// Keeps a combo box and three voltage fields in step through their change signals. Text typed over
// a class goes to makeOwn(), which ends by switching the combo; that runs the combo's handler,
// which refreshes the placeholders and emits changed(). m_writing marks the fields' rewrites made
// here, so that they are not taken for typing.
ClassChoice::ClassChoice(QComboBox *combo, std::array<QLineEdit *, 3> edits, RangeOf rangeOf,
                         const bool *restoring, QObject *parent)
    : QObject(parent), m_combo(combo), m_edits(edits), m_rangeOf(std::move(rangeOf)),
      m_restoring(restoring)
{
    for (QLineEdit *edit : m_edits)
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString &text) {
            if (!m_writing && !text.isEmpty() && m_combo->currentData() != QString())
                makeOwn(edit);
        });
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] {
        // The user's own entry, or any choice while *restoring, leaves the fields alone; the
        // placeholders and changed() still follow.
        if (!*m_restoring && m_combo->currentData() != QString()) {
            m_writing = true;
            for (QLineEdit *edit : m_edits)
                edit->clear();
            m_writing = false;
        }
        showRange();
        emit changed();
    });
}

// One voltage typed over a class: the class's other voltages stay, now as typed values, so that
// the answer still holds the rest of what was chosen.
void ClassChoice::makeOwn(QLineEdit *typed)
{
    if (const auto range = m_rangeOf(m_combo->currentData().toString())) {
        const std::array<std::int64_t, 3> values = {range->typical, range->min, range->max};
        m_writing = true;
        // Only empty fields are filled: typing a minimum writes the class's typical and maximum.
        // This comes before the combo switch, so receivers of changed() see the completed fields.
        for (std::size_t i = 0; i < m_edits.size(); ++i)
            if (m_edits[i] != typed && m_edits[i]->text().isEmpty())
                m_edits[i]->setText(volts(values[i]));
        m_writing = false;
    }
    m_combo->setCurrentIndex(m_combo->findData(QString()));
}

void ClassChoice::showRange()
{
    const auto range = m_rangeOf(m_combo->currentData().toString());
    if (range) {
        m_edits[0]->setPlaceholderText(volts(range->typical));
        m_edits[1]->setPlaceholderText(volts(range->min));
        m_edits[2]->setPlaceholderText(volts(range->max));
        return;
    }
    m_edits[0]->setPlaceholderText(QString());
    // The typical text is copied as it is now; later typing there needs another call.
    m_edits[1]->setPlaceholderText(m_edits[0]->text());
    m_edits[2]->setPlaceholderText(m_edits[0]->text());
}

void ClassChoice::preferTyped()
{
    for (QLineEdit *edit : m_edits) {
        if (!edit->text().isEmpty()) {
            m_combo->setCurrentIndex(m_combo->findData(QString()));
            return;
        }
    }
}

} // namespace planner
