// SPDX-License-Identifier: MIT
// Opens the LED planner in the Fusion style under a light or a dark palette, to look at it and
// to take screenshots (Xvfb and `import -window root`):
//   plannerlook [--dark] [--codes | --combine] [Qt options]
// It reads and writes the planner's settings like the program does; point XDG_CONFIG_HOME at a
// folder of its own to start from prepared inputs.
#include "planner/PlannerWindow.h"
#include "tests/common/darkpalette.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstring>

int main(int argc, char *argv[])
{
    bool dark = false;
    using Tab = planner::PlannerWindow::Tab;
    Tab tab = Tab::Circuit;
    for (int i = 1; i < argc; ++i) {
        dark = dark || std::strcmp(argv[i], "--dark") == 0;
        if (std::strcmp(argv[i], "--codes") == 0)
            tab = Tab::Codes;
        else if (std::strcmp(argv[i], "--combine") == 0)
            tab = Tab::Combination;
    }
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (dark)
        QApplication::setPalette(darkPalette());
    planner::PlannerWindow window(tab);
    window.show();
    return application.exec();
}
