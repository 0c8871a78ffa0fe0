// SPDX-License-Identifier: MIT
#include "widgetkit/announcement.h"

#include "widgetkit/resultlabel.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace widgetkit {

// Gathers the spoken names of several result widgets into one text and has a screen reader speak
// it. announce() hands the widgets to a single Announcer, whose timer starts afresh with each
// call, so a burst of calls ends in one speak(). The names are read only then, and the joined text
// goes to the Announcement child of the results' window, made on first use.
Announcement::Announcement(QWidget *window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
}

void Announcement::say(const QString &text)
{
    // Set before the event is sent, so that a screen reader that asks for the name on hearing of
    // the event gets the new text.
    setAccessibleName(text);
    // Appearing again, to a screen reader only: showing the widget anew would move the keyboard
    // focus.
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}

namespace {

// What a screen reader reads of a result: a result label's spoken name, else its name.
QString spokenOf(const QWidget *widget)
{
    if (const auto *result = qobject_cast<const ResultLabel *>(widget))
        return result->spokenName();
    return widget->accessibleName();
}

// Speaks the newest answer once typing pauses.
class Announcer : public QObject
{
public:
    static Announcer &instance()
    {
        // qApp owns the announcer and deletes it; the QPointer then turns null instead of
        // dangling.
        static QPointer<Announcer> announcer;
        if (!announcer)
            announcer = new Announcer(qApp);
        return *announcer;
    }

    void announce(const QList<QWidget *> &results)
    {
        // The newest call replaces the earlier list altogether, even with an empty one, which
        // leaves nothing to say.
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
        // A widget deleted during the pause reads as null here and is passed over, as is one
        // hidden by now.
        for (const QPointer<QWidget> &result : std::as_const(m_results))
            if (result && result->isVisible() && !spokenOf(result).isEmpty()) {
                parts << spokenOf(result);
                window = result->window();
            }
        QWidget *focus = QApplication::focusWidget();
        if (parts.isEmpty() || !focus || focus->window() != window ||
            qobject_cast<ResultLabel *>(focus))
            return;
        auto *announcement =
            window->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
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

} // namespace widgetkit
