// SPDX-License-Identifier: MIT
// The yardstick for ledcalc's start: an empty Qt Widgets window of the same size.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(BARE_WINDOW_WIDTH, BARE_WINDOW_HEIGHT);
    window.show();
    return application.exec();
}
