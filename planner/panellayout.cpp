// SPDX-License-Identifier: MIT
#include "planner/panellayout.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>

#include <algorithm>

namespace planner {

namespace {

class SplitFit : public QObject
{
public:
    SplitFit(QSplitter *splitter, QScrollArea *inputs, QScrollArea *results)
        : QObject(splitter), m_splitter(splitter), m_inputs(inputs), m_results(results)
    {
        splitter->setChildrenCollapsible(false);
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
        splitter->installEventFilter(this);
        inputs->widget()->installEventFilter(this);
        results->widget()->installEventFilter(this);
        // A splitter the user has placed stays where it is until the layout turns.
        connect(splitter, &QSplitter::splitterMoved, this, [this] { m_moved = true; });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest && watched != m_splitter) {
            // A pane's content changed: the layouts above learn its new size hint.
            m_inputs->updateGeometry();
            m_results->updateGeometry();
        }
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest ||
            event->type() == QEvent::Show)
            fit();
        return false;
    }

private:
    // What a pane needs around its content: its frame and a vertical scroll bar.
    int chrome(const QScrollArea *area) const
    {
        return 2 * area->frameWidth() +
               area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    }
    int leastWidth(const QScrollArea *area) const
    {
        // A pane's hint is its content's and the room around it.
        return area->widget()->minimumSizeHint().width() + area->sizeHint().width() -
               area->widget()->sizeHint().width();
    }
    int inputsWidth() const { return m_inputs->sizeHint().width(); }
    int resultsWidth() const
    {
        // Never more than it asks for: the window's first size is the sum of the two.
        return std::min(m_results->widget()->minimumSizeHint().width() + chrome(m_results),
                        m_results->sizeHint().width());
    }

    void fit()
    {
        if (m_fitting || !m_splitter->isVisible())
            return;
        m_fitting = true;
        m_splitter->setMinimumWidth(std::max(leastWidth(m_inputs), leastWidth(m_results)));
        const int handle = m_splitter->handleWidth();
        const bool room = m_splitter->width() >= inputsWidth() + handle + resultsWidth();
        const Qt::Orientation orientation = room ? Qt::Horizontal : Qt::Vertical;
        if (orientation != m_splitter->orientation()) {
            m_splitter->setOrientation(orientation);
            m_moved = false;
        }
        if (!m_moved) {
            QList<int> sizes;
            if (room) {
                sizes = {inputsWidth(), m_splitter->width() - handle - inputsWidth()};
            } else {
                const int height = m_splitter->height() - handle;
                const int natural =
                    m_inputs->widget()->sizeHint().height() + 2 * m_inputs->frameWidth();
                const int results = m_results->widget()->minimumSizeHint().height();
                const int inputs = std::min(natural, std::max(height / 2, height - results));
                sizes = {inputs, height - inputs};
            }
            m_splitter->setSizes(sizes);
        }
        m_fitting = false;
    }

    QSplitter *m_splitter;
    QScrollArea *m_inputs;
    QScrollArea *m_results;
    bool m_moved = false;
    bool m_fitting = false;
};

// Lists and spin boxes: the wheel is theirs only while they have the focus.
class WheelGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
            return false;
        // The scroll area around the field takes the wheel; without one it goes nowhere.
        for (QWidget *w = static_cast<QWidget *>(watched)->parentWidget(); w;
             w = w->parentWidget()) {
            if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
                QCoreApplication::sendEvent(area->viewport(), event);
                break;
            }
        }
        return true;
    }
};

} // namespace

PaneArea::PaneArea(QWidget *parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize PaneArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    const QMargins margins = viewportMargins();
    // Room for a scroll bar, lest one that comes cover the content's edge.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return widget()->sizeHint() + QSize(frame + margins.left() + margins.right() + bar,
                                        frame + margins.top() + margins.bottom());
}

void splitWhenRoom(QSplitter *splitter, QScrollArea *inputs, QScrollArea *results)
{
    new SplitFit(splitter, inputs, results);
}

void scrollPastUnfocused(QWidget *root)
{
    auto *guard = new WheelGuard(root);
    QList<QWidget *> fields;
    for (auto *combo : root->findChildren<QComboBox *>())
        fields << combo;
    for (auto *spin : root->findChildren<QAbstractSpinBox *>())
        fields << spin;
    for (QWidget *field : fields) {
        field->setFocusPolicy(Qt::StrongFocus);
        field->installEventFilter(guard);
    }
}

void selectKept(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(field))
        spin->selectAll();
}

} // namespace planner
