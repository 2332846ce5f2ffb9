// The main window: launcher, tab widget of the calculator pages, tool bar and
// page indicator. Every slot of the program is a member of this class: the
// shell's opening and tab slots here, the pages' calculators beside them.
#pragma once

#include <QMainWindow>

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

    // Page 9: Compton scattering.
    void on_Edit9_E_textChanged(const QString &text);
    void on_Edit9_theta_textChanged(const QString &text);
    void Calculate9();

    // Page 11: electron energy, momentum and velocity units.
    void RB11_Click(int RBindex);
    void Calculate11();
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

    // Page 12: least-squares curve fit.
    void Init12();
    void on_Edit12_N_textChanged(const QString &text);
    void Redraw12();
    void on_BitBtn12_down_clicked();
    void on_BitBtn12_up_clicked();
    void on_Edit12_x1_textChanged(const QString &text);
    void on_Edit12_y1_textChanged(const QString &text);
    void on_Edit12_x2_textChanged(const QString &text);
    void on_Edit12_y2_textChanged(const QString &text);
    void on_Edit12_x3_textChanged(const QString &text);
    void on_Edit12_y3_textChanged(const QString &text);
    int getRBindex12();
    void on_Button12_Calculate_clicked();

    // Page 28: K-shell internal-conversion coefficients.
    void on_Edit28_E_textChanged(const QString &text);
    void on_Edit28_Z_textChanged(const QString &text);
    void Calculate28();

    // Page 29: total internal-conversion coefficients.
    void on_Edit29_Z_textChanged(const QString &text);
    void on_Edit29_E_textChanged(const QString &text);
    void Calculate29();

    // Page 39: E0/E2 competition.
    void on_Edit39_A_textChanged(const QString &text);
    void on_Edit39_E_textChanged(const QString &text);
    void on_Edit39_Omega_textChanged(const QString &text);
    void on_Edit39_I0_textChanged(const QString &text);
    void on_Edit39_I2_textChanged(const QString &text);
    void on_Edit39_Alpha_textChanged(const QString &text);
    void on_Edit39_T_textChanged(const QString &text);
    void Calculate39();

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

    void on_actionList_program_triggered();
    void on_actionAbout_triggered();

    void on_tabWidget_tabBarClicked(int index);
    void on_tabWidget_currentChanged(int index);

private:
    void showPageIndicator(int index);
    void fillPage11Lists();
    void storeRow12(int row, bool x);

public:
    About *about = nullptr;
    ListProgram *listProgram = nullptr;

    // Data windows of pages 12, 20, 21, 22, 25 and 55: while rowInputEnabled is
    // false the row fields store nothing (a page is rewriting its rows).
    bool rowInputEnabled = true;
    int size12 = 0;
    std::vector<double> x12;
    std::vector<double> y12;
    int firstRow12 = 1;
    int size20 = 0;
    int start20 = 1;
    int end20 = 1;
    std::vector<double> counts20;
    int firstRow20 = 1;
    bool negativeEnergy20 = true;
    bool rangeError20 = true;
    int size21 = 0;
    int start21 = 1;
    int end21 = 1;
    int firstRow21 = 1;
    std::vector<double> counts21;
    bool negativeEnergy21 = true;
    bool rangeError21 = true;
    int size22 = 0;
    int start22 = 1;
    int end22 = 1;
    int firstRow22 = 1;
    std::vector<double> counts22;
    bool negativeEnergy22 = true;
    bool rangeError22 = true;
    int size25 = 0;
    std::vector<double> channels25;
    std::vector<double> counts25;
    int firstRow25 = 1;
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
