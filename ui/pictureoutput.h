// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QUrl>

// What leaves the window: the clipboard, the print file and its spooler, the browser.
namespace output {

// Puts the picture on the system clipboard at its own size. True when the clipboard
// then offers an image (ours, or one it held before if it could not be taken).
bool copyToClipboard(const QPixmap &picture);

// The user's private temporary directory (no trailing slash): XDG_RUNTIME_DIR when it is
// an absolute path to a real directory of ours closed to group and others; else a
// per-user directory "ledcalc-<uid>" of mode 0700 under the temporary directory, created
// if missing, whose owner and mode are checked. Throws std::runtime_error when that
// directory cannot be had or is not private. On Windows the user's temporary directory.
QString privateTempDir();

// Writes the picture as a Windows bitmap: into a new file beside `path`, renamed over
// it, so a link planted at `path` is replaced, never followed. Throws std::runtime_error.
void writeBitmap(const QPixmap &picture, const QString &path);

// Lines of a failed program's error output that the error box quotes, unless told otherwise.
inline constexpr qsizetype errorLinesKept = 8;

// Starts the program with its arguments, never through a shell, and returns at once.
// When it cannot be started, or ends with an error, `failure` and the program's own words
// (at most the last `linesKept` lines of its error output, else its exit code) go to the
// error box through boxes::guard(); success stays silent.
void runReported(const QString &program, const QStringList &arguments, const QString &failure,
                 qsizetype linesKept = errorLinesKept);

// Hands the file to the print spooler (lp), reported as runReported() does.
void printFile(const QString &path);

// Waits at most `msecs` for spoolers that may still be reading a print file.
void waitForSpoolers(int msecs);

// Removes the file if it is there; a missing file is no error.
void deleteFile(const QString &path);

// The address a bare host name (with or without a path) stands for: https, the safe form
// for an address without a scheme, where a browser's guess would be http. An address with
// a scheme stays as it is.
QUrl webAddress(const QString &address);

// Opens webAddress(address) in the user's browser (xdg-open), reported as runReported()
// does with the opener's last three lines: its raw output says more than a user reads.
void openAddress(const QString &address);

} // namespace output
