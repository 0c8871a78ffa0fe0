// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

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

// Starts the program with its arguments, never through a shell, and returns at once.
// When it cannot be started, or ends with an error, `failure` and the program's own words
// (the end of its error output, else its exit code) go to the error box through
// lcl::deliver(); success stays silent.
void runReported(const QString &program, const QStringList &arguments, const QString &failure);

// Hands the file to the print spooler (lp), reported as runReported() does.
void printFile(const QString &path);

// Waits at most `msecs` for spoolers that may still be reading a print file.
void waitForSpoolers(int msecs);

// Removes the file if it is there; a missing file is no error.
void deleteFile(const QString &path);

// Opens a bare host name (or any address) in the user's browser (xdg-open), reported as
// runReported() does.
void openAddress(const QString &address);

} // namespace output
