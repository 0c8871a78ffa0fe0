// SPDX-License-Identifier: MIT
#pragma once

#include "calc/resistorcode.h"
#include "planner/panel.h"

#include <QList>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QLabel;

namespace Ui {
class CodesPanel;
}

namespace planner {

class BandPicker;

// The tab "Farbcode": any code typed or built from rings; every reading of it with its value,
// tolerance, series and codes, and the resistor with named bands.
class CodesPanel : public Panel
{
    Q_OBJECT
public:
    explicit CodesPanel(QWidget *parent = nullptr);
    ~CodesPanel() override;

    // The code as ledcalc-cli would get it: its words joined by one blank.
    std::string codeText() const;

    QString answerText() const override;
    QString answerJson() const override;
    std::vector<std::unique_ptr<QWidget>> paperDrawings() const override;
    void restoreSettings(QSettings &settings) override;
    void saveSettings(QSettings &settings) const override;
    void recompute() override;

protected:
    bool event(QEvent *event) override;

private:
    void ringCountChanged();
    void ringChosen();
    std::array<BandPicker *, 6> pickers() const;
    void orderResults();
    void keepWidth();

    std::unique_ptr<Ui::CodesPanel> m_ui;
    QWidget *m_readings = nullptr;
    QList<QLabel *> m_results;                     // the readings' lines, in reading order
    std::vector<calc::CodeReading> m_readingsData; // the last good readings
    std::string m_readingsInput;
    bool m_current = false; // the readings answer what the field holds
    bool m_restoring = false;
    bool m_ringsWriting = false;
};

} // namespace planner
