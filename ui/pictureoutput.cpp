#include "pictureoutput.h"

#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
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

void printFile(const QString &path)
{
#ifdef Q_OS_WIN
    ::ShellExecuteW(nullptr, L"print",
                    reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                    nullptr, nullptr, SW_SHOWNORMAL);
#else
    // An argument list, never a shell: the path is handed over as it is.
    QProcess::startDetached(QStringLiteral("lp"), {path});
#endif
}

void deleteFile(const QString &path)
{
    QFile::remove(path);
}

void openAddress(const QString &address)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

} // namespace output
