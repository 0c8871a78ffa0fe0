#include "Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Read as PNG without asking the image plugins: asking would load every one of them.
    // Only the sizes of title bars and task switchers: launchers take the larger ones from
    // the installed icon theme.
    QIcon icon;
    for (int size : {32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/ledcalc_%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);
    QApplication::setDesktopFileName(QStringLiteral("ledcalc"));

    TForm1 form;
    form.show();
    return application.exec();
}
