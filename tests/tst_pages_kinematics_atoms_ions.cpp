// Pages 1, 2, 4, 6, 7, 8, 13, 15, 16 and 30: what typing and clicking on them
// shows, their write-backs with the nested runs they cause, their modes and
// their warnings, also across closing and reopening; the blanks written for
// values that are not finite; the unit words their calculations rely on.
#include "app/catalogue.h"
#include "forms/pages/compnucl8.h"
#include "forms/pages/doppler13.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>
#include <vector>

using namespace testsupport;

// Drives the calculator's pages through the main window the way a user would, then checks what
// they show. Table rows name a page code, a list of actions and a list of expected readings.
// typing() opens the page, replays the actions through act() and compares read()'s output with the
// expected list, so a mismatch prints both lists item by item. The other slots use QSignalSpy to
// count the text changes that write-backs cause, switch modes, and close tab 0 and open the page
// again to see what carries over. The window w and open() are inherited from WindowTest.
class KinematicsPagesTest : public WindowTest
{
    Q_OBJECT

private slots:
    // Each slot with a _data partner runs once per row that the partner adds, reading the row's
    // columns with QFETCH.
    void typing_data();
    void typing();
    void notFiniteValuesShowBlank_data();
    void notFiniteValuesShowBlank();
    void unitWordsOfTheCalculations_data();
    void unitWordsOfTheCalculations();
    void dopplerWriteBackRunsOnceNested();
    void dopplerModesKeepTheUnroundedSpeed();
    void dopplerOpeningDecidesAnew();
    void compoundNucleusWriteBack();
    void analogStateFieldsOnReopening();
    void warningsHiddenOnReopening();

private:
    // "Name=text" types the text into a cleared field; "click:Name" clicks a button.
    void act(const QStringList &actions);
    // "Name=text" for a label or field, "Name:shown" or "Name:hidden" for a widget.
    QStringList read(const QStringList &expected);
    // Visibility is judged against the page at tab 0, which the helpers take to be the one just
    // opened. isVisibleTo asks whether a widget would show when that page shows, so the answer
    // does not depend on the window being on screen.
    QWidget *currentPage() { return w->ui->tabWidget->widget(0); }
};

// Actions run in the given order, and each one may run the page, so later actions see the results
// of earlier ones.
void KinematicsPagesTest::act(const QStringList &actions)
{
    for (const QString &action : actions) {
        if (action.startsWith("click:")) {
            // mid(6) strips the six characters of "click:". Only radio buttons are looked up, so a
            // push button's name reads as missing.
            auto *button = w->findChild<QRadioButton *>(action.mid(6));
            // On failure QVERIFY2 returns from act itself, so the remaining actions are skipped.
            // The failure is still recorded for the running test.
            QVERIFY2(button, qPrintable(action));
            button->click();
            continue;
        }
        // The name is what comes before the first '='. An empty text after it, as in "Edit1_M2=",
        // types nothing and leaves the field cleared.
        const int eq = action.indexOf('=');
        auto *field = w->findChild<QLineEdit *>(action.left(eq));
        QVERIFY2(field, qPrintable(action));
        // keyClicks into a read-only field would change nothing without failing, so the row fails
        // here instead and names the action.
        QVERIFY2(!field->isReadOnly(), qPrintable(action));
        // Clearing first makes the typed text replace the form's default. clear() emits
        // textChanged when the field held text, so the page runs once with the empty field before
        // the first keystroke.
        field->clear();
        // keyClicks types one character at a time, so the page runs after each one and sees
        // intermediate texts such as "0." on the way to "0.1".
        QTest::keyClicks(field, action.mid(eq + 1));
    }
}

// Builds a list in exactly the format of expected, so that one QCOMPARE of the two lists shows
// every mismatched item at once.
QStringList KinematicsPagesTest::read(const QStringList &expected)
{
    QStringList actual;
    for (const QString &item : expected) {
        const int colon = item.indexOf(':');
        // An item is a visibility query only if it has a colon and no '='. "Edit2_R1:hidden" is a
        // query, while a text item whose expected text contains a colon stays a text item.
        if (colon >= 0 && !item.contains('=')) {
            // Only the name before the colon is used, so "Edit2_R1:", "Edit2_R1:shown" and
            // "Edit2_R1:hidden" all ask the same question. findChild searches the whole window,
            // not just the current page.
            QWidget *widget = w->findChild<QWidget *>(item.left(colon));
            actual << item.left(colon) + (!widget                                 ? ":<missing>"
                                          : widget->isVisibleTo(currentPage()) ? ":shown"
                                                                                : ":hidden");
            continue;
        }
        // The expected text after '=' is ignored here; only the name is taken, and the widget's
        // actual text is appended after it.
        const QString name = item.left(item.indexOf('='));
        QString text = "<missing>";
        // Labels are tried before line edits, so if a label and a field shared a name, the label's
        // text would be read.
        if (auto *label = w->findChild<QLabel *>(name))
            text = label->text();
        else if (auto *field = w->findChild<QLineEdit *>(name))
            text = field->text();
        // An unknown name reads as "<missing>", which fails the comparison with a readable value
        // instead of a null dereference.
        actual << name + "=" + text;
    }
    return actual;
}

// Each row's name starts with the page number; its code column is what open() takes to find that
// page.
void KinematicsPagesTest::typing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("expected");

    // Clicking the per cm2 s unit reads the untouched flux number in the other unit.
    QTest::newRow("1 flux per cm2 s") << "Act" << QStringList{"click:RadioButton1_cm"}
                                      << QStringList{"Label1_dps=8.468e-04", "Label1_microCi=2.289e-08",
                                                     "Label1_mass=2.982e-24"};
    // Typing 50 gives the same three values as the untouched page in "1 nA again". The microCi
    // value is dps over 3.7e4: 5.284e+06 / 3.7e4 = 142.8.
    QTest::newRow("1 flux typed again") << "Act" << QStringList{"Edit1_flux=50"}
                                        << QStringList{"Label1_dps=5.284e+06", "Label1_microCi=1.428e+02",
                                                       "Label1_mass=1.861e-14"};
    // Clearing the target mass number blanks all three results, with a single space rather than a
    // number.
    QTest::newRow("1 target mass number cleared: no value")
        << "Act" << QStringList{"Edit1_M2="} << QStringList{"Label1_dps= ", "Label1_microCi= ", "Label1_mass= "};
    // Masses mode shows the two mass fields and hides the energy difference field R1; Delta keeps
    // its value.
    QTest::newRow("2 masses") << "AnaState" << QStringList{"click:RadioButton2_2"}
                              << QStringList{"Label2_Delta=18.83", "Label2_Excitation=15.65", "Edit2_R1:hidden",
                                             "Edit2_Ma:shown", "Edit2_Mp:shown"};
    // The third mode hides all three input fields and blanks the excitation, while Delta is still
    // computed.
    QTest::newRow("2 skipped") << "AnaState" << QStringList{"click:RadioButton2_3"}
                               << QStringList{"Label2_Delta=18.83", "Label2_Excitation= ", "Edit2_R1:hidden",
                                              "Edit2_Ma:hidden", "Edit2_Mp:hidden"};
    // Going back to the energy mode shows R1 again and hides the masses, and the excitation moves
    // from 15.65 to 17.05.
    QTest::newRow("2 masses, then the energy again")
        << "AnaState" << QStringList{"click:RadioButton2_2", "Edit2_Ma=1", "click:RadioButton2_1"}
        << QStringList{"Label2_Excitation=17.05", "Edit2_R1:shown", "Edit2_Ma:hidden", "Edit2_Mp:hidden"};
    QTest::newRow("2 Z 0") << "AnaState" << QStringList{"Edit2_Z=0"}
                           << QStringList{"Label2_Delta=-0.74", "Label2_Excitation=-2.52"};
    QTest::newRow("2 A cleared: no value") << "AnaState" << QStringList{"Edit2_A="}
                                           << QStringList{"Label2_Delta= ", "Label2_Excitation= "};
    // Unlike page 1, clearing every field of this page still yields numbers rather than blanks.
    QTest::newRow("4 all cleared") << "Barrier" << QStringList{"Edit4_Z1=", "Edit4_A1=", "Edit4_Z2=", "Edit4_A2="}
                                   << QStringList{"Label4_cb=0.50", "Label4_cbb=0.43", "Label4_ib=0.45",
                                                  "Label4_ir=3.22", "Label4_hd=0.36"};
    // 1e300 squared overflows: the three barriers are infinite and read as printf writes them.
    QTest::newRow("4 charges 1e300") << "Barrier" << QStringList{"Edit4_Z1=1e300", "Edit4_Z2=1e300"}
                                     << QStringList{"Label4_cb=inf", "Label4_cbb=inf", "Label4_ib=inf",
                                                    "Label4_ir=14.99", "Label4_hd=11.81"};
    // This row and "4 A1 20: S below 10" take the two sides of the case split that the row names
    // give.
    QTest::newRow("4 S above 10") << "Barrier" << QStringList{"Edit4_Z2=50", "Edit4_A1=130", "Edit4_A2=130"}
                                  << QStringList{"Label4_ib=254.37", "Label4_ir=14.15"};
    QTest::newRow("6 carbon") << "ChrgStat" << QStringList{"Edit6_Z2=6"} << QStringList{"Label6_average=28.25"};
    // Clearing every field still yields an average, 1.01, not a blank.
    QTest::newRow("6 all cleared") << "ChrgStat" << QStringList{"Edit6_E=", "Edit6_M=", "Edit6_Z1=", "Edit6_Z2="}
                                   << QStringList{"Label6_average=1.01"};
    QTest::newRow("7 defaults typed") << "Clebsch" << QStringList{"Edit7_J1=45"}
                                      << QStringList{"Label7_C=-0.0236808"};
    QTest::newRow("7 J1 46: overflow mended") << "Clebsch" << QStringList{"Edit7_J1=46"}
                                              << QStringList{"Label7_C=-0.0764709"};
    QTest::newRow("7 M3 31") << "Clebsch" << QStringList{"Edit7_M3=31"} << QStringList{"Label7_C=0"};
    // Shared inputs of the next two rows; only J2 differs between them.
    const QStringList coupling{"Edit7_J1=1", "Edit7_M1=1", "Edit7_M2=0", "Edit7_J3=1", "Edit7_M3=1"};
    QTest::newRow("7 (1 1 1 0 | 1 1)") << "Clebsch" << coupling + QStringList{"Edit7_J2=1"}
                                       << QStringList{"Label7_C=0.707107"};
    // With J2 read as 0, M2 is 0 as well, so J3 = J1 and M3 = M1, and the coefficient is exactly
    // 1.
    QTest::newRow("7 J2 1.5 reads as 0") << "Clebsch" << coupling + QStringList{"Edit7_J2=1.5"}
                                         << QStringList{"Label7_C=1"};
    // Had M1 been taken as -1, M1+M2 = M3 = 0 would hold and the coefficient would have size
    // 1/sqrt(3), about 0.577. Read as 0, the sum is 1, not M3 = 0, so the coefficient is 0.
    QTest::newRow("7 negative M1 reads as 0")
        << "Clebsch" << QStringList{"Edit7_J1=1", "Edit7_M1=-1", "Edit7_J2=1", "Edit7_M2=1", "Edit7_J3=0", "Edit7_M3=0"}
        << QStringList{"Label7_C=0"};
    // The pair coupling to 0 has coefficient (-1)^(j-m)/sqrt(2j+1) = 1/sqrt(101) = 0.0995037,
    // which checks that the largest J of 50 is computed without loss.
    QTest::newRow("7 (50 0 50 0 | 0 0)")
        << "Clebsch" << QStringList{"Edit7_J1=50", "Edit7_M1=0", "Edit7_J2=50", "Edit7_M2=0", "Edit7_J3=0", "Edit7_M3=0"}
        << QStringList{"Label7_C=0.0995037"};
    // The electron case changes the shift without showing the out-of-reach warning.
    QTest::newRow("13 electron") << "Doppler" << QStringList{"click:RB13_electron"}
                                 << QStringList{"Static13_deltaE=20.090", "Static13_full=1020.090",
                                                "Static13_warning:hidden"};
    QTest::newRow("13 photon at 90 degr") << "Doppler" << QStringList{"Edit13_angle=90"}
                                          << QStringList{"Static13_deltaE=-0.200", "Static13_full=999.800"};
    // With the atom at rest, v/c is written back as 0.00000 and the full energy equals the
    // untouched energy, 1000 keV.
    QTest::newRow("13 atom at rest") << "Doppler" << QStringList{"Edit13_EA=0"}
                                     << QStringList{"Edit13_vc=0.00000", "Static13_deltaE=0.000",
                                                    "Static13_full=1000.000"};
    // A mass number of 0 with a nonzero kinetic energy writes v/c as 1.00000, shows the error
    // label and blanks the shift. The thermal width, which has its own inputs, stays 1.247.
    QTest::newRow("13 mass number 0") << "Doppler" << QStringList{"Edit13_AA=0"}
                                      << QStringList{"Edit13_vc=1.00000", "Label13_error:shown",
                                                     "Static13_deltaE= ", "Static13_full= ", "Static13_deltaE2=1.247"};
    QTest::newRow("13 no speed at all") << "Doppler" << QStringList{"Edit13_AA=0", "Edit13_EA=0"}
                                        << QStringList{"Edit13_vc= ", "Label13_error:shown", "Static13_deltaE= "};
    // In v/c mode the kinetic energy is the written-back field; at v/c 1 it reads 0.0 while the
    // error label shows.
    QTest::newRow("13 v/c 1") << "Doppler" << QStringList{"click:RB13_vc", "Edit13_vc=1"}
                              << QStringList{"Edit13_EA=0.0", "Label13_error:shown", "Static13_deltaE= ",
                                             "Static13_full= ", "Static13_deltaE2=1.247", "Static13_warning:hidden"};
    // Here the full energy comes out negative, -0.290, and the warning label shows rather than the
    // error label.
    QTest::newRow("13 electron out of reach")
        << "Doppler"
        << QStringList{"click:RB13_electron", "click:RB13_vc", "Edit13_vc=0.1", "Edit13_Energy=1", "Edit13_angle=120"}
        << QStringList{"Edit13_EA=469.3", "Static13_warning:shown", "Label13_error:hidden", "Static13_deltaE=-1.290",
                       "Static13_full=-0.290"};
    QTest::newRow("13 thermal width") << "Doppler" << QStringList{"Edit13_A=1", "Edit13_T=0", "Edit13_Energy2=100"}
                                      << QStringList{"Static13_deltaE2=1.184"};
    // A mass number of 0 in the thermal part blanks only the width.
    QTest::newRow("13 thermal width, mass number 0") << "Doppler" << QStringList{"Edit13_A=0"}
                                                     << QStringList{"Static13_deltaE2= "};
    // The low bound is inclusive: 50 keV warns and 50.001 keV does not.
    QTest::newRow("15 50 keV: warning") << "Electron" << QStringList{"Edit15_Z=13", "Edit15_E=50"}
                                        << QStringList{"Label15_warning:shown", "Static15_Brho=0.7723",
                                                       "Static15_Velocity=12.37", "Static15_beta=0.4127",
                                                       "Static15_R=3.987", "Static15_R99=4.806"};
    QTest::newRow("15 50.001 keV: none") << "Electron" << QStringList{"Edit15_Z=13", "Edit15_E=50.001"}
                                         << QStringList{"Label15_warning:hidden", "Static15_R=3.987"};
    QTest::newRow("15 defaults typed") << "Electron" << QStringList{"Edit15_E=4000"}
                                       << QStringList{"Static15_Brho=14.95", "Static15_Velocity=29.79",
                                                      "Label15_warning:hidden"};
    // The Z rows pin the borders. war1 shows for 6.5, 7 and 14 but not for 1, 6, 15 or 82. war2
    // shows for 1, 6 and 6.5 but not for 7, 14 or 15.
    QTest::newRow("16 Z 6.5: both warnings") << "Elem" << QStringList{"Edit16_Z=6.5"}
                                             << QStringList{"Label16_war1:shown", "Label16_war2:shown"};
    QTest::newRow("16 Z 14") << "Elem" << QStringList{"Edit16_Z=14"}
                             << QStringList{"Label16_war1:shown", "Label16_war2:hidden"};
    // An empty Z field behaves as Z 1, as the row name says and the warnings bear out.
    QTest::newRow("16 cleared: Z 1") << "Elem" << QStringList{"Edit16_Z="}
                                     << QStringList{"Label16_war1:hidden", "Label16_war2:shown", "Static16_01=0.03",
                                                    "Static16_08=-0.46"};
    QTest::newRow("16 Z 82") << "Elem" << QStringList{"Edit16_Z=82"}
                             << QStringList{"Static16_01=88.00", "Static16_02=74.98", "Static16_03=72.84",
                                            "Static16_04=84.96", "Static16_05=0.97", "Static16_06=15.88",
                                            "Static16_07=15.16", "Static16_08=13.02", "Label16_war1:hidden"};
    QTest::newRow("30 charge 0.5 reads as 1") << "Ion" << QStringList{"Edit30_Q=0.5"}
                                              << QStringList{"Label30_Brho=10.1857"};
    // Each field and button runs its page: the row's last action is the one that must.
    QTest::newRow("1 thickness 20") << "Act" << QStringList{"Edit1_thick=20"}
                                    << QStringList{"Label1_dps=1.057e+07", "Label1_microCi=2.856e+02",
                                                   "Label1_mass=3.722e-14"};
    // The activity does not move with the product mass number; only the mass does, which drops to
    // half the untouched 1.861e-14.
    QTest::newRow("1 product mass number 49")
        << "Act" << QStringList{"Edit1_M1=49"}
        << QStringList{"Label1_dps=5.284e+06", "Label1_microCi=1.428e+02", "Label1_mass=9.305e-15"};
    // Cross section 150 halves all three values against the untouched page.
    QTest::newRow("1 cross section 150") << "Act" << QStringList{"Edit1_CS=150"}
                                         << QStringList{"Label1_dps=2.642e+06", "Label1_microCi=7.141e+01",
                                                        "Label1_mass=9.305e-15"};
    // Half-life 30 s over 60 s and 15 s over 30 s both saturate to 3/4; the mass follows the half-life.
    QTest::newRow("1 half-life 30") << "Act" << QStringList{"Edit1_Halflife=30"}
                                    << QStringList{"Label1_dps=4.227e+06", "Label1_microCi=1.143e+02",
                                                   "Label1_mass=2.978e-14"};
    QTest::newRow("1 irradiation 30") << "Act" << QStringList{"Edit1_Irradiation=30"}
                                      << QStringList{"Label1_dps=4.227e+06", "Label1_microCi=1.143e+02",
                                                     "Label1_mass=1.489e-14"};
    // Flux 25 halves dps, microCi and mass against flux 50.
    QTest::newRow("1 flux 25") << "Act" << QStringList{"Edit1_flux=25"}
                               << QStringList{"Label1_dps=2.642e+06", "Label1_microCi=7.141e+01",
                                              "Label1_mass=9.305e-15"};
    // Clicking back to nA after the other unit restores the untouched values, so the unit click
    // does not change the typed number.
    QTest::newRow("1 nA again") << "Act" << QStringList{"click:RadioButton1_cm", "click:RadioButton1_nA"}
                                << QStringList{"Label1_dps=5.284e+06", "Label1_microCi=1.428e+02",
                                               "Label1_mass=1.861e-14"};
    QTest::newRow("2 energy difference 2") << "AnaState" << QStringList{"Edit2_R1=2"}
                                           << QStringList{"Label2_Delta=18.83", "Label2_Excitation=16.05"};
    // Either mass moved by 0.001 u the other way: 0.003574 u, 3.329 MeV.
    QTest::newRow("2 analog mass") << "AnaState" << QStringList{"click:RadioButton2_2", "Edit2_Ma=206.979446"}
                                   << QStringList{"Label2_Delta=18.83", "Label2_Excitation=14.72"};
    QTest::newRow("2 parent mass") << "AnaState" << QStringList{"click:RadioButton2_2", "Edit2_Mp=206.974872"}
                                   << QStringList{"Label2_Delta=18.83", "Label2_Excitation=14.72"};
    // Z1 and A1 take separate rows so that each field's own edit is seen to run the page.
    QTest::newRow("4 Z1 20") << "Barrier" << QStringList{"Edit4_Z1=20"}
                             << QStringList{"Label4_cb=151.05", "Label4_cbb=159.45", "Label4_ib=157.50",
                                            "Label4_ir=14.99", "Label4_hd=11.81"};
    QTest::newRow("4 A1 20: S below 10") << "Barrier" << QStringList{"Edit4_A1=20"}
                                         << QStringList{"Label4_cb=474.57", "Label4_cbb=485.08", "Label4_ib=481.98",
                                                        "Label4_ir=12.25", "Label4_hd=9.17"};
    // Each row changes one input, and the average moves from the untouched page's value.
    QTest::newRow("6 E 200") << "ChrgStat" << QStringList{"Edit6_E=200"} << QStringList{"Label6_average=36.12"};
    QTest::newRow("6 M 100") << "ChrgStat" << QStringList{"Edit6_M=100"} << QStringList{"Label6_average=36.60"};
    QTest::newRow("6 Z1 50") << "ChrgStat" << QStringList{"Edit6_Z1=50"} << QStringList{"Label6_average=20.25"};
    // (1 0 1 0 | 2 0) = sqrt(2/3), (1 1 1 0 | 1 1) = 1/sqrt(2), (1 0 1 1 | 1 1) = -1/sqrt(2).
    QTest::newRow("7 (1 0 1 0 | 2 0), J3 last")
        << "Clebsch" << QStringList{"Edit7_J1=1", "Edit7_M1=0", "Edit7_J2=1", "Edit7_M2=0", "Edit7_M3=0", "Edit7_J3=2"}
        << QStringList{"Label7_C=0.816497"};
    QTest::newRow("7 (1 1 1 0 | 1 1), M1 last")
        << "Clebsch" << QStringList{"Edit7_J1=1", "Edit7_J2=1", "Edit7_M2=0", "Edit7_J3=1", "Edit7_M3=1", "Edit7_M1=1"}
        << QStringList{"Label7_C=0.707107"};
    QTest::newRow("7 (1 0 1 1 | 1 1), M2 last")
        << "Clebsch" << QStringList{"Edit7_J1=1", "Edit7_M1=0", "Edit7_J2=1", "Edit7_J3=1", "Edit7_M3=1", "Edit7_M2=1"}
        << QStringList{"Label7_C=-0.707107"};
    // The compound mass is written back by the page in Q mode and is read here like a label.
    QTest::newRow("8 M1 20") << "CompNucl" << QStringList{"Edit8_M1=20"}
                             << QStringList{"Static8_speed=0.518", "Static8_ecm=0.138", "Static8_excitation=126.47",
                                            "Edit8_compound=170.053677"};
    QTest::newRow("8 M2 100") << "CompNucl" << QStringList{"Edit8_M2=100"}
                              << QStringList{"Static8_speed=0.887", "Static8_ecm=0.408", "Static8_excitation=92.86",
                                             "Edit8_compound=140.053677"};
    // Clicking back to the photon restores the untouched shift, 14.129.
    QTest::newRow("13 photon again") << "Doppler" << QStringList{"click:RB13_electron", "click:RB13_photon"}
                                     << QStringList{"Static13_deltaE=14.129", "Static13_full=1014.129"};
    QTest::newRow("13 temperature 100") << "Doppler" << QStringList{"Edit13_T=100"}
                                        << QStringList{"Static13_deltaE2=1.384"};
    // Labels without a blank write what printf writes for a value that is not finite.
    QTest::newRow("8 energy 1.7e308: excitation infinite")
        << "CompNucl" << QStringList{"Edit8_E=1.7e308"}
        << QStringList{"Static8_excitation=inf", "Static8_speed=nan", "Edit8_compound=190.053677"};
    // With a finite v/c of 0.9 the error label stays hidden even though the shift overflows to
    // inf.
    QTest::newRow("13 shift overflows") << "Doppler"
                                        << QStringList{"click:RB13_vc", "Edit13_vc=0.9", "Edit13_angle=0",
                                                       "Edit13_Energy=1e308"}
                                        << QStringList{"Edit13_EA=120550.0", "Static13_deltaE=inf",
                                                       "Static13_full=inf", "Label13_error:hidden"};
    // An overflowing mass number writes inf into the kinetic energy in v/c mode, while the shift,
    // taken from v/c, stays finite.
    QTest::newRow("13 kinetic energy overflows")
        << "Doppler" << QStringList{"Edit13_AA=1e308", "click:RB13_vc", "Edit13_vc=0.5"}
        << QStringList{"Edit13_EA=inf", "Static13_deltaE=339.670", "Static13_full=1339.670"};
    // The high bound is inclusive too: 30000 keV warns and 29999.99 keV does not.
    QTest::newRow("15 30000 keV: warning") << "Electron" << QStringList{"Edit15_E=30000"}
                                           << QStringList{"Label15_warning:shown"};
    QTest::newRow("15 29999.99 keV: none") << "Electron" << QStringList{"Edit15_E=29999.99"}
                                           << QStringList{"Label15_warning:hidden"};
    QTest::newRow("16 Z 6") << "Elem" << QStringList{"Edit16_Z=6"}
                            << QStringList{"Label16_war1:hidden", "Label16_war2:shown"};
    QTest::newRow("16 Z 7") << "Elem" << QStringList{"Edit16_Z=7"}
                            << QStringList{"Label16_war1:shown", "Label16_war2:hidden"};
    QTest::newRow("16 Z 15") << "Elem" << QStringList{"Edit16_Z=15"}
                             << QStringList{"Label16_war1:hidden", "Label16_war2:hidden"};
    // This row and the next type the same three values in different orders and must agree, so the
    // last field edited decides nothing.
    QTest::newRow("30 proton of 1000 MeV, energy last")
        << "Ion" << QStringList{"Edit30_A=1", "Edit30_Q=1", "Edit30_E=1000"}
        << QStringList{"Label30_V=26.263", "Label30_beta=0.8760", "Label30_Brho=5.6439"};
    QTest::newRow("30 proton of 1000 MeV, mass last")
        << "Ion" << QStringList{"Edit30_E=1000", "Edit30_Q=1", "Edit30_A=1"}
        << QStringList{"Label30_V=26.263", "Label30_beta=0.8760", "Label30_Brho=5.6439"};
    // Clearing every field gives zeros, not blanks.
    QTest::newRow("30 all cleared") << "Ion" << QStringList{"Edit30_E=", "Edit30_A=", "Edit30_Q="}
                                    << QStringList{"Label30_V=0.000", "Label30_beta=0.0000", "Label30_Brho=0.0000"};
}

void KinematicsPagesTest::typing()
{
    QFETCH(QString, code);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, expected);
    // The page is opened fresh for each row, and the opening itself runs the page before any
    // action.
    open(*w, code);
    act(actions);
    QCOMPARE(read(expected), expected);
}

void KinematicsPagesTest::notFiniteValuesShowBlank_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("expected");

    // Activity times half-life times 1e306 overflows; the activity itself stays.
    QTest::newRow("1 infinite mass") << "Act" << QStringList{"Edit1_M1=1e306"}
                                     << QStringList{"Label1_dps=5.284e+06", "Label1_microCi=1.428e+02",
                                                    "Label1_mass= "};
    // A half-life of 0 blanks every result.
    QTest::newRow("1 half-life 0: no value") << "Act" << QStringList{"Edit1_Halflife=0"}
                                             << QStringList{"Label1_dps= ", "Label1_microCi= ", "Label1_mass= "};
    // The mass difference overflows: the excitation is minus infinity.
    QTest::newRow("2 infinite mass difference")
        << "AnaState" << QStringList{"click:RadioButton2_2", "Edit2_Ma=1e308", "Edit2_Mp=-1e308"}
        << QStringList{"Label2_Delta=18.83", "Label2_Excitation= "};
    QTest::newRow("2 negative A: no cube root") << "AnaState" << QStringList{"Edit2_A=-8"}
                                                << QStringList{"Label2_Delta= ", "Label2_Excitation= "};
    // E 1e306 MeV over 1e-6 u overflows; the speed's own format writes what printf writes.
    QTest::newRow("8 infinite energy per mass unit")
        << "CompNucl" << QStringList{"click:RadioButton8_comp", "Edit8_compound=1e-6", "Edit8_E=1e306"}
        << QStringList{"Static8_ecm= ", "Static8_speed=nan"};
    // In compound mode Q is written back; a compound mass of 0 blanks only the energy per mass
    // unit while the speed remains.
    QTest::newRow("8 compound mass 0: no energy per mass unit")
        << "CompNucl" << QStringList{"click:RadioButton8_comp", "Edit8_M2=100", "Edit8_compound=0"}
        << QStringList{"Static8_speed=0.887", "Static8_ecm= ", "Edit8_Q=130409.0760"};
    // T squared overflows: beta is infinite, the Doppler shift in error, the thermal width untouched.
    QTest::newRow("13 infinite speed") << "Doppler" << QStringList{"Edit13_EA=1e200"}
                                       << QStringList{"Edit13_vc= ", "Label13_error:shown", "Static13_deltaE= ",
                                                      "Static13_full= ", "Static13_deltaE2=1.247"};
    // -300 C lies below absolute zero, -273.15 C, so only the thermal width blanks while the
    // Doppler shift is unaffected.
    QTest::newRow("13 below absolute zero: no width")
        << "Doppler" << QStringList{"Edit13_T=-300"}
        << QStringList{"Static13_deltaE2= ", "Static13_deltaE=14.129", "Static13_full=1014.129"};
}

void KinematicsPagesTest::notFiniteValuesShowBlank()
{
    // Reuses typing(): its QFETCH calls work because the _data function above declares the same
    // three columns.
    typing();
}

void KinematicsPagesTest::unitWordsOfTheCalculations_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // The units the calculations take and give, as the pages say them (rich texts as shown),
    // where no other test reads them.
    const QList<QPair<const char *, const char *>> rows{
        {"Label1_6", "mg/cm2"},
        {"Label1_7", "mb"},
        {"Label1_11", "sec"},
        {"Label1_15", "sec"},
        {"Label1_21", "dps"},
        {"Label1_20", "microCi"},
        {"Label1_24", "g"},
        {"Label2_6", "MeV"},
        {"Label2_8", "MeV"},
        {"Label4_11", "MeV"},
        {"Label4_12", "MeV"},
        {"Label4_13", "MeV"},
        {"Label4_14", "fm"},
        {"Label4_15", "fm"},
        {"Label8_1", "Projectile mass (in u), M1"},
        {"Label8_2", "Target mass (in u), M2"},
        {"Static13_2", "Energy (keV)"},
        {"Static13_3", "Angle (degr)"},
        {"Static13_4", "keV"},
        {"Static13_5", "keV"},
        {"Static13_7", "Temperature (C)"},
        {"Static13_10", "keV"},
        {"Static13_11", "eV"},
        {"Static15_2", "Electron energy (keV)"},
        {"Static15_10", "T mm"},
        {"Static15_11", "cm/ns"},
        {"Static15_8", "mg/cm2"},
        {"Static16_21", "keV"},
        {"Static16_22", "keV"},
        {"Static16_23", "keV"},
        {"Static16_24", "keV"},
        {"Static16_26", "keV"},
        {"Static16_27", "keV"},
        {"Static16_28", "keV"},
        {"Label30_4", "MeV"},
        {"Label30_5", "a.m.u."},
        {"Label30_10", "cm/ns"},
    };
    // fromLatin1 suffices because every name and text in the table is plain ASCII.
    for (const auto &row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << QString::fromLatin1(row.second);
}

void KinematicsPagesTest::unitWordsOfTheCalculations()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // Builds every page so that labels of pages never opened exist for findChild.
    buildAllPages(*w);
    QString shown = "<missing>";
    // Rich text is compared by what it shows, through visibleText. Plain-format labels and texts
    // that Qt::mightBeRichText does not flag are compared as they stand.
    if (auto *label = w->findChild<QLabel *>(name))
        shown = label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text())
                    ? label->text()
                    : visibleText(label->text());
    else if (auto *button = w->findChild<QAbstractButton *>(name))
        shown = button->text();
    QCOMPARE(shown, text);
}

void KinematicsPagesTest::dopplerWriteBackRunsOnceNested()
{
    open(*w, "Doppler");
    auto &f = w->page<Ui_Doppler13>();
    // The page runs once for every text change of one of its fields.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // Spies on all eight editable fields; runs() sums their counts, as one page run per text
    // change.
    for (QLineEdit *field : {f.Edit13_EA, f.Edit13_AA, f.Edit13_vc, f.Edit13_Energy, f.Edit13_angle, f.Edit13_A,
                             f.Edit13_T, f.Edit13_Energy2})
        spies.push_back(std::make_unique<QSignalSpy>(field, &QLineEdit::textChanged));
    const auto runs = [&spies] {
        int n = 0;
        for (const auto &spy : spies)
            n += int(spy->count());
        return n;
    };
    // These two spies count the fields separately, on top of their share in runs().
    QSignalSpy vc(f.Edit13_vc, &QLineEdit::textChanged);
    QSignalSpy ea(f.Edit13_EA, &QLineEdit::textChanged);

    // Energy mode: each keystroke that moves v/c writes it back once, and that
    // write's nested run writes the same text, which runs nothing more.
    f.Edit13_EA->selectAll();
    QTest::keyClicks(f.Edit13_EA, "25");
    QCOMPARE(int(ea.count()), 2);
    // Two writes of v/c, one per keystroke. The nested run writes the same text again, and
    // QLineEdit emits textChanged only when the text actually changes, so it goes no deeper. Total
    // runs: 2 for EA + 2 for v/c = 4.
    QCOMPARE(int(vc.count()), 2);
    QCOMPARE(runs(), 4);
    // A keystroke that leaves v/c's text as it is runs the page once.
    QTest::keyClicks(f.Edit13_Energy, "0");
    QCOMPARE(int(vc.count()), 2);
    QCOMPARE(runs(), 5);

    // V/c mode: the reverse, the kinetic energy from the speed as shown.
    f.RB13_vc->click();
    // V/c mode makes the speed field editable and the two energy-side fields read-only.
    QVERIFY(f.Edit13_EA->isReadOnly() && f.Edit13_AA->isReadOnly() && !f.Edit13_vc->isReadOnly());
    QCOMPARE(f.Edit13_EA->text(), QStringLiteral("25.0"));
    // The switch writes EA from "25" to "25.0", one more change, giving 6.
    QCOMPARE(runs(), 6);
    f.Edit13_vc->selectAll();
    QTest::keyClicks(f.Edit13_vc, "0.1");
    // "0" writes 0.0, "0." the same text again, "0.1" 469.3.
    QCOMPARE(int(vc.count()), 5);
    QCOMPARE(int(ea.count()), 5);
    QCOMPARE(runs(), 11);
    QCOMPARE(f.Edit13_EA->text(), QStringLiteral("469.3"));
}

void KinematicsPagesTest::dopplerModesKeepTheUnroundedSpeed()
{
    open(*w, "Doppler");
    auto &f = w->page<Ui_Doppler13>();
    QCOMPARE(f.Static13_deltaE->text(), QStringLiteral("14.129"));
    // Switching modes reads v/c as shown, rounded: the last digit moves.
    f.RB13_vc->click();
    QCOMPARE(f.Edit13_EA->text(), QStringLiteral("18.6"));
    // The full energy follows the shift, 1000 + 14.128.
    QCOMPARE(f.Static13_deltaE->text(), QStringLiteral("14.128"));
    QCOMPARE(f.Static13_full->text(), QStringLiteral("1014.128"));
    f.RB13_EA->click();
    // Back in energy mode the shift returns to 14.129, so the rounding used for v/c mode does not
    // carry over into the energy mode.
    QCOMPARE(f.Static13_deltaE->text(), QStringLiteral("14.129"));
    QVERIFY(!f.Edit13_EA->isReadOnly() && !f.Edit13_AA->isReadOnly() && f.Edit13_vc->isReadOnly());
}

void KinematicsPagesTest::dopplerOpeningDecidesAnew()
{
    // The form is reached before the page is opened, so its initial flags can be checked.
    auto &f = w->page<Ui_Doppler13>();
    // The form leaves all three speed fields editable; the opening's run sets them.
    QVERIFY(!f.Edit13_vc->isReadOnly());
    open(*w, "Doppler");
    QVERIFY(f.Edit13_vc->isReadOnly());
    QVERIFY(!f.Label13_error->isVisibleTo(f.Doppler13) && !f.Static13_warning->isVisibleTo(f.Doppler13));
    // V/c 1.5 lies beyond 1 and brings up the error label.
    act({"click:RB13_vc", "Edit13_vc=1.5"});
    QVERIFY(f.Label13_error->isVisibleTo(f.Doppler13));
    // Emits the tab widget's close request for tab 0, as its close button would.
    emit w->ui->tabWidget->tabCloseRequested(0);
    open(*w, "Doppler");
    // The reopened page keeps v/c mode and 1.5, and the opening's run shows the error again.
    QVERIFY(f.Label13_error->isVisibleTo(f.Doppler13));
    act({"Edit13_vc=0.5"});
    QVERIFY(!f.Label13_error->isVisibleTo(f.Doppler13));
}

void KinematicsPagesTest::compoundNucleusWriteBack()
{
    // Spies are attached before opening so that they catch any write the opening's run makes.
    auto &f = w->page<Ui_CompNucl8>();
    QSignalSpy mass(f.Edit8_compound, &QLineEdit::textChanged);
    QSignalSpy q(f.Edit8_Q, &QLineEdit::textChanged);
    open(*w, "CompNucl");
    // The opening's run writes the mass the form already holds: no nested run.
    QCOMPARE(mass.count(), 0);
    QCOMPARE(read({"Static8_speed=", "Static8_ecm=", "Static8_excitation=", "Edit8_compound="}),
             QStringList({"Static8_speed=0.654", "Static8_ecm=0.222", "Static8_excitation=107.89",
                          "Edit8_compound=190.053677"}));
    // Q mode: Q is editable and the compound mass is disabled, being the written-back value.
    QVERIFY(f.Edit8_Q->isEnabled() && !f.Edit8_compound->isEnabled());

    f.RadioButton8_comp->click();
    // Compound mode writes Q back once. The excitation stays 107.89 because Q comes from the same
    // compound mass.
    QCOMPARE(f.Edit8_Q->text(), QStringLiteral("-49.9998"));
    QCOMPARE(q.count(), 1);
    QVERIFY(!f.Edit8_Q->isEnabled() && f.Edit8_compound->isEnabled());
    QCOMPARE(f.Static8_excitation->text(), QStringLiteral("107.89"));
    // Returning to Q mode does not rewrite the compound mass: its spy is still at 0 and its text
    // is unchanged.
    f.RadioButton8_Q->click();
    QVERIFY(f.Edit8_Q->isEnabled() && !f.Edit8_compound->isEnabled());
    QCOMPARE(mass.count(), 0);
    QCOMPARE(f.Edit8_compound->text(), QStringLiteral("190.053677"));

    act({"Edit8_Q=-200"});
    // Lowering Q by about 150 MeV raises the compound mass by 0.161032 u, about 150 / 931.494,
    // while speed, energy per mass unit and excitation blank.
    QCOMPARE(read({"Static8_speed=", "Static8_ecm=", "Static8_excitation=", "Edit8_compound="}),
             QStringList({"Static8_speed= ", "Static8_ecm= ", "Static8_excitation= ", "Edit8_compound=190.214709"}));
    // With the energy cleared, the excitation blanks.
    act({"Edit8_Q=-50", "Edit8_E="});
    QCOMPARE(f.Static8_excitation->text(), QStringLiteral(" "));
    // Mass mode with the mass cleared: a compound nucleus of no mass has no energy per mass unit.
    f.RadioButton8_comp->click();
    act({"Edit8_E=200", "Edit8_compound="});
    // Here Q is written back as 176983.7460, and the speed, which does not use the compound mass,
    // keeps 0.654.
    QCOMPARE(read({"Static8_speed=", "Static8_ecm=", "Edit8_Q="}),
             QStringList({"Static8_speed=0.654", "Static8_ecm= ", "Edit8_Q=176983.7460"}));
}

void KinematicsPagesTest::analogStateFieldsOnReopening()
{
    open(*w, "AnaState");
    // The opening page is in energy mode: R1 shows and both mass fields are hidden.
    QCOMPARE(read({"Edit2_R1:", "Edit2_Ma:", "Edit2_Mp:"}),
             QStringList({"Edit2_R1:shown", "Edit2_Ma:hidden", "Edit2_Mp:hidden"}));
    act({"click:RadioButton2_2"});
    emit w->ui->tabWidget->tabCloseRequested(0);
    open(*w, "AnaState");
    // Reopening hides the mass fields without a run, whatever the mode.
    QCOMPARE(read({"Edit2_R1:", "Edit2_Ma:", "Edit2_Mp:", "Label2_Excitation="}),
             QStringList({"Edit2_R1:hidden", "Edit2_Ma:hidden", "Edit2_Mp:hidden", "Label2_Excitation=15.65"}));
    // Any edit runs the page, and the kept masses mode shows Ma and Mp again.
    act({"Edit2_Z=82"});
    QCOMPARE(read({"Edit2_R1:", "Edit2_Ma:", "Edit2_Mp:"}),
             QStringList({"Edit2_R1:hidden", "Edit2_Ma:shown", "Edit2_Mp:shown"}));
}

void KinematicsPagesTest::warningsHiddenOnReopening()
{
    open(*w, "Electron");
    // 50 keV is on the inclusive low bound, so the warning shows.
    act({"Edit15_E=50"});
    QCOMPARE(read({"Label15_warning:"}), QStringList{"Label15_warning:shown"});
    emit w->ui->tabWidget->tabCloseRequested(0);
    // Reopening hides the warning even though E is still 50 in the field.
    open(*w, "Electron");
    QCOMPARE(read({"Label15_warning:"}), QStringList{"Label15_warning:hidden"});
    // Changing Z runs the page, and the still-typed 50 keV shows the warning again.
    act({"Edit15_Z=32"});
    QCOMPARE(read({"Label15_warning:"}), QStringList{"Label15_warning:shown"});

    open(*w, "Elem");
    // Z 6.5 shows both warnings, as in the typing rows.
    act({"Edit16_Z=6.5"});
    emit w->ui->tabWidget->tabCloseRequested(0);
    open(*w, "Elem");
    // Both are hidden after reopening, though Z 6.5 is still in its field.
    QCOMPARE(read({"Label16_war1:", "Label16_war2:"}), QStringList({"Label16_war1:hidden", "Label16_war2:hidden"}));
}

// QTEST_MAIN creates the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(KinematicsPagesTest)
#include "tst_pages_kinematics_atoms_ions.moc"
