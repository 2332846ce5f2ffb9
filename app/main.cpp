/*
 * Reads the font size before the application exists and applies the font, style and style sheet.
 * It then shows the main window at 60 % of the primary screen and runs the event loop.
 */
#include "app/startup.h"
#include "app/vcalculator.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    const int fontSize = readFontSize();
    QApplication app(argc, argv);
    applyApplicationLook(app, fontSize);

    VCalculator window;
    window.resize(mainWindowSize(QGuiApplication::primaryScreen()->geometry().size()));
    window.show();
    return QApplication::exec();
}
