// SPDX-License-Identifier: MIT
#pragma once

#include <QSpinBox>

namespace planner {

// A count that may be left out: emptied, it holds its minimum, which its special value text
// shows ("\u2013"), instead of the old number coming back.
class CountSpinBox : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString &text, int &pos) const override
    {
        return text.trimmed().isEmpty() ? QValidator::Acceptable : QSpinBox::validate(text, pos);
    }
    int valueFromText(const QString &text) const override
    {
        return text.trimmed().isEmpty() ? minimum() : QSpinBox::valueFromText(text);
    }
};

} // namespace planner
