// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QString>

namespace widgetkit {

// A label that carries one result: a Tab stop of its own with a visible focus ring, named for
// screen readers as "Darunter Wert: 470 Ohm". The name is read when asked for, so that a new
// answer does not send one event per label; the window announces the answer once
// (widgetkit/announcement.h).
class ResultLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ResultLabel(QWidget *parent = nullptr);

    // What a screen reader reads for it: the result's name and its value in words.
    QString spokenName() const { return m_spoken; }
    void setSpokenName(const QString &spoken) { m_spoken = spoken; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QString m_spoken;
};

} // namespace widgetkit
