/*
 * Builds the main window's skeleton at once and each calculator page only when it is first asked
 * for. page() checks isBuilt() and, on a miss, build() looks the page number up in formPages to
 * get its factory and form position. It sets the page up through a PageBuilder that collects the
 * page's text setters, parents the widget to the tab widget, runs the setters, places the page in
 * the focus chain and connects its slots by name. pages_ is indexed by page number while formPages
 * is in form order, and formPosition() maps one to the other. setupUi must run before any page is
 * built, because build() uses tabWidget, scrollArea and window_.
 */
#include "forms/ui_vcalculator.h"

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
#include "forms/pages/fermifun18.h"
#include "forms/pages/fermiold19.h"
#include "forms/pages/fk_energ20.h"
#include "forms/pages/fk_enpos21.h"
#include "forms/pages/fk_momen22.h"
#include "forms/pages/gammafun23.h"
#include "forms/pages/gamspeed24.h"
#include "forms/pages/halflife25.h"
#include "forms/pages/hionloss26.h"
#include "forms/pages/hionstop27.h"
#include "forms/pages/icck28.h"
#include "forms/pages/icctot29.h"
#include "forms/pages/igft_bet31.h"
#include "forms/pages/igft_ecb32.h"
#include "forms/pages/ion30.h"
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

#include <QCoreApplication>
#include <QIcon>

using form::tr;

namespace {

// Factory for one page form type. Its address fills the make field of a FormPage, so the table can
// be constexpr without creating any form.
template <class Form> std::unique_ptr<form::PageForm> make()
{
    return std::make_unique<Form>();
}

// One row of the page table: the page number, which also indexes pages_, and the factory that
// creates that page's form.
struct FormPage {
    int number;
    std::unique_ptr<form::PageForm> (*make)();
};

// The pages in the form's order, which is also the order of the window's focus
// chain (page 23 comes after page 17 there).
constexpr std::array<FormPage, 57> formPages{{
    {Ui_Act1::PageNumber, make<Ui_Act1>},
    {Ui_AnaState2::PageNumber, make<Ui_AnaState2>},
    {Ui_AttGamma3::PageNumber, make<Ui_AttGamma3>},
    {Ui_Barrier4::PageNumber, make<Ui_Barrier4>},
    {Ui_CaptuRat5::PageNumber, make<Ui_CaptuRat5>},
    {Ui_ChrgStat6::PageNumber, make<Ui_ChrgStat6>},
    {Ui_Clebsch7::PageNumber, make<Ui_Clebsch7>},
    {Ui_CompNucl8::PageNumber, make<Ui_CompNucl8>},
    {Ui_Compon9::PageNumber, make<Ui_Compon9>},
    {Ui_ConvertE11::PageNumber, make<Ui_ConvertE11>},
    {Ui_CurveFit12::PageNumber, make<Ui_CurveFit12>},
    {Ui_Doppler13::PageNumber, make<Ui_Doppler13>},
    {Ui_ElecStop14::PageNumber, make<Ui_ElecStop14>},
    {Ui_Electron15::PageNumber, make<Ui_Electron15>},
    {Ui_Elem16::PageNumber, make<Ui_Elem16>},
    {Ui_EtoPos17::PageNumber, make<Ui_EtoPos17>},
    {Ui_GammaFun23::PageNumber, make<Ui_GammaFun23>},
    {Ui_FermiFun18::PageNumber, make<Ui_FermiFun18>},
    {Ui_FermiOld19::PageNumber, make<Ui_FermiOld19>},
    {Ui_FK_Energ20::PageNumber, make<Ui_FK_Energ20>},
    {Ui_FK_EnPos21::PageNumber, make<Ui_FK_EnPos21>},
    {Ui_FK_Momen22::PageNumber, make<Ui_FK_Momen22>},
    {Ui_GamSpeed24::PageNumber, make<Ui_GamSpeed24>},
    {Ui_HalfLife25::PageNumber, make<Ui_HalfLife25>},
    {Ui_HIonLoss26::PageNumber, make<Ui_HIonLoss26>},
    {Ui_HIonStop27::PageNumber, make<Ui_HIonStop27>},
    {Ui_ICCK28::PageNumber, make<Ui_ICCK28>},
    {Ui_ICCTot29::PageNumber, make<Ui_ICCTot29>},
    {Ui_Ion30::PageNumber, make<Ui_Ion30>},
    {Ui_IgFT_bet31::PageNumber, make<Ui_IgFT_bet31>},
    {Ui_IgFT_EcB32::PageNumber, make<Ui_IgFT_EcB32>},
    {Ui_LIonLoss33::PageNumber, make<Ui_LIonLoss33>},
    {Ui_LIonStop34::PageNumber, make<Ui_LIonStop34>},
    {Ui_LIonTran35::PageNumber, make<Ui_LIonTran35>},
    {Ui_LIStop36::PageNumber, make<Ui_LIStop36>},
    {Ui_MathPack37::PageNumber, make<Ui_MathPack37>},
    {Ui_Metag38::PageNumber, make<Ui_Metag38>},
    {Ui_Monopole39::PageNumber, make<Ui_Monopole39>},
    {Ui_MulScatt40::PageNumber, make<Ui_MulScatt40>},
    {Ui_NegaShap41::PageNumber, make<Ui_NegaShap41>},
    {Ui_Omega42::PageNumber, make<Ui_Omega42>},
    {Ui_OmegaGen43::PageNumber, make<Ui_OmegaGen43>},
    {Ui_OmegaIPF44::PageNumber, make<Ui_OmegaIPF44>},
    {Ui_PosiShap45::PageNumber, make<Ui_PosiShap45>},
    {Ui_QuickRan46::PageNumber, make<Ui_QuickRan46>},
    {Ui_Qvalues47::PageNumber, make<Ui_Qvalues47>},
    {Ui_Reaction48::PageNumber, make<Ui_Reaction48>},
    {Ui_Recoil49::PageNumber, make<Ui_Recoil49>},
    {Ui_Rutherf50::PageNumber, make<Ui_Rutherf50>},
    {Ui_Screeneg51::PageNumber, make<Ui_Screeneg51>},
    {Ui_ScreenPos52::PageNumber, make<Ui_ScreenPos52>},
    {Ui_SolidAng53::PageNumber, make<Ui_SolidAng53>},
    {Ui_TargHeat54::PageNumber, make<Ui_TargHeat54>},
    {Ui_WeighAve55::PageNumber, make<Ui_WeighAve55>},
    {Ui_Z_A_rel56::PageNumber, make<Ui_Z_A_rel56>},
    {Ui_Z_eff57::PageNumber, make<Ui_Z_eff57>},
    {Ui_Z_per_A58::PageNumber, make<Ui_Z_per_A58>},
}};

// Maps a page number to its row index in formPages by a linear scan of all 57 rows, returning -1
// when no row has that number. The index is not simply the number minus one: the table has no row
// for 10, and the Ui_GammaFun23 row sits at index 16, between Ui_EtoPos17 (15) and Ui_FermiFun18
// (17).
int formPosition(int pageNumber)
{
    for (std::size_t i = 0; i < formPages.size(); ++i) {
        if (formPages[i].number == pageNumber)
            return static_cast<int>(i);
    }
    // -1 means no row carries this page number.
    return -1;
}

} // namespace

void Ui_VCalculator::setupUi(QMainWindow *window)
{
    // An object name the caller already set is kept; only an unnamed window gets "VCalculator".
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("VCalculator"));
    window->resize(1461, 874);
    window->setWindowIcon(QIcon(QStringLiteral(":/V.png")));
    window->setIconSize(QSize(32, 32));

    // Both actions are children of the window and become visible only through the tool bar set up
    // below.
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
    // The launcher scroll area fills column 0 of the grid. placeInFocusChain also uses it as the
    // anchor that the first built page's widgets follow.
    scrollArea = new QScrollArea(centralWidget);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    scrollArea->setMinimumSize(QSize(200, 0));
    scrollArea->setWidgetResizable(true);
    // Created without a parent: setWidget hands it to the scroll area, which then owns it and,
    // since widgetResizable is true, resizes it to the viewport.
    scrollContents = new QWidget();
    scrollContents->setObjectName(QStringLiteral("scrollContents"));
    scrollContents->setGeometry(QRect(0, 0, 198, 795));
    scrollArea->setWidget(scrollContents);
    gridLayout_88->addWidget(scrollArea, 0, 0, 1, 1);

    // Column 1 of the grid. Every built page widget becomes a child of this tab widget in build().
    tabWidget = new QTabWidget(centralWidget);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    tabWidget->setFont(form::font("MS Shell Dlg 2", 10, false));
    tabWidget->setTabsClosable(true);
    tabWidget->setMovable(true);

    gridLayout_88->addWidget(tabWidget, 0, 1, 1, 1);
    window->setCentralWidget(centralWidget);

    mainToolBar = new QToolBar(window);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setFont(form::font("Arial", 9));
    // Gives each tool button a 10px margin on its left and right.
    mainToolBar->setStyleSheet(QStringLiteral("QToolButton {\n\nmargin: 0 10px;\n}"));
    mainToolBar->setMovable(false);
    mainToolBar->setAllowedAreas(Qt::TopToolBarArea);
    mainToolBar->setIconSize(QSize(24, 24));
    mainToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);

    mainToolBar->addAction(actionList_program);
    mainToolBar->addAction(actionAbout);

    // Sets the window's texts. Pages not yet built have no setters, so the page loop in
    // retranslateUi adds nothing for them.
    retranslateUi(window);

    // Last: every text is in place before any slot can run. The pages connect
    // their own slots when they are built.
    window_ = window;
    // window_ is stored first because build() later connects each page widget to this same
    // window's slots. Every connection, the window's and the pages', accumulates in connections_.
    form::connectSlotsByName(window, window, connections_);
}

void Ui_VCalculator::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(tr("Spectrometric handbook of Vastrel"));
    actionList_program->setText(tr("List of programs"));
#if QT_CONFIG(tooltip)
    actionList_program->setToolTip(tr("List of programs"));
#endif
    actionAbout->setText(tr("About"));
    // Each built page's setters are the ones its setupPage registered through the PageBuilder.
    // Running them again reapplies that page's texts; unbuilt pages have an empty list and are
    // skipped.
    for (const Page &p : pages_) {
        for (const auto &setText : p.texts)
            setText();
    }
}

bool Ui_VCalculator::isBuilt(int pageNumber) const
{
    // True only for a number from 0 to 58 whose slot holds a form. An out-of-range number gives
    // false instead of indexing pages_, and a slot with no table row never gets a form.
    return pageNumber >= 0 && pageNumber < PageSlots && pages_[static_cast<std::size_t>(pageNumber)].form;
}

form::PageForm &Ui_VCalculator::page(int pageNumber)
{
    // The first call builds the page, so every later call returns the same form. A number that
    // isBuilt rejects is sent on to build(), which asserts that a row exists.
    if (!isBuilt(pageNumber))
        build(pageNumber);
    return *pages_[static_cast<std::size_t>(pageNumber)].form;
}

QWidget *Ui_VCalculator::pageWidget(int pageNumber)
{
    // Called only to make sure the page is built; the widget returned is the one setupPage
    // returned and is parented to the tab widget.
    page(pageNumber);
    return pages_[static_cast<std::size_t>(pageNumber)].widget;
}

void Ui_VCalculator::build(int pageNumber)
{
    // The form position picks the factory here and is used again to find the earlier pages in
    // placeInFocusChain.
    const int position = formPosition(pageNumber);
    Q_ASSERT_X(position >= 0, "Ui_VCalculator::page", "no page of that number");
    // The slot is chosen by page number and the factory by form position; the two differ because
    // of the gap at 10 and where the GammaFun23 row sits.
    Page &p = pages_[static_cast<std::size_t>(pageNumber)];
    p.form = formPages[static_cast<std::size_t>(position)].make();
    // The builder is handed the page's setter list, so that setupPage fills p.texts while it
    // creates the widgets.
    form::PageBuilder b(p.texts);
    p.widget = p.form->setupPage(b);
    // Parenting to the tab widget gives Qt ownership of the page and leaves it hidden until it is
    // opened.
    p.widget->setParent(tabWidget);
    // The texts are applied here once, since retranslateUi only reaches pages that were built at
    // the time it runs.
    for (const auto &setText : p.texts)
        setText();
    // Must come after setupPage, because focusStretch reads the page's widgets.
    placeInFocusChain(pageNumber);
    // Last, as for the window: the texts and defaults are in place, no slot ran.
    form::connectSlotsByName(window_, p.widget, connections_);
}

// The page's stretch goes where the whole form's chain had it: after the
// stretch of the nearest built page before it in form order (or after the
// launcher), so the built pages always keep the form's order among themselves.
void Ui_VCalculator::placeInFocusChain(int pageNumber)
{
    // The page lists its own widgets in tab order. A page that lists none is left out of the chain
    // and keeps lastInFocusChain null, so pages built later look past it.
    form::FocusChain chain;
    Page &p = pages_[static_cast<std::size_t>(pageNumber)];
    p.form->focusStretch(chain);
    if (chain.empty())
        return;
    // Starts from the launcher and walks back through form order to the nearest earlier page that
    // has a chain end; unbuilt pages have null there and are passed over. For example, building
    // the page at form index 17 links it after the last widget of index 16 if that page is built,
    // otherwise after an earlier page, otherwise after scrollArea.
    QWidget *before = scrollArea;
    for (int i = formPosition(pageNumber) - 1; i >= 0; --i) {
        // formPages turns the form index back into the page number that indexes pages_.
        const Page &earlier = pages_[static_cast<std::size_t>(formPages[static_cast<std::size_t>(i)].number)];
        if (earlier.lastInFocusChain) {
            before = earlier.lastInFocusChain;
            break;
        }
    }
    // setTabOrder(a, b) moves b to directly after a. The first call attaches the stretch after
    // `before`, and each later call chains the next widget after the previous one, so the stretch
    // stays in one piece.
    QWidget::setTabOrder(before, chain.front());
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    // Recorded so that pages built later in form order can attach after this page's last widget.
    p.lastInFocusChain = chain.back();
}
