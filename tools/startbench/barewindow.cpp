// SPDX-License-Identifier: MIT
// The yardstick for ledcalc's start: an empty Qt Widgets window of the same size. With
// --label it shows one line of text as well, so that the cost every window with text pays
// (the font configuration, one font, shaping and drawing glyphs) can be told apart.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(BARE_WINDOW_WIDTH, BARE_WINDOW_HEIGHT);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
        auto *label = new QLabel(QStringLiteral("Verwendete Spannung (V) eingeben"), &window);
        label->move(10, 10);
    }
    window.show();
    return application.exec();
}
