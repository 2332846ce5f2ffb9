// Times building and showing the main window against an empty main window
// with a tab widget, and opening every page once; prints medians in ms.
// Run offscreen: QT_QPA_PLATFORM=offscreen ./bench_window [runs]
#include "app/catalogue.h"
#include "app/startup.h"
#include "app/vcalculator.h"
#include "calculators/physics/curvefit.h"
#include "forms/ui_vcalculator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMs(int runs, const std::function<void(QElapsedTimer &)> &run)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        run(timer);
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyApplicationLook(app, 9);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    const double emptyFull = medianMs(runs, [](QElapsedTimer &t) {
        t.start();
        {
            QMainWindow window;
            window.setCentralWidget(new QTabWidget(&window));
            window.show();
            QCoreApplication::processEvents();
        }
    });
    const double main = medianMs(runs, [](QElapsedTimer &t) {
        t.start();
        {
            VCalculator window;
            window.show();
            QCoreApplication::processEvents();
        }
    });
    const double openAll = medianMs(runs, [](QElapsedTimer &t) {
        VCalculator window;
        window.show();
        QCoreApplication::processEvents();
        const auto buttons = window.ui->scrollContents->findChildren<QPushButton *>();
        t.start();
        for (QPushButton *b : buttons) {
            b->click();
            QCoreApplication::processEvents();
        }
    });

    // Per keystroke: one text change of an input field recomputes the page.
    VCalculator window;
    window.show();
    const auto openPage = [&window](const char *code) {
        for (QPushButton *b : window.ui->scrollContents->findChildren<QPushButton *>())
            if (b->text() == QLatin1String(code))
                b->click();
    };
    openPage("Compton");
    openPage("ConvertE");
    constexpr int keystrokes = 1000;
    const double compton = medianMs(runs, [&](QElapsedTimer &t) {
        t.start();
        for (int i = 0; i < keystrokes; ++i)
            window.ui->Edit9_E->setText(QString::number(100 + i));
    }) / keystrokes;
    const double convert = medianMs(runs, [&](QElapsedTimer &t) {
        t.start();
        for (int i = 0; i < keystrokes; ++i)
            window.ui->Edit11_1->setText(QString::number(100 + i));
    }) / keystrokes;
    // The largest fit page 12 allows: 200 points, order 199.
    std::vector<double> x, y;
    for (int i = 1; i <= 200; ++i) {
        x.push_back(i * 0.01);
        y.push_back(1.0 + i * 0.5);
    }
    const double fit = medianMs(runs, [&](QElapsedTimer &t) {
        t.start();
        const auto f = physics::fitPolynomial(physics::FitScale::Linear, 199, x, y);
        if (f.coefficients.empty())
            std::abort();
    });

    std::printf("runs: %d (medians)\n", runs);
    std::printf("empty QMainWindow + QTabWidget, built, shown, destroyed: %8.2f ms\n", emptyFull);
    std::printf("VCalculator, built, shown, destroyed:                    %8.2f ms (%.1f x)\n", main, main / emptyFull);
    std::printf("opening all %d pages once:                               %8.2f ms\n", ProgramCount, openAll);
    std::printf("page 9 (Compton), one keystroke:                         %8.4f ms\n", compton);
    std::printf("page 11 (ConvertE), one keystroke:                       %8.4f ms\n", convert);
    std::printf("page 12 fit at the cap (200 points, order 199):          %8.2f ms\n", fit);
    return 0;
}
