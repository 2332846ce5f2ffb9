// The main window: launcher, tab widget of the calculator pages, tool bar and
// page indicator. Every slot of the program is a member of this class: the
// shell's opening and tab slots here, the pages' calculators beside them.
#pragma once

#include <QMainWindow>

#include <map>
#include <vector>

class About;
class ListProgram;
class QCloseEvent;
class QLineEdit;
class QRadioButton;
class Ui_VCalculator;
namespace form {
struct PageForm;
}

class VCalculator : public QMainWindow
{
    Q_OBJECT

public:
    explicit VCalculator(QWidget *parent = nullptr);
    ~VCalculator() override;

    // Opens the program at the given launcher position (0 to 56).
    void openProgram(int position);

    // The form of a page, `page<Ui_Compon9>()`: built when it is first asked
    // for, so it is never missing. A page's code includes its own form only.
    template <class Form> Form &page() { return static_cast<Form &>(pageForm(Form::PageNumber)); }
    form::PageForm &pageForm(int pageNumber);
    // The page widget of a page number (1 to 58, no 10), built if need be.
    QWidget *pageWidget(int pageNumber);
    bool isPageBuilt(int pageNumber) const;

protected:
    void closeEvent(QCloseEvent *event) override;

public slots:
    void on_tabWidget_tabCloseRequested(int index);
    void addTab();

    // Opening slots, in launcher order.
    void addActTab();
    void addAnaStateTab();
    void addAttGammaTab();
    void addBarrierTab();
    void addCaptuRatTab();
    void addChrgStatTab();
    void addClebschTab();
    void addCompNuclTab();
    void addComponTab();
    void addConvertETab();
    void addCurveFitTab();
    void addDopplerTab();
    void addElecStopTab();
    void addElectronTab();
    void addElemTab();
    void addEtoPosTab();
    void addFermiFunTab();
    void addFermiOldTab();
    void addFK_EnergTab();
    void addFK_EnPosTab();
    void addFK_MomenTab();
    void addGammaFunTab();
    void addGamSpeedTab();
    void addHalfLifeTab();
    void addHIonLossTab();
    void addHIonStopTab();
    void addICCKTab();
    void addICCTotTab();
    void addIonTab();
    void addIgFT_betTab();
    void addIgFT_EcBTab();
    void addLIonLossTab();
    void addLIonStopTab();
    void addLIonTranTab();
    void addLIStopTab();
    void addMathPackTab();
    void addMetagTab();
    void addMonopoleTab();
    void addMulScattTab();
    void addNegaShapTab();
    void addOmegaTab();
    void addOmegaGenTab();
    void addOmegaIPFTab();
    void addPosiShapTab();
    void addQuickRanTab();
    void addQvaluesTab();
    void addReactionTab();
    void addRecoilTab();
    void addRutherfTab();
    void addScreenegTab();
    void addScreenPosTab();
    void addSolidAngTab();
    void addTargHeatTab();
    void addWeighAveTab();
    void addZ_A_relTab();
    void addZ_effTab();
    void addZ_per_ATab();

    // Tool bar and tabs.
    void on_actionList_program_triggered();
    void on_actionAbout_triggered();
    void on_tabWidget_tabBarClicked(int index);
    void on_tabWidget_currentChanged(int index);

    // The pages' calculators, in page order: each page's slots, then its
    // calculation and helpers. What opening a page runs (its first run) is one
    // of them; so are the storeRow helpers of the data windows.

    // Page 1: activity produced in an irradiation.
    void on_Edit1_thick_textChanged(const QString &text);
    void on_Edit1_M1_textChanged(const QString &text);
    void on_Edit1_M2_textChanged(const QString &text);
    void on_Edit1_CS_textChanged(const QString &text);
    void on_Edit1_Halflife_textChanged(const QString &text);
    void on_Edit1_Irradiation_textChanged(const QString &text);
    void on_Edit1_flux_textChanged(const QString &text);
    void on_RadioButton1_nA_clicked();
    void on_RadioButton1_cm_clicked();
    void Calculate1();

    // Page 2: Coulomb displacement energies; the first mode button's slot is the calculation.
    void on_RadioButton2_1_clicked();
    void on_Edit2_Z_textChanged(const QString &text);
    void on_Edit2_A_textChanged(const QString &text);
    void on_Edit2_R1_textChanged(const QString &text);
    void on_Edit2_Ma_textChanged(const QString &text);
    void on_Edit2_Mp_textChanged(const QString &text);
    void on_RadioButton2_2_clicked();
    void on_RadioButton2_3_clicked();

    // Page 3: photon attenuation.
    void on_Edit3_N_textChanged(const QString &text);
    void on_Edit3_Z1_textChanged(const QString &text);
    void on_Edit3_Z2_textChanged(const QString &text);
    void on_Edit3_Z3_textChanged(const QString &text);
    void on_Edit3_F1_textChanged(const QString &text);
    void on_Edit3_F2_textChanged(const QString &text);
    void on_Edit3_F3_textChanged(const QString &text);
    void on_Edit3_Photon_textChanged(const QString &text);
    void on_Edit3_density_textChanged(const QString &text);
    void on_Edit3_mg_textChanged(const QString &text);
    void on_Edit3_mkm_textChanged(const QString &text);
    void on_TRadioButton3_mg_clicked();
    void on_TRadioButton3_mkm_clicked();
    void on_Button3_show_clicked();
    void Calculate3();

    // Page 4: Coulomb barriers.
    void on_Edit4_Z1_textChanged(const QString &text);
    void on_Edit4_A1_textChanged(const QString &text);
    void on_Edit4_Z2_textChanged(const QString &text);
    void on_Edit4_A2_textChanged(const QString &text);
    void Calculate4();

    // Page 5: capture ratios between atomic shells.
    void on_Edit5_Z_textChanged(const QString &text);
    void on_Edit5_E_textChanged(const QString &text);
    void Calculate5();

    // Page 6: charge states.
    void on_Edit6_E_textChanged(const QString &text);
    void on_Edit6_M_textChanged(const QString &text);
    void on_Edit6_Z1_textChanged(const QString &text);
    void on_Edit6_Z2_textChanged(const QString &text);
    void Calculate6();

    // Page 7: Clebsch-Gordan coefficients.
    void on_Edit7_J1_textChanged(const QString &text);
    void on_Edit7_J2_textChanged(const QString &text);
    void on_Edit7_J3_textChanged(const QString &text);
    void on_Edit7_M1_textChanged(const QString &text);
    void on_Edit7_M2_textChanged(const QString &text);
    void on_Edit7_M3_textChanged(const QString &text);
    void Calculate7();

    // Page 8: compound nucleus.
    void on_Edit8_M1_textChanged(const QString &text);
    void on_Edit8_M2_textChanged(const QString &text);
    void on_Edit8_E_textChanged(const QString &text);
    void on_Edit8_Q_textChanged(const QString &text);
    void on_Edit8_compound_textChanged(const QString &text);
    void on_RadioButton8_Q_clicked();
    void on_RadioButton8_comp_clicked();
    void Calculate8();

    // Page 9: Compton scattering.
    void on_Edit9_E_textChanged(const QString &text);
    void on_Edit9_theta_textChanged(const QString &text);
    void Calculate9();

    // Page 11: electron energy, momentum and velocity units.
    void on_RB11_1_clicked();
    void on_RB11_2_clicked();
    void on_RB11_3_clicked();
    void on_RB11_4_clicked();
    void on_RB11_5_clicked();
    void on_RB11_6_clicked();
    void on_RB11_7_clicked();
    void on_RB11_8_clicked();
    void on_RB11_9_clicked();
    void on_RB11_10_clicked();
    void on_Edit11_1_textChanged(const QString &text);
    void on_Edit11_2_textChanged(const QString &text);
    void on_Edit11_3_textChanged(const QString &text);
    void on_Edit11_4_textChanged(const QString &text);
    void on_Edit11_5_textChanged(const QString &text);
    void on_Edit11_6_textChanged(const QString &text);
    void on_Edit11_7_textChanged(const QString &text);
    void on_Edit11_8_textChanged(const QString &text);
    void on_Edit11_9_textChanged(const QString &text);
    void on_Edit11_10_textChanged(const QString &text);
    void RB11_Click(int RBindex);
    void Calculate11();

    // Page 12: least-squares curve fit.
    void on_Edit12_N_textChanged(const QString &text);
    void on_BitBtn12_down_clicked();
    void on_BitBtn12_up_clicked();
    void on_Edit12_x1_textChanged(const QString &text);
    void on_Edit12_y1_textChanged(const QString &text);
    void on_Edit12_x2_textChanged(const QString &text);
    void on_Edit12_y2_textChanged(const QString &text);
    void on_Edit12_x3_textChanged(const QString &text);
    void on_Edit12_y3_textChanged(const QString &text);
    void on_Button12_Calculate_clicked();
    void Init12();
    void Redraw12();
    int getRBindex12();
    void storeRow12(int row, bool x);

    // Page 13: Doppler shifts and thermal Doppler broadening.
    void on_Edit13_EA_textChanged(const QString &text);
    void on_Edit13_AA_textChanged(const QString &text);
    void on_Edit13_vc_textChanged(const QString &text);
    void on_Edit13_Energy_textChanged(const QString &text);
    void on_Edit13_angle_textChanged(const QString &text);
    void on_RB13_photon_clicked();
    void on_RB13_electron_clicked();
    void on_RB13_EA_clicked();
    void on_RB13_vc_clicked();
    void on_Edit13_Energy2_textChanged(const QString &text);
    void on_Edit13_A_textChanged(const QString &text);
    void on_Edit13_T_textChanged(const QString &text);
    void Calculate13();

    // Page 14: electron ranges and stopping power.
    void on_Edit14_Z_textChanged(const QString &text);
    void on_Edit14_density_textChanged(const QString &text);
    void on_Edit14_E_textChanged(const QString &text);
    void on_Button14_table_clicked();
    void Calculate14();

    // Page 15: electron speed, rigidity and ranges.
    void on_Edit15_Z_textChanged(const QString &text);
    void on_Edit15_E_textChanged(const QString &text);
    void Calculate15();

    // Page 16: binding and X-ray energies; the field's slot is the calculation.
    void on_Edit16_Z_textChanged(const QString &text);

    // Page 17: electron capture against positron emission.
    void on_Edit17_Z_textChanged(const QString &text);
    void on_Edit17_E_textChanged(const QString &text);
    void Calculate17();

    // Page 18: Fermi functions from the fitted table.
    void on_Edit18_Z_textChanged(const QString &text);
    void on_Edit18_E_textChanged(const QString &text);
    void Calculate18();

    // Page 19: point-nucleus Fermi functions.
    void on_Edit19_Z_textChanged(const QString &text);
    void on_Edit19_E_textChanged(const QString &text);
    void Calculate19();

    // Page 20: Fermi-Kurie analysis of a beta- energy spectrum.
    void on_Edit20_Z_textChanged(const QString &text);
    void on_Edit20_A_textChanged(const QString &text);
    void on_Edit20_B_textChanged(const QString &text);
    void on_Edit20_Start_textChanged(const QString &text);
    void on_Edit20_End_textChanged(const QString &text);
    void on_Edit20_n1_textChanged(const QString &text);
    void on_Edit20_n2_textChanged(const QString &text);
    void on_Edit20_n3_textChanged(const QString &text);
    void on_BitBtn20_down_clicked();
    void on_BitBtn20_up_clicked();
    void on_Button20_Calculate_clicked();
    void Redraw20();
    double Calculate20_One(int J, int Z, double E);
    void firstRun20();

    // Page 21: Fermi-Kurie analysis of a beta+ energy spectrum.
    void on_Edit21_Z_textChanged(const QString &text);
    void on_Edit21_A_textChanged(const QString &text);
    void on_Edit21_B_textChanged(const QString &text);
    void on_Edit21_Start_textChanged(const QString &text);
    void on_Edit21_End_textChanged(const QString &text);
    void on_Edit21_n1_textChanged(const QString &text);
    void on_Edit21_n2_textChanged(const QString &text);
    void on_Edit21_n3_textChanged(const QString &text);
    void on_BitBtn21_down_clicked();
    void on_BitBtn21_up_clicked();
    void on_Button21_Calculate_clicked();
    void Redraw21();
    double Calculate21_One(int J, int Z, double E);
    void firstRun21();

    // Page 22: Fermi-Kurie analysis of a beta- momentum spectrum.
    void on_Edit22_Z_textChanged(const QString &text);
    void on_Edit22_A_textChanged(const QString &text);
    void on_Edit22_B_textChanged(const QString &text);
    void on_Edit22_Start_textChanged(const QString &text);
    void on_Edit22_End_textChanged(const QString &text);
    void on_Edit22_n1_textChanged(const QString &text);
    void on_Edit22_n2_textChanged(const QString &text);
    void on_Edit22_n3_textChanged(const QString &text);
    void on_BitBtn22_down_clicked();
    void on_BitBtn22_up_clicked();
    void on_Button22_Calculate_clicked();
    void Redraw22();
    double Calculate22_One(int J, int Z, double E);
    void firstRun22();

    // Page 23: modulus of the gamma function.
    void on_Edit23_X_textChanged(const QString &text);
    void on_Edit23_Y_textChanged(const QString &text);
    void Calculate23();

    // Page 24: Weisskopf estimates and global B(E2).
    void on_Edit24_Z_textChanged(const QString &text);
    void on_Edit24_A_textChanged(const QString &text);
    void on_Edit24_E_textChanged(const QString &text);
    void Calculate24();

    // Page 25: half-life fit of decay counts.
    void on_Edit25_N_textChanged(const QString &text);
    void on_BitBtn25_down_clicked();
    void on_BitBtn25_up_clicked();
    void on_Static25_ch1_textChanged(const QString &text);
    void on_Static25_ch2_textChanged(const QString &text);
    void on_Static25_ch3_textChanged(const QString &text);
    void on_Edit25_n1_textChanged(const QString &text);
    void on_Edit25_n2_textChanged(const QString &text);
    void on_Edit25_n3_textChanged(const QString &text);
    void on_Edit25_width_textChanged(const QString &text);
    void on_Edit25_B0_textChanged(const QString &text);
    void on_RB25_dec_clicked();
    void on_RB25_incr_clicked();
    void on_RB25_ps_clicked();
    void on_RB25_ns_clicked();
    void on_RB25_microsec_clicked();
    void on_RB25_ms_clicked();
    void on_RB25_s_clicked();
    void on_RB25_min_clicked();
    void on_RB25_h_clicked();
    void on_RB25_d_clicked();
    void on_RB25_a_clicked();
    void Init25();
    void Redraw25();
    int getRBindex25_9();
    void Calculate25();
    void storeRow25(int row, bool time);

    // Page 28: K-shell internal-conversion coefficients.
    void on_Edit28_E_textChanged(const QString &text);
    void on_Edit28_Z_textChanged(const QString &text);
    void Calculate28();

    // Page 29: total internal-conversion coefficients.
    void on_Edit29_Z_textChanged(const QString &text);
    void on_Edit29_E_textChanged(const QString &text);
    void Calculate29();

    // Page 30: ion speed and rigidity.
    void on_Edit30_E_textChanged(const QString &text);
    void on_Edit30_A_textChanged(const QString &text);
    void on_Edit30_Q_textChanged(const QString &text);
    void Calculate30();

    // Page 31: log f and log ft of beta- decay.
    void on_Edit31_Z_textChanged(const QString &text);
    void on_Edit31_P_textChanged(const QString &text);
    void on_Edit31_E_textChanged(const QString &text);
    void on_Edit31_time_textChanged(const QString &text);
    void on_RB31_y_clicked();
    void on_RB31_d_clicked();
    void on_RB31_h_clicked();
    void on_RB31_m_clicked();
    void on_RB31_s_clicked();
    void Calculate31();

    // Page 32: log f and log ft of electron capture and beta+ decay.
    void on_Edit32_Z_textChanged(const QString &text);
    void on_Edit32_P_textChanged(const QString &text);
    void on_Edit32_E_textChanged(const QString &text);
    void on_Edit32_time_textChanged(const QString &text);
    void on_RB32_y_clicked();
    void on_RB32_d_clicked();
    void on_RB32_h_clicked();
    void on_RB32_m_clicked();
    void on_RB32_s_clicked();
    void Calculate32();

    // Page 33: light-ion energy loss in a layer.
    void on_Edit33_Z_textChanged(const QString &text);
    void on_Edit33_T_textChanged(const QString &text);
    void on_Edit33_E_textChanged(const QString &text);
    void on_RB33_4He_clicked();
    void on_RB33_3He_clicked();
    void on_RB33_t_clicked();
    void on_RB33_d_clicked();
    void on_RB33_p_clicked();
    int getRBindex33();
    void Calculate33();

    // Page 34: light-ion ranges and stopping powers.
    void on_Edit34_Z_textChanged(const QString &text);
    void on_Edit34_E_textChanged(const QString &text);
    void on_RB34_4He_clicked();
    void on_RB34_3He_clicked();
    void on_RB34_t_clicked();
    void on_RB34_d_clicked();
    void on_RB34_p_clicked();
    int getRBindex34();
    void Calculate34();

    // Page 35: light-ion transmission through a silicon detector.
    void on_Edit35_E_textChanged(const QString &text);
    void on_Edit35_T_textChanged(const QString &text);
    void on_RB35_t_clicked();
    void on_RB35_3He_clicked();
    void on_RB35_4He_clicked();
    void on_RB35_d_clicked();
    void on_RB35_p_clicked();
    int getRBindex35();
    void Calculate35();

    // Page 36: approximate light-ion ranges and stopping powers.
    void on_Edit36_Z_textChanged(const QString &text);
    void on_Edit36_E_textChanged(const QString &text);
    void on_RB36_4He_clicked();
    void on_RB36_3He_clicked();
    void on_RB36_t_clicked();
    void on_RB36_d_clicked();
    void on_RB36_p_clicked();
    int getRBindex36();
    void Calculate36();

    // Page 38: fission of shape isomers.
    void on_Edit38_Z_textChanged(const QString &text);
    void on_Edit38_A_textChanged(const QString &text);
    void Calculate38();

    // Page 39: E0/E2 competition.
    void on_Edit39_A_textChanged(const QString &text);
    void on_Edit39_E_textChanged(const QString &text);
    void on_Edit39_Omega_textChanged(const QString &text);
    void on_Edit39_I0_textChanged(const QString &text);
    void on_Edit39_I2_textChanged(const QString &text);
    void on_Edit39_Alpha_textChanged(const QString &text);
    void on_Edit39_T_textChanged(const QString &text);
    void Calculate39();

    // Page 40: multiple-scattering angle.
    void on_Edit40_Z_textChanged(const QString &text);
    void on_Edit40_A_textChanged(const QString &text);
    void on_Edit40_Q_textChanged(const QString &text);
    void on_Edit40_E_textChanged(const QString &text);
    void on_Edit40_T_textChanged(const QString &text);
    void Calculate40();

    // Page 41: allowed beta- spectrum shape.
    void on_Edit41_Z_textChanged(const QString &text);
    void on_Edit41_E_textChanged(const QString &text);
    void on_Edit41_N_textChanged(const QString &text);
    void Calculate41();

    // Page 42: E0 electronic factors from fitted tables.
    void on_Edit42_Z_textChanged(const QString &text);
    void on_Edit42_E_textChanged(const QString &text);
    void Calculate42();

    // Page 43: E0 electronic factors from general formulae.
    void on_Edit43_Z_textChanged(const QString &text);
    void on_Edit43_E_textChanged(const QString &text);
    void Calculate43();

    // Page 44: internal pair formation in E0 transitions.
    void on_Edit44_Z_textChanged(const QString &text);
    void on_Edit44_A_textChanged(const QString &text);
    void on_Edit44_E0_textChanged(const QString &text);
    void Calculate44();

    // Page 45: allowed beta+ spectrum shape, with and without screening.
    void on_Edit45_Z_textChanged(const QString &text);
    void on_Edit45_E_textChanged(const QString &text);
    void on_Edit45_N_textChanged(const QString &text);
    void Calculate45();

    // Page 46: quick electron ranges.
    void on_Edit46_Z_textChanged(const QString &text);
    void on_Edit46_E_textChanged(const QString &text);
    void Calculate46();

    // Page 47: reaction Q value.
    void on_Edit47_1_textChanged(const QString &text);
    void on_Edit47_2_textChanged(const QString &text);
    void on_Edit47_3_textChanged(const QString &text);
    void on_Edit47_4_textChanged(const QString &text);
    void on_Edit47_5_textChanged(const QString &text);
    void on_Edit47_6_textChanged(const QString &text);
    void on_Edit47_N_textChanged(const QString &text);
    void Calculate47();

    // Page 48: two-body reaction kinematics.
    void on_Edit48_M1_textChanged(const QString &text);
    void on_Edit48_M2_textChanged(const QString &text);
    void on_Edit48_M3_textChanged(const QString &text);
    void on_Edit48_M4_textChanged(const QString &text);
    void on_Edit48_Q_textChanged(const QString &text);
    void on_Edit48_E_textChanged(const QString &text);
    void on_Edit48_psi_textChanged(const QString &text);
    void Calculate48();

    // Page 49: recoil energies.
    void on_Edit49_1_textChanged(const QString &text);
    void on_Edit49_2_textChanged(const QString &text);
    void on_Edit49_3_textChanged(const QString &text);
    void on_RB49_1_clicked();
    void on_RB49_2_clicked();
    void on_RB49_3_clicked();
    void on_RB49_4_clicked();
    void on_RB49_5_clicked();
    int getRBindex49();
    void onRB49Click();
    void Calculate49();

    // Page 50: Rutherford cross section.
    void on_Edit50_Z1_textChanged(const QString &text);
    void on_Edit50_M1_textChanged(const QString &text);
    void on_Edit50_E_textChanged(const QString &text);
    void on_Edit50_Z2_textChanged(const QString &text);
    void on_Edit50_M2_textChanged(const QString &text);
    void on_Edit50_Angle_textChanged(const QString &text);
    void Calculate50();

    // Page 51: screening correction for negatrons.
    void on_Edit51_Z_textChanged(const QString &text);
    void on_Edit51_E_textChanged(const QString &text);
    void Calculate51();

    // Page 52: screening correction for positrons.
    void on_Edit52_Z_textChanged(const QString &text);
    void on_Edit52_E_textChanged(const QString &text);
    void Calculate52();

    // Page 53: solid angles.
    void on_RB53_Angles_clicked();
    void on_RB53_Distance_clicked();
    void on_Edit53_A1_textChanged(const QString &text);
    void on_Edit53_A2_textChanged(const QString &text);
    void on_Edit53_Dist_textChanged(const QString &text);
    void on_Edit53_Diameter_textChanged(const QString &text);
    void getRBindex53();
    void Edit53_A1Change();
    void Edit53_DistChange();
    int getIndex53();

    // Page 54: heating of a target foil.
    void on_Edit54_D_textChanged(const QString &text);
    void on_Edit54_RHO_textChanged(const QString &text);
    void on_Edit54_S_textChanged(const QString &text);
    void on_Edit54_K_textChanged(const QString &text);
    void on_Edit54_R1_textChanged(const QString &text);
    void on_Edit54_R2_textChanged(const QString &text);
    void on_Edit54_E_textChanged(const QString &text);
    void on_Edit54_I_textChanged(const QString &text);
    void on_Button54_table_clicked();
    void Calculate54();

    // Page 55: weighted average.
    void on_BitBtn55_down_clicked();
    void on_BitBtn55_up_clicked();
    void on_Edit55_N_textChanged(const QString &text);
    void on_Edit55_x1_textChanged(const QString &text);
    void on_Edit55_dx1_textChanged(const QString &text);
    void on_Edit55_x2_textChanged(const QString &text);
    void on_Edit55_dx2_textChanged(const QString &text);
    void on_Edit55_x3_textChanged(const QString &text);
    void on_Edit55_dx3_textChanged(const QString &text);
    void Init55();
    void Calculate55();
    void Redraw55();
    void storeRow55(int row, bool value);

    // Page 56: atomic weight.
    void on_Edit56_Z_textChanged(const QString &text);
    void Calculate56();

    // Page 57: effective Z of a compound.
    void on_Edit57_N_textChanged(const QString &text);
    void on_Edit57_Z1_textChanged(const QString &text);
    void on_Edit57_Z2_textChanged(const QString &text);
    void on_Edit57_Z3_textChanged(const QString &text);
    void on_Edit57_Z4_textChanged(const QString &text);
    void on_Edit57_Z5_textChanged(const QString &text);
    void on_Edit57_W1_textChanged(const QString &text);
    void on_Edit57_W2_textChanged(const QString &text);
    void on_Edit57_W3_textChanged(const QString &text);
    void on_Edit57_W4_textChanged(const QString &text);
    void on_Edit57_W5_textChanged(const QString &text);
    void Calculate57();

    // Page 58: most stable isobar.
    void on_Edit58_A_textChanged(const QString &text);
    void Calculate58();

private:
    void showPageIndicator(int index);
    void fillPage11Lists();

public:
    About *about = nullptr;
    ListProgram *listProgram = nullptr;

    // Data windows of pages 12, 20, 21, 22, 25 and 55: while rowInputEnabled is
    // false the row fields store nothing (a page is rewriting its rows).
    bool rowInputEnabled = true;

    // Page 12: the curve fit's points.
    int size12 = 0;
    std::vector<double> x12;
    std::vector<double> y12;
    int firstRow12 = 1;

    // Page 20: the channel range and its counts.
    int size20 = 0;
    int start20 = 1;
    int end20 = 1;
    std::vector<double> counts20;
    std::map<int, double> setAside20; // counts of channels that left the range
    int firstRow20 = 1;
    bool negativeEnergy20 = true;
    bool rangeError20 = true;

    // Page 21: the channel range and its counts.
    int size21 = 0;
    int start21 = 1;
    int end21 = 1;
    int firstRow21 = 1;
    std::vector<double> counts21;
    std::map<int, double> setAside21; // counts of channels that left the range
    bool negativeEnergy21 = true;
    bool rangeError21 = true;

    // Page 22: the channel range and its counts.
    int size22 = 0;
    int start22 = 1;
    int end22 = 1;
    int firstRow22 = 1;
    std::vector<double> counts22;
    std::map<int, double> setAside22; // counts of channels that left the range
    bool negativeEnergy22 = true;
    bool rangeError22 = true;

    // Page 25: the decay counts and their times.
    int size25 = 0;
    std::vector<double> channels25;
    std::vector<double> counts25;
    int firstRow25 = 1;

    // Page 55: the values and their errors.
    int size55 = 0;
    std::vector<double> x55;
    std::vector<double> dx55;
    int firstRow55 = 1;

    Ui_VCalculator *ui;
};

// Page 11's ten unit fields and unit buttons, in unit order; filled while the
// main window exists, null otherwise.
extern QLineEdit *Edit11_list[10];
extern QRadioButton *RB11_list[10];
// The index (0 to 9) of page 11's unit that is the input.
extern int RBindex11;
