// SPDX-License-Identifier: MIT
#pragma once

#include "calc/resistorcode.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class PlannerWindow;
}
class QLabel;
class QMessageBox;
class QPushButton;
class QSettings;
class QTimer;

namespace planner {

class Panel;

// The "LED-Planer": the real circuit (worst case, strings, advice) and resistor codes both ways,
// for people who would rather click than type a command. Each tab is a Panel that shows what
// calc answers; the window copies what the writer prints for the open one, so that its copies
// equal ledcalc-cli's output byte for byte.
class PlannerWindow : public QWidget
{
    Q_OBJECT
public:
    // The tabs in their order on screen; the settings keep the open one by this number.
    enum class Tab { Circuit, Codes, Combination };

    // Opens on the tab given, or on the one open when the window was last closed. The last
    // inputs come back from the settings (QSettings "ledcalc"/"planer").
    explicit PlannerWindow(std::optional<Tab> tab = std::nullopt, QWidget *parent = nullptr);
    ~PlannerWindow() override;

    Tab currentTab() const;
    Panel *panel(Tab tab) const;

    // What the copy actions put on the clipboard for the open tab; empty while nothing is
    // answered.
    QString answerText() const;
    QString answerJson() const;

public slots:
    void copyText();
    void copyJson();
    // The open tab's drawings as a PNG or SVG file, and its table with them on paper or in a
    // PDF; like the copies, only while the answer is current.
    void savePicture();
    void print();
    // Opens the tab "Kombination" on networks for this value.
    void openCombination(const calc::ExactValue &ohms);
    // F1: what each tab does and the keys; from there the version and the licence. Neither
    // box blocks the window.
    void showHelp();
    void showAbout();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Panel *currentPanel() const;
    QString pictureName() const;
    void showTab();
    void setCopyable(bool copyable);
    void addKeepingButtons();
    void restoreSettings();
    void restoreSize();
    void fitToScreen(bool placed);
    void growToContent();
    void saveSettings() const;
    void showCopied(const QString &text);

    std::unique_ptr<Ui::PlannerWindow> m_ui;
    std::unique_ptr<QSettings> m_settings;
    bool m_saving = false; // not while the window is being built
    bool m_sized = false;  // the first size is taken
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QLabel *m_copied = nullptr;
    QTimer *m_copiedTimer = nullptr;
    QMessageBox *m_help = nullptr;
    QMessageBox *m_about = nullptr;
};

} // namespace planner
