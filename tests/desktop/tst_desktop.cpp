// SPDX-License-Identifier: MIT
// The window on a real X server of its own (Xvfb), moved over by a real pointer
// (xdotool), its clipboard read by another program (xclip), its home page handed to a
// stand-in xdg-open. Skips when those tools are missing.
#include "ui/Unit1.h"
#include "ui/boxes.h"
#include "ui/pictureoutput.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An Xvfb of our own on the first free display number from 90 on. Xvfb writes the
// number to a pipe once it accepts clients, so no guessing how long it takes to start.
class XServer
{
public:
    ~XServer() { stop(); }

    bool start()
    {
        for (int display = 90; display < 190; ++display) {
            const std::string n = std::to_string(display);
            struct stat st;
            if (::stat(("/tmp/.X11-unix/X" + n).c_str(), &st) == 0 ||
                ::stat(("/tmp/.X" + n + "-lock").c_str(), &st) == 0)
                continue;
            if (launch(n))
                return true;
        }
        return false;
    }

    void stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    QByteArray display() const { return m_display; }

private:
    bool launch(const std::string &n)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return false;
        const pid_t pid = ::fork();
        if (pid < 0)
            return false;
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM); // never outlive the test
            ::close(ready[0]);
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            const std::string fd = std::to_string(ready[1]);
            ::execlp("Xvfb", "Xvfb", (":" + n).c_str(), "-displayfd", fd.c_str(), "-screen", "0",
                     "1024x768x24", "-nolisten", "tcp", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        std::string answer;
        pollfd p{ready[0], POLLIN, 0};
        char c;
        while (::poll(&p, 1, 10000) > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n')
            answer += c;
        ::close(ready[0]);
        if (answer != n) { // taken after all, or Xvfb failed
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
            return false;
        }
        m_pid = pid;
        m_display = QByteArray(":") + n.c_str();
        return true;
    }

    pid_t m_pid = -1;
    QByteArray m_display;
};

QString missingTool()
{
    for (const char *tool : {"Xvfb", "xdotool", "xclip"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QString::fromLatin1(tool);
    return {};
}

// Remembers when the watched widgets received the event type, on one clock.
class EventClock : public QObject
{
public:
    EventClock(QWidget *watched, QEvent::Type type, const QElapsedTimer &clock)
        : m_type(type), m_clock(clock)
    {
        watched->installEventFilter(this);
    }
    qint64 at = -1;
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type) {
            at = m_clock.elapsed();
            ++count;
        }
        return false;
    }

private:
    QEvent::Type m_type;
    const QElapsedTimer &m_clock;
};

QString skipReason;
} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void drawingFollowsThePointer();
    void colourTableHidesHalfASecondAfterLeaving();
    void formulaFollowsThePointer();
    void copyIsReadBackByAnotherProgram_data();
    void copyIsReadBackByAnotherProgram();
    void homepageReachesTheOpener();

private:
    void pointAt(QWidget *w, QPoint local = {});
    void pointAway();
    void movePointer(QPoint global);
    QByteArray readClipboardPng();

    std::unique_ptr<TForm1> m_form;
    QTemporaryDir m_bin;
    QStringList m_messages;
    QStringList m_errors;
    QElapsedTimer m_clock;
};

void TestDesktop::initTestCase()
{
    if (!skipReason.isEmpty())
        QSKIP(qPrintable(skipReason));
    // The stand-in opener comes first on PATH.
    QVERIFY(m_bin.isValid());
    const QString opener = m_bin.filePath(QStringLiteral("xdg-open"));
    QFile script(opener);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s %s\\n' \"$#\" \"$1\" > '" +
                 QFile::encodeName(m_bin.filePath(QStringLiteral("opened.tmp"))) + "'\nmv '" +
                 QFile::encodeName(m_bin.filePath(QStringLiteral("opened.tmp"))) + "' '" +
                 QFile::encodeName(m_bin.filePath(QStringLiteral("opened"))) + "'\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + qgetenv("PATH"));

    boxes::setInfoBox([this](const QString &, const QString &text) { m_messages << text; });
    boxes::setErrorBox([this](const QString &, const QString &text) { m_errors << text; });
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_clock.start();
}

void TestDesktop::cleanupTestCase()
{
    m_form.reset();
    boxes::setInfoBox({});
    boxes::setErrorBox({});
    QCOMPARE(m_errors, QStringList{});
}

void TestDesktop::pointAt(QWidget *w, QPoint local)
{
    movePointer(w->mapToGlobal(local.isNull() ? w->rect().center() : local));
}

// xdotool's --sync waits for the pointer to move, so a move to where it already is
// would stall until xdotool gives up.
void TestDesktop::movePointer(QPoint global)
{
    if (QCursor::pos() == global)
        return;
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                QString::number(global.x()), QString::number(global.y())}),
             0);
}

// Beside the window, which is centred on the 1024 pixel wide screen.
void TestDesktop::pointAway()
{
    movePointer(QPoint(5, 5));
}

void TestDesktop::drawingFollowsThePointer()
{
    QWidget *overlay = m_form->Panel8;
    EventClock drawingEntered(m_form->Image7, QEvent::Enter, m_clock);
    EventClock buttonMoved(m_form->Button4, QEvent::MouseMove, m_clock);
    EventClock buttonLeft(m_form->Button4, QEvent::Leave, m_clock);

    pointAway();
    pointAt(m_form->Label19);
    QTRY_VERIFY(overlay->isVisible());

    // The overlay now lies over the "?": the next move is over the drawing.
    pointAt(m_form->Image7, QPoint(250, 300));
    QTRY_VERIFY(drawingEntered.count > 0);
    QVERIFY(overlay->isVisible());

    // Onto "C": the drawing's leave hides the overlay, the button's move brings it back.
    pointAt(m_form->Button4);
    QTRY_VERIFY(buttonMoved.count > 0);
    QVERIFY(overlay->isVisible());

    // Straight off the window from the button: the drawing is never left, so it stays.
    pointAway();
    QTRY_VERIFY(buttonLeft.count > 0);
    QVERIFY(overlay->isVisible());

    pointAt(m_form->Image7, QPoint(250, 300));
    pointAway();
    QTRY_VERIFY(!overlay->isVisible());
}

void TestDesktop::colourTableHidesHalfASecondAfterLeaving()
{
    QWidget *table = m_form->Panel4;
    pointAway();
    pointAt(m_form->Label22);
    QTRY_VERIFY(table->isVisible());

    EventClock left(m_form->Label22, QEvent::Leave, m_clock);
    EventClock hidden(table, QEvent::HideToParent, m_clock);
    pointAway();
    QTRY_VERIFY(!table->isVisible());

    const qint64 pause = hidden.at - left.at;
    qInfo("table hidden %lld ms after the pointer left the stripe", pause);
    QVERIFY(pause >= 500);
    QVERIFY(pause < 1500);
}

void TestDesktop::formulaFollowsThePointer()
{
    pointAway();
    pointAt(m_form->Button9);
    QTRY_VERIFY(m_form->Memo2->isVisible());
    pointAway();
    QTRY_VERIFY(!m_form->Memo2->isVisible());
}

void TestDesktop::copyIsReadBackByAnotherProgram_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QSize>("size");
    QTest::newRow("drawing by C") << "Button4" << QSize(499, 529);
    QTest::newRow("table by its menu") << "MenuItem6" << QSize(412, 379);
}

void TestDesktop::copyIsReadBackByAnotherProgram()
{
    QFETCH(QString, what);
    QFETCH(QSize, size);
    m_messages.clear();

    if (auto *button = m_form->findChild<QPushButton *>(what)) {
        button->click();
    } else {
        // Through the entry of the stripe's context menu, as the user picks it.
        bool found = false;
        for (QAction *item : m_form->PopupMenu2->actions())
            for (QAction *action : item->menu()->actions())
                if (action->text() == QLatin1String("Kopieren")) {
                    action->trigger();
                    found = true;
                }
        QVERIFY(found);
    }

    QCOMPARE(m_messages, QStringList{QStringLiteral(
                             "Abbildung wurde erfolgreich in die Zwischenablage kopiert!")});
    const QByteArray png = readClipboardPng();
    QCOMPARE(QImage::fromData(png, "PNG").size(), size);
}

// xclip asks the X server, which asks us: keep our events flowing while it waits.
QByteArray TestDesktop::readClipboardPng()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                 QStringLiteral("image/png"), QStringLiteral("-o")});
    QElapsedTimer waited;
    waited.start();
    while (!xclip.waitForFinished(10) && waited.elapsed() < 10000)
        QCoreApplication::processEvents();
    if (xclip.state() != QProcess::NotRunning) {
        xclip.kill();
        xclip.waitForFinished();
        qWarning("xclip did not finish");
        return {};
    }
    if (xclip.exitCode() != 0)
        qWarning("xclip: %s", xclip.readAllStandardError().constData());
    return xclip.readAllStandardOutput();
}

void TestDesktop::homepageReachesTheOpener()
{
    m_form->Button8->click();
    const QString opened = m_bin.filePath(QStringLiteral("opened"));
    QTRY_VERIFY(QFile::exists(opened));
    QFile record(opened);
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QString line = QString::fromLocal8Bit(record.readAll()).trimmed();
    QCOMPARE(line, QStringLiteral("1 ") +
                       output::webAddress(QStringLiteral(LEDCALC_HOMEPAGE)).toString());
    QVERIFY(m_form->isVisible());
}

int main(int argc, char **argv)
{
    XServer server;
    skipReason = missingTool();
    if (!skipReason.isEmpty())
        skipReason += QStringLiteral(" is not installed");
    else if (!server.start())
        skipReason = QStringLiteral("no Xvfb display could be started");

    if (skipReason.isEmpty()) {
        qputenv("DISPLAY", server.display());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen"); // only to report the skip
    }
    int result;
    {
        QApplication application(argc, argv);
        TestDesktop test;
        result = QTest::qExec(&test, argc, argv);
    }
    server.stop();
    return result;
}

#include "tst_desktop.moc"
