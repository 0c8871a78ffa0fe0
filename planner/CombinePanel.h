// SPDX-License-Identifier: MIT
#pragma once

#include "calc/combine.h"
#include "planner/panel.h"
#include "report/combinereport.h"

#include <QList>
#include <QThreadPool>

#include <memory>
#include <optional>
#include <stop_token>
#include <variant>

namespace Ui {
class CombinePanel;
}
class QLabel;
class QTimer;
class QVBoxLayout;

namespace planner {

// "Kombination": a value no single standard resistor has, made of two to four of them. The
// search runs on a thread of its own, so the window stays responsive for E192 with four parts;
// an answer for fields that have changed since it began is thrown away.
class CombinePanel : public Panel
{
    Q_OBJECT
public:
    explicit CombinePanel(QWidget *parent = nullptr);
    ~CombinePanel() override;

    // The texts of the question as the fields hold them.
    calc::CombineTexts texts() const;

    QString answerText() const override;
    QString answerJson() const override;
    std::vector<std::unique_ptr<QWidget>> paperDrawings() const override;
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
    bool event(QEvent *event) override;

private:
    using Result = std::variant<calc::CombineAnswer, calc::CombineProblem>;
    void fieldsChanged();
    void sourceChanged();
    void start();
    void finished(const Result &result);
    // The note under the fields, which are marked already; the answer shown goes grey.
    void showProblem(const QString &message);
    void showAnswer();
    void markOutOfDate(bool outOfDate);
    void orderResults();
    QWidget *fieldWidget(calc::CombineField field) const;

    std::unique_ptr<Ui::CombinePanel> m_ui;
    QTimer *m_debounce = nullptr;
    QTimer *m_busyMark = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_note = nullptr;
    QVBoxLayout *m_groups = nullptr;
    QList<QLabel *> m_networks; // one Tab stop for each network, in the order shown

    // The tables of pairs of the last values searched, for the next keystroke's search; it
    // outlives the pool, which may still use it.
    calc::CombineTables m_tables;
    QThreadPool m_pool;
    std::stop_source m_stop;
    quint64 m_generation = 0;
    bool m_pending = false;
    bool m_running = false;

    // The last good answer and the question it answers; kept, marked, while a field is wrong.
    std::optional<calc::CombineAnswer> m_answer;
    report::CombineSetting m_answered;
    bool m_current = false;
};

} // namespace planner
