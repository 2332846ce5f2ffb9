// Every computing page shows sample results in its form; its calculation must
// give exactly those texts for the form's default inputs. Each row builds the
// page in a window of its own, notes the form's samples, blanks the results
// (so that a result never written cannot pass with the form's sample), opens
// the page, types each default input again (clear, then the default), and
// compares the page's results with the samples. Counts of the data windows
// that the opening reads are compared without being blanked.
//
// Pages left out, and why:
//   7 (Clebsch): the form's sample "-0.023680" has a digit fewer than the
//      page's "%.6g" ("-0.0236808").
//   11 (ConvertE): the form's samples carry four significant digits, the
//      conversion writes six ("2.952" becomes "2.95232").
//   20, 21, 22 (FK_Energ, FK_EnPos, FK_Momen): the form's rows are placeholders
//      (Kurie values "0", counts "0"); opening fills the channels 1 to 10 and
//      writes their values.
//   41, 45 (NegaShap, PosiShap): the output browser is empty in the form.
// Results left out of a page's row, and why:
//   Label38_odd (Metag): the form's text is bold centred rich text, the
//      calculation writes the bare word ("even-even" either way).
//   Label49_C2 (Recoil): the form's "1.0000" has four decimals, the
//      calculation writes three.
//   Static15_Brho, Static15_Velocity (Electron): the form's samples are not
//      the results of the form's inputs.
#include "app/catalogue.h"
#include "support/testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace testsupport;

class SamplesTest : public WindowTest
{
    Q_OBJECT

private slots:
    void defaultsGiveSamples_data();
    void defaultsGiveSamples();
};

void SamplesTest::defaultsGiveSamples_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results"); // labels or fields the page writes
    QTest::addColumn<QStringList>("counts");  // data-window counts, read by the opening
    // Formats with a field width ("%7.3g") pad on the left, the form's samples
    // carry no pad: such pages compare their texts without leading blanks.
    QTest::addColumn<bool>("padded");

    QTest::newRow("1 Act") << "Act"
                           << QStringList{"Edit1_thick", "Edit1_M1", "Edit1_M2", "Edit1_CS", "Edit1_Halflife",
                                          "Edit1_Irradiation", "Edit1_flux"}
                           << QStringList{"Label1_dps", "Label1_microCi", "Label1_mass"} << QStringList{} << false;
    QTest::newRow("2 AnaState") << "AnaState" << QStringList{"Edit2_Z", "Edit2_A", "Edit2_R1"}
                                << QStringList{"Label2_Delta", "Label2_Excitation"} << QStringList{} << false;
    // Typing the g/cm2 thickness rewrites the mm field ("5" becomes "4.99"), an input.
    QTest::newRow("3 AttGamma") << "AttGamma"
                                << QStringList{"Edit3_N", "Edit3_Z1", "Edit3_Z2", "Edit3_Z3", "Edit3_F1", "Edit3_F2",
                                               "Edit3_F3", "Edit3_Photon", "Edit3_density", "Edit3_mg", "Edit3_mkm"}
                                << QStringList{"Static3_gcm2", "Static3_mm", "Static3_penetrate"} << QStringList{} << false;
    QTest::newRow("4 Barrier") << "Barrier" << QStringList{"Edit4_Z1", "Edit4_A1", "Edit4_Z2", "Edit4_A2"}
                               << QStringList{"Label4_cb", "Label4_cbb", "Label4_ib", "Label4_ir", "Label4_hd"}
                               << QStringList{} << false;
    QTest::newRow("5 CaptuRat") << "CaptuRat" << QStringList{"Edit5_Z", "Edit5_E"}
                                << QStringList{"Label5_c1", "Label5_c2", "Label5_c3", "Label5_c4", "Label5_c5"} << QStringList{} << false;
    QTest::newRow("6 ChrgStat") << "ChrgStat" << QStringList{"Edit6_E", "Edit6_M", "Edit6_Z1", "Edit6_Z2"}
                                << QStringList{"Label6_average"} << QStringList{} << false;
    // Opening page 8 computes, and writes back the mass the form holds.
    QTest::newRow("8 CompNucl") << "CompNucl" << QStringList{"Edit8_M1", "Edit8_M2", "Edit8_E", "Edit8_Q"}
                                << QStringList{"Static8_speed", "Static8_ecm", "Static8_excitation", "Edit8_compound"}
                                << QStringList{} << false;
    QTest::newRow("9 Compton") << "Compton" << QStringList{"Edit9_E", "Edit9_theta"}
                               << QStringList{"Label9_scat", "Label9_compton", "Label9_angle"} << QStringList{} << false;
    // Opening page 12 enters the default points: the rows show the form's texts.
    QTest::newRow("12 CurveFit") << "CurveFit" << QStringList{}
                                 << QStringList{"Static12_1", "Edit12_x1", "Edit12_y1", "Static12_2", "Edit12_x2",
                                                "Edit12_y2", "Static12_3", "Edit12_x3", "Edit12_y3"}
                                 << QStringList{"Edit12_N"} << false;
    // Opening page 13 computes, and writes back the speed the form holds.
    QTest::newRow("13 Doppler") << "Doppler"
                                << QStringList{"Edit13_EA", "Edit13_AA", "Edit13_Energy", "Edit13_angle", "Edit13_A",
                                               "Edit13_T", "Edit13_Energy2"}
                                << QStringList{"Edit13_vc", "Static13_deltaE", "Static13_full", "Static13_deltaE2"}
                                << QStringList{} << false;
    QTest::newRow("14 ElecStop") << "ElecStop" << QStringList{"Edit14_E", "Edit14_density", "Edit14_Z"}
                                 << QStringList{"Static14_R", "Static14_Rmm", "Static14_R99", "Static14_R99mm",
                                                "Static14_dE"} << QStringList{} << false;
    QTest::newRow("15 Electron") << "Electron" << QStringList{"Edit15_E", "Edit15_Z"}
                                 << QStringList{"Static15_beta", "Static15_R", "Static15_R99"} << QStringList{} << false;
    QTest::newRow("16 Elem") << "Elem" << QStringList{"Edit16_Z"}
                             << QStringList{"Static16_01", "Static16_02", "Static16_03", "Static16_04", "Static16_05",
                                            "Static16_06", "Static16_07", "Static16_08"} << QStringList{} << false;
    QTest::newRow("17 EtoPos") << "EtoPos" << QStringList{"Edit17_Z", "Edit17_E"}
                               << QStringList{"Static17_K", "Static17_EC"} << QStringList{} << false;
    QTest::newRow("18 FermiFun") << "FermiFun" << QStringList{"Edit18_E", "Edit18_Z"}
                                 << QStringList{"Static18_M", "Static18_P"} << QStringList{} << false;
    QTest::newRow("19 FermiBeta") << "FermiBeta" << QStringList{"Edit19_E", "Edit19_Z"}
                                  << QStringList{"Static19_M_2", "Static19_P"} << QStringList{} << false;
    QTest::newRow("23 GammaFun") << "GammaFun" << QStringList{"Edit23_X", "Edit23_Y"} << QStringList{"Static23_gamma"} << QStringList{} << false;
    QTest::newRow("24 GamSpeed") << "GamSpeed" << QStringList{"Edit24_Z", "Edit24_A", "Edit24_E"}
                                 << QStringList{"Label24_e1", "Label24_e2", "Label24_e3", "Label24_e4", "Label24_e5",
                                                "Label24_m1", "Label24_m2", "Label24_m3", "Label24_m4", "Label24_m5",
                                                "Static24_B", "Static24_G", "Static24_T"} << QStringList{} << false;
    // Opening page 25 enters its default points and fits them.
    QTest::newRow("25 HalfLife") << "HalfLife" << QStringList{"Edit25_width", "Edit25_B0"}
                                 << QStringList{"Static25_n1", "Static25_ch1", "Edit25_n1", "Static25_n2",
                                                "Static25_ch2", "Edit25_n2", "Static25_n3", "Static25_ch3", "Edit25_n3",
                                                "Label25_T", "Label25_units", "Label25_err"}
                                 << QStringList{"Edit25_N"} << false;
    QTest::newRow("28 ICCK") << "ICCK" << QStringList{"Edit28_Z", "Edit28_E"}
                             << QStringList{"Label28_c1", "Label28_c2", "Label28_c3", "Label28_c4", "Label28_c5",
                                            "Label28_c6"} << QStringList{} << false;
    QTest::newRow("29 ICCTot") << "ICCTot" << QStringList{"Edit29_Z", "Edit29_E"}
                               << QStringList{"Label29_c1", "Label29_c2", "Label29_c3", "Label29_c4", "Label29_c5",
                                              "Label29_c6"} << QStringList{} << false;
    QTest::newRow("30 Ion") << "Ion" << QStringList{"Edit30_E", "Edit30_A", "Edit30_Q"}
                            << QStringList{"Label30_V", "Label30_beta", "Label30_Brho"} << QStringList{} << false;
    QTest::newRow("31 IgFT_bet") << "IgFT_bet" << QStringList{"Edit31_Z", "Edit31_P", "Edit31_E", "Edit31_time"}
                                 << QStringList{"Label31_f", "Label31_ft"} << QStringList{} << false;
    QTest::newRow("32 IgFT_EcB") << "IgFT_EcB" << QStringList{"Edit32_Z", "Edit32_P", "Edit32_E", "Edit32_time"}
                                 << QStringList{"Label32_f", "Label32_ft"} << QStringList{} << false;
    QTest::newRow("33 LIonLoss") << "LIonLoss" << QStringList{"Edit33_Z", "Edit33_T", "Edit33_E"}
                                 << QStringList{"Static33_R", "Static33_E", "Static33_Res"} << QStringList{} << false;
    QTest::newRow("34 LIonStop") << "LIonStop" << QStringList{"Edit34_Z", "Edit34_E"}
                                 << QStringList{"Static34_R", "Static34_dE", "Static34_R14", "Static34_R32",
                                                "Static34_RNe"} << QStringList{} << false;
    QTest::newRow("35 LIonTran") << "LIonTran" << QStringList{"Edit35_E", "Edit35_T"}
                                 << QStringList{"Static35_D", "Static35_T"} << QStringList{} << false;
    QTest::newRow("36 LIStop") << "LIStop" << QStringList{"Edit36_Z", "Edit36_E"}
                               << QStringList{"Static36_R", "Static36_dE", "Static36_R14", "Static36_R32"} << QStringList{} << false;
    QTest::newRow("38 Metag") << "Metag" << QStringList{"Edit38_Z", "Edit38_A"}
                              << QStringList{"Label38_fiss_4", "Label38_T"} << QStringList{} << false;
    QTest::newRow("39 Monopole") << "Monopole"
                                 << QStringList{"Edit39_A", "Edit39_E", "Edit39_Omega", "Edit39_I0", "Edit39_I2",
                                                "Edit39_Alpha", "Edit39_T"}
                                 << QStringList{"Label39_X", "Label39_B", "Label39_R", "Label39_RB", "Label39_XB"} << QStringList{} << false;
    QTest::newRow("40 MultiScatt") << "MultiScatt"
                                   << QStringList{"Edit40_Z", "Edit40_A", "Edit40_Q", "Edit40_E", "Edit40_T"}
                                   << QStringList{"Label40_rad", "Label40_deg"} << QStringList{} << false;
    QTest::newRow("42 Omega") << "Omega" << QStringList{"Edit42_Z", "Edit42_E"}
                              << QStringList{"Label42_o1", "Label42_o2", "Label42_o3", "Label42_o4", "Label42_o5"} << QStringList{} << false;
    QTest::newRow("43 OmegaGen") << "OmegaGen" << QStringList{"Edit43_Z", "Edit43_E"}
                                 << QStringList{"Label43_o1", "Label43_o2", "Label43_o3", "Label43_o4", "Label43_o5"} << QStringList{} << false;
    QTest::newRow("44 OmegaIPF") << "OmegaIPF" << QStringList{"Edit44_Z", "Edit44_A", "Edit44_E0"}
                                 << QStringList{"Label44_Omega"} << QStringList{} << false;
    QTest::newRow("46 QuickRan") << "QuickRan" << QStringList{"Edit46_Z", "Edit46_E"}
                                 << QStringList{"Static46_Rex", "Static46_R99"} << QStringList{} << false;
    QTest::newRow("47 Qvalues") << "Qvalues"
                                << QStringList{"Edit47_1", "Edit47_2", "Edit47_3", "Edit47_4", "Edit47_5", "Edit47_6",
                                               "Edit47_N"}
                                << QStringList{"Label47_Q"} << QStringList{} << false;
    QTest::newRow("48 Reaction") << "Reaction"
                                 << QStringList{"Edit48_M1", "Edit48_M2", "Edit48_M3", "Edit48_M4", "Edit48_Q",
                                                "Edit48_E", "Edit48_psi"}
                                 << QStringList{"Label48_E3", "Label48_theta", "Label48_E4"} << QStringList{} << false;
    QTest::newRow("49 Recoil") << "Recoil" << QStringList{"Edit49_1", "Edit49_2", "Edit49_3"}
                               << QStringList{"Label49_C1"} << QStringList{} << false;
    QTest::newRow("50 Rutherf") << "Rutherf"
                                << QStringList{"Edit50_Z1", "Edit50_M1", "Edit50_E", "Edit50_Z2", "Edit50_M2",
                                               "Edit50_Angle"}
                                << QStringList{"Label50_CS"} << QStringList{} << false;
    QTest::newRow("51 ScreenCor") << "ScreenCor" << QStringList{"Edit51_Z", "Edit51_E"} << QStringList{"Label51_C"}
                                  << QStringList{} << false;
    QTest::newRow("52 ScreenPos") << "ScreenPos" << QStringList{"Edit52_Z", "Edit52_E"} << QStringList{"Label52_C"}
                                  << QStringList{} << false;
    QTest::newRow("53 SolidAng") << "SolidAng" << QStringList{"Edit53_A1", "Edit53_A2"}
                                 << QStringList{"Label53_SA", "Label53_P"} << QStringList{} << true;
    QTest::newRow("54 TargHeat") << "TargHeat"
                                 << QStringList{"Edit54_D", "Edit54_RHO", "Edit54_S", "Edit54_K", "Edit54_R1",
                                                "Edit54_R2", "Edit54_E", "Edit54_I"}
                                 << QStringList{"Label54_heats", "Label54_TM", "Label54_T"} << QStringList{} << true;
    // Opening page 55 builds its list of zeros from the count: the form's picture.
    QTest::newRow("55 WeighAve") << "WeighAve" << QStringList{"Edit55_N"}
                                 << QStringList{"Static55_ch1", "Edit55_x1", "Edit55_dx1", "Static55_ch2", "Edit55_x2",
                                                "Edit55_dx2", "Static55_ch3", "Edit55_x3", "Edit55_dx3", "Label55_X",
                                                "Label55_Error", "Label55_ErrorP"}
                                 << QStringList{} << false;
    QTest::newRow("56 Z_A_rel") << "Z_A_rel" << QStringList{"Edit56_Z"} << QStringList{"Label56_A"} << QStringList{} << false;
    QTest::newRow("57 Z_eff") << "Z_eff"
                              << QStringList{"Edit57_N", "Edit57_Z1", "Edit57_Z2", "Edit57_Z3", "Edit57_Z4",
                                             "Edit57_Z5", "Edit57_W1", "Edit57_W2", "Edit57_W3", "Edit57_W4",
                                             "Edit57_W5"}
                              << QStringList{"Label57_Zeff"} << QStringList{} << false;
    QTest::newRow("58 Z_per_A") << "Z_per_A" << QStringList{"Edit58_A"} << QStringList{"Label58_Z", "Label58_ZA"}
                                << QStringList{} << false;
}

void SamplesTest::defaultsGiveSamples()
{
    QFETCH(QString, code);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QFETCH(QStringList, counts);
    QFETCH(bool, padded);

    // The samples as the form sets them: the page built, not yet opened.
    w->pageWidget(pageNumberOfCode(code));
    QList<QLabel *> labels;
    QList<QLineEdit *> fields;
    for (const QString &name : results + counts) {
        auto *label = w->findChild<QLabel *>(name);
        auto *field = label ? nullptr : w->findChild<QLineEdit *>(name);
        QVERIFY2(label || field, qPrintable("no widget named " + name));
        labels << label;
        fields << field;
    }
    const auto texts = [&] {
        QStringList t;
        for (int i = 0; i < labels.size(); ++i) {
            const QString text = labels[i] ? labels[i]->text() : fields[i]->text();
            t << (padded ? text.trimmed() : text);
        }
        return t;
    };
    const QStringList samples = texts();
    // The results blanked; a field without running its slot.
    for (int i = 0; i < results.size(); ++i) {
        const QSignalBlocker quiet(fields[i]);
        labels[i] ? labels[i]->setText("(not written)") : fields[i]->setText("(not written)");
    }

    open(*w, code);
    for (const QString &name : inputs) {
        auto *field = w->findChild<QLineEdit *>(name);
        QVERIFY2(field, qPrintable(name));
        const QString text = field->text();
        field->clear();
        field->setText(text);
    }
    QCOMPARE(texts(), samples);
}

QTEST_MAIN(SamplesTest)
#include "tst_samples.moc"
