#include "forms/ui_vcalculator.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMetaObject>

using form::tr;

void Ui_VCalculator::setupUi(QMainWindow *window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("VCalculator"));
    window->resize(1461, 874);
    window->setWindowIcon(QIcon(QStringLiteral(":/V.png")));
    window->setIconSize(QSize(32, 32));

    actionList_program = new QAction(window);
    actionList_program->setObjectName(QStringLiteral("actionList_program"));
    actionList_program->setIcon(QIcon(QStringLiteral(":/notebook24.png")));
    actionAbout = new QAction(window);
    actionAbout->setObjectName(QStringLiteral("actionAbout"));
    actionAbout->setIcon(QIcon(QStringLiteral(":/daro.bmp")));

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    centralWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    gridLayout_88 = new QGridLayout(centralWidget);
    gridLayout_88->setObjectName(QStringLiteral("gridLayout_88"));
    gridLayout_88->setSpacing(6);
    gridLayout_88->setContentsMargins(11, 11, 11, 11);
    scrollArea = new QScrollArea(centralWidget);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    scrollArea->setMinimumSize(QSize(200, 0));
    scrollArea->setWidgetResizable(true);
    scrollContents = new QWidget();
    scrollContents->setObjectName(QStringLiteral("scrollContents"));
    scrollContents->setGeometry(QRect(0, 0, 198, 795));
    scrollArea->setWidget(scrollContents);
    gridLayout_88->addWidget(scrollArea, 0, 0, 1, 1);

    tabWidget = new QTabWidget(centralWidget);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    tabWidget->setFont(form::font("MS Shell Dlg 2", 10, false));
    tabWidget->setTabsClosable(true);
    tabWidget->setMovable(true);

    setupPages();

    gridLayout_88->addWidget(tabWidget, 0, 1, 1, 1);
    window->setCentralWidget(centralWidget);

    mainToolBar = new QToolBar(window);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setFont(form::font("Arial", 9));
    mainToolBar->setStyleSheet(QStringLiteral("QToolButton {\n\nmargin: 0 10px;\n}"));
    mainToolBar->setMovable(false);
    mainToolBar->setAllowedAreas(Qt::TopToolBarArea);
    mainToolBar->setIconSize(QSize(24, 24));
    mainToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);

    // One focus chain: the launcher, then each page's stretch in page order.
    form::FocusChain chain{scrollArea};
    Ui_Act1::focusStretch(chain);
    Ui_AnaState2::focusStretch(chain);
    Ui_AttGamma3::focusStretch(chain);
    Ui_Barrier4::focusStretch(chain);
    Ui_CaptuRat5::focusStretch(chain);
    Ui_ChrgStat6::focusStretch(chain);
    Ui_Clebsch7::focusStretch(chain);
    Ui_CompNucl8::focusStretch(chain);
    Ui_Compon9::focusStretch(chain);
    Ui_ConvertE11::focusStretch(chain);
    Ui_CurveFit12::focusStretch(chain);
    Ui_Doppler13::focusStretch(chain);
    Ui_ElecStop14::focusStretch(chain);
    Ui_Electron15::focusStretch(chain);
    Ui_Elem16::focusStretch(chain);
    Ui_EtoPos17::focusStretch(chain);
    Ui_GammaFun23::focusStretch(chain);
    Ui_FermiFun18::focusStretch(chain);
    Ui_FermiOld19::focusStretch(chain);
    Ui_FK_Energ20::focusStretch(chain);
    Ui_FK_EnPos21::focusStretch(chain);
    Ui_FK_Momen22::focusStretch(chain);
    Ui_GamSpeed24::focusStretch(chain);
    Ui_HalfLife25::focusStretch(chain);
    Ui_HIonLoss26::focusStretch(chain);
    Ui_HIonStop27::focusStretch(chain);
    Ui_ICCK28::focusStretch(chain);
    Ui_ICCTot29::focusStretch(chain);
    Ui_Ion30::focusStretch(chain);
    Ui_IgFT_bet31::focusStretch(chain);
    Ui_IgFT_EcB32::focusStretch(chain);
    Ui_LIonLoss33::focusStretch(chain);
    Ui_LIonStop34::focusStretch(chain);
    Ui_LIonTran35::focusStretch(chain);
    Ui_LIStop36::focusStretch(chain);
    Ui_MathPack37::focusStretch(chain);
    Ui_Metag38::focusStretch(chain);
    Ui_Monopole39::focusStretch(chain);
    Ui_MulScatt40::focusStretch(chain);
    Ui_NegaShap41::focusStretch(chain);
    Ui_Omega42::focusStretch(chain);
    Ui_OmegaGen43::focusStretch(chain);
    Ui_OmegaIPF44::focusStretch(chain);
    Ui_PosiShap45::focusStretch(chain);
    Ui_QuickRan46::focusStretch(chain);
    Ui_Qvalues47::focusStretch(chain);
    Ui_Reaction48::focusStretch(chain);
    Ui_Recoil49::focusStretch(chain);
    Ui_Rutherf50::focusStretch(chain);
    Ui_Screeneg51::focusStretch(chain);
    Ui_ScreenPos52::focusStretch(chain);
    Ui_SolidAng53::focusStretch(chain);
    Ui_TargHeat54::focusStretch(chain);
    Ui_WeighAve55::focusStretch(chain);
    Ui_Z_A_rel56::focusStretch(chain);
    Ui_Z_eff57::focusStretch(chain);
    Ui_Z_per_A58::focusStretch(chain);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);

    mainToolBar->addAction(actionList_program);
    mainToolBar->addAction(actionAbout);

    retranslateUi(window);

    // Last: every text and default is in place before any slot can run.
    QMetaObject::connectSlotsByName(window);
}

void Ui_VCalculator::setupPages()
{
    form::PageBuilder b(pageTexts);
    const auto add = [this](QWidget *page, const char *title) {
        tabWidget->addTab(page, QString());
        pageTexts.push_back([this, page, title] { tabWidget->setTabText(tabWidget->indexOf(page), tr(title)); });
    };
    add(Ui_Act1::setupPage(b), "Act");
    add(Ui_AnaState2::setupPage(b), "AnaState");
    add(Ui_AttGamma3::setupPage(b), "AttGamma");
    add(Ui_Barrier4::setupPage(b), "Barrier");
    add(Ui_CaptuRat5::setupPage(b), "CaptuRat");
    add(Ui_ChrgStat6::setupPage(b), "ChrgState");
    add(Ui_Clebsch7::setupPage(b), "Clebsch");
    add(Ui_CompNucl8::setupPage(b), "CompNucl");
    add(Ui_Compon9::setupPage(b), "Compton");
    add(Ui_ConvertE11::setupPage(b), "ConvertE");
    add(Ui_CurveFit12::setupPage(b), "CurveFit");
    add(Ui_Doppler13::setupPage(b), "Doppler");
    add(Ui_ElecStop14::setupPage(b), "ElecStop");
    add(Ui_Electron15::setupPage(b), "Electron");
    add(Ui_Elem16::setupPage(b), "Elem");
    add(Ui_EtoPos17::setupPage(b), "EtoPos");
    add(Ui_GammaFun23::setupPage(b), "GammaFun");
    add(Ui_FermiFun18::setupPage(b), "FermiFun");
    add(Ui_FermiOld19::setupPage(b), "FermiBeta");
    add(Ui_FK_Energ20::setupPage(b), "FK_Energy");
    add(Ui_FK_EnPos21::setupPage(b), "FK_EnPos");
    add(Ui_FK_Momen22::setupPage(b), "FK_Momen");
    add(Ui_GamSpeed24::setupPage(b), "GamSpeed");
    add(Ui_HalfLife25::setupPage(b), "HalfLife");
    add(Ui_HIonLoss26::setupPage(b), "HIonLoss");
    add(Ui_HIonStop27::setupPage(b), "HIonStop");
    add(Ui_ICCK28::setupPage(b), "ICCK");
    add(Ui_ICCTot29::setupPage(b), "ICCTot");
    add(Ui_Ion30::setupPage(b), "Ion");
    add(Ui_IgFT_bet31::setupPage(b), "IgFT_bet");
    add(Ui_IgFT_EcB32::setupPage(b), "IgFT_EcB");
    add(Ui_LIonLoss33::setupPage(b), "LIonLoss");
    add(Ui_LIonStop34::setupPage(b), "LIonStop");
    add(Ui_LIonTran35::setupPage(b), "LIonTran");
    add(Ui_LIStop36::setupPage(b), "LIStop");
    add(Ui_MathPack37::setupPage(b), "MathPack");
    add(Ui_Metag38::setupPage(b), "Metag");
    add(Ui_Monopole39::setupPage(b), "Monopole");
    add(Ui_MulScatt40::setupPage(b), "MultiScatt");
    add(Ui_NegaShap41::setupPage(b), "NegaShap");
    add(Ui_Omega42::setupPage(b), "Omega");
    add(Ui_OmegaGen43::setupPage(b), "OmegaGen");
    add(Ui_OmegaIPF44::setupPage(b), "OmegaIPF");
    add(Ui_PosiShap45::setupPage(b), "PosiShap");
    add(Ui_QuickRan46::setupPage(b), "QuickRan");
    add(Ui_Qvalues47::setupPage(b), "Qvalues");
    add(Ui_Reaction48::setupPage(b), "Reaction");
    add(Ui_Recoil49::setupPage(b), "Recoil");
    add(Ui_Rutherf50::setupPage(b), "Rutherf");
    add(Ui_Screeneg51::setupPage(b), "ScreenCor");
    add(Ui_ScreenPos52::setupPage(b), "ScreenPos");
    add(Ui_SolidAng53::setupPage(b), "SolidAng");
    add(Ui_TargHeat54::setupPage(b), "TargHeat");
    add(Ui_WeighAve55::setupPage(b), "WeighAve");
    add(Ui_Z_A_rel56::setupPage(b), "Z_A_rel");
    add(Ui_Z_eff57::setupPage(b), "Z_eff");
    add(Ui_Z_per_A58::setupPage(b), "Z_per_A");
}

void Ui_VCalculator::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(tr("Spectrometric handbook of Vastrel"));
    actionList_program->setText(tr("List of programs"));
#if QT_CONFIG(tooltip)
    actionList_program->setToolTip(tr("List of programs"));
#endif
    actionAbout->setText(tr("About"));
    for (const auto &setText : pageTexts)
        setText();
}
