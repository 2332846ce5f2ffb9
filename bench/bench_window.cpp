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
#include "forms/pages/capturat5.h"
#include "forms/pages/compon9.h"
#include "forms/pages/converte11.h"
#include "forms/pages/elecstop14.h"
#include "forms/pages/etopos17.h"
#include "forms/pages/fermifun18.h"
#include "forms/pages/fermiold19.h"
#include "forms/pages/fk_energ20.h"
#include "forms/pages/fk_enpos21.h"
#include "forms/pages/fk_momen22.h"
#include "forms/pages/gammafun23.h"
#include "forms/pages/gamspeed24.h"
#include "forms/pages/halflife25.h"
#include "forms/pages/icck28.h"
#include "forms/pages/icctot29.h"
#include "forms/pages/igft_bet31.h"
#include "forms/pages/igft_ecb32.h"
#include "forms/pages/lionloss33.h"
#include "forms/pages/lionstop34.h"
#include "forms/pages/liontran35.h"
#include "forms/pages/listop36.h"
#include "forms/pages/metag38.h"
#include "forms/pages/monopole39.h"
#include "forms/pages/mulscatt40.h"
#include "forms/pages/negashap41.h"
#include "forms/pages/omega42.h"
#include "forms/pages/omegagen43.h"
#include "forms/pages/omegaipf44.h"
#include "forms/pages/posishap45.h"
#include "forms/pages/quickran46.h"
#include "forms/pages/qvalues47.h"
#include "forms/pages/reaction48.h"
#include "forms/pages/recoil49.h"
#include "forms/pages/rutherf50.h"
#include "forms/pages/screeneg51.h"
#include "forms/pages/screenpos52.h"
#include "forms/pages/solidang53.h"
#include "forms/pages/targheat54.h"
#include "forms/pages/weighave55.h"
#include "forms/pages/z_a_rel56.h"
#include "forms/pages/z_eff57.h"
#include "forms/pages/z_per_a58.h"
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

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyApplicationLook(app, 9);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    std::printf("runs: %d (medians)\n", runs);

    // Whole process, the two programs alternately so that the machine's load hits both alike.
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

    const double empty = medianMs(runs, [](QElapsedTimer &t) {
        t.start();
        QMainWindow window;
        window.setCentralWidget(new QTabWidget(&window));
        window.addToolBar(new QToolBar(&window));
        window.show();
        QCoreApplication::processEvents();
    });
    const double main = medianMs(runs, [](QElapsedTimer &t) {
        t.start();
        VCalculator window;
        window.show();
        QCoreApplication::processEvents();
    });
    std::printf("in process, built, shown, destroyed: empty window %8.2f ms, VCalculator %8.2f ms (%.1f x)\n", empty,
                main, main / empty);

    // First openings: a new window per run, every page opened once in launcher order.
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
    int worst = 0;
    for (int i = 0; i < ProgramCount; ++i) {
        firstMedians.push_back(median(first[static_cast<std::size_t>(i)]));
        againMedians.push_back(median(again[static_cast<std::size_t>(i)]));
        if (firstMedians.back() > firstMedians[static_cast<std::size_t>(worst)])
            worst = i;
    }
    std::printf("first opening of a page: median %.2f ms over the %d pages, worst %.2f ms (%s)\n",
                median(firstMedians), ProgramCount, firstMedians[static_cast<std::size_t>(worst)],
                programCatalogue[static_cast<std::size_t>(worst)].code);
    std::printf("reopening a page:        median %.2f ms, worst %.2f ms\n", median(againMedians),
                *std::max_element(againMedians.begin(), againMedians.end()));

    // Per keystroke: one text change of an input field recomputes the page.
    VCalculator window;
    window.show();
    launcherButton(window, "AttGamma")->click();
    launcherButton(window, "Compton")->click();
    launcherButton(window, "ConvertE")->click();
    constexpr int keystrokes = 1000;
    const auto perKeystroke = [&](QLineEdit *field, int first = 100) {
        return medianMs(runs, [&](QElapsedTimer &t) {
                   t.start();
                   for (int i = 0; i < keystrokes; ++i)
                       field->setText(QString::number(first + i));
               })
            / keystrokes;
    };
    std::printf("page 3 (AttGamma), one keystroke:  %8.4f ms\n", perKeystroke(window.page<Ui_AttGamma3>().Edit3_Photon));
    std::printf("page 9 (Compton), one keystroke:   %8.4f ms\n", perKeystroke(window.page<Ui_Compon9>().Edit9_E));
    std::printf("page 11 (ConvertE), one keystroke: %8.4f ms\n", perKeystroke(window.page<Ui_ConvertE11>().Edit11_1));
    const struct {
        const char *code;
        QLineEdit *field;
    } beta[] = {{"CaptuRat", window.page<Ui_CaptuRat5>().Edit5_E},
                {"ElecStop", window.page<Ui_ElecStop14>().Edit14_E},
                {"EtoPos", window.page<Ui_EtoPos17>().Edit17_E},
                {"FermiFun", window.page<Ui_FermiFun18>().Edit18_E},
                {"FermiBeta", window.page<Ui_FermiOld19>().Edit19_E},
                {"IgFT_bet", window.page<Ui_IgFT_bet31>().Edit31_E},
                {"IgFT_EcB", window.page<Ui_IgFT_EcB32>().Edit32_E}};
    for (const auto &b : beta) {
        launcherButton(window, b.code)->click();
        const QByteArray what = QStringLiteral("page %1 (%2), one keystroke:")
                                    .arg(pageNumberOfCode(QString::fromLatin1(b.code)))
                                    .arg(QLatin1String(b.code))
                                    .toLatin1();
        std::printf("%-35s%8.4f ms\n", what.constData(), perKeystroke(b.field));
    }

    // A reference-table window: the click to the window shown; it is closed (and so
    // deleted) outside the timing.
    const auto tableOpening = [&](QPushButton *button) {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            button->click();
            QCoreApplication::processEvents();
            ms.push_back(t.nsecsElapsed() / 1e6);
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top != &window && top->isVisible())
                    top->close();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return median(ms);
    };
    std::printf("table window of page 3, opening:  %8.2f ms\n", tableOpening(window.page<Ui_AttGamma3>().Button3_show));
    std::printf("table window of page 14, opening: %8.2f ms\n",
                tableOpening(window.page<Ui_ElecStop14>().Button14_table));
    std::printf("table window of page 54, opening: %8.2f ms\n",
                tableOpening(window.page<Ui_TargHeat54>().Button54_table));
    for (const char *code : {"GamSpeed", "Metag", "Qvalues", "Reaction", "Recoil"})
        launcherButton(window, code)->click();
    std::printf("page 24 (GamSpeed), one keystroke: %8.4f ms\n", perKeystroke(window.page<Ui_GamSpeed24>().Edit24_E));
    std::printf("page 38 (Metag), one keystroke:    %8.4f ms\n", perKeystroke(window.page<Ui_Metag38>().Edit38_A));
    std::printf("page 47 (Qvalues), one keystroke:  %8.4f ms\n", perKeystroke(window.page<Ui_Qvalues47>().Edit47_1));
    std::printf("page 48 (Reaction), one keystroke: %8.4f ms\n", perKeystroke(window.page<Ui_Reaction48>().Edit48_E));
    std::printf("page 49 (Recoil), one keystroke:   %8.4f ms\n", perKeystroke(window.page<Ui_Recoil49>().Edit49_1));
    for (const char *code : {"HalfLife", "Rutherf", "SolidAng", "TargHeat", "WeighAve", "Z_A_rel", "Z_eff", "Z_per_A"})
        launcherButton(window, code)->click();
    const std::vector<std::pair<const char *, QLineEdit *>> keystrokePages{
        {"page 25 (HalfLife)", window.page<Ui_HalfLife25>().Edit25_n1},
        {"page 50 (Rutherf)", window.page<Ui_Rutherf50>().Edit50_E},
        {"page 53 (SolidAng)", window.page<Ui_SolidAng53>().Edit53_A1},
        {"page 54 (TargHeat)", window.page<Ui_TargHeat54>().Edit54_I},
        {"page 55 (WeighAve)", window.page<Ui_WeighAve55>().Edit55_x1},
        {"page 56 (Z_A_rel)", window.page<Ui_Z_A_rel56>().Edit56_Z},
        {"page 57 (Z_eff)", window.page<Ui_Z_eff57>().Edit57_W1},
        {"page 58 (Z_per_A)", window.page<Ui_Z_per_A58>().Edit58_A}};
    for (const auto &[name, field] : keystrokePages)
        std::printf("%s, one keystroke: %8.4f ms\n", name, perKeystroke(field));
    // The data windows at their count caps: a keystroke in a row refits the whole list.
    window.page<Ui_HalfLife25>().Edit25_N->setText(QString::number(physics::MaxDecayPoints));
    window.page<Ui_WeighAve55>().Edit55_N->setText(QString::number(physics::MaxAveragedValues));
    for (int i = 0; i < physics::MaxDecayPoints; ++i) { // every point usable: a logarithm each
        window.channels25[static_cast<std::size_t>(i)] = i + 1;
        window.counts25[static_cast<std::size_t>(i)] = 22 + 1e5 * std::exp2(-i / 300.0);
    }
    for (int i = 0; i < physics::MaxAveragedValues; ++i) {
        window.x55[static_cast<std::size_t>(i)] = 661.6 + i * 1e-4;
        window.dx55[static_cast<std::size_t>(i)] = 0.002 + i * 1e-5;
    }
    std::printf("page 25 at the cap (%d points), one keystroke: %8.4f ms\n", physics::MaxDecayPoints,
                perKeystroke(window.page<Ui_HalfLife25>().Edit25_n1));
    std::printf("page 55 at the cap (%d values), one keystroke: %8.4f ms\n", physics::MaxAveragedValues,
                perKeystroke(window.page<Ui_WeighAve55>().Edit55_x1));
    for (const char *code : {"GammaFun", "LIonLoss", "LIonStop", "LIonTran", "LIStop", "MultiScatt", "QuickRan"})
        launcherButton(window, code)->click();
    std::printf("page 23 (GammaFun), one keystroke:   %8.4f ms\n", perKeystroke(window.page<Ui_GammaFun23>().Edit23_X));
    // Page 33 at its most slices: layers of 207 and 207.5 mg/cm2, just thinner than the
    // 207.9 of the defaults' range, take 100 slices each.
    QLineEdit *layer33 = window.page<Ui_LIonLoss33>().Edit33_T;
    const double loss33 = medianMs(runs, [&](QElapsedTimer &t) {
                              t.start();
                              for (int i = 0; i < keystrokes; ++i)
                                  layer33->setText(i % 2 ? QStringLiteral("207.5") : QStringLiteral("207"));
                          })
        / keystrokes;
    std::printf("page 33 (LIonLoss), one keystroke:   %8.4f ms (100 slices)\n", loss33);
    std::printf("page 34 (LIonStop), one keystroke:   %8.4f ms\n", perKeystroke(window.page<Ui_LIonStop34>().Edit34_Z));
    std::printf("page 35 (LIonTran), one keystroke:   %8.4f ms\n", perKeystroke(window.page<Ui_LIonTran35>().Edit35_T));
    std::printf("page 36 (LIStop), one keystroke:     %8.4f ms\n", perKeystroke(window.page<Ui_LIStop36>().Edit36_Z));
    std::printf("page 40 (MultiScatt), one keystroke: %8.4f ms\n", perKeystroke(window.page<Ui_MulScatt40>().Edit40_T));
    std::printf("page 46 (QuickRan), one keystroke:   %8.4f ms\n", perKeystroke(window.page<Ui_QuickRan46>().Edit46_E));
    for (const char *code : {"ICCK", "ICCTot", "Monopole", "Omega", "OmegaGen", "OmegaIPF"})
        launcherButton(window, code)->click();
    std::printf("page 28 (ICCK), one keystroke:     %8.4f ms\n", perKeystroke(window.page<Ui_ICCK28>().Edit28_E));
    std::printf("page 29 (ICCTot), one keystroke:   %8.4f ms\n", perKeystroke(window.page<Ui_ICCTot29>().Edit29_E));
    std::printf("page 39 (Monopole), one keystroke: %8.4f ms\n", perKeystroke(window.page<Ui_Monopole39>().Edit39_E));
    // Energies of 100 to 1099 keV, and 2600 to 3599 keV through the high-energy scaling.
    QLineEdit *energy42 = window.page<Ui_Omega42>().Edit42_E;
    std::printf("page 42 (Omega), one keystroke:    %8.4f ms\n", perKeystroke(energy42));
    std::printf("page 42 (Omega) above 2500 keV:    %8.4f ms\n", perKeystroke(energy42, 2600));
    std::printf("page 43 (OmegaGen), one keystroke: %8.4f ms\n", perKeystroke(window.page<Ui_OmegaGen43>().Edit43_E));
    // The mass number: every value computes the whole factor.
    std::printf("page 44 (OmegaIPF), one keystroke: %8.4f ms\n", perKeystroke(window.page<Ui_OmegaIPF44>().Edit44_A));
    for (const char *code : {"FK_Energ", "FK_EnPos", "FK_Momen", "NegaShap", "PosiShap", "ScreenCor", "ScreenPos"})
        launcherButton(window, code)->click();
    std::printf("page 20 (FK_Energ), one keystroke: %8.4f ms\n", perKeystroke(window.page<Ui_FK_Energ20>().Edit20_Z));
    std::printf("page 21 (FK_EnPos), one keystroke: %8.4f ms\n", perKeystroke(window.page<Ui_FK_EnPos21>().Edit21_Z));
    std::printf("page 22 (FK_Momen), one keystroke: %8.4f ms\n", perKeystroke(window.page<Ui_FK_Momen22>().Edit22_Z));
    std::printf("page 41 (NegaShap), one keystroke (10 bins): %8.4f ms\n",
                perKeystroke(window.page<Ui_NegaShap41>().Edit41_Z));
    window.page<Ui_NegaShap41>().Edit41_N->setText(QStringLiteral("200"));
    std::printf("page 41 (NegaShap), one keystroke (200 bins): %8.4f ms\n",
                perKeystroke(window.page<Ui_NegaShap41>().Edit41_Z));
    std::printf("page 45 (PosiShap), one keystroke (10 bins): %8.4f ms\n",
                perKeystroke(window.page<Ui_PosiShap45>().Edit45_Z));
    window.page<Ui_PosiShap45>().Edit45_N->setText(QStringLiteral("200"));
    std::printf("page 45 (PosiShap), one keystroke (200 bins): %8.4f ms\n",
                perKeystroke(window.page<Ui_PosiShap45>().Edit45_Z));
    std::printf("page 51 (ScreenCor), one keystroke: %8.4f ms\n", perKeystroke(window.page<Ui_Screeneg51>().Edit51_Z));
    std::printf("page 52 (ScreenPos), one keystroke: %8.4f ms\n", perKeystroke(window.page<Ui_ScreenPos52>().Edit52_Z));
    auto &page20 = window.page<Ui_FK_Energ20>();
    page20.Edit20_Z->setText(QStringLiteral("9"));
    std::printf("page 20 (FK_Energ), a row edit with redraw: %8.4f ms\n", perKeystroke(page20.Edit20_n2));

    // Page 20's report at the range cap: the rows and the text, as the button composes them.
    page20.Edit20_End->setText(QString::number(physics::MaxKurieChannels));
    const double report = medianMs(runs, [&](QElapsedTimer &t) {
        t.start();
        const auto rows = physics::fermiKurieRows(physics::KurieSpectrum::ElectronEnergy, 1.0, 0.0, 9, window.start20,
                                                  window.counts20, true);
        if (fermiKurieReport(physics::KurieSpectrum::ElectronEnergy, rows).isEmpty())
            std::abort();
    });
    std::printf("page 20 report at the cap (%d channels), composed: %8.2f ms\n", physics::MaxKurieChannels, report);
    // A range change at the cap: every count moved to the new range.
    const double moveRange = medianMs(runs, [&](QElapsedTimer &t) {
        page20.Edit20_Start->setText(QStringLiteral("1"));
        t.start();
        page20.Edit20_Start->setText(QStringLiteral("2"));
    });
    std::printf("page 20 new range near the cap, one keystroke: %8.4f ms\n", moveRange);

    // Pages 1 to 30 of kinematics, atoms and heavy ions: a keystroke in one field each.
    const auto field = [&window](const char *name) {
        auto *f = window.findChild<QLineEdit *>(QString::fromLatin1(name));
        if (!f)
            std::abort();
        return f;
    };
    const struct {
        const char *code;
        const char *field;
        const char *caption;
    } kinematics[] = {{"Act", "Edit1_flux", "page 1 (Act)"},          {"AnaState", "Edit2_Z", "page 2 (AnaState)"},
                      {"Barrier", "Edit4_Z1", "page 4 (Barrier)"},     {"ChrgStat", "Edit6_E", "page 6 (ChrgStat)"},
                      {"Clebsch", "Edit7_M3", "page 7 (Clebsch)"},     {"CompNucl", "Edit8_E", "page 8 (CompNucl)"},
                      {"Doppler", "Edit13_EA", "page 13 (Doppler)"},   {"Electron", "Edit15_E", "page 15 (Electron)"},
                      {"Elem", "Edit16_Z", "page 16 (Elem)"},          {"Ion", "Edit30_E", "page 30 (Ion)"}};
    for (const auto &k : kinematics) {
        launcherButton(window, k.code)->click();
        std::printf("%-20s one keystroke: %8.4f ms\n", k.caption, perKeystroke(field(k.field)));
    }
    // Page 7 with sums of 101 terms, taken exactly: at J1 + J2 - J3 = 100, and
    // at the largest J1 + J2 + J3 summed exactly. A keystroke moves J3 by two.
    const auto clebschKeystroke = [&](const char *j, const char *j3, const char *otherJ3) {
        launcherButton(window, "Clebsch")->click();
        for (const char *name : {"Edit7_M1", "Edit7_M2", "Edit7_M3"})
            field(name)->setText("0");
        for (const char *name : {"Edit7_J1", "Edit7_J2"})
            field(name)->setText(QString::fromLatin1(j));
        QLineEdit *edit = field("Edit7_J3");
        return medianMs(runs, [&](QElapsedTimer &t) {
                   t.start();
                   for (int i = 0; i < keystrokes; ++i)
                       edit->setText(QString::fromLatin1(i % 2 ? j3 : otherJ3));
               })
            / keystrokes;
    };
    std::printf("page 7 at (100 0 100 0 | 100 0), one keystroke: %8.4f ms\n", clebschKeystroke("100", "100", "102"));
    std::printf("page 7 at (525 0 525 0 | 950 0), one keystroke: %8.4f ms\n", clebschKeystroke("525", "950", "948"));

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
    std::printf("page 12 fit at the cap (200 points, order 199): %8.2f ms\n", fit);
    return 0;
}
