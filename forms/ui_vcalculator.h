// The main window's form: the window skeleton and all 57 calculator pages.
// Every page's widgets are members, so `ui->Edit9_E` reaches any of them.
#pragma once

#include "forms/roles.h"

#include "forms/pages/act1.h"
#include "forms/pages/anastate2.h"
#include "forms/pages/attgamma3.h"
#include "forms/pages/barrier4.h"
#include "forms/pages/capturat5.h"
#include "forms/pages/chrgstat6.h"
#include "forms/pages/clebsch7.h"
#include "forms/pages/compnucl8.h"
#include "forms/pages/compon9.h"
#include "forms/pages/converte11.h"
#include "forms/pages/curvefit12.h"
#include "forms/pages/doppler13.h"
#include "forms/pages/elecstop14.h"
#include "forms/pages/electron15.h"
#include "forms/pages/elem16.h"
#include "forms/pages/etopos17.h"
#include "forms/pages/gammafun23.h"
#include "forms/pages/fermifun18.h"
#include "forms/pages/fermiold19.h"
#include "forms/pages/fk_energ20.h"
#include "forms/pages/fk_enpos21.h"
#include "forms/pages/fk_momen22.h"
#include "forms/pages/gamspeed24.h"
#include "forms/pages/halflife25.h"
#include "forms/pages/hionloss26.h"
#include "forms/pages/hionstop27.h"
#include "forms/pages/icck28.h"
#include "forms/pages/icctot29.h"
#include "forms/pages/ion30.h"
#include "forms/pages/igft_bet31.h"
#include "forms/pages/igft_ecb32.h"
#include "forms/pages/lionloss33.h"
#include "forms/pages/lionstop34.h"
#include "forms/pages/liontran35.h"
#include "forms/pages/listop36.h"
#include "forms/pages/mathpack37.h"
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

#include <QAction>
#include <QMainWindow>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

class Ui_VCalculator : public Ui_Act1,
                             public Ui_AnaState2,
                             public Ui_AttGamma3,
                             public Ui_Barrier4,
                             public Ui_CaptuRat5,
                             public Ui_ChrgStat6,
                             public Ui_Clebsch7,
                             public Ui_CompNucl8,
                             public Ui_Compon9,
                             public Ui_ConvertE11,
                             public Ui_CurveFit12,
                             public Ui_Doppler13,
                             public Ui_ElecStop14,
                             public Ui_Electron15,
                             public Ui_Elem16,
                             public Ui_EtoPos17,
                             public Ui_GammaFun23,
                             public Ui_FermiFun18,
                             public Ui_FermiOld19,
                             public Ui_FK_Energ20,
                             public Ui_FK_EnPos21,
                             public Ui_FK_Momen22,
                             public Ui_GamSpeed24,
                             public Ui_HalfLife25,
                             public Ui_HIonLoss26,
                             public Ui_HIonStop27,
                             public Ui_ICCK28,
                             public Ui_ICCTot29,
                             public Ui_Ion30,
                             public Ui_IgFT_bet31,
                             public Ui_IgFT_EcB32,
                             public Ui_LIonLoss33,
                             public Ui_LIonStop34,
                             public Ui_LIonTran35,
                             public Ui_LIStop36,
                             public Ui_MathPack37,
                             public Ui_Metag38,
                             public Ui_Monopole39,
                             public Ui_MulScatt40,
                             public Ui_NegaShap41,
                             public Ui_Omega42,
                             public Ui_OmegaGen43,
                             public Ui_OmegaIPF44,
                             public Ui_PosiShap45,
                             public Ui_QuickRan46,
                             public Ui_Qvalues47,
                             public Ui_Reaction48,
                             public Ui_Recoil49,
                             public Ui_Rutherf50,
                             public Ui_Screeneg51,
                             public Ui_ScreenPos52,
                             public Ui_SolidAng53,
                             public Ui_TargHeat54,
                             public Ui_WeighAve55,
                             public Ui_Z_A_rel56,
                             public Ui_Z_eff57,
                             public Ui_Z_per_A58
{
public:
    QAction *actionList_program;
    QAction *actionAbout;
    QWidget *centralWidget;
    QGridLayout *gridLayout_88;
    QScrollArea *scrollArea;
    QWidget *scrollContents;
    QTabWidget *tabWidget;
    QToolBar *mainToolBar;
    QStatusBar *statusBar;

    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);

private:
    void setupPages();

    form::TextSetters pageTexts;
};

namespace Ui {
class VCalculator : public Ui_VCalculator {};
}
