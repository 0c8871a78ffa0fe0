// SPDX-License-Identifier: MIT
#include "lcl.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <exception>

namespace lcl {

namespace {
// Runs handlers behind a catch-all and shows failures and plain messages in boxes that can be
// swapped for a function. deliver() turns an exception into text for showErrorBox(), which calls
// the installed function if there is one and otherwise opens a modal QMessageBox. The installed
// functions sit in function-local statics, shared by the whole process and empty until a setter
// fills them.
MessageBoxFunction &errorBox()
{
    static MessageBoxFunction box;
    return box;
}

MessageBoxFunction &infoBox()
{
    static MessageBoxFunction box;
    return box;
}

void runBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok);
    box.exec();
}
} // namespace

void deliver(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        showErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        showErrorBox(QStringLiteral("Unbekannter Fehler"));
    }
}

void setErrorBox(MessageBoxFunction box)
{
    errorBox() = std::move(box);
}

void setInfoBox(MessageBoxFunction box)
{
    infoBox() = std::move(box);
}

void showErrorBox(const QString &text)
{
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    if (errorBox())
        errorBox()(applicationTitle(), text);
    else
        runBox(QMessageBox::Critical, text);
}

void showMessage(const QString &text)
{
    if (infoBox())
        infoBox()(applicationTitle(), text);
    else
        runBox(QMessageBox::NoIcon, text);
}

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

} // namespace lcl
