// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QList>
#include <QString>

class QBoxLayout;
class QComboBox;
class QPainter;
class QScrollArea;
class QWidget;

namespace planner {

// A label that carries one result: a Tab stop of its own with a visible focus ring, named for
// screen readers as "Darunter Wert: 470 Ohm". The name is read when asked for, so that a new
// answer does not send one event per label; the panel announces the answer once.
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

// The mark of a result that has the focus: a ring in the highlight colour inside its edge.
void drawFocusRing(QPainter *painter, const QWidget *widget);
// A result that takes the focus is scrolled into sight in the scroll area around it.
void scrollIntoSight(QWidget *widget);

// Shows a result and names it with its value, so that a screen reader hears "Darunter Wert:
// 470 Ohm", not only "Darunter Wert": the value shown as the screen writes figures (minus sign),
// the name in words (report::spokenText), an empty value as `none`. A label with a value is a
// Tab stop; an empty one is not.
void showResult(QLabel *label, const QString &name, const QString &value,
                const QString &none = QStringLiteral("keiner"));

// Each item of a list carries its text in words for a screen reader (Qt::AccessibleTextRole):
// "rot: 1,9 V (1,6 bis 2,2 V)", "keiner" for a lone "\u2013".
void speakItemsInWords(QComboBox *combo);

// A new answer is spoken once: when no newer answer has come for `announcePauseMs` (typing "24"
// speaks the answer for 24, not also the one for 2), the spoken names of `results`, joined,
// appear as a notification of their window, which a screen reader speaks. Nothing is said while
// a result itself has the focus or the focus is in another window.
inline constexpr int announcePauseMs = 600;
void announce(const QList<QWidget *> &results);

// The results after `before` in the order given, each visible one a Tab stop: reading order,
// whatever order the labels were made in.
void chainResults(QWidget *before, const QList<QWidget *> &results);

// The panel's row of inputs and results turns into a column while the results would not fit
// beside the inputs: they go under them, at the full width, rather than scroll sideways.
void stackWhenNarrow(QBoxLayout *row, QScrollArea *results);

// Greyed text under `widget` keeps 4,5:1 contrast on the window's background: an answer that
// is out of date stays readable. Called again when the application's palette changes.
void keepGreyedReadable(QWidget *widget);

} // namespace planner
