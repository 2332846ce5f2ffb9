// The main window: construction, the launcher, opening and closing pages and
// the page indicator.
#include "app/catalogue.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QPushButton>
#include <QTabBar>

using namespace testsupport;

class ShellTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void launcher_data();
    void launcher();
    void reopenMovesToFront();
    void closeAndReopen();
    void closingLastTab();
    void indicatorOnTabClick();
    void titleIsNotSubstitutedTwice();
    void page11ListsFollowTheWindow();

private:
    Built built;
    VCalculator *w = nullptr;
};

void ShellTest::initTestCase()
{
    built = buildWindow();
    w = built.window.get();
    w->show();
}

void ShellTest::construction()
{
    for (const QString &message : std::as_const(built.warnings))
        QVERIFY2(!message.contains("No matching signal"), qPrintable(message));
    QVERIFY2(built.warnings.isEmpty(), qPrintable(built.warnings.join('\n')));

    QCOMPARE(statusText(*w), QStringLiteral("Page: -"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Spectrometric handbook of Vastrel"));
    // Fresh data-window state.
    QVERIFY(w->rowInputEnabled);
    QCOMPARE(w->size12, 0);
    QVERIFY(w->x12.empty() && w->y12.empty() && w->counts20.empty() && w->x55.empty());
    QCOMPARE(w->firstRow12, 1);
    QCOMPARE(w->start20, 1);
    QVERIFY(w->negativeEnergy22 && w->rangeError21);
    // The launcher: 57 buttons in launcher order; the tool bar's two actions.
    const auto buttons = w->ui->scrollContents->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), ProgramCount);
    QCOMPARE(buttons.first()->text(), QStringLiteral("Act"));
    QCOMPARE(buttons.last()->text(), QStringLiteral("Z_per_A"));
    QCOMPARE(w->ui->mainToolBar->actions().size(), 2);
    QCOMPARE(w->ui->actionList_program->text(), QStringLiteral("List of programs"));
    QCOMPARE(w->ui->actionAbout->text(), QStringLiteral("About"));
    QVERIFY(!w->ui->mainToolBar->isMovable());
}

void ShellTest::launcher_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("pageObject");
    const int pages[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                         30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58};
    const char *codes[] = {"Act", "AnaState", "AttGamma", "Barrier", "CaptuRat", "ChrgStat", "Clebsch", "CompNucl", "Compton",
                           "ConvertE", "CurveFit", "Doppler", "ElecStop", "Electron", "Elem", "EtoPos", "FermiFun", "FermiBeta",
                           "FK_Energ", "FK_EnPos", "FK_Momen", "GammaFun", "GamSpeed", "HalfLife", "HIonLoss", "HIonStop", "ICCK",
                           "ICCTot", "Ion", "IgFT_bet", "IgFT_EcB", "LIonLoss", "LIonStop", "LIonTran", "LIStop", "MathPack", "Metag",
                           "Monopole", "MultiScatt", "NegaShap", "Omega", "OmegaGen", "OmegaIPF", "PosiShap", "QuickRan", "Qvalues",
                           "Reaction", "Recoil", "Rutherf", "ScreenCor", "ScreenPos", "SolidAng", "TargHeat", "WeighAve", "Z_A_rel",
                           "Z_eff", "Z_per_A"};
    const char *objects[] = {"Act1", "AnaState2", "AttGamma3", "Barrier4", "CaptuRat5", "ChrgStat6", "Clebsch7", "CompNucl8",
                             "Compon9", "ConvertE11", "CurveFit12", "Doppler13", "ElecStop14", "Electron15", "Elem16", "EtoPos17",
                             "FermiFun18", "FermiOld19", "FK_Energ20", "FK_EnPos21", "FK_Momen22", "GammaFun23", "GamSpeed24",
                             "HalfLife25", "HIonLoss26", "HIonStop27", "ICCK28", "ICCTot29", "Ion30", "IgFT_bet31", "IgFT_EcB32",
                             "LIonLoss33", "LIonStop34", "LIonTran35", "LIStop36", "MathPack37", "Metag38", "Monopole39",
                             "MulScatt40", "NegaShap41", "Omega42", "OmegaGen43", "OmegaIPF44", "PosiShap45", "QuickRan46",
                             "Qvalues47", "Reaction48", "Recoil49", "Rutherf50", "Screeneg51", "ScreenPos52", "SolidAng53",
                             "TargHeat54", "WeighAve55", "Z_A_rel56", "Z_eff57", "Z_per_A58"};
    for (int i = 0; i < ProgramCount; ++i)
        QTest::newRow(codes[i]) << i << QString(codes[i]) << pages[i] << QString(objects[i]);
}

void ShellTest::launcher()
{
    QFETCH(int, position);
    QFETCH(QString, code);
    QFETCH(int, page);
    QFETCH(QString, pageObject);

    QCOMPARE(ProgramCodes.at(position), code);
    QCOMPARE(pageNumberOfCode(code), page);
    const int before = w->ui->tabWidget->count();
    open(*w, code);
    QTabWidget *tabs = w->ui->tabWidget;
    QCOMPARE(tabs->count(), before + 1);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), code);
    QCOMPARE(tabs->widget(0)->objectName(), pageObject);
    QCOMPARE(statusText(*w), QStringLiteral("Page: %1 (%2)").arg(page).arg(code));
}

void ShellTest::reopenMovesToFront()
{
    QTabWidget *tabs = w->ui->tabWidget;
    QCOMPARE(tabs->count(), ProgramCount); // every page opened once by the launcher test
    open(*w, "Compton");
    QCOMPARE(tabs->count(), ProgramCount);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Compton"));
    QCOMPARE(tabs->widget(0), w->ui->Compon9);
    QCOMPARE(statusText(*w), QStringLiteral("Page: 9 (Compton)"));
    int seen = 0;
    for (int i = 0; i < tabs->count(); ++i)
        seen += tabs->widget(i) == w->ui->Compon9;
    QCOMPARE(seen, 1);
}

void ShellTest::closeAndReopen()
{
    QTabWidget *tabs = w->ui->tabWidget;
    open(*w, "WeighAve");
    QCOMPARE(statusText(*w), QStringLiteral("Page: 55 (WeighAve)"));
    const int count = tabs->count();
    emit tabs->tabCloseRequested(0);
    QCOMPARE(tabs->count(), count - 1);
    QCOMPARE(tabs->indexOf(w->ui->WeighAve55), -1);
    // A closed page stays in the window and comes back as it was.
    QCOMPARE(w->ui->WeighAve55->window(), static_cast<QWidget *>(w));
    open(*w, "WeighAve");
    QCOMPARE(tabs->widget(0), w->ui->WeighAve55);
}

void ShellTest::closingLastTab()
{
    QTabWidget *tabs = w->ui->tabWidget;
    while (tabs->count() > 1)
        emit tabs->tabCloseRequested(tabs->count() - 1);
    emit tabs->tabCloseRequested(0);
    QCOMPARE(tabs->count(), 0);
    QCOMPARE(statusText(*w), QStringLiteral("Page: 0 ()"));
}

void ShellTest::indicatorOnTabClick()
{
    open(*w, "GammaFun");
    open(*w, "ConvertE");
    QCOMPARE(statusText(*w), QStringLiteral("Page: 11 (ConvertE)"));
    // Clicking the second tab's title names its page (the tab bar reports the click).
    QTabBar *bar = w->ui->tabWidget->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(statusText(*w), QStringLiteral("Page: 23 (GammaFun)"));
}

void ShellTest::titleIsNotSubstitutedTwice()
{
    // A moved or renamed tab is looked up by its title; a title that looks
    // like a placeholder stays as it is.
    open(*w, "Act");
    w->ui->tabWidget->setTabText(0, QStringLiteral("%1"));
    w->on_tabWidget_currentChanged(0);
    QCOMPARE(statusText(*w), QStringLiteral("Page: 0 (%1)"));
}

void ShellTest::page11ListsFollowTheWindow()
{
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(Edit11_list[k], w->ui->ConvertE11->findChild<QLineEdit *>(QStringLiteral("Edit11_%1").arg(k + 1)));
        QCOMPARE(RB11_list[k], w->ui->ConvertE11->findChild<QRadioButton *>(QStringLiteral("RB11_%1").arg(k + 1)));
    }
    {
        Built other = buildWindow();
    }
    for (int k = 0; k < 10; ++k)
        QVERIFY(!Edit11_list[k] && !RB11_list[k]);
}

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
