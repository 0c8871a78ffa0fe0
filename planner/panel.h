// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class QSettings;

namespace planner {

// One tab of the planner: it owns its fields, their settings and what its copy actions copy.
// The window around it only places the tabs and the two copy buttons.
class Panel : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The answer as the table and as the JSON that ledcalc-cli prints for the same question;
    // empty while the panel holds no current answer.
    virtual QString answerText() const = 0;
    virtual QString answerJson() const = 0;
    // The tab's drawings of that answer, new and never shown, for a picture or a page; the
    // caller gives them paper's colours and their size. Empty while there is no current answer.
    virtual std::vector<std::unique_ptr<QWidget>> paperDrawings() const { return {}; }

    // Inputs from and to the planner's settings file; keys are the panel's own.
    virtual void restoreSettings(QSettings &settings) = 0;
    virtual void saveSettings(QSettings &settings) const = 0;

    // Computes the answer for what the fields hold now (a hidden panel waits until shown).
    virtual void recompute() = 0;

signals:
    // The answer changed; copyable says whether there is a current answer to copy.
    void answerChanged(bool copyable);
    // An input changed, so the settings should be written.
    void inputsChanged();
};

} // namespace planner
