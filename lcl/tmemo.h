// SPDX-License-Identifier: MIT
#pragma once

#include "control.h"

#include <QTextEdit>

namespace lcl {

// A multi-line, editable text box that wraps at its width and has no scroll bars.
// No events are used.
class TMemo : public WinControl<QTextEdit>
{
public:
    explicit TMemo(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    void setPlainText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyLineSpacing();

    bool m_spacingDue = false; // the text or font changed while hidden

    QStringList Lines() const { return toPlainText().split(QLatin1Char('\n')); }
};

} // namespace lcl
