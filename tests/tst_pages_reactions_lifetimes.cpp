// Pages 24 (GamSpeed), 38 (Metag), 47 (Qvalues), 48 (Reaction) and 49 (Recoil):
// what typing into them computes, their warnings, fields and decay modes.
#include "forms/pages/gamspeed24.h"
#include "forms/pages/metag38.h"
#include "forms/pages/qvalues47.h"
#include "forms/pages/reaction48.h"
#include "forms/pages/recoil49.h"
#include "support/testsupport.h"

using namespace testsupport;

namespace {
// Judges visibility against the widget's own top-level window rather than the screen, so the
// answer rests on the hidden flags of w and its parents.
bool shown(QWidget *w)
{
    return w->isVisibleTo(w->window());
}
} // namespace

// Each test gets a fresh window from init and loses it in cleanup; the five page pointers point
// into that window's forms, so they are only valid between those two calls.
class PagesReactionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // Each *_data slot fills the table that QtTest runs the slot of the same name against, once
    // per row.
    void halfLives_data();
    void halfLives();
    void shapeIsomer_data();
    void shapeIsomer();
    void shapeIsomerZLast_data();
    void shapeIsomerZLast();
    void qValue_data();
    void qValue();
    void kinematics_data();
    void kinematics();
    void kinematicsWarningsLeaveResults();
    void kinematicsMassLast_data();
    void kinematicsMassLast();
    void recoilOnOpening();
    void recoilModes_data();
    void recoilModes();
    void recoilFragmentMassKept();
    void recoilFieldLast_data();
    void recoilFieldLast();
    void unitWords_data();
    void unitWords();

private:
    // Owns the whole calculator; every page pointer below is a reference into it.
    std::unique_ptr<VCalculator> w;
    Ui_GamSpeed24 *p24 = nullptr;
    Ui_Metag38 *p38 = nullptr;
    Ui_Qvalues47 *p47 = nullptr;
    Ui_Reaction48 *p48 = nullptr;
    Ui_Recoil49 *p49 = nullptr;
};

void PagesReactionsTest::init()
{
    // Only the window is kept from what buildWindow returns.
    w = buildWindow().window;
    p24 = &w->page<Ui_GamSpeed24>();
    p38 = &w->page<Ui_Metag38>();
    p47 = &w->page<Ui_Qvalues47>();
    p48 = &w->page<Ui_Reaction48>();
    p49 = &w->page<Ui_Recoil49>();
    w->show();
}

// Dropping the window after each test keeps page state, such as a checked radio button, a hidden
// row or a typed text, from reaching the next test.
void PagesReactionsTest::cleanup()
{
    w.reset();
}

void PagesReactionsTest::halfLives_data()
{
    QTest::addColumn<QString>("field"); // typed into, the others keep their defaults
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("results"); // E1..E5, M1..M5, Bw, B(E2; up), T
    QTest::newRow("Z 50: only the global values move")
        << "Edit24_Z" << "50"
        << QStringList{"3.78e-16", "2.51e-11", "2.54e-06", "3.86e-01", "8.27e+04", "3.65e-14", "2.43e-09",
                       "2.45e-04", "3.73e+01", "7.99e+06", "4.99e-03", "2.95e-01", "2.16e-12"};
    // A 1 changes Bw from 4.99e-03 to 5.94e-06, while the Z 50 and emptied-E rows keep 4.99e-03,
    // so among these three fields only A moves Bw.
    QTest::newRow("A 1: M1 stays") << "Edit24_A" << "1"
                                   << QStringList{"1.10e-14", "2.11e-08", "6.18e-02", "2.72e+05", "1.69e+12",
                                                  "3.65e-14", "7.03e-08", "2.06e-01", "9.07e+05", "5.64e+12",
                                                  "5.94e-06", "1.57e+01", "4.05e-14"};
    // Emptying E makes the page work with 1e-8 MeV, which drives the lifetime-type results to huge
    // values.
    QTest::newRow("E emptied: 1e-8 MeV") << "Edit24_E" << ""
                                         << QStringList{"2.32e+08", "1.12e+29", "8.14e+49", "8.93e+70", "1.38e+92",
                                                        "2.24e+10", "1.08e+31", "7.86e+51", "8.63e+72", "1.34e+94",
                                                        "4.99e-03", "4.10e+07", "6.90e+19"};
}

void PagesReactionsTest::halfLives()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, results);
    open(*w, "GamSpeed");
    // Opening computes nothing: the form's samples stand.
    QCOMPARE(p24->Static24_G->text(), QStringLiteral("4.83e-01"));
    // The field is looked up by object name, so one table covers all three inputs.
    typeInto(w->findChild<QLineEdit *>(field), text);
    // The label order here must match the order of the results column: E1..E5, M1..M5, Bw, G, T.
    const QStringList shownTexts{p24->Label24_e1->text(), p24->Label24_e2->text(), p24->Label24_e3->text(),
                                 p24->Label24_e4->text(), p24->Label24_e5->text(), p24->Label24_m1->text(),
                                 p24->Label24_m2->text(), p24->Label24_m3->text(), p24->Label24_m4->text(),
                                 p24->Label24_m5->text(), p24->Static24_B->text(), p24->Static24_G->text(),
                                 p24->Static24_T->text()};
    QCOMPARE(shownTexts, results);
}

void PagesReactionsTest::shapeIsomer_data()
{
    QTest::addColumn<QString>("Z");
    QTest::addColumn<QString>("A");
    QTest::addColumn<QStringList>("results"); // class, X, T
    // The class follows the parities of Z and N = A - Z: 94 and 146 are both even, 94 and 145 are
    // mixed, and 95 and 147 are both odd.
    QTest::newRow("240Pu") << "94" << "240" << QStringList{"even-even", "0.824", "8.63e-09"};
    QTest::newRow("239Pu") << "94" << "239" << QStringList{"odd-even or even-odd", "0.825", "7.22e-06"};
    QTest::newRow("242Am") << "95" << "242" << QStringList{"odd-odd", "0.833", "0.00247"};
    QTest::newRow("both empty") << "" << "" << QStringList{"odd-even or even-odd", "-0.023", "2.77e-21"};
    // A Z that is not an integer is read as 1, so N = 89 and both are odd.
    QTest::newRow("Z 40.5 is no integer: 1") << "40.5" << "90" << QStringList{"odd-odd", "-0.000", "2.77e-21"};
    QTest::newRow("A far from 2Z: infinite") << "9" << "67" << QStringList{"odd-even or even-odd", "-127.305", "inf"};
    // With Z equal to A, N is 0; Z = 2147483647 is odd, so the class is mixed.
    QTest::newRow("largest ints") << "2147483647" << "2147483647"
                                  << QStringList{"odd-even or even-odd", "-50374938.940", "inf"};
}

void PagesReactionsTest::shapeIsomer()
{
    QFETCH(QString, Z);
    QFETCH(QString, A);
    QFETCH(QStringList, results);
    open(*w, "Metag");
    // T starts at 2.77e-21, the same text that the empty, non-integer and A-below-Z rows end on.
    QCOMPARE(p38->Label38_T->text(), QStringLiteral("2.77e-21"));
    typeInto(p38->Edit38_Z, Z);
    typeInto(p38->Edit38_A, A);
    QCOMPARE(QStringList({p38->Label38_odd->text(), p38->Label38_fiss_4->text(), p38->Label38_T->text()}), results);
}

// Typing A before Z checks that the last edit, to Z, still computes from both fields.
void PagesReactionsTest::shapeIsomerZLast_data()
{
    QTest::addColumn<QString>("A"); // typed first
    QTest::addColumn<QString>("Z"); // typed last
    QTest::addColumn<QStringList>("results"); // class, X, T
    // Z 92 and N 144 are both even.
    QTest::newRow("236U") << "236" << "92" << QStringList{"even-even", "0.805", "5.46e-07"};
    // A 40 below Z 50 would give N -10; it is taken as 0, and with Z 50 even the class is
    // even-even.
    QTest::newRow("A below Z: N 0") << "40" << "50" << QStringList{"even-even", "-0.398", "2.77e-21"};
}

void PagesReactionsTest::shapeIsomerZLast()
{
    QFETCH(QString, A);
    QFETCH(QString, Z);
    open(*w, "Metag");
    typeInto(p38->Edit38_A, A);
    typeInto(p38->Edit38_Z, Z);
    // QTEST reads the expected value from the "results" column directly, so it needs no QFETCH.
    QTEST(QStringList({p38->Label38_odd->text(), p38->Label38_fiss_4->text(), p38->Label38_T->text()}), "results");
}

void PagesReactionsTest::qValue_data()
{
    QTest::addColumn<QStringList>("fields"); // typed in this order
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("q");
    QTest::addColumn<int>("rows"); // product rows shown, M3 to M6
    const QStringList n{"Edit47_N"};
    // Default masses: (99.907477 + 15.994915 - 12 - 103.905424) u x 931.494013 MeV/u = -0.003032 x
    // 931.494013 = -2.8243 MeV, with the M3 and M4 product rows.
    QTest::newRow("defaults") << n << QStringList{"2"} << "-2.8243" << 2;
    // With one product only M3 is subtracted: (115.902392 - 12) x 931.494013 = 96784.4561. The
    // empty, negative and non-integer counts below fall back to this case.
    QTest::newRow("n 1") << n << QStringList{"1"} << "96784.4561" << 1;
    QTest::newRow("n 3") << n << QStringList{"3"} << "-2.8243" << 3;
    // Q does not change at 3 or 4 rows because M5 and M6 start at 0.
    QTest::newRow("n 4") << n << QStringList{"4"} << "-2.8243" << 4;
    QTest::newRow("n empty: 1") << n << QStringList{""} << "96784.4561" << 1;
    QTest::newRow("n -3: 1") << n << QStringList{"-3"} << "96784.4561" << 1;
    QTest::newRow("n 2.5 is no integer: 1") << n << QStringList{"2.5"} << "96784.4561" << 1;
    // Counts above 4 are capped at the four product rows M3 to M6.
    QTest::newRow("n 9: 4") << n << QStringList{"9"} << "-2.8243" << 4;
    // An emptied M3 and the text inf both count as 0: (115.902392 - 103.905424) x 931.494013 =
    // 11175.1039.
    QTest::newRow("M3 emptied") << QStringList{"Edit47_3"} << QStringList{""} << "11175.1039" << 2;
    QTest::newRow("M3 inf reads as 0") << QStringList{"Edit47_3"} << QStringList{"inf"} << "11175.1039" << 2;
    QTest::newRow("hidden M5 does not count") << QStringList{"Edit47_5"} << QStringList{"1"} << "-2.8243" << 2;
    // (M1 + M2 - M3 - M4) x 931.494013 MeV/u with one mass emptied, by hand.
    QTest::newRow("M1 emptied") << QStringList{"Edit47_1"} << QStringList{""} << "-93066.0410" << 2;
    QTest::newRow("M2 emptied") << QStringList{"Edit47_2"} << QStringList{""} << "-14901.9919" << 2;
    QTest::newRow("M4 emptied") << QStringList{"Edit47_4"} << QStringList{""} << "96784.4561" << 2;
    // Once n 3 shows M5, its 1 u counts: (-0.003032 - 1) x 931.494013 = -934.3183.
    QTest::newRow("M5 1, n 3") << QStringList{"Edit47_5", "Edit47_N"} << QStringList{"1", "3"} << "-934.3183" << 3;
    // (99.907477 + 15.994915 - 12 - 103.905424 - 0 - 1.008665) u x 931.494013 MeV/u
    // = -1.011697 x 931.494013 = -942.38970 MeV.
    QTest::newRow("M6 a neutron, n 4") << QStringList{"Edit47_6", "Edit47_N"} << QStringList{"1.008665", "4"}
                                       << "-942.3897" << 4;
    // Same result in the other order, so the count and the mass can be typed either way round.
    QTest::newRow("M6 a neutron typed last, n 4") << QStringList{"Edit47_N", "Edit47_6"} << QStringList{"4", "1.008665"}
                                                 << "-942.3897" << 4;
    // M6 keeps its typed value, but with n 3 its row is hidden and Q stays at the default.
    QTest::newRow("hidden M6 does not count") << QStringList{"Edit47_6", "Edit47_N"} << QStringList{"1.008665", "3"}
                                              << "-2.8243" << 3;
}

void PagesReactionsTest::qValue()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, texts);
    QFETCH(int, rows);
    open(*w, "Qvalues");
    // Opening computes and hides the rows of M5 and M6.
    QCOMPARE(p47->Label47_Q->text(), QStringLiteral("-2.8243"));
    QVERIFY(!shown(p47->Edit47_5) && !shown(p47->Label47_7) && !shown(p47->Edit47_6) && !shown(p47->Label47_8));
    // Fields are typed one after another, and each typing triggers its own run, so the order in
    // the data matters.
    for (int i = 0; i < fields.size(); ++i) {
        auto *field = w->findChild<QLineEdit *>(fields[i]);
        QVERIFY2(field, qPrintable(fields[i]));
        typeInto(field, texts[i]);
    }
    QTEST(p47->Label47_Q->text(), "q");
    // The M3 row shows at every count.
    QVERIFY(shown(p47->Edit47_3) && shown(p47->Label47_5));
    const QList<QPair<QLineEdit *, QLabel *>> products{
        {p47->Edit47_4, p47->Label47_6}, {p47->Edit47_5, p47->Label47_7}, {p47->Edit47_6, p47->Label47_8}};
    // Entry k is the row of M(k + 4), visible when k + 2 <= rows; with rows 3, for example, M4 and
    // M5 show and M6 does not.
    for (int k = 0; k < products.size(); ++k) {
        QCOMPARE(shown(products[k].first), k + 2 <= rows);
        QCOMPARE(shown(products[k].second), k + 2 <= rows);
    }
    // Hidden fields keep their text.
    if (!fields.contains(QStringLiteral("Edit47_4")))
        QCOMPARE(p47->Edit47_4->text(), QStringLiteral("103.905424"));
}

void PagesReactionsTest::kinematics_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("results"); // E3, theta, E4
    // In every row E3 + E4 = E + Q: 100 here, 60 after Q -20, and 20 when E reads as 0, so the
    // defaults are E 80 and Q 20.
    QTest::newRow("defaults") << "Edit48_psi" << "22" << QStringList{"1.271", "11.412", "98.729"};
    QTest::newRow("psi 41.7") << "Edit48_psi" << "41.7" << QStringList{"4.477", "42.093", "95.523"};
    // A negative angle gives the same energies and flips the sign of theta.
    QTest::newRow("psi -22") << "Edit48_psi" << "-22" << QStringList{"1.271", "-11.412", "98.729"};
    QTest::newRow("M4 7.3") << "Edit48_M4" << "7.3" << QStringList{"0.773", "8.023", "99.227"};
    QTest::newRow("Q -20") << "Edit48_Q" << "-20" << QStringList{"3.227", "24.566", "56.773"};
    QTest::newRow("E emptied: M4 backward") << "Edit48_E" << "" << QStringList{"0.882", "157.999", "19.118"};
    QTest::newRow("E nan reads as 0") << "Edit48_E" << "nan" << QStringList{"0.882", "157.999", "19.118"};
    // Q -80 cancels the default E 80, so no energy is left and all three results read nan, still
    // with no warning shown.
    QTest::newRow("Q -80: E + Q = 0") << "Edit48_Q" << "-80" << QStringList{"nan", "nan", "nan"};
}

void PagesReactionsTest::kinematics()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, results);
    open(*w, "Reaction");
    // In every row, both warnings are hidden before and after the typing.
    QVERIFY(!shown(p48->Label48_warn) && !shown(p48->Label48_warn2));
    typeInto(w->findChild<QLineEdit *>(field), text);
    QCOMPARE(QStringList({p48->Label48_E3->text(), p48->Label48_theta->text(), p48->Label48_E4->text()}), results);
    QVERIFY(!shown(p48->Label48_warn) && !shown(p48->Label48_warn2));
}

// A warning stops the run: the results of the last complete run stay. Each
// change is one whole text, so no keystroke in between completes a run.
void PagesReactionsTest::kinematicsWarningsLeaveResults()
{
    open(*w, "Reaction");
    // Reads the three result labels fresh on each call, so every check sees the current texts.
    const auto results = [this] {
        return QStringList({p48->Label48_E3->text(), p48->Label48_theta->text(), p48->Label48_E4->text()});
    };
    const QStringList at417{"4.477", "42.093", "95.523"};
    // setText makes one change with the whole text, so exactly one run follows.
    p48->Edit48_psi->setText("41.7");
    QCOMPARE(results(), at417);

    // 41.8 already counts as too large; the warning text names it as the bound.
    p48->Edit48_psi->setText("41.8");
    QVERIFY(shown(p48->Label48_warn2) && !shown(p48->Label48_warn));
    QCOMPARE(p48->Label48_warn2->text(), QStringLiteral("psi must be smaller than 41.80 degr."));
    QCOMPARE(results(), at417);
    // A negative angle is limited like its mirror image.
    p48->Edit48_psi->setText("-50");
    QVERIFY(shown(p48->Label48_warn2));
    QCOMPARE(results(), at417);
    // -22 is within the bound, so the run completes, clears the angle warning and overwrites the
    // 41.7 results.
    p48->Edit48_psi->setText("-22");
    QVERIFY(!shown(p48->Label48_warn2));
    QCOMPARE(results(), (QStringList{"1.271", "-11.412", "98.729"}));

    // Masses out of balance: the angle warning keeps its state and text.
    p48->Edit48_psi->setText("90");
    QVERIFY(shown(p48->Label48_warn2));
    // 7.4 throws the masses out of balance while 7.3 (a row of kinematics_data) still computes, so
    // the mass warning joins the angle warning.
    p48->Edit48_M4->setText("7.4");
    QVERIFY(shown(p48->Label48_warn) && shown(p48->Label48_warn2));
    p48->Edit48_psi->setText("22");
    QVERIFY(shown(p48->Label48_warn) && shown(p48->Label48_warn2));
    QCOMPARE(p48->Label48_warn2->text(), QStringLiteral("psi must be smaller than 41.80 degr."));
    // No run has completed since psi -22, so its results still stand.
    QCOMPARE(results(), (QStringList{"1.271", "-11.412", "98.729"}));
    // Balanced again: both warnings go, the results are written.
    p48->Edit48_M4->setText("6");
    QVERIFY(!shown(p48->Label48_warn) && !shown(p48->Label48_warn2));
    // theta is positive now because psi was last set to 22.
    QCOMPARE(results(), (QStringList{"1.271", "11.412", "98.729"}));
}

void PagesReactionsTest::kinematicsMassLast_data()
{
    // Masses enter through their ratios: all four doubled from 16, 120, 6, 130
    // give that reaction's results. Typed in this order, every state before the
    // last field is out of balance, so only the last field's edit can write them.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("texts");
    // In each row the doubled masses balance only once all four are typed: 32 + 240 = 12 + 260 =
    // 272.
    QTest::newRow("M1 last") << QStringList{"Edit48_M3", "Edit48_M4", "Edit48_M2", "Edit48_M1"}
                             << QStringList{"12", "260", "240", "32"};
    QTest::newRow("M2 last") << QStringList{"Edit48_M3", "Edit48_M4", "Edit48_M1", "Edit48_M2"}
                             << QStringList{"12", "260", "32", "240"};
    QTest::newRow("M3 last") << QStringList{"Edit48_M4", "Edit48_M1", "Edit48_M2", "Edit48_M3"}
                             << QStringList{"260", "32", "240", "12"};
    QTest::newRow("M4 last") << QStringList{"Edit48_M3", "Edit48_M1", "Edit48_M2", "Edit48_M4"}
                             << QStringList{"12", "32", "240", "260"};
    // Typing M4 130 first leaves the masses out of balance, as the loop's warning check requires;
    // M3 6 then restores balance.
    QTest::newRow("undoubled, M3 last") << QStringList{"Edit48_M4", "Edit48_M3"} << QStringList{"130", "6"};
}

void PagesReactionsTest::kinematicsMassLast()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, texts);
    open(*w, "Reaction");
    for (int i = 0; i < fields.size(); ++i) {
        auto *field = find<QLineEdit>(*w, qPrintable(fields[i]));
        QVERIFY(field);
        typeInto(field, texts[i]);
        // The mass warning shows after every field except the last one.
        QCOMPARE(shown(p48->Label48_warn), i + 1 < fields.size());
    }
    QCOMPARE(QStringList({p48->Label48_E3->text(), p48->Label48_theta->text(), p48->Label48_E4->text()}),
             QStringList({"98.006", "34.347", "1.994"}));
}

void PagesReactionsTest::recoilOnOpening()
{
    // The form's sample, before the page opens, is already the corrected photon recoil.
    QCOMPARE(p49->Label49_C1->text(), QStringLiteral("5.368"));
    // isHidden checks only the widget's own flag, which is not set before the page opens; opening
    // sets it for both widgets.
    QVERIFY(!p49->Edit49_3->isHidden() && !p49->Label49_w3->isHidden());
    open(*w, "Recoil");
    QCOMPARE(p49->Label49_C1->text(), QStringLiteral("5.368"));
    // 1 MeV plus a 5.368 eV recoil still reads 1.000 at three decimals.
    QCOMPARE(p49->Label49_C2->text(), QStringLiteral("1.000"));
    QCOMPARE(p49->Label49_L1->text(), QStringLiteral("Photon energy, E "));
    QCOMPARE(p49->Static49_L1->text(), QStringLiteral("E(R) ="));
    QVERIFY(!shown(p49->Edit49_3) && !shown(p49->Label49_L3) && !shown(p49->Label49_UR3) && !shown(p49->Label49_w3));
    QVERIFY(shown(p49->Label49_C2) && shown(p49->Static49_L2) && shown(p49->Label49_R2));
}

void PagesReactionsTest::recoilModes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QStringList>("texts"); // L1, L2, Static L1, R1, C1, then L2 row: Static L2, R2, C2 or nothing
    QTest::addColumn<bool>("fragmentField");
    QTest::addColumn<bool>("note");
    // 536.800 is 100 times the 5.368 eV of mass 100, as if the emptied M were 1, and 1 MeV plus
    // 536.8 eV shows as 1.001.
    QTest::newRow("photon, M emptied") << "RB49_1" << "1" << ""
                                       << QStringList{"Photon energy, E ", "Mass of recoil nucleus, M ", "E(R) =", "eV",
                                                      "536.800", "Transition energy E(i) - E(f) ", "MeV", "1.001"}
                                       << false << false;
    // The beta and monokinetic-electron modes give the same 10.853 eV for 1 MeV on mass 100; only
    // the electron mode shows the note, and neither has a second result row.
    QTest::newRow("beta") << "RB49_2" << "1" << "100"
                          << QStringList{"Beta transition end-point energy, E(max) ", "Mass of recoil nucleus, M ",
                                         "Maximum recoil in beta-decay E(Rmax) ", "eV", "10.853"}
                          << false << false;
    QTest::newRow("monokinetic electron") << "RB49_3" << "1" << "100"
                                          << QStringList{"Energy of emitted electron, E ", "Mass of recoil nucleus, M ",
                                                         "Recoil energy E(R) ", "eV", "10.853"}
                                          << false << true;
    // The second row adds the recoil to E: 5 MeV + 90.210 keV = 5.090 MeV.
    QTest::newRow("alpha 226Ra") << "RB49_4" << "5" << "226"
                                 << QStringList{"Energy of alpha-particle, E ", "Mass of mother nucleus, M ",
                                                "Recoil energy E(R) ", "keV", "90.210",
                                                "Q-value of the transition = E + E(R) ", "MeV", "5.090"}
                                 << false << false;
    // The fragment field keeps its starting mass of 140 against M1 100, so the heavy fragment gets
    // 170 x 100 / 240 = 70.833 MeV and the light one 170 x 140 / 240 = 99.167 MeV.
    QTest::newRow("fission") << "RB49_5" << "170" << "100"
                             << QStringList{"Sum of kinetic energies of fragments, E ", "Mass of fission fragment, M1 ",
                                            "(Recoil) energy of heavy fragment, E(H) ", "MeV", "70.833",
                                            "(Recoil) energy of light fragment, E(L) ", "MeV", "99.167"}
                             << true << false;
    // A negative E gives 0 for both results rather than negative energies.
    QTest::newRow("negative E: 0") << "RB49_4" << "-5" << "226"
                                   << QStringList{"Energy of alpha-particle, E ", "Mass of mother nucleus, M ",
                                                  "Recoil energy E(R) ", "keV", "0.000",
                                                  "Q-value of the transition = E + E(R) ", "MeV", "0.000"}
                                   << false << false;
}

void PagesReactionsTest::recoilModes()
{
    QFETCH(QString, button);
    QFETCH(QString, energy);
    QFETCH(QString, mass);
    QFETCH(QStringList, texts);
    QFETCH(bool, fragmentField);
    QFETCH(bool, note);
    open(*w, "Recoil");
    w->findChild<QRadioButton *>(button)->click();
    typeInto(p49->Edit49_1, energy);
    typeInto(p49->Edit49_2, mass);
    QStringList seen{p49->Label49_L1->text(), p49->Label49_L2->text(), p49->Static49_L1->text(),
                     p49->Label49_R1->text(), p49->Label49_C1->text()};
    // A second result row is expected exactly when the row lists more than five texts.
    const bool second = texts.size() > 5;
    QCOMPARE(shown(p49->Static49_L2), second);
    QCOMPARE(shown(p49->Label49_C2), second);
    QCOMPARE(shown(p49->Label49_R2), second);
    if (second)
        seen << p49->Static49_L2->text() << p49->Label49_R2->text() << p49->Label49_C2->text();
    QCOMPARE(seen, texts);
    QCOMPARE(shown(p49->Edit49_3), fragmentField);
    QCOMPARE(shown(p49->Label49_L3), fragmentField);
    QCOMPARE(shown(p49->Label49_UR3), fragmentField);
    // The note label follows its own flag, since in the electron mode it shows without the
    // fragment field.
    QCOMPARE(shown(p49->Label49_w3), note);
}

// The fragment's mass field hides outside fission and keeps what was typed.
void PagesReactionsTest::recoilFragmentMassKept()
{
    open(*w, "Recoil");
    p49->RB49_5->click();
    typeInto(p49->Edit49_1, "170");
    typeInto(p49->Edit49_3, "120");
    typeInto(p49->Edit49_2, "120");
    // Two masses of 120 split 170 MeV evenly, 85 MeV each.
    QCOMPARE(p49->Label49_C1->text(), QStringLiteral("85.000"));
    p49->RB49_1->click();
    QVERIFY(!shown(p49->Edit49_3));
    QCOMPARE(p49->Edit49_3->text(), QStringLiteral("120"));
    p49->RB49_5->click();
    // Back in fission, the kept 120 counts again and restores the even split.
    QCOMPARE(QStringList({p49->Label49_C1->text(), p49->Label49_C2->text()}), QStringList({"85.000", "85.000"}));
    // Clicking the checked button again relabels and recomputes all the same.
    p49->Label49_L1->setText("x");
    p49->RB49_5->click();
    QCOMPARE(p49->Label49_L1->text(), QStringLiteral("Sum of kinetic energies of fragments, E "));
}

void PagesReactionsTest::recoilFieldLast_data()
{
    QTest::addColumn<QString>("button"); // clicked first
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("results"); // C1, C2
    // The photon recoil goes as E^2: four times the 5.368 eV of 1 MeV on mass 100.
    QTest::newRow("photon, E last: 2 MeV") << "RB49_1" << QStringList{"Edit49_2", "Edit49_1"} << QStringList{"100", "2"}
                                           << QStringList{"21.472", "2.000"};
    // Typing E last gives the same results as the alpha row of recoilModes.
    QTest::newRow("alpha, E last: 226Ra") << "RB49_4" << QStringList{"Edit49_2", "Edit49_1"} << QStringList{"226", "5"}
                                          << QStringList{"90.210", "5.090"};
    // Fragments of 140 and 100 share 170 MeV as 100 : 140; the state before the
    // last field holds two equal masses, 85 MeV each.
    QTest::newRow("fission, M2 last") << "RB49_5" << QStringList{"Edit49_1", "Edit49_2", "Edit49_3"}
                                      << QStringList{"170", "140", "100"} << QStringList{"70.833", "99.167"};
    // The masses are swapped against the row above and typed in the other order, with the same
    // split.
    QTest::newRow("fission, M1 last") << "RB49_5" << QStringList{"Edit49_1", "Edit49_3", "Edit49_2"}
                                      << QStringList{"170", "100", "140"} << QStringList{"70.833", "99.167"};
}

void PagesReactionsTest::recoilFieldLast()
{
    QFETCH(QString, button);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, texts);
    open(*w, "Recoil");
    // The mode's button is found by object name, and the test stops if no button has that name.
    auto *mode = find<QRadioButton>(*w, qPrintable(button));
    QVERIFY(mode);
    mode->click();
    for (int i = 0; i < fields.size(); ++i) {
        auto *field = find<QLineEdit>(*w, qPrintable(fields[i]));
        QVERIFY(field);
        typeInto(field, texts[i]);
    }
    QTEST(QStringList({p49->Label49_C1->text(), p49->Label49_C2->text()}), "results");
}

void PagesReactionsTest::unitWords_data()
{
    // The units that the calculations take and give, as the captions show them.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text"); // as shown
    // Each label's object name is used both as the row name and as the first column.
    const auto add = [](const char *label, const char *text) { QTest::newRow(label) << label << text; };
    add("Label9", "MeV");
    // All twelve of these captions read sec.
    for (const char *label : {"Label24_9", "Label24_10", "Label24_11", "Label24_12", "Label24_14", "Label24_15",
                              "Label24_16", "Label24_17", "Label24_18", "Label24_19", "Static24_26", "Label38_3"})
        add(label, "sec");
    add("Static24_4", "e2 b2");
    add("Static24_5", "e2 b2");
    add("label", "(mass in atomic mass units)");
    add("Label47_12", "MeV");
    add("Label48_Q", "Q-value (MeV), Q");
    add("Label48_8", "Incident (Lab.) energy (MeV), E1");
    add("Label48_9", "Lab. angle of product M3 (degr.), psi");
    add("Label48_20", "MeV");
    add("Label48_21", "degr.");
    add("Label48_22", "MeV");
    add("Label49_UR1", "MeV");
    add("Label49_UR2", "a.m.u.");
    add("Label49_UR3", "a.m.u.");
}

void PagesReactionsTest::unitWords()
{
    QFETCH(QString, label);
    auto *caption = find<QLabel>(*w, qPrintable(label));
    QVERIFY(caption);
    // The caption is compared as visibleText renders it, not as its raw text.
    QTEST(visibleText(caption->text()), "text");
}

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(PagesReactionsTest)
#include "tst_pages_reactions_lifetimes.moc"
