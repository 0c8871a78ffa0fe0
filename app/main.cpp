// SPDX-License-Identifier: MIT
#include "planner/PlannerWindow.h"
#include "ui/Unit1.h"
#include "widgetkit/accessibility.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Options that Qt reads itself (QGuiApplication, QApplication, the X11 platform), with whether a
// value follows. They pass through to Qt untouched; Qt accepts them with one or two dashes.
struct QtOption
{
    std::string_view name;
    bool takesValue;
};
constexpr std::array<QtOption, 25> qtOptions{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qmljsdebugger", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"title", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"fn", true},
    {"font", true},
    {"bg", true},
    {"fg", true},
}};

// German like the window, the desktop entry and the man page: whoever can use the program reads
// German.
constexpr char helpText[] =
    "Aufruf: ledcalc [OPTION]\n"
    "LED-Vorwiderstandsberechner: zeigt in einem Fenster den Vorwiderstand einer\n"
    "Leuchtdiode bei 20 mA und den Farbcode von Widerständen.\n"
    "\n"
    "      --planner  den LED-Planer öffnen (Schaltung mit Strängen und Toleranzen)\n"
    "      --codes    den LED-Planer beim Farbcode öffnen (Codes in beide Richtungen)\n"
    "      --combine  den LED-Planer bei der Kombination öffnen (Werte aus mehreren\n"
    "                 Normwiderständen)\n"
    "  -h, --help     diese Hilfe zeigen und beenden\n"
    "      --version  die Version zeigen und beenden\n"
    "\n"
    "Qt-Optionen wie -platform NAME, -style NAME oder -display ANZEIGE werden an Qt\n"
    "weitergereicht. Mehr dazu in der Handbuchseite: man ledcalc\n";

enum class Request { Run, Help, Version, Error };

// Which window the start opens.
enum class Window { Calculator, Planner, Codes, Combination };

// What the command line tells about the display, for the check before Qt starts.
struct DisplayArguments
{
    std::string platform; // -platform NAME, empty when not given
    bool display = false; // -display NAME
};

// The value of a Qt option: inline after '=' or the next argument.
std::string_view optionValue(std::string_view arg, int &i, int argc, char **argv)
{
    const auto equals = arg.find('=');
    if (equals != std::string_view::npos)
        return arg.substr(equals + 1);
    return i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
}

// Decides from the command line alone, before anything connects to a display, so that help,
// version and mistakes are answered on any terminal.
Request readArguments(int argc, char **argv, std::string &error, DisplayArguments &display,
                      Window &window)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help")
            return Request::Help;
        if (arg == "--version")
            return Request::Version;
        if (arg == "--planner" || arg == "--codes" || arg == "--combine") {
            const Window asked = arg == "--planner" ? Window::Planner
                                 : arg == "--codes" ? Window::Codes
                                                    : Window::Combination;
            if (window != Window::Calculator && window != asked) {
                error = "--planner, --codes und --combine schlie\u00DFen einander aus";
                return Request::Error;
            }
            window = asked;
            continue;
        }
        if (arg.size() < 2 || arg[0] != '-') {
            error = "unerwartetes Argument '" + std::string(arg) + "'";
            return Request::Error;
        }
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        const bool inlineValue = name.find('=') != std::string_view::npos;
        name = name.substr(0, name.find('='));
        const QtOption *known = nullptr;
        for (const QtOption &option : qtOptions)
            if (option.name == name)
                known = &option;
        if (!known || (inlineValue && !known->takesValue)) {
            error = "unbekannte Option '" + std::string(arg) + "'";
            return Request::Error;
        }
        if (name == "platform")
            display.platform = optionValue(arg, i, argc, argv);
        else if (name == "display")
            display.display = !optionValue(arg, i, argc, argv).empty();
        else if (known->takesValue && !inlineValue)
            ++i; // its value, whatever it looks like
    }
    return Request::Run;
}

// Help and version go to a pipe or file that may fail; a lost answer is not a success.
bool writeOut(const char *text)
{
    return std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0;
}

void reportNoDisplay(const char *why)
{
    std::fprintf(stderr,
                 "ledcalc: keine grafische Anzeige gefunden (%s); auf einer virtuellen Anzeige "
                 "starten: xvfb-run ledcalc\n",
                 why);
    std::fflush(stderr);
}

// Qt's window systems that need a display server, with the variable that names the server.
// Any other platform (offscreen, vnc, eglfs, ...) is the user's explicit choice and needs none.
bool needsDisplayServer(std::string_view platforms)
{
    // QT_QPA_PLATFORM may list several ("wayland;xcb"), each with options after ':'.
    while (!platforms.empty()) {
        const auto end = platforms.find(';');
        std::string_view entry = platforms.substr(0, end);
        entry = entry.substr(0, entry.find(':'));
        if (entry != "xcb" && entry != "wayland" && !entry.empty())
            return false;
        if (end == std::string_view::npos)
            break;
        platforms.remove_prefix(end + 1);
    }
    return true;
}

bool isSet(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}

// Without a display Qt's window system plugin fails and Qt aborts with an English hint to
// reinstall. Checked before QApplication exists: the variables and options Qt would read.
bool displayMissing(const DisplayArguments &arguments)
{
    std::string_view platform = arguments.platform;
    if (platform.empty() && isSet("QT_QPA_PLATFORM"))
        platform = std::getenv("QT_QPA_PLATFORM");
    return needsDisplayServer(platform) && !arguments.display && !isSet("DISPLAY") &&
           !isSet("WAYLAND_DISPLAY");
}

// A display that is named but cannot be opened only shows while QApplication starts: the xcb
// plugin warns, then Qt's start fails fatally. Those messages become the one German line.
QtMessageHandler previousHandler = nullptr;
std::string unreachableDisplay; // which one, as Qt names it; empty while none failed

void startupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const auto from = [&context](const char *category) {
        return context.category && std::strcmp(context.category, category) == 0;
    };
    const QLatin1String connectFailed("could not connect to display");
    if (from("qt.qpa.xcb") && message.startsWith(connectFailed)) {
        const std::string name = message.mid(connectFailed.size()).trimmed().toStdString();
        unreachableDisplay = name.empty() ? "die X11-Anzeige" : "die Anzeige '" + name + "'";
        return;
    }
    if (!unreachableDisplay.empty()) {
        if (type == QtFatalMsg) {
            reportNoDisplay((unreachableDisplay + " ist nicht erreichbar").c_str());
            std::_Exit(1);
        }
        if (from("qt.qpa.plugin"))
            return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    std::string error;
    DisplayArguments display;
    Window window = Window::Calculator;
    switch (const Request request = readArguments(argc, argv, error, display, window)) {
    case Request::Help:
    case Request::Version:
        if (!writeOut(request == Request::Help ? helpText : "ledcalc " LEDCALC_VERSION "\n")) {
            std::fputs("ledcalc: die Ausgabe ließ sich nicht schreiben\n", stderr);
            return 1;
        }
        return 0;
    case Request::Error:
        std::fprintf(stderr, "ledcalc: %s (Hilfe: ledcalc --help)\n", error.c_str());
        return 2;
    case Request::Run:
        break;
    }
    if (displayMissing(display)) {
        reportNoDisplay("weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt");
        return 1;
    }

    previousHandler = qInstallMessageHandler(startupMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(previousHandler);
    widgetkit::installAccessibility();
    QApplication::setApplicationVersion(QStringLiteral(LEDCALC_VERSION));
    // Read as PNG without asking the image plugins: asking would load every one of them.
    // Only the sizes of title bars and task switchers: launchers take the larger ones from
    // the installed icon theme.
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/ledcalc_%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);
    QApplication::setDesktopFileName(QStringLiteral(LEDCALC_APP_ID));

    // Only the window asked for is built: the calculator's start pays nothing for the planner.
    if (window != Window::Calculator) {
        using Tab = planner::PlannerWindow::Tab;
        planner::PlannerWindow planner(window == Window::Codes         ? Tab::Codes
                                       : window == Window::Combination ? Tab::Combination
                                                                       : Tab::Circuit);
        // The planner is drawn for any size: its icon too, from the vector drawing (the icon
        // engine for it loads here, never for the calculator); the pixmaps stay where that
        // engine is missing.
        const QIcon drawn(QStringLiteral(":/icons/ledcalc.svg"));
        if (!drawn.pixmap(256).isNull())
            planner.setWindowIcon(drawn);
        planner.show();
        return application.exec();
    }
    TForm1 form;
    form.show();
    return application.exec();
}
