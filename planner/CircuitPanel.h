// SPDX-License-Identifier: MIT
#pragma once

#include "calc/circuit.h"
#include "calc/resistorcode.h"
#include "planner/panel.h"

#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class CircuitPanel;
}
class QLabel;

namespace planner {

class ClassChoice;
class CurrentPlot;
class StringBlock;

// The tab "Schaltung": supply, LEDs, current and resistor series in; the worst-case answer for
// each string length, its warnings and the circuit drawn out.
class CircuitPanel : public Panel
{
    Q_OBJECT
public:
    explicit CircuitPanel(QWidget *parent = nullptr);
    ~CircuitPanel() override;

    // The texts of the question as the controls hold them.
    calc::CircuitTexts circuitTexts() const;

    QString answerText() const override;
    QString answerJson() const override;
    std::vector<std::unique_ptr<QWidget>> paperDrawings() const override;
    void restoreSettings(QSettings &settings) override;
    void saveSettings(QSettings &settings) const override;
    void recompute() override;

signals:
    // A string's exact resistor, to be built from standard values.
    void combineRequested(const calc::ExactValue &ohms);

protected:
    bool event(QEvent *event) override;

private:
    // One input: the engine's name for it, its control, and what a screen reader calls it.
    struct Field
    {
        calc::CircuitField field;
        QWidget *widget;
        QString accessibleName = {};
    };
    static QString settingsKey(calc::CircuitField field);
    static QVariant startValue(calc::CircuitField field);
    StringBlock *addBlock();
    void showStatus(const QStringList &lines);
    void showCount(const std::optional<calc::CircuitAnswer> &answer);
    void orderResults();
    const Field &fieldOf(calc::CircuitField field) const;

    std::unique_ptr<Ui::CircuitPanel> m_ui;
    std::vector<Field> m_fields; // in screen order
    std::vector<StringBlock *> m_blocks;
    QWidget *m_statusLine = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_totals = nullptr;
    std::optional<calc::CircuitAnswer> m_answer; // the last good answer
    bool m_current = false;                      // m_answer answers what the fields hold
    int m_count = 1; // LEDs per string as typed, kept while a total chooses them
    bool m_restoring = false;
    ClassChoice *m_ledChoice = nullptr;
    ClassChoice *m_supplyChoice = nullptr;
    CurrentPlot *m_plot = nullptr;
};

} // namespace planner
