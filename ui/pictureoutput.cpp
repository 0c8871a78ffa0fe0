// SPDX-License-Identifier: MIT
#include "ui/pictureoutput.h"

#include "ui/boxes.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QTemporaryFile>
#include <QUrl>

#include <stdexcept>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace output {

namespace {
[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

#ifndef Q_OS_WIN
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Only a real directory that is ours and closed to everyone else may hold the print
// file: anyone else who can write there could swap the file before the spooler reads it.
// lstat, so that a link pointing at such a directory does not pass for one.
QString whyNotPrivate(const QString &dir)
{
    struct stat st;
    if (::lstat(QFile::encodeName(dir).constData(), &st) != 0)
        return systemError(errno);
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("kein Verzeichnis");
    if (st.st_uid != ::getuid())
        return QStringLiteral("gehört einem anderen Benutzer");
    if (st.st_mode & (S_IRWXG | S_IRWXO))
        return QStringLiteral("auch für andere zugänglich (Modus %1)")
            .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return {};
}
#endif
} // namespace

bool copyToClipboard(const QPixmap &picture)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setImage(picture.toImage());
    const QMimeData *offered = clipboard->mimeData();
    return offered && offered->hasImage();
}

QString privateTempDir()
{
#ifdef Q_OS_WIN
    // The user's own temporary directory is not shared on Windows.
    return QDir::tempPath();
#else
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && whyNotPrivate(runtime).isEmpty())
        return QDir::cleanPath(runtime);

    // The shared temporary directory (sticky, as /tmp is) lets no one else rename or
    // remove our entry once it is ours, so checking it once before use is enough.
    const QString temp = QDir::tempPath();
    if (temp.isEmpty())
        fail(QStringLiteral("Es gibt kein temporäres Verzeichnis für die Druckdatei."));
    const QString dir = temp + QStringLiteral("/ledcalc-%1").arg(::getuid());
    if (::mkdir(QFile::encodeName(dir).constData(), 0700) != 0 && errno != EEXIST)
        fail(QStringLiteral("Das Verzeichnis %1 kann nicht angelegt werden: %2")
                 .arg(dir, systemError(errno)));
    const QString why = whyNotPrivate(dir);
    if (!why.isEmpty())
        fail(QStringLiteral("Das Verzeichnis %1 für die Druckdatei ist nicht privat: %2")
                 .arg(dir, why));
    return dir;
#endif
}

void writeBitmap(const QPixmap &picture, const QString &path)
{
    auto failWrite = [&path](const QString &why) {
        fail(QStringLiteral("Die Druckdatei %1 kann nicht geschrieben werden: %2").arg(path, why));
    };

    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.toImage().save(&buffer, "BMP"))
        failWrite(QStringLiteral("das Bild lässt sich nicht als BMP speichern"));

    // A fresh file of our own (created exclusively, mode 0600), renamed over the name:
    // whatever lies at the name, a link included, is replaced and never written through.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        failWrite(file.errorString());
    if (file.write(bmp) != bmp.size() || !file.flush())
        failWrite(file.errorString());
    file.close();
#ifdef Q_OS_WIN
    const bool renamed =
        ::MoveFileExW(
            reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(file.fileName()).utf16()),
            reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
            MOVEFILE_REPLACE_EXISTING) != 0;
    const QString why = QStringLiteral("Fehler %1").arg(::GetLastError());
#else
    const bool renamed = ::rename(QFile::encodeName(file.fileName()).constData(),
                                  QFile::encodeName(path).constData()) == 0;
    const QString why = renamed ? QString() : systemError(errno);
#endif
    if (!renamed)
        failWrite(why); // the temporary file removes itself
    file.setAutoRemove(false);
}

namespace {
// Enough of a program's error output to say what went wrong, and few enough lines for
// the error box to fit on the screen: its last lines.
constexpr qint64 wordsKept = 600;

QString lastWords(QByteArray bytes, bool cut, qsizetype linesKept)
{
    if (cut) {
        // Start at a whole line and a whole character.
        const qsizetype newline = bytes.indexOf('\n');
        bytes = newline >= 0 ? bytes.mid(newline + 1) : bytes;
        while (!bytes.isEmpty() && (bytes.front() & 0xC0) == 0x80)
            bytes.remove(0, 1);
    }
    QStringList lines = QString::fromLocal8Bit(bytes).trimmed().split(QLatin1Char('\n'));
    if (lines.size() > linesKept) {
        lines = lines.mid(lines.size() - linesKept);
        cut = true;
    }
    const QString words = lines.join(QLatin1Char('\n')).trimmed();
    return cut && !words.isEmpty() ? QStringLiteral("\u2026") + words : words;
}

QString lastWords(QFile &errors, qsizetype linesKept)
{
    const qint64 from = qMax<qint64>(0, errors.size() - wordsKept);
    if (!errors.seek(from))
        return {};
    return lastWords(errors.read(wordsKept), from > 0, linesKept);
}

QList<QPointer<QProcess>> &spoolers()
{
    static QList<QPointer<QProcess>> running;
    return running;
}

QProcess *startReported(const QString &program, const QStringList &arguments,
                        const QString &failure, qsizetype linesKept)
{
    auto *process = new QProcess(QCoreApplication::instance());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    // The error output goes to a file of ours rather than a pipe: what the program starts
    // (a browser) inherits it and may go on writing after the program has ended.
    auto *errors =
        new QTemporaryFile(QDir::tempPath() + QStringLiteral("/ledcalc-XXXXXX"), process);
    if (errors->open())
        process->setStandardErrorFile(errors->fileName());

    auto report = [failure](const QString &why) {
        boxes::guard([&] { fail(failure + QStringLiteral("\n\n") + why); });
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, program, report](QProcess::ProcessError error) {
                         // A program that crashes also ends: finished reports it.
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         report(QStringLiteral("%1 lässt sich nicht starten: %2")
                                    .arg(program, process->errorString()));
                     });
    QObject::connect(
        process, &QProcess::finished, process,
        [process, errors, program, report, linesKept](int code, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status == QProcess::NormalExit && code == 0)
                return;
            QString why;
            if (errors->isOpen()) {
                why = lastWords(*errors, linesKept);
            } else {
                const QByteArray all = process->readAllStandardError();
                why = lastWords(all.right(wordsKept), all.size() > wordsKept, linesKept);
            }
            if (why.isEmpty())
                why =
                    status == QProcess::CrashExit
                        ? QStringLiteral("%1 wurde abgebrochen.").arg(program)
                        : QStringLiteral("%1 endete mit dem Fehlercode %2.").arg(program).arg(code);
            report(why);
        });
    process->start(program, arguments);
    return process;
}
} // namespace

void runReported(const QString &program, const QStringList &arguments, const QString &failure,
                 qsizetype linesKept)
{
    startReported(program, arguments, failure, linesKept);
}

void printFile(const QString &path)
{
    const QString failure = QStringLiteral("Der Druck ist fehlgeschlagen.");
#ifdef Q_OS_WIN
    const auto result = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(nullptr, L"print",
                        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                        nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32)
        fail(failure + QStringLiteral("\n\nFehler %1").arg(qlonglong(result)));
#else
    // An argument list, never a shell: the path is handed over as it is.
    spoolers().removeAll(nullptr);
    spoolers().append(startReported(QStringLiteral("lp"), {path}, failure, errorLinesKept));
#endif
}

void waitForSpoolers(int msecs)
{
    QDeadlineTimer deadline(msecs);
    // A copy: a failure reported while waiting opens a box, and the list may change.
    const QList<QPointer<QProcess>> running = spoolers();
    for (const QPointer<QProcess> &spooler : running)
        if (spooler && spooler->state() != QProcess::NotRunning)
            spooler->waitForFinished(int(qMax<qint64>(0, deadline.remainingTime())));
    spoolers().removeAll(nullptr);
}

void deleteFile(const QString &path)
{
    QFile::remove(path);
}

QUrl webAddress(const QString &address)
{
    // fromUserInput alone makes a bare host http; a scheme given stays.
    const bool bare = !address.contains(QLatin1String("://")) && !QDir::isAbsolutePath(address);
    return QUrl::fromUserInput(bare ? QStringLiteral("https://") + address : address);
}

void openAddress(const QString &address)
{
    const QUrl url = webAddress(address);
    const QString failure =
        QStringLiteral("Die Homepage %1 lässt sich nicht öffnen.").arg(url.toString());
    constexpr qsizetype openerLines = 3;
#if defined(Q_OS_WIN)
    if (!QDesktopServices::openUrl(url))
        fail(failure);
#elif defined(Q_OS_MACOS)
    runReported(QStringLiteral("open"), {url.toString()}, failure, openerLines);
#else
    // Run the opener ourselves, so that its exit code and its words can be read.
    runReported(QStringLiteral("xdg-open"), {url.toString()}, failure, openerLines);
#endif
}

} // namespace output
