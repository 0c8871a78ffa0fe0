// SPDX-License-Identifier: MIT
// Copy, print, home page and closing through the window's buttons and menu entries, with
// the real clipboard of the platform, a stand-in spooler `lp` and opener `xdg-open` first
// on PATH and the print file in a private directory of the test.
#include "ui/Unit1.h"
#include "ui/boxes.h"
#include "ui/pictureoutput.h"

#include <QClipboard>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString copiedMessage =
    QStringLiteral("Abbildung wurde erfolgreich in die Zwischenablage kopiert!");

void writeExecutable(const QString &path, const QByteArray &script)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}
} // namespace

class TestPictureOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copy_data();
    void copy();
    void print_data();
    void print();
    void printReplacesPlantedLink();
    void printWriteErrorGoesToErrorBoxAndPrintsNothing();
    void commandOutcome_data();
    void commandOutcome();
    void webAddress_data();
    void webAddress();
    void closing_data();
    void closing();
    void privateDirectory_data();
    void privateDirectory();

private:
    void trigger(const QString &how);
    QStringList spooled() const;
    QString printFile() const { return m_runtime.path() + QStringLiteral("/Druck.bmp"); }

    QTemporaryDir m_bin;
    QTemporaryDir m_runtime;
    QTemporaryDir m_tmp;
    std::unique_ptr<TForm1> m_form;
    QStringList m_messages;
    QStringList m_titles;
    QStringList m_errors;
};

void TestPictureOutput::initTestCase()
{
    QVERIFY(m_bin.isValid() && m_runtime.isValid() && m_tmp.isValid());
    // Stand-ins for the spooler and the opener. Each writes one line per call to its record
    // (the number of arguments and the first one); then, as the test asks, waits for a
    // gate file; copies a file it is given, as a spooler reads it; writes words to its
    // error output; and ends with an exit code.
    const QByteArray script = "printf '%s %s\\n' \"$#\" \"$1\" >> \"$record\"\n"
                              "if [ -n \"$STANDIN_GATE\" ]; then\n"
                              "    while [ ! -e \"$STANDIN_GATE\" ]; do sleep 0.02; done\n"
                              "fi\n"
                              "if [ -f \"$1\" ]; then cp \"$1\" \"$record.copy\"; fi\n"
                              "if [ -n \"$STANDIN_WORDS\" ]; then\n"
                              "    printf '%s\\n' \"$STANDIN_WORDS\" >&2\n"
                              "fi\n"
                              "exit \"${STANDIN_EXIT:-0}\"\n";
    for (auto [program, record] : {std::pair{"lp", "spooled"}, std::pair{"xdg-open", "opened"}}) {
        const QByteArray recordPath = QFile::encodeName(m_bin.filePath(QLatin1String(record)));
        QVERIFY(!recordPath.contains('\''));
        writeExecutable(m_bin.filePath(QLatin1String(program)),
                        "#!/bin/sh\nrecord='" + recordPath + "'\n" + script);
    }
    qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + qgetenv("PATH"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestPictureOutput::init()
{
    m_messages.clear();
    m_titles.clear();
    m_errors.clear();
    QFile::remove(m_bin.filePath(QStringLiteral("spooled")));
    QFile::remove(m_bin.filePath(QStringLiteral("opened")));
    QFile::remove(m_bin.filePath(QStringLiteral("spooled.copy")));
    QFile::remove(printFile());
    QDir().rmdir(printFile()); // left by a failed write-error test
    boxes::setInfoBox([this](const QString &title, const QString &text) {
        m_titles << title;
        m_messages << text;
    });
    boxes::setErrorBox([this](const QString &, const QString &text) { m_errors << text; });
    m_form = std::make_unique<TForm1>();
}

void TestPictureOutput::cleanup()
{
    m_form.reset();
    boxes::setInfoBox({});
    boxes::setErrorBox({});
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

// "button:Button5" clicks the button; "menu:PopupMenu2/Drucken" picks the entry of the
// context menu as the user would, so both reach the handler through the error guard.
void TestPictureOutput::trigger(const QString &how)
{
    const QString kind = how.section(QLatin1Char(':'), 0, 0);
    const QString what = how.section(QLatin1Char(':'), 1);
    if (kind == QLatin1String("button")) {
        auto *button = m_form->findChild<QPushButton *>(what);
        QVERIFY(button);
        button->click();
        return;
    }
    auto *popup = m_form->findChild<QMenu *>(what.section(QLatin1Char('/'), 0, 0));
    QVERIFY(popup);
    const QString entry = what.section(QLatin1Char('/'), 1);
    for (QAction *item : popup->actions()) {
        for (QAction *action : item->menu() ? item->menu()->actions() : QList<QAction *>{}) {
            if (action->text() == entry && !action->menu()) {
                action->trigger();
                return;
            }
        }
    }
    QFAIL(qPrintable(QStringLiteral("no entry %1").arg(what)));
}

QStringList TestPictureOutput::spooled() const
{
    return QString::fromLocal8Bit(readAll(m_bin.filePath(QStringLiteral("spooled"))))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestPictureOutput::copy_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("size");
    QTest::newRow("drawing by C") << "button:Button4"
                                  << "Image7" << QSize(499, 529);
    QTest::newRow("drawing by its menu") << "menu:PopupMenu1/Kopieren"
                                         << "Image7" << QSize(499, 529);
    QTest::newRow("table by its menu") << "menu:PopupMenu2/Kopieren"
                                       << "Image6" << QSize(412, 379);
}

void TestPictureOutput::copy()
{
    QFETCH(QString, how);
    QFETCH(QString, image);
    QFETCH(QSize, size);
    QGuiApplication::clipboard()->clear();

    trigger(how);

    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), size);
    auto *source = m_form->findChild<QLabel *>(image);
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             m_form->picture(source).toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(m_messages, QStringList{copiedMessage});
    QCOMPARE(m_titles.first(), QFileInfo(QCoreApplication::applicationFilePath()).baseName());
    QCOMPARE(m_errors, QStringList{});
}

void TestPictureOutput::print_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QSize>("size");
    // In this order each print replaces the file of the one before with the other picture.
    QTest::newRow("drawing by P") << "button:Button5" << QSize(499, 529);
    QTest::newRow("table by its menu, table not on screen")
        << "menu:PopupMenu2/Drucken" << QSize(412, 379);
    QTest::newRow("drawing by its menu") << "menu:PopupMenu1/Drucken" << QSize(499, 529);
}

void TestPictureOutput::print()
{
    QFETCH(QString, how);
    QFETCH(QSize, size);

    trigger(how);

    QCOMPARE(m_errors, QStringList{});
    const QByteArray bytes = readAll(printFile());
    QVERIFY(bytes.startsWith("BM"));
    QCOMPARE(QImage::fromData(bytes, "BMP").size(), size);
    // Nothing but the print file is left behind.
    QCOMPARE(
        QDir(m_runtime.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("Druck.bmp")});
    QTRY_COMPARE(spooled(), QStringList{QStringLiteral("1 ") + printFile()});
}

void TestPictureOutput::printReplacesPlantedLink()
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.txt"));
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the victim's own file\n");
    }
    QVERIFY(QFile::link(victim, printFile()));

    trigger(QStringLiteral("button:Button5"));

    QCOMPARE(m_errors, QStringList{});
    QCOMPARE(readAll(victim), QByteArray("the victim's own file\n"));
    const QFileInfo planted(printFile());
    QVERIFY(!planted.isSymLink());
    QVERIFY(planted.isFile());
    QCOMPARE(QImage(printFile(), "BMP").size(), QSize(499, 529));
    QTRY_COMPARE(spooled(), QStringList{QStringLiteral("1 ") + printFile()});
}

void TestPictureOutput::printWriteErrorGoesToErrorBoxAndPrintsNothing()
{
    // A directory where the file should be: the new file cannot be renamed over it.
    QVERIFY(QDir().mkdir(printFile()));

    trigger(QStringLiteral("button:Button5"));

    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains(printFile()), qPrintable(m_errors.first()));
    QCOMPARE(
        QDir(m_runtime.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("Druck.bmp")});

    // A print that works afterwards is the only one the spooler ever sees: the failed one
    // would have started its spooler earlier.
    QVERIFY(QDir().rmdir(printFile()));
    trigger(QStringLiteral("menu:PopupMenu2/Drucken"));
    QTRY_COMPARE(spooled(), QStringList{QStringLiteral("1 ") + printFile()});
    QCOMPARE(m_errors.size(), 1);
}

// Print and home page run their program without blocking the window; what went wrong
// reaches the error box in the program's own words, success stays silent. The box quotes
// at most the last eight lines of the spooler and three of the opener.
void TestPictureOutput::commandOutcome_data()
{
    QTest::addColumn<QString>("button");   // Button5 prints, Button8 opens the home page
    QTest::addColumn<QString>("outcome");  // ok | words | flood | code | missing
    QTest::addColumn<QStringList>("said"); // what the error box says; empty: no box
    QTest::addColumn<int>("linesKept");    // of the program's words under the headline

    const QString printFailed = QStringLiteral("Der Druck ist fehlgeschlagen.");
    const QString notOpened = QStringLiteral("lässt sich nicht öffnen.");
    QTest::newRow("print") << "Button5"
                           << "ok" << QStringList{} << 8;
    QTest::newRow("print: no default destination")
        << "Button5"
        << "words" << QStringList{printFailed, "lp: Error - No default destination."} << 8;
    QTest::newRow("print: pages of error output")
        << "Button5"
        << "flood" << QStringList{printFailed, "lp: Error - No default destination."} << 8;
    QTest::newRow("print: exit code only")
        << "Button5"
        << "code" << QStringList{printFailed, "lp endete mit dem Fehlercode 3."} << 8;
    QTest::newRow("print: no lp") << "Button5"
                                  << "missing"
                                  << QStringList{printFailed, "lp lässt sich nicht starten"} << 8;
    QTest::newRow("home page") << "Button8"
                               << "ok" << QStringList{} << 3;
    QTest::newRow("home page: no method")
        << "Button8"
        << "words"
        << QStringList{notOpened, "xdg-open: no method available for opening the address"} << 3;
    QTest::newRow("home page: pages of error output")
        << "Button8"
        << "flood"
        << QStringList{notOpened, "xdg-open: no method available for opening the address"} << 3;
    QTest::newRow("home page: exit code only")
        << "Button8"
        << "code" << QStringList{notOpened, "xdg-open endete mit dem Fehlercode 3."} << 3;
    QTest::newRow("home page: no xdg-open")
        << "Button8"
        << "missing" << QStringList{notOpened, "xdg-open lässt sich nicht starten"} << 3;
}

void TestPictureOutput::commandOutcome()
{
    QFETCH(QString, button);
    QFETCH(QString, outcome);
    QFETCH(QStringList, said);
    QFETCH(int, linesKept);
    const QString gate = m_bin.filePath(QStringLiteral("gate"));
    QFile::remove(gate);
    qputenv("STANDIN_GATE", QFile::encodeName(gate));
    if (outcome == QLatin1String("words")) {
        qputenv("STANDIN_WORDS", said.last().toLocal8Bit());
        qputenv("STANDIN_EXIT", "1");
    } else if (outcome == QLatin1String("flood")) {
        // Pages of output before the last words: the box quotes only the end of it.
        qputenv("STANDIN_WORDS", QByteArray("noise\n").repeated(2000) + said.last().toLocal8Bit());
        qputenv("STANDIN_EXIT", "1");
    } else if (outcome == QLatin1String("code")) {
        qputenv("STANDIN_EXIT", "3");
    }
    auto restore = qScopeGuard([] {
        qunsetenv("STANDIN_GATE");
        qunsetenv("STANDIN_WORDS");
        qunsetenv("STANDIN_EXIT");
    });
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    if (outcome == QLatin1String("missing"))
        qputenv("PATH", QFile::encodeName(empty.path()));

    trigger(QStringLiteral("button:") + button);
    qputenv("PATH", path);

    if (outcome != QLatin1String("missing")) {
        // The click has returned while the program still waits at its gate.
        const QString record =
            m_bin.filePath(button == QLatin1String("Button5") ? QStringLiteral("spooled")
                                                              : QStringLiteral("opened"));
        // Its whole line: the shell makes the file before it writes to it.
        QTRY_VERIFY(readAll(record).endsWith('\n'));
        QCOMPARE(m_errors, QStringList{});
        // The home page's bare host name goes out as https (webAddress), not as http.
        if (button == QLatin1String("Button8"))
            QCOMPARE(QString::fromLocal8Bit(readAll(record)),
                     "1 " + output::webAddress(QStringLiteral(LEDCALC_HOMEPAGE)).toString() + '\n');
        QFile(gate).open(QIODevice::WriteOnly);
    }
    // Every program started has ended and been cleared away.
    QTRY_VERIFY(QCoreApplication::instance()->findChildren<QProcess *>().isEmpty());

    if (said.isEmpty()) {
        QCOMPARE(m_errors, QStringList{});
    } else {
        QCOMPARE(m_errors.size(), 1);
        for (const QString &words : said)
            QVERIFY2(m_errors.first().contains(words), qPrintable(m_errors.first()));
        // The headline, an empty line, then the program's last words.
        const QStringList quoted =
            m_errors.first().section(QStringLiteral("\n\n"), 1).split(QLatin1Char('\n'));
        QVERIFY2(quoted.size() <= linesKept, qPrintable(m_errors.first()));
        if (outcome == QLatin1String("flood"))
            QCOMPARE(quoted.size(), linesKept);
    }
    QCOMPARE(m_messages, QStringList{});
    // The file that caught the error output is gone too.
    QCOMPARE(QDir(m_tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// An address without a scheme opens as https; one with a scheme is not touched.
void TestPictureOutput::webAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    QTest::newRow("bare host") << "ledcalc.example.org"
                               << "https://ledcalc.example.org";
    QTest::newRow("host and path") << "example.org/led/"
                                   << "https://example.org/led/";
    QTest::newRow("host and port") << "localhost:8080"
                                   << "https://localhost:8080";
    QTest::newRow("http given") << "http://example.org/"
                                << "http://example.org/";
    QTest::newRow("https given") << "https://example.org/a?b=1"
                                 << "https://example.org/a?b=1";
}

void TestPictureOutput::webAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    QCOMPARE(output::webAddress(address).toString(), opened);
}

// The print file goes however the window is closed.
void TestPictureOutput::closing_data()
{
    QTest::addColumn<QString>("how"); // Ende | window manager
    QTest::addColumn<bool>("printedBefore");
    QTest::newRow("Ende after a print") << "Ende" << true;
    QTest::newRow("Ende, no print file") << "Ende" << false;
    QTest::newRow("window manager after a print") << "window manager" << true;
    QTest::newRow("window manager, no print file") << "window manager" << false;
}

void TestPictureOutput::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, printedBefore);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    if (printedBefore) {
        trigger(QStringLiteral("button:Button5"));
        QVERIFY(QFile::exists(printFile()));
    }

    if (how == QLatin1String("Ende"))
        trigger(QStringLiteral("button:Button3"));
    else
        QVERIFY(m_form->windowHandle()->close()); // as the close box asks the window

    QVERIFY(!QFile::exists(printFile()));
    QVERIFY(!m_form->isVisible());
    // The spooler, started just before, read the whole file before it went.
    if (printedBefore)
        QCOMPARE(QImage(m_bin.filePath(QStringLiteral("spooled.copy")), "BMP").size(),
                 QSize(499, 529));
    QCOMPARE(m_errors, QStringList{});
    QCOMPARE(m_messages, QStringList{});
}

// Without a usable XDG_RUNTIME_DIR the print file goes to a directory of our own under
// the temporary directory; one that anybody else could reach is refused.
void TestPictureOutput::privateDirectory_data()
{
    QTest::addColumn<QString>("runtime");  // ours | unset | missing | shared
    QTest::addColumn<QString>("fallback"); // none | private | open | link | file
    QTest::addColumn<QString>("expected"); // runtime | fallback | error

    QTest::newRow("runtime dir") << "ours"
                                 << "none"
                                 << "runtime";
    QTest::newRow("unset: created") << "unset"
                                    << "none"
                                    << "fallback";
    QTest::newRow("missing: created") << "missing"
                                      << "none"
                                      << "fallback";
    QTest::newRow("runtime dir open to the group") << "shared"
                                                   << "none"
                                                   << "fallback";
    QTest::newRow("unset: reused") << "unset"
                                   << "private"
                                   << "fallback";
    QTest::newRow("fallback open to others") << "unset"
                                             << "open"
                                             << "error";
    QTest::newRow("fallback is a link to a private dir") << "unset"
                                                         << "link"
                                                         << "error";
    QTest::newRow("fallback is a file") << "unset"
                                        << "file"
                                        << "error";
}

void TestPictureOutput::privateDirectory()
{
    QFETCH(QString, runtime);
    QFETCH(QString, fallback);
    QFETCH(QString, expected);

    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString own = tmp.path() + QStringLiteral("/ledcalc-%1").arg(::getuid());
    const QByteArray ownName = QFile::encodeName(own);

    QTemporaryDir shared;
    if (runtime == QLatin1String("unset"))
        qunsetenv("XDG_RUNTIME_DIR");
    else if (runtime == QLatin1String("missing"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tmp.filePath(QStringLiteral("gone"))));
    else if (runtime == QLatin1String("shared")) {
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 0770) == 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(shared.path()));
    }

    QTemporaryDir target;
    if (fallback == QLatin1String("private"))
        QVERIFY(::mkdir(ownName.constData(), 0700) == 0);
    else if (fallback == QLatin1String("open")) {
        QVERIFY(::mkdir(ownName.constData(), 0700) == 0);
        QVERIFY(::chmod(ownName.constData(), 0755) == 0);
    } else if (fallback == QLatin1String("link")) {
        QVERIFY(QFile::link(target.path(), own)); // a 0700 directory of ours, behind a link
    } else if (fallback == QLatin1String("file")) {
        QFile file(own);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QString dir;
    QString error;
    try {
        dir = output::privateTempDir();
    } catch (const std::runtime_error &e) {
        error = QString::fromUtf8(e.what());
    }
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));

    if (expected == QLatin1String("error")) {
        QVERIFY2(!error.isEmpty(), qPrintable(dir));
        QVERIFY2(error.contains(own), qPrintable(error));
        return;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (expected == QLatin1String("runtime")) {
        QCOMPARE(dir, m_runtime.path());
        return;
    }
    QCOMPARE(dir, own);
    const mode_t mode = modeOf(own);
    QVERIFY(S_ISDIR(mode));
    QCOMPARE(mode & 07777, mode_t(0700));
}

QTEST_MAIN(TestPictureOutput)
#include "tst_pictureoutput.moc"
