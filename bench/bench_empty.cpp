// The yardstick of the start-up benchmark: the smallest program of the same
// kind, an empty main window with a tab widget and a tool bar in the Fusion
// style, launched and reported like bench_start.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyleFactory>
#include <QTabWidget>
#include <QToolBar>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QMainWindow window;
    window.setCentralWidget(new QTabWidget(&window));
    window.addToolBar(new QToolBar(&window));
    window.resize(QGuiApplication::primaryScreen()->geometry().size() * 0.6);
    window.show();
    QCoreApplication::processEvents();
    std::fputc('s', stdout);
    std::fflush(stdout);
    return 0;
}
