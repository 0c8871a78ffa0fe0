#pragma once

#include "control.h"

#include <QPlainTextEdit>

namespace lcl {

// A multi-line, editable text box that wraps at its width and has no scroll bars.
// No events are used.
class TMemo : public WinControl<QPlainTextEdit>
{
public:
    explicit TMemo(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QStringList Lines() const { return toPlainText().split(QLatin1Char('\n')); }
};

} // namespace lcl
