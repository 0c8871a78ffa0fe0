// SPDX-License-Identifier: MIT
#include "ui/boxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <exception>

namespace boxes {

namespace {
Box &errorBox()
{
    // Starts empty and is made on first use, so setErrorBox() may run at any time; show() takes an
    // empty one to mean the real box.
    static Box box;
    return box;
}

Box &infoBox()
{
    static Box box;
    return box;
}

void show(const Box &caught, QMessageBox::Icon icon, const QString &text)
{
    if (caught) {
        caught(applicationTitle(), text);
        return;
    }
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok);
    // Blocks in a nested event loop until the user closes the box.
    box.exec();
}
} // namespace

void guard(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        // fail() in pictureoutput.cpp builds its message with toStdString(), which gives UTF-8, so
        // umlauts survive the round trip.
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(QStringLiteral("Unbekannter Fehler"));
    }
}

void showError(const QString &text)
{
    show(errorBox(), QMessageBox::Critical, text);
}

void showMessage(const QString &text)
{
    show(infoBox(), QMessageBox::NoIcon, text);
}

void setErrorBox(Box box)
{
    errorBox() = std::move(box);
}

void setInfoBox(Box box)
{
    infoBox() = std::move(box);
}

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

} // namespace boxes
