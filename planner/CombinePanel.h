// SPDX-License-Identifier: MIT
#pragma once

#include "combine.h"
#include "combinereport.h"
#include "panel.h"

#include <QThreadPool>

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <variant>

namespace Ui {
class CombinePanel;
}
class QLabel;
class QTimer;
class QVBoxLayout;

namespace planner {

// The texts of a combination as typed: empty = not given (the range then spans the series'
// usual values, the tolerance is the series' or the stock's).
struct CombineTexts
{
    std::string target;
    std::string series; // "E1" ... "E192"; empty for the user's own stock
    std::string stock;  // one value a line
    std::string lowest, highest;
    int parts = calc::limits::combineDefaultParts;
    std::string tolerance; // percent, "%" allowed
    std::string current;   // milliamps, "mA" allowed
};

// The field a problem is in, and what is wrong with it.
struct CombineFieldProblem
{
    enum class Field { Target, Stock, Lowest, Highest, Count, Tolerance, Current };
    Field field = Field::Target;
    QString message; // German, plain text
};

// What the texts ask: the question for the engine and the setting the writer names.
struct CombineAsked
{
    report::CombineSetting setting;
    calc::CombineQuestion question;
};

// The texts read by ledcalc-cli combine's rules, or the first problem in them.
std::variant<CombineAsked, CombineFieldProblem> readCombineTexts(const CombineTexts &t);

// "Kombination": a value no single standard resistor has, made of two to four of them. The
// search runs on a thread of its own, so the window stays responsive for E192 with four parts;
// an answer for fields that have changed since it began is thrown away.
class CombinePanel : public Panel
{
    Q_OBJECT
public:
    explicit CombinePanel(QWidget *parent = nullptr);
    ~CombinePanel() override;

    Ui::CombinePanel *ui() const { return m_ui.get(); }
    CombineTexts texts() const;

    QString answerText() const override;
    QString answerJson() const override;
    void restoreSettings(QSettings &settings) override;
    void saveSettings(QSettings &settings) const override;
    void recompute() override;

    // True from a change of the fields until its answer (or problem) is shown.
    bool searching() const { return m_pending || m_running; }

public slots:
    // Looks for networks of this value, as if typed into the target field.
    void combine(const calc::ExactValue &ohms);

signals:
    // A search has ended and its answer or problem is shown.
    void searched();

protected:
    void showEvent(QShowEvent *event) override;

private:
    using Result = std::variant<calc::CombineAnswer, calc::CombineProblem>;
    void fieldsChanged();
    void sourceChanged();
    void start();
    void finished(const Result &result);
    void showProblem(const CombineFieldProblem &problem);
    void showAnswer();
    void markOutOfDate(bool outOfDate);
    QWidget *fieldWidget(CombineFieldProblem::Field field) const;

    std::unique_ptr<Ui::CombinePanel> m_ui;
    QTimer *m_debounce = nullptr;
    QTimer *m_busyMark = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_note = nullptr;
    QVBoxLayout *m_groups = nullptr;

    QThreadPool m_pool;
    std::stop_source m_stop;
    quint64 m_generation = 0;
    bool m_pending = false;
    bool m_running = false;

    // The last good answer and the question it answers; kept, marked, while a field is wrong.
    std::optional<calc::CombineAnswer> m_answer;
    CombineAsked m_answered;
    bool m_current = false;
};

} // namespace planner
