// SPDX-License-Identifier: MIT
// The help overlays, driven by the pointer and click events their controls receive.
#include "ui/Unit1.h"
#include "ui/boxes.h"

#include <QElapsedTimer>
#include <QEnterEvent>
#include <QtTest>

namespace {
// Records when a widget is hidden, relative to a timer the test starts.
class HideClock : public QObject
{
public:
    HideClock(QWidget *watched, const QElapsedTimer &clock) : m_clock(clock)
    {
        watched->installEventFilter(this);
    }
    qint64 hiddenAt = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::HideToParent && hiddenAt < 0)
            hiddenAt = m_clock.elapsed();
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};
} // namespace

class TestOverlays : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void transitions_data();
    void transitions();
    void colourTableStaysHalfASecond();

private:
    QWidget *control(const QString &name);
    void perform(const QString &step);
    QStringList shownOverlays();

    std::unique_ptr<TForm1> m_form;
    QStringList m_errors;
};

void TestOverlays::init()
{
    m_errors.clear();
    boxes::setErrorBox([this](const QString &, const QString &text) { m_errors << text; });
    m_form = std::make_unique<TForm1>();
}

void TestOverlays::cleanup()
{
    m_form.reset();
    boxes::setErrorBox({});
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(QLatin1Char('\n'))));
}

QWidget *TestOverlays::control(const QString &name)
{
    auto *w = m_form->findChild<QWidget *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// "enter:Label19", "leave:Image7", "move:Button4", "click:Panel8@515,10".
void TestOverlays::perform(const QString &step)
{
    const QString action = step.section(QLatin1Char(':'), 0, 0);
    const QString target = step.section(QLatin1Char(':'), 1);
    QWidget *w = control(target.section(QLatin1Char('@'), 0, 0));
    QPoint at = w->rect().center();
    if (target.contains(QLatin1Char('@'))) {
        const QStringList xy = target.section(QLatin1Char('@'), 1).split(QLatin1Char(','));
        at = QPoint(xy[0].toInt(), xy[1].toInt());
    }
    const QPointF global = w->mapToGlobal(QPointF(at));
    if (action == QLatin1String("enter")) {
        QEnterEvent event(at, global, global);
        QCoreApplication::sendEvent(w, &event);
    } else if (action == QLatin1String("leave")) {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(w, &event);
    } else if (action == QLatin1String("move")) {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), global, Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    } else if (action == QLatin1String("click")) {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    } else if (action == QLatin1String("menu")) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, global.toPoint());
        QCoreApplication::sendEvent(w, &event);
        for (QMenu *menu : m_form->findChildren<QMenu *>())
            menu->close();
    } else {
        qFatal("unknown step %s", qPrintable(step));
    }
}

QStringList TestOverlays::shownOverlays()
{
    QStringList shown;
    for (QWidget *overlay :
         {static_cast<QWidget *>(m_form->Panel4), static_cast<QWidget *>(m_form->Panel8),
          static_cast<QWidget *>(m_form->Memo2)})
        if (overlay->isVisibleTo(m_form.get()))
            shown << overlay->objectName();
    return shown;
}

void TestOverlays::transitions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    const QStringList none;
    const QStringList drawing{QStringLiteral("Panel8")};

    QTest::newRow("all hidden at start") << QStringList{} << none;
    QTest::newRow("? shows the drawing") << QStringList{"enter:Label19"} << drawing;
    QTest::newRow("leaving ? keeps it") << QStringList{"enter:Label19", "leave:Label19"} << drawing;
    QTest::newRow("leaving the drawing hides it")
        << QStringList{"enter:Label19", "enter:Image7", "leave:Image7"} << none;
    QTest::newRow("onto C after the drawing's leave")
        << QStringList{"enter:Label19", "leave:Image7", "move:Button4"} << drawing;
    QTest::newRow("onto P after the drawing's leave")
        << QStringList{"enter:Label19", "leave:Image7", "move:Button5"} << drawing;
    QTest::newRow("off a button straight off the overlay keeps it")
        << QStringList{"enter:Label19", "leave:Image7", "move:Button4", "leave:Button4"} << drawing;
    QTest::newRow("back on the drawing and off again hides it")
        << QStringList{"enter:Label19", "leave:Image7", "move:Button5", "enter:Image7",
                       "leave:Image7"}
        << none;
    QTest::newRow("click on the drawing hides it")
        << QStringList{"enter:Label19", "click:Image7"} << none;
    QTest::newRow("click on the overlay beside the drawing hides it")
        << QStringList{"enter:Label19", "click:Panel8@515,10"} << none;
    QTest::newRow("click on the overlay below the drawing hides it")
        << QStringList{"enter:Label19", "click:Panel8@100,535"} << none;
    QTest::newRow("the drawing's context menu keeps it")
        << QStringList{"enter:Label19", "menu:Image7"} << drawing;
    QTest::newRow("the stripe shows the table")
        << QStringList{"enter:Label22"} << QStringList{"Panel4"};
    QTest::newRow("moving over Formel shows the formula")
        << QStringList{"move:Button9"} << QStringList{"Memo2"};
    QTest::newRow("leaving Formel hides it")
        << QStringList{"move:Button9", "leave:Button9"} << none;
    QTest::newRow("pressing Formel changes nothing")
        << QStringList{"move:Button9", "click:Button9"} << QStringList{"Memo2"};
    QTest::newRow("pressing Formel alone shows nothing") << QStringList{"click:Button9"} << none;
    QTest::newRow("clicking 1,9 Volt does nothing")
        << QStringList{"enter:Label19", "click:Label5"} << drawing;
    QTest::newRow("clicking 1,9 Volt shows nothing") << QStringList{"click:Label5"} << none;
}

void TestOverlays::transitions()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    for (const QString &step : steps)
        perform(step);
    QCOMPARE(shownOverlays(), shown);
}

// The hide comes only after the pause; hiding first and then pausing would look the same
// in the end state, so the moment of the hide is what is measured.
void TestOverlays::colourTableStaysHalfASecond()
{
    perform(QStringLiteral("enter:Label22"));
    QCOMPARE(shownOverlays(), QStringList{QStringLiteral("Panel4")});

    QElapsedTimer clock;
    HideClock hide(m_form->Panel4, clock);
    clock.start();
    perform(QStringLiteral("leave:Label22"));
    const qint64 returnedAfter = clock.elapsed();

    QCOMPARE(shownOverlays(), QStringList{});
    qInfo("table hidden %lld ms after the leave, handler returned after %lld ms", hide.hiddenAt,
          returnedAfter);
    QVERIFY(hide.hiddenAt >= 500);
    QVERIFY(returnedAfter < 2000);
}

QTEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
