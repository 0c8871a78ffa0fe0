// SPDX-License-Identifier: MIT
#include "planner/results.h"

#include "planner/display.h"
#include "report/speech.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFocusEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace planner {

namespace {

double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// A result label as screen readers see it: static text whose name is its spoken name.
class ResultAccessible : public QAccessibleWidget
{
public:
    explicit ResultAccessible(ResultLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<ResultLabel *>(widget())->spokenName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *plannerAccessible(const QString &className, QObject *object);

// The planner's own widgets as screen readers see them, asked for before Qt's own descriptions.
void installPlannerAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory(plannerAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

// A window's spoken announcement: a widget nobody sees (no size, nothing painted) that appears
// anew to screen readers for each answer. A screen reader speaks a notification as it appears,
// wherever the focus is; Qt 6.4 offers no other way to speak a text (a changed name or
// description reaches Orca without its text).
class Announcement : public QWidget
{
public:
    explicit Announcement(QWidget *window) : QWidget(window)
    {
        installPlannerAccessible();
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(0, 0);
    }
    void say(const QString &text)
    {
        setAccessibleName(text);
        // Appearing again, to a screen reader only: showing the widget anew would move the
        // keyboard focus.
        QAccessibleEvent appeared(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&appeared);
    }
};

class AnnouncementAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncementAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }
};

QAccessibleInterface *plannerAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("planner::ResultLabel"))
        return new ResultAccessible(static_cast<ResultLabel *>(object));
    // By name: the announcement has no meta-object of its own to tell it by its class.
    if (object && object->objectName() == QLatin1String("announcement") &&
        dynamic_cast<Announcement *>(object))
        return new AnnouncementAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

constexpr int ring = 2;
constexpr int focusMargin = 2; // FocusScrollArea's margin for its ring

} // namespace

ResultLabel::ResultLabel(QWidget *parent) : QLabel(parent)
{
    installPlannerAccessible();
    // Room for the focus ring, so that it never covers the text.
    setContentsMargins(ring, ring, ring, ring);
}

void ResultLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    drawFocusRing(&painter, this);
}

void ResultLabel::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    scrollIntoSight(this);
}

void drawFocusRing(QPainter *painter, const QWidget *widget)
{
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(widget->palette().color(QPalette::Active, QPalette::Highlight), ring));
    painter->drawRect(
        QRectF(widget->rect()).adjusted(ring / 2.0, ring / 2.0, -ring / 2.0, -ring / 2.0));
    painter->restore();
}

// Whichever widget Tab came from (the inputs sit in a scroll area of their own), the result
// reached is scrolled into sight.
void scrollIntoSight(QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            area->ensureWidgetVisible(widget, 0, 0);
            break;
        }
}

void showResult(QLabel *label, const QString &name, const QString &value, const QString &none)
{
    label->setText(qstr(report::screenText(utf8(value))));
    const QString spokenValue = qstr(report::spokenText(utf8(value), utf8(none)));
    const QString spokenLabel = qstr(report::spokenText(utf8(name), ""));
    const QString spoken =
        name.isEmpty() ? spokenValue : spokenLabel + QStringLiteral(": ") + spokenValue;
    label->setFocusPolicy(value.trimmed().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    if (auto *result = qobject_cast<ResultLabel *>(label)) {
        // The widget's own name stays what the result is, so that a new text sends no event of
        // its own; screen readers ask for the spoken name.
        result->setSpokenName(spoken);
        // A line named by what it says keeps the name it was given ("Hinweis").
        const QString fixed = !name.isEmpty()                      ? name
                              : !label->accessibleName().isEmpty() ? label->accessibleName()
                                                                   : QStringLiteral("Ergebnis");
        if (label->accessibleName() != fixed)
            label->setAccessibleName(fixed);
    } else if (label->accessibleName() != spoken) {
        label->setAccessibleName(spoken);
    }
}

void speakItemsInWords(QComboBox *combo)
{
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemData(i, qstr(report::spokenText(utf8(combo->itemText(i)))),
                           Qt::AccessibleTextRole);
}

namespace {

// What a screen reader reads of a result: a result label's spoken name, else its name.
QString spokenOf(const QWidget *widget)
{
    if (const auto *result = qobject_cast<const ResultLabel *>(widget))
        return result->spokenName();
    return widget->accessibleName();
}

// Speaks the newest answer once typing pauses: "24" speaks the answer for 24, not also the one
// for 2.
class Announcer : public QObject
{
public:
    static Announcer &instance()
    {
        static QPointer<Announcer> announcer;
        if (!announcer)
            announcer = new Announcer(qApp);
        return *announcer;
    }

    void announce(const QList<QWidget *> &results)
    {
        m_results.clear();
        for (QWidget *result : results)
            if (result)
                m_results << result;
        m_pause.start();
    }

private:
    explicit Announcer(QObject *parent) : QObject(parent)
    {
        m_pause.setSingleShot(true);
        m_pause.setInterval(announcePauseMs);
        connect(&m_pause, &QTimer::timeout, this, &Announcer::speak);
    }

    void speak()
    {
        QStringList parts;
        QWidget *window = nullptr;
        for (const QPointer<QWidget> &result : std::as_const(m_results))
            if (result && result->isVisible() && !spokenOf(result).isEmpty()) {
                parts << spokenOf(result);
                window = result->window();
            }
        // Said in the window the user is in, and not while a result itself has the focus: it
        // is read as it is.
        QWidget *focus = QApplication::focusWidget();
        if (parts.isEmpty() || !focus || focus->window() != window ||
            qobject_cast<ResultLabel *>(focus))
            return;
        // By name: the class has no meta-object of its own for findChild to tell it apart.
        auto *announcement = dynamic_cast<Announcement *>(window->findChild<QWidget *>(
            QStringLiteral("announcement"), Qt::FindDirectChildrenOnly));
        if (!announcement) {
            announcement = new Announcement(window);
            announcement->show();
        }
        announcement->say(parts.join(QStringLiteral(". ")));
    }

    QTimer m_pause;
    QList<QPointer<QWidget>> m_results;
};

} // namespace

void announce(const QList<QWidget *> &results)
{
    Announcer::instance().announce(results);
}

void chainResults(QWidget *before, const QList<QWidget *> &results)
{
    for (QWidget *result : results) {
        if (!result || result->focusPolicy() == Qt::NoFocus)
            continue;
        QWidget::setTabOrder(before, result);
        before = result;
    }
}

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
                 2 * focusMargin +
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

void keepGreyedReadable(QWidget *widget)
{
    QPalette palette = widget->palette();
    const QPalette app = QApplication::palette(widget);
    const QColor text = app.color(QPalette::Active, QPalette::WindowText);
    const QColor background = app.color(QPalette::Active, QPalette::Window);
    // As far towards the background as 4,5:1 (with a margin for rounding) allows.
    double share = 0.6;
    while (share > 0 && contrast(mixed(text, background, share), background) < 4.7)
        share -= 0.02;
    const QColor grey = mixed(text, background, std::max(share, 0.0));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grey);
    widget->setPalette(palette);
}

} // namespace planner
