// One start of the handbook, as main() makes it, that reports when the window
// is shown: bench_window launches it to time a whole process and read its peak
// memory. Writes one byte to standard output once the window is shown and
// painted, then quits.
#include "app/startup.h"
#include "app/vcalculator.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

int main(int argc, char *argv[])
{
    const int fontSize = readFontSize();
    QApplication app(argc, argv);
    applyApplicationLook(app, fontSize);

    VCalculator window;
    window.resize(mainWindowSize(QGuiApplication::primaryScreen()->geometry().size()));
    window.show();
    QCoreApplication::processEvents();
    std::fputc('s', stdout);
    std::fflush(stdout);
    return 0;
}
