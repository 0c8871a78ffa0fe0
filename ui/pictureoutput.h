#pragma once

#include <QPixmap>
#include <QString>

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

// Hands the file to the print spooler (lp), detached; the outcome is not checked.
void printFile(const QString &path);

// Removes the file if it is there; a missing file is no error.
void deleteFile(const QString &path);

// Opens a bare host name (or any address) in the user's browser.
void openAddress(const QString &address);

} // namespace output
