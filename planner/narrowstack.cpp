// SPDX-License-Identifier: MIT
#include "planner/narrowstack.h"

#include "planner/focusscrollarea.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollArea>
#include <QStyle>

#include <vector>

namespace planner {

namespace {

class NarrowStack : public QObject
{
public:
    NarrowStack(QBoxLayout *row, QScrollArea *results)
        : QObject(results), m_row(row), m_results(results), m_stretch(row->count())
    {
        for (int i = 0; i < row->count(); ++i)
            m_stretch[i] = row->stretch(i);
        row->parentWidget()->installEventFilter(this);
        results->widget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            fit();
        return false;
    }

private:
    bool holdsResults(QLayoutItem *item) const
    {
        return item->widget() == m_results ||
               (item->layout() && item->layout()->indexOf(m_results) >= 0);
    }

    // The width the results need beside the inputs: their widest line, the margins of the
    // area and a scroll bar.
    int neededWidth() const
    {
        int width = 0;
        for (int i = 0; i < m_row->count(); ++i) {
            QLayoutItem *item = m_row->itemAt(i);
            if (!holdsResults(item))
                width += item->sizeHint().width() + m_row->spacing();
        }
        // The area's frame and margins: what it is wider than its viewport without a bar.
        width += m_results->widget()->minimumSizeHint().width() + 2 * m_results->frameWidth() +
                 2 * FocusScrollArea::ringMargin +
                 m_results->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_results);
        const QMargins outer = m_row->contentsMargins();
        return width + outer.left() + outer.right();
    }

    void fit()
    {
        const bool narrow = m_row->parentWidget()->width() < neededWidth();
        const auto direction = narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
        if (m_row->direction() == direction)
            return;
        m_row->setDirection(direction);
        // In a column the results get three quarters of the height, so that on a short screen
        // (200 % on 1366 x 768) the first rows of both resistor columns stay in sight; the
        // inputs scroll to the field that has the focus.
        for (int i = 0; i < m_row->count(); ++i)
            m_row->setStretch(i, narrow ? (holdsResults(m_row->itemAt(i)) ? 3 : 1) : m_stretch[i]);
    }

    QBoxLayout *m_row;
    QScrollArea *m_results;
    std::vector<int> m_stretch;
};

} // namespace

void stackWhenNarrow(QBoxLayout *row, QScrollArea *results)
{
    new NarrowStack(row, results);
}

} // namespace planner
