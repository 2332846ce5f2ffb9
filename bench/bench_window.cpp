// Start-up and page figures of the handbook, medians of several runs.
//   whole process: launch to main window shown, and peak memory, of bench_start
//     (the program's start) against bench_empty (an empty Qt main window), run
//     alternately from beside this program;
//   in process: the main window built, shown and destroyed against the empty one;
//   the first opening of every page (launcher click to the page built, run and
//     painted) and a reopening; one keystroke's recompute of the computing pages;
//   the opening of each reference-table window (button click to the window shown);
//   lists and reports at their caps.
// Run offscreen: QT_QPA_PLATFORM=offscreen ./bench_window [runs]
#include "app/catalogue.h"
#include "app/startup.h"
#include "app/vcalculator.h"
#include "calculators/pages/fermikuriereport.h"
#include "calculators/physics/betaspectra.h"
#include "calculators/physics/curvefit.h"
#include "calculators/physics/halflife.h"
#include "calculators/physics/weightedaverage.h"
#include "forms/pages/attgamma3.h"
#include "forms/pages/elecstop14.h"
#include "forms/pages/targheat54.h"
#include "forms/ui_vcalculator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double medianMs(int runs, const std::function<void(QElapsedTimer &)> &run)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        run(timer);
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(ms);
}

struct ProcessRun {
    double shownMs = 0;  // launch to the byte that says the window is shown
    double peakMiB = 0;  // the child's peak resident memory
};

// Launches `program`, waits for its byte and its end.
ProcessRun launch(const QByteArray &program)
{
    int out[2];
    if (pipe(out) != 0)
        std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char *argv[] = {const_cast<char *>(program.constData()), nullptr};
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ) != 0)
        std::abort();
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    ProcessRun run;
    char byte = 0;
    if (read(out[0], &byte, 1) != 1)
        std::fprintf(stderr, "%s ended without showing its window\n", program.constData());
    run.shownMs = timer.nsecsElapsed() / 1e6;
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakMiB = usage.ru_maxrss / 1024.0;
    return run;
}

QPushButton *launcherButton(VCalculator &window, const char *code)
{
    for (QPushButton *b : window.ui->scrollContents->findChildren<QPushButton *>()) {
        if (b->text() == QLatin1String(code))
            return b;
    }
    std::abort();
}

} // namespace


namespace {

// One keystroke's figure: `text` is typed into `field` of the page of launcher
// code `code`, with the page shown. "N+" types the numbers N, N + 1, ... (a new
// value each keystroke), "a|b" types a and b in turn. `prepare` sets the page up
// after it is opened; `note` says what the set-up is.
struct Keystroke {
    const char *code;
    const char *field;
    const char *text = "100+";
    std::string note = {};
    std::function<void(VCalculator &)> prepare = {};
};

QLineEdit *field(VCalculator &window, const char *name)
{
    auto *f = window.findChild<QLineEdit *>(QString::fromLatin1(name));
    if (!f)
        std::abort();
    return f;
}

// Sets fields of the window, by name.
std::function<void(VCalculator &)> setFields(std::vector<std::pair<const char *, QString>> values)
{
    return [values = std::move(values)](VCalculator &window) {
        for (const auto &[name, text] : values)
            field(window, name)->setText(text);
    };
}

// The 1000 texts that a row types, in order.
QStringList typedTexts(const char *text, int keystrokes)
{
    const QString t = QString::fromLatin1(text);
    QStringList texts;
    if (t.endsWith(QLatin1Char('+'))) {
        const int from = t.chopped(1).toInt();
        for (int i = 0; i < keystrokes; ++i)
            texts << QString::number(from + i);
    } else {
        const QStringList turns = t.split(QLatin1Char('|'));
        for (int i = 0; i < keystrokes; ++i)
            texts << turns.at(i % turns.size());
    }
    return texts;
}

// The keystroke figures, in page order.
std::vector<Keystroke> keystrokeTable()
{
    const auto clebsch = [](const char *j) {
        return setFields({{"Edit7_M1", "0"}, {"Edit7_M2", "0"}, {"Edit7_M3", "0"}, {"Edit7_J1", j}, {"Edit7_J2", j}});
    };
    const QString kurieCap = QString::number(physics::MaxKurieChannels);
    return {
        {"Act", "Edit1_flux"},
        {"AnaState", "Edit2_Z"},
        {"AttGamma", "Edit3_Photon"},
        {"Barrier", "Edit4_Z1"},
        {"CaptuRat", "Edit5_E"},
        {"ChrgStat", "Edit6_E"},
        {"Clebsch", "Edit7_M3"},
        // Sums of 101 terms, taken exactly: at J1 + J2 - J3 = 100, and at the
        // largest J1 + J2 + J3 summed exactly. A keystroke moves J3 by two.
        {"Clebsch", "Edit7_J3", "102|100", "at (100 0 100 0 | 100 0)", clebsch("100")},
        {"Clebsch", "Edit7_J3", "948|950", "at (525 0 525 0 | 950 0)", clebsch("525")},
        {"CompNucl", "Edit8_E"},
        {"Compton", "Edit9_E"},
        {"ConvertE", "Edit11_1"},
        {"Doppler", "Edit13_EA"},
        {"ElecStop", "Edit14_E"},
        {"Electron", "Edit15_E"},
        {"Elem", "Edit16_Z"},
        {"EtoPos", "Edit17_E"},
        {"FermiFun", "Edit18_E"},
        {"FermiBeta", "Edit19_E"},
        {"FK_Energ", "Edit20_Z"},
        {"FK_Energ", "Edit20_n2", "100+", "a row edit with redraw", setFields({{"Edit20_Z", "9"}})},
        // A range change near the cap: every count moved to the new range.
        {"FK_Energ", "Edit20_Start", "2|1", "new range near the cap",
         setFields({{"Edit20_End", kurieCap}, {"Edit20_Start", "1"}})},
        {"FK_EnPos", "Edit21_Z"},
        {"FK_Momen", "Edit22_Z"},
        {"GammaFun", "Edit23_X"},
        {"GamSpeed", "Edit24_E"},
        {"HalfLife", "Edit25_n1"},
        // The data windows at their count caps: a keystroke in a row refits the whole list.
        {"HalfLife", "Edit25_n1", "100+", "at the cap (" + std::to_string(physics::MaxDecayPoints) + " points)",
         [](VCalculator &window) {
             field(window, "Edit25_N")->setText(QString::number(physics::MaxDecayPoints));
             for (int i = 0; i < physics::MaxDecayPoints; ++i) { // every point usable: a logarithm each
                 window.channels25[static_cast<std::size_t>(i)] = i + 1;
                 window.counts25[static_cast<std::size_t>(i)] = 22 + 1e5 * std::exp2(-i / 300.0);
             }
         }},
        {"ICCK", "Edit28_E"},
        {"ICCTot", "Edit29_E"},
        {"Ion", "Edit30_E"},
        {"IgFT_bet", "Edit31_E"},
        {"IgFT_EcB", "Edit32_E"},
        // Layers of 207 and 207.5 mg/cm2, just thinner than the 207.9 of the
        // defaults' range, take 100 slices each.
        {"LIonLoss", "Edit33_T", "207|207.5", "(100 slices)"},
        {"LIonStop", "Edit34_Z"},
        {"LIonTran", "Edit35_T"},
        {"LIStop", "Edit36_Z"},
        {"Metag", "Edit38_A"},
        {"Monopole", "Edit39_E"},
        {"MultiScatt", "Edit40_T"},
        {"NegaShap", "Edit41_Z", "100+", "(10 bins)"},
        {"NegaShap", "Edit41_Z", "100+", "(200 bins)", setFields({{"Edit41_N", "200"}})},
        {"Omega", "Edit42_E"},
        {"Omega", "Edit42_E", "2600+", "above 2500 keV"}, // through the high-energy scaling
        {"OmegaGen", "Edit43_E"},
        {"OmegaIPF", "Edit44_A"}, // the mass number: every value computes the whole factor
        {"PosiShap", "Edit45_Z", "100+", "(10 bins)"},
        {"PosiShap", "Edit45_Z", "100+", "(200 bins)", setFields({{"Edit45_N", "200"}})},
        {"QuickRan", "Edit46_E"},
        {"Qvalues", "Edit47_1"},
        {"Reaction", "Edit48_E"},
        {"Recoil", "Edit49_1"},
        {"Rutherf", "Edit50_E"},
        {"ScreenCor", "Edit51_Z"},
        {"ScreenPos", "Edit52_Z"},
        {"SolidAng", "Edit53_A1"},
        {"TargHeat", "Edit54_I"},
        {"WeighAve", "Edit55_x1"},
        {"WeighAve", "Edit55_x1", "100+", "at the cap (" + std::to_string(physics::MaxAveragedValues) + " values)",
         [](VCalculator &window) {
             field(window, "Edit55_N")->setText(QString::number(physics::MaxAveragedValues));
             for (int i = 0; i < physics::MaxAveragedValues; ++i) {
                 window.x55[static_cast<std::size_t>(i)] = 661.6 + i * 1e-4;
                 window.dx55[static_cast<std::size_t>(i)] = 0.002 + i * 1e-5;
             }
         }},
        {"Z_A_rel", "Edit56_Z"},
        {"Z_eff", "Edit57_W1"},
        {"Z_per_A", "Edit58_A"},
    };
}

// Whole process, the two programs alternately so that the machine's load hits both alike.
void wholeProcess(int runs)
{
    const QByteArray dir = QCoreApplication::applicationDirPath().toLocal8Bit();
    std::vector<double> emptyShown, emptyPeak, startShown, startPeak;
    for (int i = 0; i < runs; ++i) {
        const ProcessRun e = launch(dir + "/bench_empty");
        const ProcessRun s = launch(dir + "/bench_start");
        emptyShown.push_back(e.shownMs);
        emptyPeak.push_back(e.peakMiB);
        startShown.push_back(s.shownMs);
        startPeak.push_back(s.peakMiB);
    }
    std::printf("whole process, launch to shown: empty window %8.2f ms, handbook %8.2f ms (%.2f x)\n",
                median(emptyShown), median(startShown), median(startShown) / median(emptyShown));
    std::printf("whole process, peak memory:     empty window %8.1f MiB, handbook %8.1f MiB (%.2f x)\n",
                median(emptyPeak), median(startPeak), median(startPeak) / median(emptyPeak));
}

void inProcess(int runs)
{
    const double empty = medianMs(runs, [](QElapsedTimer &t) {
        t.start();
        QMainWindow window;
        window.setCentralWidget(new QTabWidget(&window));
        window.addToolBar(new QToolBar(&window));
        window.show();
        QCoreApplication::processEvents();
    });
    const double handbook = medianMs(runs, [](QElapsedTimer &t) {
        t.start();
        VCalculator window;
        window.show();
        QCoreApplication::processEvents();
    });
    std::printf("in process, built, shown, destroyed: empty window %8.2f ms, VCalculator %8.2f ms (%.1f x)\n", empty,
                handbook, handbook / empty);
}

// First openings: a new window per run, every page opened once in launcher
// order, then once more.
void openings(int runs)
{
    std::vector<std::vector<double>> first(ProgramCount), again(ProgramCount);
    for (int r = 0; r < runs; ++r) {
        VCalculator window;
        window.show();
        QCoreApplication::processEvents();
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < ProgramCount; ++i) {
                QPushButton *button = launcherButton(window, programCatalogue[static_cast<std::size_t>(i)].code);
                QElapsedTimer t;
                t.start();
                button->click();
                QCoreApplication::processEvents();
                (pass == 0 ? first : again)[static_cast<std::size_t>(i)].push_back(t.nsecsElapsed() / 1e6);
            }
        }
    }
    std::vector<double> firstMedians, againMedians;
    for (int i = 0; i < ProgramCount; ++i) {
        firstMedians.push_back(median(first[static_cast<std::size_t>(i)]));
        againMedians.push_back(median(again[static_cast<std::size_t>(i)]));
    }
    const auto [cheapest, worst] = std::minmax_element(firstMedians.begin(), firstMedians.end());
    const auto code = [&](std::vector<double>::const_iterator it) {
        return programCatalogue[static_cast<std::size_t>(it - firstMedians.cbegin())].code;
    };
    const double middle = median(firstMedians);
    std::printf("first opening of a page: median %.2f ms over the %d pages, worst %.2f ms (%s)\n", middle, ProgramCount,
                *worst, code(worst));
    std::printf("first opening, cheapest page %.2f ms (%s): worst %.2f x the cheapest, median %.2f x\n", *cheapest,
                code(cheapest), *worst / *cheapest, middle / *cheapest);
    std::printf("reopening a page:        median %.2f ms, worst %.2f ms\n", median(againMedians),
                *std::max_element(againMedians.begin(), againMedians.end()));
}

void keystrokes(VCalculator &window, int runs)
{
    constexpr int perRun = 1000;
    for (const Keystroke &k : keystrokeTable()) {
        launcherButton(window, k.code)->click();
        QCoreApplication::processEvents();
        if (k.prepare)
            k.prepare(window);
        QLineEdit *edit = field(window, k.field);
        const QStringList texts = typedTexts(k.text, perRun);
        const double ms = medianMs(runs, [&](QElapsedTimer &t) {
                              t.start();
                              for (const QString &text : texts)
                                  edit->setText(text);
                          })
            / perRun;
        const QByteArray caption = QStringLiteral("page %1 (%2), one keystroke%3:")
                                       .arg(pageNumberOfCode(QString::fromLatin1(k.code)))
                                       .arg(QLatin1String(k.code))
                                       .arg(k.note.empty() ? QString() : QLatin1Char(' ') + QString::fromStdString(k.note))
                                       .toLatin1();
        std::printf("%-60s%8.4f ms\n", caption.constData(), ms);
    }
}

// A reference-table window: the click to the window shown; it is closed (and so
// deleted) outside the timing.
void tableOpenings(VCalculator &window, int runs)
{
    const struct {
        int page;
        QPushButton *button;
    } tables[] = {{3, window.page<Ui_AttGamma3>().Button3_show},
                  {14, window.page<Ui_ElecStop14>().Button14_table},
                  {54, window.page<Ui_TargHeat54>().Button54_table}};
    for (const auto &table : tables) {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            table.button->click();
            QCoreApplication::processEvents();
            ms.push_back(t.nsecsElapsed() / 1e6);
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top != &window && top->isVisible())
                    top->close();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::printf("table window of page %d, opening: %8.2f ms\n", table.page, median(ms));
    }
}

// Page 20's report at the range cap: the rows and the text, as the button composes them.
void kurieReport(VCalculator &window, int runs)
{
    field(window, "Edit20_Z")->setText(QStringLiteral("9"));
    field(window, "Edit20_End")->setText(QString::number(physics::MaxKurieChannels));
    const double ms = medianMs(runs, [&](QElapsedTimer &t) {
        t.start();
        const auto rows = physics::fermiKurieRows(physics::KurieSpectrum::ElectronEnergy, 1.0, 0.0, 9, window.start20,
                                                  window.counts20, true);
        if (fermiKurieReport(physics::KurieSpectrum::ElectronEnergy, rows).isEmpty())
            std::abort();
    });
    std::printf("page 20 report at the cap (%d channels), composed: %8.2f ms\n", physics::MaxKurieChannels, ms);
}

// The largest fit page 12 allows: 200 points, order 199.
void largestFit(int runs)
{
    std::vector<double> x, y;
    for (int i = 1; i <= 200; ++i) {
        x.push_back(i * 0.01);
        y.push_back(1.0 + i * 0.5);
    }
    const double ms = medianMs(runs, [&](QElapsedTimer &t) {
        t.start();
        const auto f = physics::fitPolynomial(physics::FitScale::Linear, 199, x, y);
        if (f.coefficients.empty())
            std::abort();
    });
    std::printf("page 12 fit at the cap (200 points, order 199): %8.2f ms\n", ms);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyApplicationLook(app, 9);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    std::printf("runs: %d (medians)\n", runs);
    wholeProcess(runs);
    inProcess(runs);
    openings(runs);

    VCalculator window;
    window.show();
    keystrokes(window, runs);
    tableOpenings(window, runs);
    kurieReport(window, runs);
    largestFit(runs);
    return 0;
}
