// SPDX-License-Identifier: MIT
#pragma once

#include "circuit.h"
#include "combine.h"
#include "resistorcode.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class PlannerWindow;
}
class QLabel;
class QSettings;

namespace planner {

class BandPicker;
class CombinePanel;
class StringBlock;

// The "LED-Planer": the real circuit (worst case, strings, advice) and resistor codes both ways,
// for people who would rather click than type a command. It shows what calc answers and copies
// what the writer prints, so that its copies equal ledcalc-cli's output byte for byte.
class PlannerWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Tab { Circuit, Codes, Combination };

    // Opens on the tab given, or on the one open when the window was last closed. The last
    // inputs come back from the settings (QSettings "ledcalc"/"planer").
    explicit PlannerWindow(std::optional<Tab> tab = std::nullopt, QWidget *parent = nullptr);
    ~PlannerWindow() override;

    Ui::PlannerWindow *ui() const { return m_ui.get(); }
    CombinePanel *combinePanel() const { return m_combine; }

    // The texts of the circuit's question as the controls hold them.
    calc::CircuitTexts circuitTexts() const;
    // The code as ledcalc-cli would get it: its words joined by one blank.
    std::string codeText() const;

    // What the copy actions put on the clipboard for the open tab; empty while nothing is
    // answered.
    QString answerText() const;
    QString answerJson() const;

public slots:
    void copyText();
    void copyJson();
    // Opens the tab "Kombination" on networks for this value.
    void openCombination(const calc::ExactValue &ohms);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setUpCircuitTab();
    void setUpCodesTab();
    void recomputeCircuit();
    void recomputeCodes();
    void recomputeShownTab();
    void showClassRange();
    void ringCountChanged();
    void ringChosen();
    std::array<BandPicker *, 6> pickers() const;
    void markField(QWidget *field, const QString &problem);
    void restoreSettings();
    void saveSettings() const;

    std::unique_ptr<Ui::PlannerWindow> m_ui;
    std::unique_ptr<QSettings> m_settings;
    CombinePanel *m_combine = nullptr;
    std::vector<StringBlock *> m_blocks;
    QLabel *m_circuitStatus = nullptr;
    QLabel *m_totals = nullptr;
    QWidget *m_readings = nullptr;
    std::optional<calc::CircuitAnswer> m_answer;   // the last good answer
    std::vector<calc::CodeReading> m_readingsData; // the last good readings
    std::string m_readingsInput;
    bool m_restoring = false;
    bool m_saving = false; // not while the window is being built
    bool m_ringsWriting = false;
};

} // namespace planner
