// The main window: construction, the launcher, opening and closing pages and
// the page indicator.
#include "forms/pages/compon9.h"
#include "forms/pages/converte11.h"
#include "forms/pages/curvefit12.h"
#include "forms/pages/weighave55.h"
#include "app/catalogue.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

using namespace testsupport;

// Tests of the main window; init builds a fresh window before each test function and cleanup drops
// it, so no page, tab or connection made by one test carries into the next.
class ShellTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void construction();
    void pagesAreBuiltOnFirstOpening();
    void pagesOpenedTwiceAreBuiltAndConnectedOnce();
    void everySlotHasItsWidget();
    void inputsAreWired_data();
    void inputsAreWired();
    void everyInputIsListenedTo();
    void launcher_data();
    void launcher();
    void reopenMovesToFront();
    void closeAndReopen();
    void closingLastTab();
    void indicatorOnTabClick();
    void titleIsNotSubstitutedTwice();
    void page11ListsFollowTheWindow();

private:
    // Holds the window made by buildWindow together with its warnings list, which construction
    // expects to be empty; resetting it releases the window.
    Built built;
    // Non-owning pointer into built.window; it is set to null before built is reset, so no test is
    // left holding a pointer to a destroyed window.
    VCalculator *w = nullptr;
};

// Each test function has a window of its own.
void ShellTest::init()
{
    // Each call returns a new Built; assigning it replaces the previous one, which cleanup has
    // already emptied.
    built = buildWindow();
    w = built.window.get();
    // The window is shown so that its tabs are laid out and can take the simulated clicks of the
    // tests.
    w->show();
}

void ShellTest::cleanup()
{
    // The pointer is cleared first and then built is reset, which destroys the window;
    // page11ListsFollowTheWindow calls cleanup itself, and the later call by the test harness
    // finds built already empty.
    w = nullptr;
    built = {};
}

void ShellTest::construction()
{
    // Each warning is checked on its own first, so a failure names the one about an unmatched
    // auto-connection slot; the next check then fails on a warning of any other kind.
    for (const QString &message : std::as_const(built.warnings))
        QVERIFY2(!message.contains("No matching signal"), qPrintable(message));
    QVERIFY2(built.warnings.isEmpty(), qPrintable(built.warnings.join('\n')));

    // Before any page is opened the indicator shows a dash; once the last tab has closed it reads
    // "Page: 0 ()" instead (see closingLastTab).
    QCOMPARE(statusText(*w), QStringLiteral("Page: -"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Spectrometric handbook of Vastrel"));
    // The launcher: 57 buttons in launcher order; the tool bar's two actions.
    const auto buttons = w->ui->scrollContents->findChildren<QPushButton *>();
    // One launcher button per program; the first and last texts pin the buttons to the launcher
    // order that launcher checks row by row.
    QCOMPARE(buttons.size(), ProgramCount);
    QCOMPARE(buttons.first()->text(), QStringLiteral("Act"));
    QCOMPARE(buttons.last()->text(), QStringLiteral("Z_per_A"));
    QCOMPARE(w->ui->mainToolBar->actions().size(), 2);
    QCOMPARE(w->ui->actionList_program->text(), QStringLiteral("List of programs"));
    QCOMPARE(w->ui->actionAbout->text(), QStringLiteral("About"));
    QVERIFY(!w->ui->mainToolBar->isMovable());
}

// Nothing of a page exists before it is first opened; opening builds that page only.
void ShellTest::pagesAreBuiltOnFirstOpening()
{
    // isPageBuilt is asked about every page number in the catalogue, and the program's code
    // becomes the failure message.
    for (const Program &p : programCatalogue)
        QVERIFY2(!w->isPageBuilt(p.page), p.code);
    // With no page built, the window holds none of these widget kinds, so any of them would show
    // that some page was built early.
    QCOMPARE(w->findChildren<QLineEdit *>().size(), 0);
    QCOMPARE(w->findChildren<QLabel *>().size(), 0);
    QCOMPARE(w->findChildren<QTextBrowser *>().size(), 0);
    QCOMPARE(w->findChildren<QRadioButton *>().size(), 0);
    QCOMPARE(w->findChildren<QGroupBox *>().size(), 0);
    QCOMPARE(w->ui->tabWidget->count(), 0);

    // Opening by program code; afterwards page 9 is the only page reported as built.
    open(*w, "Compton");
    for (const Program &p : programCatalogue)
        QCOMPARE(w->isPageBuilt(p.page), p.page == 9);
    // Edit9_E belongs to page 9 and Edit11_1 to page 11, which must still be absent.
    QVERIFY(w->findChild<QLineEdit *>("Edit9_E"));
    QVERIFY(!w->findChild<QLineEdit *>("Edit11_1"));
}

// Every page opened, closed, opened again and closed: built once, its slots
// connected once, its first run made on each opening, no connection warning.
void ShellTest::pagesOpenedTwiceAreBuiltAndConnectedOnce()
{
    // Any warning matching these texts becomes a failure, so an unmatched or repeated
    // auto-connection during the repeated openings fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName|No matching signal")));
    QTabWidget *tabs = w->ui->tabWidget;
    std::vector<QWidget *> firstBuilt;
    // First pass: each page is opened, which puts it at tab 0, its widget is recorded, and it is
    // closed through the tab's close signal, leaving no tab open.
    for (const Program &p : programCatalogue) {
        open(*w, QString::fromLatin1(p.code));
        firstBuilt.push_back(tabs->widget(0));
        emit tabs->tabCloseRequested(0);
    }
    // Second pass in the same order, so index i matches firstBuilt[i]; the same widget object
    // coming back shows the page was not rebuilt.
    for (std::size_t i = 0; i < programCatalogue.size(); ++i) {
        open(*w, QString::fromLatin1(programCatalogue[i].code));
        QCOMPARE(tabs->widget(0), firstBuilt[i]);
        emit tabs->tabCloseRequested(0);
    }
    QCOMPARE(tabs->count(), 0);
    // Putting each (object, slot) pair into a set and comparing sizes finds any pair recorded
    // twice; for example 40 connections but 39 distinct pairs fails.
    const auto &made = w->ui->connections();
    QSet<QPair<QString, QByteArray>> distinct;
    for (const form::NamedConnection &c : made)
        distinct.insert({c.object, c.slot});
    QCOMPARE(distinct.size(), qsizetype(made.size()));
    // One click, one run: a page connected twice would scroll two rows.
    open(*w, "CurveFit");
    // size12 and firstRow12 are the window's state for page 12; the opening's first run leaves 5
    // points with row 1 shown first.
    QCOMPARE(w->size12, 5); // the first run filled the default points
    QCOMPARE(w->firstRow12, 1);
    // One click on the down button moves the first shown row from 1 to 2; a doubly connected slot
    // would leave 3.
    QTest::mouseClick(w->page<Ui_CurveFit12>().BitBtn12_down, Qt::LeftButton);
    QCOMPARE(w->firstRow12, 2);
    // Page 11's first run on a later opening too: it runs the keV button's
    // slot, which leaves the field of another chosen unit read-only.
    w->page<Ui_ConvertE11>().RB11_4->click();
    QVERIFY(!w->page<Ui_ConvertE11>().Edit11_4->isReadOnly());
    open(*w, "ConvertE");
    QVERIFY(w->page<Ui_ConvertE11>().Edit11_4->isReadOnly());
}

// Once every page is built, each "on_<object>_<signal>" slot of the window
// listens to its widget: a renamed widget or a mistyped slot fails here.
void ShellTest::everySlotHasItsWidget()
{
    // Every page is built first so that all of its auto-connections exist before the slots are
    // counted.
    buildAllPages(*w);
    QSet<QByteArray> connected;
    for (const form::NamedConnection &c : w->ui->connections())
        connected.insert(c.slot);
    const QMetaObject *mo = w->metaObject();
    int named = 0;
    // methodOffset skips the methods inherited from base classes, so only those declared by the
    // window's own class are scanned.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        // The signature includes parameter types, for example "on_x_clicked()", the same form as
        // the slot stored in each connection.
        const QByteArray slot = mo->method(i).methodSignature();
        if (!slot.startsWith("on_"))
            continue;
        ++named;
        QVERIFY2(connected.contains(slot), slot.constData());
    }
    // Every named slot is in the set and the sizes match, so the connected slots are exactly the
    // window's on_ slots, with no connection to any other slot.
    QCOMPARE(connected.size(), named);
}

// The inputs each computing page listens to, by page.
void ShellTest::inputsAreWired_data()
{
    // Each row gives a page number and the object names of its widgets that must each be the
    // object of at least one connection.
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("inputs");
    QTest::newRow("9") << 9 << QStringList{"Edit9_E", "Edit9_theta"};
    QStringList page11;
    // Page 11 has ten fields and ten radio buttons, Edit11_1 to Edit11_10 and RB11_1 to RB11_10.
    for (int k = 1; k <= 10; ++k)
        page11 << QStringLiteral("Edit11_%1").arg(k) << QStringLiteral("RB11_%1").arg(k);
    QTest::newRow("11") << 11 << page11;
    QTest::newRow("12") << 12
                        << QStringList{"Edit12_N", "Edit12_x1", "Edit12_y1", "Edit12_x2", "Edit12_y2", "Edit12_x3",
                                       "Edit12_y3", "BitBtn12_up", "BitBtn12_down", "Button12_Calculate"};
    QTest::newRow("25") << 25
                        << QStringList{"Edit25_N", "Edit25_width", "Edit25_B0", "Static25_ch1", "Static25_ch2",
                                       "Static25_ch3", "Edit25_n1", "Edit25_n2", "Edit25_n3", "BitBtn25_up",
                                       "BitBtn25_down", "RB25_dec", "RB25_incr", "RB25_ps", "RB25_ns",
                                       "RB25_microsec", "RB25_ms", "RB25_s", "RB25_min", "RB25_h", "RB25_d",
                                       "RB25_a"};
    QTest::newRow("50") << 50
                        << QStringList{"Edit50_Z1", "Edit50_M1", "Edit50_E", "Edit50_Z2", "Edit50_M2",
                                       "Edit50_Angle"};
    QTest::newRow("53") << 53
                        << QStringList{"RB53_Angles", "RB53_Distance", "Edit53_A1", "Edit53_A2", "Edit53_Dist",
                                       "Edit53_Diameter"};
    QTest::newRow("54") << 54
                        << QStringList{"Edit54_D", "Edit54_RHO", "Edit54_S", "Edit54_K", "Edit54_R1", "Edit54_R2",
                                       "Edit54_E", "Edit54_I"};
    QTest::newRow("55") << 55
                        << QStringList{"Edit55_N", "Edit55_x1", "Edit55_dx1", "Edit55_x2", "Edit55_dx2",
                                       "Edit55_x3", "Edit55_dx3", "BitBtn55_up", "BitBtn55_down"};
    QTest::newRow("56") << 56 << QStringList{"Edit56_Z"};
    QTest::newRow("57") << 57
                        << QStringList{"Edit57_N", "Edit57_Z1", "Edit57_Z2", "Edit57_Z3", "Edit57_Z4", "Edit57_Z5",
                                       "Edit57_W1", "Edit57_W2", "Edit57_W3", "Edit57_W4", "Edit57_W5"};
    QTest::newRow("58") << 58 << QStringList{"Edit58_A"};
}

void ShellTest::inputsAreWired()
{
    QFETCH(int, page);
    QFETCH(QStringList, inputs);
    // On a fresh window this builds only the requested page, so the connections listed next come
    // from that page alone.
    w->pageWidget(page);
    QSet<QString> listened;
    for (const form::NamedConnection &c : w->ui->connections())
        listened.insert(c.object);
    for (const QString &input : inputs)
        QVERIFY2(listened.contains(input), qPrintable(input));
}

// Every field and button of every page reaches a slot, so a page recomputes on
// any input; only the curve fit's options wait for its button, which reads them.
void ShellTest::everyInputIsListenedTo()
{
    buildAllPages(*w);
    QSet<QString> listened;
    for (const form::NamedConnection &c : w->ui->connections())
        listened.insert(c.object);
    // Page 12's fit options, read when its calculate button is pressed, are the only inputs
    // allowed to have no connection.
    const QSet<QString> readOnClick{"RB12_1", "RB12_2", "RB12_3", "RB12_4", "Edit12_Order", "Edit12_test"};
    QStringList silent;
    for (const Program &program : programCatalogue) {
        // Every descendant of each page is looked at; only line edits and widgets derived from
        // QAbstractButton count as inputs.
        for (QWidget *widget : w->pageWidget(program.page)->findChildren<QWidget *>()) {
            if (!qobject_cast<QLineEdit *>(widget) && !qobject_cast<QAbstractButton *>(widget))
                continue;
            // Names of unconnected inputs are gathered so that a single failure lists all of them,
            // separated by spaces.
            if (!listened.contains(widget->objectName()) && !readOnClick.contains(widget->objectName()))
                silent << widget->objectName();
        }
    }
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(' ')));
    // The fit options exist: the exception names real widgets.
    for (const QString &name : readOnClick)
        QVERIFY2(w->pageWidget(12)->findChild<QWidget *>(name), qPrintable(name));
}

void ShellTest::launcher_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("pageObject");
    // Row i gives launcher position i, the program code, its page number and the object name of
    // its page widget; page 10 is absent, so 57 pages cover 1 to 58.
    const int pages[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                         30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58};
    const char *codes[] = {"Act", "AnaState", "AttGamma", "Barrier", "CaptuRat", "ChrgStat", "Clebsch", "CompNucl", "Compton",
                           "ConvertE", "CurveFit", "Doppler", "ElecStop", "Electron", "Elem", "EtoPos", "FermiFun", "FermiBeta",
                           "FK_Energ", "FK_EnPos", "FK_Momen", "GammaFun", "GamSpeed", "HalfLife", "HIonLoss", "HIonStop", "ICCK",
                           "ICCTot", "Ion", "IgFT_bet", "IgFT_EcB", "LIonLoss", "LIonStop", "LIonTran", "LIStop", "MathPack", "Metag",
                           "Monopole", "MultiScatt", "NegaShap", "Omega", "OmegaGen", "OmegaIPF", "PosiShap", "QuickRan", "Qvalues",
                           "Reaction", "Recoil", "Rutherf", "ScreenCor", "ScreenPos", "SolidAng", "TargHeat", "WeighAve", "Z_A_rel",
                           "Z_eff", "Z_per_A"};
    // Object names need not repeat the code: FermiBeta's page is FermiOld19, MultiScatt's is
    // MulScatt40 and ScreenCor's is Screeneg51.
    const char *objects[] = {"Act1", "AnaState2", "AttGamma3", "Barrier4", "CaptuRat5", "ChrgStat6", "Clebsch7", "CompNucl8",
                             "Compon9", "ConvertE11", "CurveFit12", "Doppler13", "ElecStop14", "Electron15", "Elem16", "EtoPos17",
                             "FermiFun18", "FermiOld19", "FK_Energ20", "FK_EnPos21", "FK_Momen22", "GammaFun23", "GamSpeed24",
                             "HalfLife25", "HIonLoss26", "HIonStop27", "ICCK28", "ICCTot29", "Ion30", "IgFT_bet31", "IgFT_EcB32",
                             "LIonLoss33", "LIonStop34", "LIonTran35", "LIStop36", "MathPack37", "Metag38", "Monopole39",
                             "MulScatt40", "NegaShap41", "Omega42", "OmegaGen43", "OmegaIPF44", "PosiShap45", "QuickRan46",
                             "Qvalues47", "Reaction48", "Recoil49", "Rutherf50", "Screeneg51", "ScreenPos52", "SolidAng53",
                             "TargHeat54", "WeighAve55", "Z_A_rel56", "Z_eff57", "Z_per_A58"};
    // ProgramCount must match the length of all three arrays; rows are named by code, so a failure
    // names the program.
    for (int i = 0; i < ProgramCount; ++i)
        QTest::newRow(codes[i]) << i << QString(codes[i]) << pages[i] << QString(objects[i]);
}

void ShellTest::launcher()
{
    QFETCH(int, position);
    QFETCH(QString, code);
    QFETCH(int, page);
    QFETCH(QString, pageObject);

    // The code table and pageNumberOfCode are checked on their own, before anything is opened.
    QCOMPARE(ProgramCodes.at(position), code);
    QCOMPARE(pageNumberOfCode(code), page);
    // Counting tabs before opening shows one tab was added, which goes to index 0 and becomes
    // current.
    const int before = w->ui->tabWidget->count();
    open(*w, code);
    QTabWidget *tabs = w->ui->tabWidget;
    QCOMPARE(tabs->count(), before + 1);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), code);
    QCOMPARE(tabs->widget(0)->objectName(), pageObject);
    // The indicator reads "Page: <number> (<code>)", for example "Page: 23 (GammaFun)".
    QCOMPARE(statusText(*w), QStringLiteral("Page: %1 (%2)").arg(page).arg(code));
}

void ShellTest::reopenMovesToFront()
{
    QTabWidget *tabs = w->ui->tabWidget;
    for (const Program &p : programCatalogue)
        open(*w, QString::fromLatin1(p.code));
    QCOMPARE(tabs->count(), ProgramCount);
    // Reopening a page that is already open adds no tab: the count stays at ProgramCount and
    // Compton's widget moves to index 0.
    open(*w, "Compton");
    QCOMPARE(tabs->count(), ProgramCount);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Compton"));
    QCOMPARE(tabs->widget(0), w->page<Ui_Compon9>().Compon9);
    QCOMPARE(statusText(*w), QStringLiteral("Page: 9 (Compton)"));
    // Counting the widget across all tabs shows it appears only once and was not also left at its
    // old index.
    int seen = 0;
    for (int i = 0; i < tabs->count(); ++i)
        seen += tabs->widget(i) == w->page<Ui_Compon9>().Compon9;
    QCOMPARE(seen, 1);
}

void ShellTest::closeAndReopen()
{
    QTabWidget *tabs = w->ui->tabWidget;
    open(*w, "WeighAve");
    QCOMPARE(statusText(*w), QStringLiteral("Page: 55 (WeighAve)"));
    const int count = tabs->count();
    // The close signal is emitted as the tab's close button would; the page leaves the tab widget,
    // and indexOf then gives -1.
    emit tabs->tabCloseRequested(0);
    QCOMPARE(tabs->count(), count - 1);
    QCOMPARE(tabs->indexOf(w->page<Ui_WeighAve55>().WeighAve55), -1);
    // A closed page stays in the window and comes back as it was.
    QCOMPARE(w->page<Ui_WeighAve55>().WeighAve55->window(), static_cast<QWidget *>(w));
    open(*w, "WeighAve");
    // The same widget object comes back at tab 0, so anything entered on the page survives closing
    // and reopening.
    QCOMPARE(tabs->widget(0), w->page<Ui_WeighAve55>().WeighAve55);
}

void ShellTest::closingLastTab()
{
    QTabWidget *tabs = w->ui->tabWidget;
    open(*w, "Act");
    open(*w, "Compton");
    open(*w, "Z_eff");
    // Tabs are closed from the last one down until one remains, then that one; with no tab left
    // the indicator shows page 0 with an empty code.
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
    // GammaFun was opened first, so ConvertE pushed it to index 1; the centre of tabRect(1) lies
    // on its title.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(statusText(*w), QStringLiteral("Page: 23 (GammaFun)"));
}

void ShellTest::titleIsNotSubstitutedTwice()
{
    // A moved or renamed tab is looked up by its title; a title that looks
    // like a placeholder stays as it is.
    open(*w, "Act");
    w->ui->tabWidget->setTabText(0, QStringLiteral("%1"));
    // The slot is called directly, as on a change of tab; page 0 follows from the title matching
    // no program code, and the literal "%1" must reach the indicator unchanged.
    w->on_tabWidget_currentChanged(0);
    QCOMPARE(statusText(*w), QStringLiteral("Page: 0 (%1)"));
}

void ShellTest::page11ListsFollowTheWindow()
{
    // Edit11_list and RB11_list each hold ten pointers to page 11's fields and radio buttons; they
    // stay null while no window has page 11 built.
    for (int k = 0; k < 10; ++k)
        QVERIFY(!Edit11_list[k] && !RB11_list[k]); // page 11 not built yet
    {
        // Another window that builds page 11 and goes: the lists go with it.
        Built other = buildWindow();
        // Building page 11 in another window fills the lists with that window's widgets.
        other.window->pageWidget(11);
        QVERIFY(Edit11_list[0] && Edit11_list[0]->window() == other.window.get());
    }
    // When other goes out of scope its window is destroyed, and the lists are null again.
    QVERIFY(!Edit11_list[0]);
    open(*w, "ConvertE");
    for (int k = 0; k < 10; ++k) {
        // Entry k holds Edit11_(k+1) and RB11_(k+1) of this window's page; for example index 0
        // holds Edit11_1.
        QCOMPARE(Edit11_list[k], w->page<Ui_ConvertE11>().ConvertE11->findChild<QLineEdit *>(QStringLiteral("Edit11_%1").arg(k + 1)));
        QCOMPARE(RB11_list[k], w->page<Ui_ConvertE11>().ConvertE11->findChild<QRadioButton *>(QStringLiteral("RB11_%1").arg(k + 1)));
    }
    {
        // A window whose page 11 was never built leaves this window's lists alone.
        Built other = buildWindow();
    }
    // Destroying a window that never built page 11 must leave the lists pointing at this window.
    QVERIFY(Edit11_list[9] && RB11_list[9]);
    {
        // Another window builds its page 11 and takes the lists; opening the
        // page here again takes them back, so this page converts its own fields.
        Built other = buildWindow();
        // The window that opened page 11 last holds the lists: the other window first, then this
        // one again.
        open(*other.window, "ConvertE");
        QCOMPARE(Edit11_list[0]->window(), static_cast<QWidget *>(other.window.get()));
        open(*w, "ConvertE");
        QCOMPARE(Edit11_list[0]->window(), static_cast<QWidget *>(w));
        QCOMPARE(RB11_list[9]->window(), static_cast<QWidget *>(w));
    }
    // The other window's destruction leaves the lists alone, since they point at this window by
    // then.
    QVERIFY(Edit11_list[9] && RB11_list[9]);
    // Destroying this window through cleanup must leave all twenty pointers null.
    cleanup();
    for (int k = 0; k < 10; ++k)
        QVERIFY(!Edit11_list[k] && !RB11_list[k]);
}

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
