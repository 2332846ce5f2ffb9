// The form's skeleton and the role factories: the pages, the tool bar, the
// focus chain, the help document and the settings that each role fixes; what
// each page holds, where its widgets sit, and what opening a page hides.
#include "forms/pages/hionloss26.h"
#include "forms/pages/hionstop27.h"
#include "forms/pages/mathpack37.h"
#include "app/catalogue.h"
#include "forms/roles.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QGroupBox>
#include <QMap>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

using namespace testsupport;

// Qt Test drives this class: QTEST_MAIN runs each private slot as a test function, and a slot
// ending in _data fills the rows that the slot of the same name without the suffix reads through
// QFETCH and QTEST. All the other tests read the one shared window member; roleSettings builds a
// lone page, and hiddenOnOpening builds a fresh window for each row.
class FormTest : public QObject
{
    Q_OBJECT

private slots:
    // Fails with the collected warnings printed one per line, so the message names each warning
    // that was raised.
    void buildsWithoutWarnings();
    void pagesInTheWindow();
    void focusChainStartsAtLauncher();
    void helpDocument();
    void roleSettings();
    void smallPages();
    // Rows give a page's object name, eight counts in a fixed column order, and an optional layout
    // tree string.
    void pageContents_data();
    void pageContents();
    // Rows name a layout, an item in it, the expected position and cell alignment, and optionally
    // the widget that carries the item.
    void cells_data();
    void cells();
    // Rows give runs of object names along the focus chain, with an optional name prefix that
    // filters the chain.
    void focusStretch_data();
    void focusStretch();
    // Rows give a program code and the names expected to be hidden once that page is open.
    void hiddenOnOpening_data();
    void hiddenOnOpening();

private:
    // One window for the whole test object: its state lasts from one test function to the next, so
    // a test that changed it would change what later tests see; hiddenOnOpening keeps out of it by
    // building its own.
    FormWindow window;
};

namespace {

// What a page's layouts hold, walked from the page layout down through the
// layouts of its group boxes and frames: widgets by class, layouts, spacers.
void walk(QLayout *layout, QMap<QString, int> &counts)
{
    // The layout itself counts once before its items, so a page layout holding two nested grids
    // reports layouts 3.
    ++counts[QStringLiteral("layouts")];
    // Only direct items are visited here; deeper ones are reached by recursing into nested layouts
    // and into widgets that carry a layout.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // Spacers are tested first: a spacer item has neither a layout nor a widget, and it counts
        // under spacers alone, never under widgets.
        if (item->spacerItem()) {
            ++counts[QStringLiteral("spacers")];
        } else if (item->layout()) {
            // A nested layout adds to layouts through its own call; it is not a widget, so it adds
            // nothing to the widgets total.
            walk(item->layout(), counts);
        } else if (QWidget *w = item->widget()) {
            // The key is the most derived class the meta-object system knows, e.g. QLabel or
            // QGroupBox; a subclass with its own Q_OBJECT would get its own key instead of its
            // base's.
            ++counts[QString::fromLatin1(w->metaObject()->className())];
            // The plain total of widgets, kept apart so pageContents can set it against the page's
            // named widgets; describe leaves it out of the text.
            ++counts[QStringLiteral("widgets")];
            // Group boxes and frames carry their own layout; the widget is counted once above and
            // its contents are walked as a further layout. A widget whose children sit outside any
            // layout contributes only itself.
            if (w->layout())
                walk(w->layout(), counts);
        }
    }
}

// Turns the counts into the text the tree column holds: "key value" pairs joined by comma and
// space, in QMap key order. That order is QString comparison, so class names starting with Q come
// before the lower-case layouts and spacers.
QString describe(const QMap<QString, int> &counts)
{
    QStringList parts;
    // For example {QLabel: 17, QLineEdit: 2, layouts: 3, spacers: 8, widgets: 19} gives "QLabel
    // 17, QLineEdit 2, layouts 3, spacers 8".
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        // The widgets total is skipped because it only sums the class entries and is checked
        // against the named widgets instead.
        if (it.key() != QLatin1String("widgets"))
            parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    }
    // walk always adds layouts 1 for the layout it starts from, so a walked page never describes
    // as an empty string.
    return parts.join(QStringLiteral(", "));
}

// Named widgets of a page that are hidden in their own right, sorted.
QStringList explicitlyHidden(QWidget *page)
{
    // The result is sorted, so it compares with the data rows whatever order the children were
    // created in.
    QStringList names;
    // Only the widgets namedWidgets yields are examined; other children of the page are not looked
    // at.
    for (QWidget *child : namedWidgets(page)) {
        // A child widget counts as hidden until it is first shown, so isHidden alone would also
        // catch widgets that were never shown. WA_WState_ExplicitShowHide is set only once show,
        // hide or setVisible was called on the widget itself, which narrows the list to widgets
        // hidden in their own right.
        if (child->testAttribute(Qt::WA_WState_ExplicitShowHide) && child->isHidden())
            names << child->objectName();
    }
    names.sort();
    return names;
}

} // namespace

void FormTest::buildsWithoutWarnings()
{
    // Called before the check so that the window exists and whatever it reported while being built
    // is in warnings().
    window.get();
    // On failure the message lists every warning, one per line.
    QVERIFY2(window.warnings().isEmpty(), qPrintable(window.warnings().join('\n')));
}

void FormTest::pagesInTheWindow()
{
    VCalculator &w = window.get();
    // No tab is open at the start, yet each catalogue page is found below, so pages exist ahead of
    // opening and reach the tab widget only when opened.
    QCOMPARE(w.ui->tabWidget->count(), 0);
    // Walks every catalogue entry; a page number that yields no page fails at once.
    for (const Program &p : programCatalogue) {
        QWidget *page = w.pageWidget(p.page);
        QVERIFY(page);
        // window() is the page's top-level ancestor, so this holds only if the page is parented
        // somewhere inside the main window rather than standing alone.
        QCOMPARE(page->window(), static_cast<QWidget *>(&w));
    }
    // Tabs can be closed and dragged into a new order.
    QVERIFY(w.ui->tabWidget->tabsClosable());
    QVERIFY(w.ui->tabWidget->isMovable());
    // The window must carry an icon.
    QCOMPARE(w.windowIcon().isNull(), false);
}

void FormTest::focusChainStartsAtLauncher()
{
    VCalculator &w = window.get();
    // Page by page from the launcher: pages 26 and 27 are one help browser each.
    const QStringList order = focusChainFrom(w.ui->scrollArea, 400);
    QCOMPARE(order.first(), QStringLiteral("scrollArea"));
    // indexOf gives -1 when the name is absent within the 400 steps, so > 0 shows that Memo26 is
    // reached and is not the start.
    QVERIFY(order.indexOf("Memo26") > 0);
    // Memo27 must follow Memo26 directly, so page 26 adds nothing else to the chain between them.
    QCOMPARE(order.at(order.indexOf("Memo26") + 1), QStringLiteral("Memo27"));
    // If Memo37 were not within the 400 steps its index would be -1 and this comparison would
    // fail, so the check also shows that Memo37 is reached.
    QVERIFY(order.indexOf("Memo27") < order.indexOf("Memo37"));
}

void FormTest::helpDocument()
{
    // Two help lines: the first checks that < and & are escaped, the second the markup ^{...} for
    // superscript and _{...} for subscript.
    const QString html = form::helpDocument({"a < b & c", "mg/cm^{2} and T_{1/2}"});
    // The document opens with the HTML 4.0 doctype and the qrichtext meta tag that Qt's rich text
    // export writes.
    QVERIFY(html.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\""));
    QVERIFY(html.contains("<meta name=\"qrichtext\" content=\"1\" />"));
    // With the default font choice the body itself fixes 9pt and normal weight.
    QVERIFY(html.contains("font-size:9pt; font-weight:400;"));
    // Each line's text is wrapped in a white span, with < and & written as &lt; and &amp;.
    QVERIFY(html.contains("<span style=\" color:#ffffff;\">a &lt; b &amp; c</span>"));
    // A superscript splits the line: the text before it ends its span, and the braced part gets a
    // span of its own with vertical-align:super and without the braces.
    QVERIFY(html.contains("<span style=\" color:#ffffff;\">mg/cm</span>"
                          "<span style=\" color:#ffffff; vertical-align:super;\">2</span>"));
    // _{1/2} becomes a subscript span holding 1/2, again without the braces.
    QVERIFY(html.contains("<span style=\" color:#ffffff; vertical-align:sub;\">1/2</span>"));
    // One centred paragraph per input string: two strings, two paragraphs.
    QCOMPARE(html.count("<p align=\"center\""), 2);

    // HelpFont::Inherited moves the 9pt size from the body onto each span, and the body then
    // states 9.75pt.
    const QString inherited = form::helpDocument({"x"}, form::HelpFont::Inherited);
    QVERIFY(inherited.contains("font-size:9.75pt"));
    QVERIFY(inherited.contains("<span style=\" font-size:9pt; color:#ffffff;\">x</span>"));

    // A round trip through QTextDocument checks the markup as Qt reads it: entities decode, the
    // superscript and subscript runs join their neighbours, and the two paragraphs come back
    // joined by a newline.
    QTextDocument doc;
    doc.setHtml(html);
    QCOMPARE(doc.toPlainText(), QStringLiteral("a < b & c\nmg/cm2 and T1/2"));
}

void FormTest::roleSettings()
{
    QWidget page;
    // Collects the builder's deferred text setters; no text reaches a widget until they run.
    form::TextSetters texts;
    // The builder writes into texts, so texts has to outlive every use of b.
    form::PageBuilder b(texts);
    // The page is created apart from any window; the test deletes it at the end.
    QWidget *p = b.page("P");
    // The page's top grid, checked below for margins of 11 on every side.
    QGridLayout *g = b.pageGrid("g");
    // form::cell(g, 1, 0) names row 1, column 0 of g; the nested grid placed there gets zero
    // margins, unlike the page grid.
    QGridLayout *inner = b.grid(form::cell(g, 1, 0), "inner");
    // {80, 100} sets the minimum width to 80 and the maximum width to 100; the minimum height
    // comes out as 20, giving a minimum size of 80 by 20. The text 42 is only stored for the
    // translation step.
    QLineEdit *in = b.input(form::cell(inner, 0, 1), "in", "42", {80, 100});
    // A result label of width 80 with the text 1.5, checked below for bold type and its palette
    // colours.
    QLabel *res = b.result(form::cell(inner, 0, 2), "res", "1.5", 80);
    // form::Right sets two things: the label's own alignment becomes right and vertically centred,
    // while the grid cell's alignment becomes AlignRight alone.
    QLabel *cap = b.caption(form::cell(inner, 0, 0, form::Right), "cap", "Energy");
    // A titled group box in row 2 of the page grid; its title also waits for the setters.
    QGroupBox *box = b.group(form::cell(g, 2, 0), "box", "Title");
    // gridOn installs a grid on the box itself, and that grid keeps the 11-pixel margins of a page
    // grid, not the zero margins of a nested one.
    QGridLayout *onBox = b.gridOn(box, "onBox");
    // The last argument checks the option.
    QRadioButton *opt = b.option(form::cell(onBox, 0, 0), "opt", "one", true);
    // An arrow button shows an icon and no text.
    QPushButton *up = b.arrowUp(form::cell(onBox, 1, 0), "BitBtn0_up");

    QCOMPARE(g->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(inner->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(onBox->contentsMargins(), QMargins(11, 11, 11, 11));
    // The line edit sits in a nested grid, yet its parent is the page: a layout hands its widgets
    // to the widget that carries the layout tree, not to the layout.
    QCOMPARE(in->parentWidget(), p);
    // In the box's grid the widget that carries the tree is the box, so the option's parent is the
    // box, not the page.
    QCOMPARE(opt->parentWidget(), static_cast<QWidget *>(box));
    QCOMPARE(in->minimumSize(), QSize(80, 20));
    QCOMPARE(in->maximumWidth(), 100);
    QCOMPARE(in->alignment(), Qt::AlignCenter);
    QCOMPARE(res->font().bold(), true);
    // Active result text is dark red, RGB 170, 0, 0.
    QCOMPARE(res->palette().color(QPalette::Active, QPalette::WindowText), QColor(170, 0, 0));
    // Disabled result text is grey, RGB 120, 120, 120.
    QCOMPARE(res->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
    QCOMPARE(cap->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // itemAtPosition reads the cell's layout item, whose alignment differs from the label's own.
    QCOMPARE(inner->itemAtPosition(0, 0)->alignment(), Qt::AlignRight);
    QVERIFY(opt->isChecked());
    QVERIFY(!up->icon().isNull());
    QVERIFY(up->text().isEmpty());
    // Texts wait for the translation step.
    QVERIFY(in->text().isEmpty());
    // Runs every setter, as the translation step would; afterwards the stored texts are in place.
    for (const auto &set : texts)
        set();
    QCOMPARE(in->text(), QStringLiteral("42"));
    QCOMPARE(box->title(), QStringLiteral("Title"));
    // Deleting the page also deletes its child widgets, the group box and the layouts installed on
    // them.
    delete p;
}

void FormTest::smallPages()
{
    VCalculator &w = window.get();
    // Only the first 40 characters of the help text are compared.
    QCOMPARE(w.page<Ui_HIonLoss26>().Memo26->toPlainText().left(40), QStringLiteral("The mean energy loss of heavy ions in a "));
    // The help text must end with the full stop and its trailing space.
    QVERIFY(w.page<Ui_HIonStop27>().Memo27->toPlainText().endsWith("for most purposes. "));
    QCOMPARE(w.page<Ui_MathPack37>().Memo37->toPlainText(), QStringLiteral("SOME SIMPLE MATHEMATICS PROGRAMS AND FORMULAE"));
    // The mathematics page's single heading line sits in a help browser capped at 35 pixels high.
    QCOMPARE(w.page<Ui_MathPack37>().Memo37->maximumHeight(), 35);
    // The recommendation on page 26 and the construction note on page 37 are both set in 11-point
    // type.
    QCOMPARE(w.page<Ui_HIonLoss26>().Label26_rec->font().pointSize(), 11);
    QVERIFY(w.page<Ui_HIonLoss26>().Label26_rec->text().contains("Recomendation: use the Physical calculator of the DARO"));
    QCOMPARE(w.page<Ui_MathPack37>().Label29->font().pointSize(), 11);
    QVERIFY(w.page<Ui_MathPack37>().Label29->text().contains("Under construction !"));
    // Page 27 builds its recommendation before its help browser.
    QCOMPARE(w.page<Ui_HIonStop27>().gridLayout_128->itemAtPosition(0, 0)->widget(), static_cast<QWidget *>(w.page<Ui_HIonStop27>().Memo27));
}

// What each page holds: line edits, labels, radio buttons, group boxes, push
// buttons, text browsers, then the spacers and the named layouts of its form
// (a help browser's scroll bars bring unnamed layouts of their own). Where a
// row gives the tree, it is what the page's layouts hold, walked from the page
// layout down (widgets by class, layouts, spacers), and every widget of the
// page sits in one of them.
void FormTest::pageContents_data()
{
    QTest::addColumn<QString>("page");
    // Eight figures in the column order given above the function; pageContents builds its list in
    // the same order.
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("tree"); // "" for not checked
    // A row with an empty tree checks only the eight counts.
    QTest::newRow("Act1") << "Act1" << QList<int>{7, 18, 2, 2, 0, 1, 6, 4} << "";
    QTest::newRow("AnaState2") << "AnaState2" << QList<int>{5, 8, 3, 1, 0, 1, 7, 4} << "";
    QTest::newRow("AttGamma3") << "AttGamma3" << QList<int>{11, 14, 2, 2, 1, 1, 11, 8} << "";
    QTest::newRow("Barrier4") << "Barrier4" << QList<int>{4, 19, 0, 1, 0, 1, 8, 3} << "";
    QTest::newRow("CaptuRat5") << "CaptuRat5" << QList<int>{2, 13, 0, 0, 0, 1, 7, 3} << "";
    QTest::newRow("ChrgStat6") << "ChrgStat6" << QList<int>{4, 7, 0, 0, 0, 1, 6, 2} << "";
    QTest::newRow("Clebsch7") << "Clebsch7" << QList<int>{6, 8, 0, 0, 0, 1, 6, 3} << "";
    QTest::newRow("CompNucl8") << "CompNucl8" << QList<int>{5, 12, 2, 1, 0, 1, 6, 3} << "";
    // The tree may name classes outside the eight counts, such as QFrame here; its layouts and
    // spacers agree with the last two counts, 7 and 11.
    QTest::newRow("Doppler13") << "Doppler13" << QList<int>{8, 19, 4, 3, 0, 1, 11, 7} << "QFrame 1, QGroupBox 3, QLabel 19, QLineEdit 8, QRadioButton 4, QTextBrowser 1, "
                                  "layouts 7, spacers 11";
    QTest::newRow("ElecStop14") << "ElecStop14" << QList<int>{3, 17, 0, 1, 1, 1, 8, 3} << "QGroupBox 1, QLabel 17, QLineEdit 3, QPushButton 1, QTextBrowser 1, layouts 3, spacers 8";
    QTest::newRow("Electron15") << "Electron15" << QList<int>{2, 17, 0, 1, 0, 1, 8, 3} << "QGroupBox 1, QLabel 17, QLineEdit 2, QTextBrowser 1, layouts 3, spacers 8";
    QTest::newRow("Elem16") << "Elem16" << QList<int>{1, 26, 0, 0, 0, 1, 7, 4} << "QFrame 1, QLabel 26, QLineEdit 1, QTextBrowser 1, layouts 4, spacers 7";
    QTest::newRow("EtoPos17") << "EtoPos17" << QList<int>{2, 6, 0, 0, 0, 1, 5, 3} << "";
    QTest::newRow("GammaFun23") << "GammaFun23" << QList<int>{2, 5, 0, 0, 0, 1, 6, 3} << "";
    QTest::newRow("FermiFun18") << "FermiFun18" << QList<int>{2, 6, 0, 0, 0, 1, 6, 3} << "";
    QTest::newRow("FermiOld19") << "FermiOld19" << QList<int>{2, 6, 0, 0, 0, 1, 6, 3} << "";
    // The three FK pages share their counts except for spacers: 8 on the first two, 7 on
    // FK_Momen22.
    QTest::newRow("FK_Energ20") << "FK_Energ20" << QList<int>{8, 21, 0, 3, 3, 1, 8, 7} << "";
    QTest::newRow("FK_EnPos21") << "FK_EnPos21" << QList<int>{8, 21, 0, 3, 3, 1, 8, 7} << "";
    QTest::newRow("FK_Momen22") << "FK_Momen22" << QList<int>{8, 21, 0, 3, 3, 1, 7, 7} << "";
    QTest::newRow("GamSpeed24") << "GamSpeed24" << QList<int>{3, 44, 0, 0, 0, 1, 7, 5} << "";
    // Eleven radio buttons: the nine time units from RB25_ps to RB25_a plus RB25_dec and
    // RB25_incr, as the focus rows list them.
    QTest::newRow("HalfLife25") << "HalfLife25" << QList<int>{9, 16, 11, 3, 2, 1, 13, 7} << "";
    QTest::newRow("ICCK28") << "ICCK28" << QList<int>{2, 19, 0, 0, 0, 1, 5, 3} << "";
    QTest::newRow("ICCTot29") << "ICCTot29" << QList<int>{2, 19, 0, 0, 0, 1, 5, 3} << "";
    QTest::newRow("Ion30") << "Ion30" << QList<int>{3, 15, 0, 0, 0, 1, 4, 3} << "";
    QTest::newRow("IgFT_bet31") << "IgFT_bet31" << QList<int>{4, 10, 5, 2, 0, 1, 9, 6} << "";
    QTest::newRow("IgFT_EcB32") << "IgFT_EcB32" << QList<int>{4, 11, 5, 2, 0, 1, 9, 6} << "";
    QTest::newRow("LIonLoss33") << "LIonLoss33" << QList<int>{3, 15, 5, 1, 0, 1, 8, 4} << "";
    QTest::newRow("LIonStop34") << "LIonStop34" << QList<int>{2, 20, 5, 1, 0, 1, 10, 4} << "";
    QTest::newRow("LIonTran35") << "LIonTran35" << QList<int>{2, 12, 5, 1, 0, 1, 10, 4} << "";
    QTest::newRow("LIStop36") << "LIStop36" << QList<int>{2, 15, 5, 1, 0, 1, 10, 5} << "";
    // The mathematics page holds only its heading browser and one label, with no spacers and one
    // named layout.
    QTest::newRow("MathPack37") << "MathPack37" << QList<int>{0, 1, 0, 0, 0, 1, 0, 1} << "";
    QTest::newRow("Metag38") << "Metag38" << QList<int>{2, 8, 0, 0, 0, 1, 3, 3} << "";
    QTest::newRow("Monopole39") << "Monopole39" << QList<int>{7, 18, 0, 0, 0, 1, 5, 3} << "";
    QTest::newRow("MulScatt40") << "MulScatt40" << QList<int>{5, 11, 0, 0, 0, 1, 6, 3} << "";
    // Two text browsers, Memo41 and Memo41_2, both in the page's focus stretch.
    QTest::newRow("NegaShap41") << "NegaShap41" << QList<int>{3, 3, 0, 0, 0, 2, 7, 2} << "";
    QTest::newRow("Omega42") << "Omega42" << QList<int>{2, 15, 0, 0, 0, 1, 5, 3} << "";
    QTest::newRow("OmegaGen43") << "OmegaGen43" << QList<int>{2, 15, 0, 0, 0, 1, 5, 3} << "";
    QTest::newRow("OmegaIPF44") << "OmegaIPF44" << QList<int>{3, 8, 0, 0, 0, 1, 6, 3} << "";
    // Two text browsers here too, Memo45 and Memo45_2.
    QTest::newRow("PosiShap45") << "PosiShap45" << QList<int>{3, 3, 0, 0, 0, 2, 7, 2} << "";
    QTest::newRow("QuickRan46") << "QuickRan46" << QList<int>{2, 8, 0, 0, 0, 1, 5, 3} << "";
    // Seven line edits: Edit47_1 to Edit47_4, Edit47_N, Edit47_5 and Edit47_6.
    QTest::newRow("Qvalues47") << "Qvalues47" << QList<int>{7, 14, 0, 0, 0, 1, 8, 2} << "";
    QTest::newRow("Reaction48") << "Reaction48" << QList<int>{7, 19, 0, 0, 0, 1, 8, 3} << "";
    QTest::newRow("Recoil49") << "Recoil49" << QList<int>{3, 13, 5, 1, 0, 1, 6, 4} << "";
    QTest::newRow("Rutherf50") << "Rutherf50" << QList<int>{6, 10, 0, 0, 0, 1, 6, 3} << "";
    QTest::newRow("Screeneg51") << "Screeneg51" << QList<int>{2, 5, 0, 0, 0, 1, 5, 3} << "";
    QTest::newRow("ScreenPos52") << "ScreenPos52" << QList<int>{2, 5, 0, 0, 0, 1, 7, 3} << "";
    QTest::newRow("SolidAng53") << "SolidAng53" << QList<int>{4, 14, 2, 4, 0, 1, 7, 5} << "";
    QTest::newRow("TargHeat54") << "TargHeat54" << QList<int>{8, 27, 0, 0, 1, 1, 10, 5} << "";
    QTest::newRow("WeighAve55") << "WeighAve55" << QList<int>{7, 14, 0, 1, 2, 1, 6, 4} << "";
    QTest::newRow("Z_A_rel56") << "Z_A_rel56" << QList<int>{1, 3, 0, 0, 0, 1, 4, 2} << "";
    // Eleven line edits: Edit57_N, five Z fields and five W fields.
    QTest::newRow("Z_eff57") << "Z_eff57" << QList<int>{11, 6, 0, 0, 0, 1, 6, 4} << "";
    QTest::newRow("Z_per_A58") << "Z_per_A58" << QList<int>{1, 5, 0, 0, 0, 1, 4, 2} << "";
}

void FormTest::pageContents()
{
    QFETCH(QString, page);
    // findChild searches every descendant of the window by object name; if two objects share a
    // name, the first one found wins.
    QWidget *p = window.get().findChild<QWidget *>(page);
    QVERIFY(p);
    // findChildren is recursive, so widgets inside group boxes and frames count toward the page,
    // and so do widgets placed outside any layout. Each class count also takes in that class's
    // subclasses.
    const QList<int> found{int(p->findChildren<QLineEdit *>().size()),    int(p->findChildren<QLabel *>().size()),
                           int(p->findChildren<QRadioButton *>().size()), int(p->findChildren<QGroupBox *>().size()),
                           int(p->findChildren<QPushButton *>().size()),  int(p->findChildren<QTextBrowser *>().size()),
                           spacerCount(p),                                namedLayoutCount(p)};
    // QTEST compares with the counts column of the current row and names the row on failure.
    QTEST(found, "counts");
    QFETCH(QString, tree);
    // An empty tree skips the layout walk.
    if (!tree.isEmpty()) {
        // The walk needs a layout on the page to start from, so a page without one fails here.
        QVERIFY(p->layout());
        QMap<QString, int> counts;
        walk(p->layout(), counts);
        QCOMPARE(describe(counts), tree);
        // walk counts each widget it meets in a layout, unnamed ones included; the equality fails
        // if a named widget is left out of every layout, or if the layouts hold more widgets than
        // the named list.
        QCOMPARE(namedWidgets(p).size(), counts.value(QStringLiteral("widgets")));
    }
}

// Where widgets and nested layouts sit: a grid's cell (row, column, row span,
// column span) or a box's place (row = index, column -1); -1 where a figure or
// the alignment in the cell is not checked.
void FormTest::cells_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("item"); // a widget or a nested layout
    // Four figures: row, column, row span and column span, or for a box the index and -1.
    QTest::addColumn<QList<int>>("cell");
    // The cell alignment the layout item holds, as an int; -1 skips the check and 0 expects no
    // alignment at all.
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("parent"); // the widget that carries the item; "" for not checked
    // Plain ints for the alignment column. Centre is AlignHCenter only, so an item set to
    // AlignCenter, which adds AlignVCenter, would not match it.
    const int Left = Qt::AlignLeft, Right = Qt::AlignRight, Centre = Qt::AlignHCenter;
    // For items of the page grid, the parent column names the page itself.
    QTest::newRow("Memo1 in gridLayout_93") << "gridLayout_93" << "Memo1" << QList<int>{0, 0, 1, 6} << -1 << "Act1";
    // For an item in a group box's grid, the parent is the box.
    QTest::newRow("Edit1_flux in gridLayout_67") << "gridLayout_67" << "Edit1_flux" << QList<int>{1, 1, 1, 1} << -1 << "groupBox1";
    QTest::newRow("Label2 in gridLayout_19") << "gridLayout_19" << "Label2" << QList<int>{0, 0, 2, 1} << -1 << "groupBox1_2";
    QTest::newRow("groupBox1_2 in gridLayout_93") << "gridLayout_93" << "groupBox1_2" << QList<int>{4, 2, 1, 3} << -1 << "Act1";
    QTest::newRow("RadioButton2_2 in gridLayout_20") << "gridLayout_20" << "RadioButton2_2" << QList<int>{2, 1, 2, 1} << -1 << "groupBox2_1";
    QTest::newRow("Edit2_Mp in gridLayout_20") << "gridLayout_20" << "Edit2_Mp" << QList<int>{3, 0, 1, 1} << -1 << "groupBox2_1";
    QTest::newRow("Label3_Error in gridLayout_69") << "gridLayout_69" << "Label3_Error" << QList<int>{0, 1, 1, 1} << -1 << "AttGamma3";
    QTest::newRow("Edit3_F3 in gridLayout_68") << "gridLayout_68" << "Edit3_F3" << QList<int>{3, 1, 1, 1} << -1 << "AttGamma3";
    QTest::newRow("Edit3_density in gridLayout_123") << "gridLayout_123" << "Edit3_density" << QList<int>{1, 3, 1, 1} << -1 << "groupBox3_1";
    QTest::newRow("Static3_2 in gridLayout_102") << "gridLayout_102" << "Static3_2" << QList<int>{0, 0, 2, 1} << -1 << "groupBox3_2";
    QTest::newRow("Static3_4 in gridLayout_102") << "gridLayout_102" << "Static3_4" << QList<int>{2, 0, 1, 2} << -1 << "groupBox3_2";
    QTest::newRow("Static3_penetrate in gridLayout_102") << "gridLayout_102" << "Static3_penetrate" << QList<int>{2, 2, 1, 1} << -1 << "groupBox3_2";
    QTest::newRow("Label3_LowEnergy in gridLayout_95") << "gridLayout_95" << "Label3_LowEnergy" << QList<int>{4, 0, 1, 2} << -1 << "AttGamma3";
    QTest::newRow("Edit4_A2 in gridLayout") << "gridLayout" << "Edit4_A2" << QList<int>{1, 4, 1, 1} << -1 << "groupBox4_1";
    QTest::newRow("Label4_hd in gridLayout_7") << "gridLayout_7" << "Label4_hd" << QList<int>{4, 1, 1, 1} << -1 << "Barrier4";
    // A -1 row span leaves that figure unchecked; the alignment of 0 still demands that the nested
    // grid sits in its cell without alignment.
    QTest::newRow("gridLayout_11 in gridLayout_97") << "gridLayout_97" << "gridLayout_11" << QList<int>{2, 1, -1, 1} << 0 << "";
    QTest::newRow("gridLayout_8 in gridLayout_97") << "gridLayout_97" << "gridLayout_8" << QList<int>{4, 1, -1, 1} << 0 << "";
    QTest::newRow("Label5_3 in gridLayout_11") << "gridLayout_11" << "Label5_3" << QList<int>{1, 2, -1, 1} << 0 << "";
    QTest::newRow("Label5_c5 in gridLayout_8") << "gridLayout_8" << "Label5_c5" << QList<int>{4, 1, -1, 1} << Centre << "";
    QTest::newRow("gridLayout_9 in gridLayout_98") << "gridLayout_98" << "gridLayout_9" << QList<int>{2, 1, -1, 1} << 0 << "";
    QTest::newRow("Label6_rec in gridLayout_98") << "gridLayout_98" << "Label6_rec" << QList<int>{4, 0, -1, 3} << Centre << "";
    QTest::newRow("Label6_average in gridLayout_9") << "gridLayout_9" << "Label6_average" << QList<int>{5, 1, -1, 1} << 0 << "";
    QTest::newRow("Edit6_Z2 in gridLayout_9") << "gridLayout_9" << "Edit6_Z2" << QList<int>{3, 1, -1, 1} << 0 << "";
    QTest::newRow("gridLayout_10 in gridLayout_103") << "gridLayout_103" << "gridLayout_10" << QList<int>{2, 1, -1, 1} << 0 << "";
    QTest::newRow("horizontalLayout_3 in gridLayout_103") << "gridLayout_103" << "horizontalLayout_3" << QList<int>{4, 1, -1, 1} << 0 << "";
    QTest::newRow("Edit7_M2 in gridLayout_10") << "gridLayout_10" << "Edit7_M2" << QList<int>{1, 4, -1, 1} << 0 << "";
    QTest::newRow("Label7_3 in gridLayout_10") << "gridLayout_10" << "Label7_3" << QList<int>{2, 0, -1, 1} << Right << "";
    // horizontalLayout_3 is a box, so the first figure is the item's index and the column is -1;
    // the remaining -1 figures are not read for boxes.
    QTest::newRow("Label7_7 in horizontalLayout_3") << "horizontalLayout_3" << "Label7_7" << QList<int>{0, -1, -1, -1} << 0 << "";
    // Index 1 of the box, aligned left in its place.
    QTest::newRow("Label7_C in horizontalLayout_3") << "horizontalLayout_3" << "Label7_C" << QList<int>{1, -1, -1, -1} << Left << "";
    QTest::newRow("gridLayout_12 in gridLayout_104") << "gridLayout_104" << "gridLayout_12" << QList<int>{2, 1, -1, 1} << 0 << "";
    QTest::newRow("groupBox_results in gridLayout_104") << "gridLayout_104" << "groupBox_results" << QList<int>{4, 1, -1, 1} << 0 << "";
    QTest::newRow("RadioButton8_Q in gridLayout_12") << "gridLayout_12" << "RadioButton8_Q" << QList<int>{2, 0, -1, 1} << Right << "";
    QTest::newRow("RadioButton8_comp in gridLayout_12") << "gridLayout_12" << "RadioButton8_comp" << QList<int>{3, 0, -1, 1} << Right << "";
    QTest::newRow("Edit8_compound in gridLayout_12") << "gridLayout_12" << "Edit8_compound" << QList<int>{3, 1, -1, 1} << 0 << "";
    QTest::newRow("Static8_6 in gridLayout_2") << "gridLayout_2" << "Static8_6" << QList<int>{2, 2, -1, 1} << 0 << "";
    QTest::newRow("Memo13 in gridLayout_113") << "gridLayout_113" << "Memo13" << QList<int>{0, 0, 1, 6} << 0 << "";
    QTest::newRow("GB13_4 in gridLayout_113") << "gridLayout_113" << "GB13_4" << QList<int>{2, 1, 3, 1} << 0 << "";
    QTest::newRow("GB13_1 in gridLayout_113") << "gridLayout_113" << "GB13_1" << QList<int>{3, 3, 2, 2} << 0 << "";
    QTest::newRow("RG13_particle in gridLayout_18") << "gridLayout_18" << "RG13_particle" << QList<int>{0, 0, 1, 1} << 0 << "";
    QTest::newRow("RG13_velocity in gridLayout_18") << "gridLayout_18" << "RG13_velocity" << QList<int>{0, 1, 1, 1} << 0 << "";
    QTest::newRow("RB13_vc in gridLayout_14") << "gridLayout_14" << "RB13_vc" << QList<int>{2, 0, 1, 1} << Right << "";
    QTest::newRow("Static13_warning in gridLayout_18") << "gridLayout_18" << "Static13_warning" << QList<int>{3, 0, 1, 1} << Centre << "";
    QTest::newRow("Label13_error in gridLayout_18") << "gridLayout_18" << "Label13_error" << QList<int>{4, 0, 1, 1} << Centre << "";
    QTest::newRow("Static13_full in gridLayout_17") << "gridLayout_17" << "Static13_full" << QList<int>{1, 1, 1, 1} << Centre << "";
    QTest::newRow("Edit13_angle in gridLayout_15") << "gridLayout_15" << "Edit13_angle" << QList<int>{1, 2, 1, 1} << 0 << "";
    QTest::newRow("Static13_12 in gridLayout_21") << "gridLayout_21" << "Static13_12" << QList<int>{4, 1, 1, 2} << Right << "";
    QTest::newRow("Static13_14 in gridLayout_21") << "gridLayout_21" << "Static13_14" << QList<int>{5, 0, 1, 5} << 0 << "";
    QTest::newRow("Static13_9 in gridLayout_21") << "gridLayout_21" << "Static13_9" << QList<int>{0, 0, 1, 3} << Right << "";
    QTest::newRow("Label14_warning in gridLayout_23") << "gridLayout_23" << "Label14_warning" << QList<int>{4, 0, 1, 2} << 0 << "";
    QTest::newRow("Staticl14_1 in gridLayout_23") << "gridLayout_23" << "Staticl14_1" << QList<int>{0, 0, 1, 1} << Right << "";
    QTest::newRow("Button14_table in gridLayout_114") << "gridLayout_114" << "Button14_table" << QList<int>{2, 3, 1, 1} << 0 << "";
    QTest::newRow("groupBox14 in gridLayout_114") << "gridLayout_114" << "groupBox14" << QList<int>{4, 1, 1, 3} << 0 << "";
    QTest::newRow("Static14_R99mm in gridLayout_22") << "gridLayout_22" << "Static14_R99mm" << QList<int>{1, 3, 1, 1} << 0 << "";
    QTest::newRow("Static14_9 in gridLayout_22") << "gridLayout_22" << "Static14_9" << QList<int>{2, 2, 1, 1} << 0 << "";
    QTest::newRow("Label15_warning in gridLayout_25") << "gridLayout_25" << "Label15_warning" << QList<int>{3, 0, 1, 3} << 0 << "";
    QTest::newRow("Staticl15_1 in gridLayout_25") << "gridLayout_25" << "Staticl15_1" << QList<int>{0, 0, 1, 1} << Right << "";
    QTest::newRow("Static15_beta in gridLayout_24") << "gridLayout_24" << "Static15_beta" << QList<int>{2, 1, 1, 1} << 0 << "";
    QTest::newRow("Static15_8 in gridLayout_24") << "gridLayout_24" << "Static15_8" << QList<int>{4, 2, 1, 1} << 0 << "";
    QTest::newRow("frame15_2 in gridLayout_28") << "gridLayout_28" << "frame15_2" << QList<int>{4, 1, 1, 1} << 0 << "";
    QTest::newRow("Static16_15 in gridLayout_26") << "gridLayout_26" << "Static16_15" << QList<int>{4, 0, 1, 1} << 0 << "";
    QTest::newRow("Static16_05 in gridLayout_26") << "gridLayout_26" << "Static16_05" << QList<int>{4, 1, 1, 1} << 0 << "";
    QTest::newRow("Static16_26 in gridLayout_26") << "gridLayout_26" << "Static16_26" << QList<int>{5, 2, 1, 1} << 0 << "";
    QTest::newRow("Static16_08 in gridLayout_26") << "gridLayout_26" << "Static16_08" << QList<int>{7, 1, 1, 1} << 0 << "";
    QTest::newRow("Memo24 in gridLayout_126") << "gridLayout_126" << "Memo24" << QList<int>{0, 0, 1, 5} << -1 << "";
    QTest::newRow("Label9 in gridLayout_200") << "gridLayout_200" << "Label9" << QList<int>{2, 2, 1, 1} << -1 << "";
    QTest::newRow("Label24_e5 in gridLayout_202") << "gridLayout_202" << "Label24_e5" << QList<int>{4, 1, 1, 1} << -1 << "";
    QTest::newRow("Label34 in gridLayout_203") << "gridLayout_203" << "Label34" << QList<int>{2, 0, 1, 1} << -1 << "";
    QTest::newRow("label_4 in gridLayout_203") << "gridLayout_203" << "label_4" << QList<int>{0, 3, 1, 1} << -1 << "";
    QTest::newRow("Static24_T in gridLayout_201") << "gridLayout_201" << "Static24_T" << QList<int>{2, 1, 1, 1} << -1 << "";
    QTest::newRow("Memo25 in gridLayout_127") << "gridLayout_127" << "Memo25" << QList<int>{0, 0, 1, 9} << -1 << "";
    QTest::newRow("groupBox25_1 in gridLayout_127") << "gridLayout_127" << "groupBox25_1" << QList<int>{3, 1, 5, 1} << -1 << "";
    QTest::newRow("groupBox25_2 in gridLayout_127") << "gridLayout_127" << "groupBox25_2" << QList<int>{7, 3, 1, 2} << -1 << "";
    QTest::newRow("Edit25_N in gridLayout_261") << "gridLayout_261" << "Edit25_N" << QList<int>{0, 1, 1, 1} << -1 << "";
    QTest::newRow("BitBtn25_up in gridLayout_78") << "gridLayout_78" << "BitBtn25_up" << QList<int>{1, 0, 1, 1} << -1 << "";
    QTest::newRow("BitBtn25_down in gridLayout_78") << "gridLayout_78" << "BitBtn25_down" << QList<int>{2, 0, 2, 1} << -1 << "";
    QTest::newRow("Static25_ch3 in gridLayout_78") << "gridLayout_78" << "Static25_ch3" << QList<int>{3, 2, 1, 1} << -1 << "";
    QTest::newRow("Label25_units in gridLayout_77") << "gridLayout_77" << "Label25_units" << QList<int>{0, 2, 2, 1} << -1 << "";
    QTest::newRow("label_5 in gridLayout_76") << "gridLayout_76" << "label_5" << QList<int>{0, 0, 1, 1} << -1 << "";
    QTest::newRow("Memo28 in gridLayout_129") << "gridLayout_129" << "Memo28" << QList<int>{0, 0, 1, 5} << -1 << "";
    QTest::newRow("Label28_warn2 in gridLayout_204") << "gridLayout_204" << "Label28_warn2" << QList<int>{2, 0, 1, 3} << -1 << "";
    QTest::newRow("Label28_warn4 in gridLayout_204") << "gridLayout_204" << "Label28_warn4" << QList<int>{0, 2, 1, 1} << -1 << "";
    QTest::newRow("Label28_warn in gridLayout_29") << "gridLayout_29" << "Label28_warn" << QList<int>{7, 0, 1, 2} << -1 << "";
    QTest::newRow("Label29_1 in gridLayout_30") << "gridLayout_30" << "Label29_1" << QList<int>{0, 0, 1, 2} << -1 << "";
    QTest::newRow("Edit29_E in gridLayout_30") << "gridLayout_30" << "Edit29_E" << QList<int>{1, 2, 1, 1} << -1 << "";
    QTest::newRow("Label29_warn3 in gridLayout_30") << "gridLayout_30" << "Label29_warn3" << QList<int>{2, 0, 1, 4} << -1 << "";
    QTest::newRow("Label29_c6 in gridLayout_130") << "gridLayout_130" << "Label29_c6" << QList<int>{5, 1, 1, 1} << -1 << "";
    QTest::newRow("Label30_rec in gridLayout_131") << "gridLayout_131" << "Label30_rec" << QList<int>{6, 0, 1, 3} << -1 << "";
    QTest::newRow("Label30_beta in gridLayout_31") << "gridLayout_31" << "Label30_beta" << QList<int>{1, 1, 1, 1} << -1 << "";
    QTest::newRow("groupBox31 in gridLayout_185") << "gridLayout_185" << "groupBox31" << QList<int>{2, 3, 4, 1} << -1 << "";
    QTest::newRow("Edit31_time in gridLayout_35") << "gridLayout_35" << "Edit31_time" << QList<int>{0, 1, 1, 1} << -1 << "";
    QTest::newRow("RB31_s in gridLayout_132") << "gridLayout_132" << "RB31_s" << QList<int>{5, 0, 1, 1} << -1 << "";
    QTest::newRow("Label31_warn2 in gridLayout_33") << "gridLayout_33" << "Label31_warn2" << QList<int>{3, 0, 1, 2} << -1 << "";
    QTest::newRow("Label31_ft in gridLayout_34") << "gridLayout_34" << "Label31_ft" << QList<int>{1, 1, 1, 1} << -1 << "";
    QTest::newRow("Memo32 in gridLayout_186") << "gridLayout_186" << "Memo32" << QList<int>{0, 0, 1, 6} << 0 << "";
    QTest::newRow("gridLayout_38 in gridLayout_186") << "gridLayout_186" << "gridLayout_38" << QList<int>{2, 1, 2, 2} << 0 << "";
    QTest::newRow("verticalLayout_3 in gridLayout_186") << "gridLayout_186" << "verticalLayout_3" << QList<int>{5, 1, 2, 2} << 0 << "";
    QTest::newRow("groupBox31_3 in gridLayout_186") << "gridLayout_186" << "groupBox31_3" << QList<int>{2, 4, 3, 1} << 0 << "";
    QTest::newRow("Label32_warn2 in gridLayout_38") << "gridLayout_38" << "Label32_warn2" << QList<int>{3, 0, 1, 2} << 0 << "";
    QTest::newRow("Edit32_E in gridLayout_38") << "gridLayout_38" << "Edit32_E" << QList<int>{2, 1, 1, 1} << 0 << "";
    QTest::newRow("Label32_1 in gridLayout_38") << "gridLayout_38" << "Label32_1" << QList<int>{0, 0, 1, 1} << int(Qt::AlignRight) << "";
    QTest::newRow("Edit32_time in gridLayout_37") << "gridLayout_37" << "Edit32_time" << QList<int>{0, 1, 1, 1} << 0 << "";
    QTest::newRow("RB32_s in gridLayout_133") << "gridLayout_133" << "RB32_s" << QList<int>{5, 0, 1, 1} << int(Qt::AlignHCenter) << "";
    QTest::newRow("Memo33 in gridLayout_134") << "gridLayout_134" << "Memo33" << QList<int>{0, 0, 1, 6} << 0 << "";
    QTest::newRow("groupBox31_4 in gridLayout_134") << "gridLayout_134" << "groupBox31_4" << QList<int>{2, 1, 2, 1} << 0 << "";
    QTest::newRow("Label33_rec in gridLayout_134") << "gridLayout_134" << "Label33_rec" << QList<int>{5, 2, 1, 4} << int(Qt::AlignHCenter) << "";
    QTest::newRow("Label33_err2 in gridLayout_39") << "gridLayout_39" << "Label33_err2" << QList<int>{3, 0, 1, 3} << 0 << "";
    QTest::newRow("Static33_Res in gridLayout_206") << "gridLayout_206" << "Static33_Res" << QList<int>{2, 1, 1, 1} << int(Qt::AlignHCenter) << "";
    QTest::newRow("groupBox31_5 in gridLayout_178") << "gridLayout_178" << "groupBox31_5" << QList<int>{2, 1, 5, 1} << 0 << "";
    QTest::newRow("Label34_rec in gridLayout_178") << "gridLayout_178" << "Label34_rec" << QList<int>{9, 3, 1, 2} << 0 << "";
    QTest::newRow("gridLayout_40 in gridLayout_178") << "gridLayout_178" << "gridLayout_40" << QList<int>{2, 3, 3, 2} << 0 << "";
    QTest::newRow("gridLayout_41 in gridLayout_178") << "gridLayout_178" << "gridLayout_41" << QList<int>{6, 3, 2, 2} << 0 << "";
    QTest::newRow("Static34_RNe in gridLayout_41") << "gridLayout_41" << "Static34_RNe" << QList<int>{5, 1, 1, 1} << 0 << "";
    QTest::newRow("RB34_4He in gridLayout_135") << "gridLayout_135" << "RB34_4He" << QList<int>{4, 0, 1, 1} << 0 << "";
    QTest::newRow("Memo35 in gridLayout_179") << "gridLayout_179" << "Memo35" << QList<int>{0, 0, 1, 5} << 0 << "";
    QTest::newRow("groupBox31_6 in gridLayout_179") << "gridLayout_179" << "groupBox31_6" << QList<int>{2, 1, 3, 1} << 0 << "";
    QTest::newRow("Label35_rec in gridLayout_179") << "gridLayout_179" << "Label35_rec" << QList<int>{6, 2, 1, 3} << 0 << "";
    QTest::newRow("Static35_W in gridLayout_45") << "gridLayout_45" << "Static35_W" << QList<int>{3, 0, 1, 3} << 0 << "";
    QTest::newRow("Memo36 in gridLayout_180") << "gridLayout_180" << "Memo36" << QList<int>{0, 0, 1, 5} << 0 << "";
    QTest::newRow("groupBox31_7 in gridLayout_180") << "gridLayout_180" << "groupBox31_7" << QList<int>{2, 1, 4, 1} << 0 << "";
    QTest::newRow("gridLayout_144 in gridLayout_180") << "gridLayout_180" << "gridLayout_144" << QList<int>{2, 3, 1, 1} << 0 << "";
    QTest::newRow("gridLayout_145 in gridLayout_180") << "gridLayout_180" << "gridLayout_145" << QList<int>{6, 3, 1, 1} << 0 << "";
    QTest::newRow("Label36_rec in gridLayout_180") << "gridLayout_180" << "Label36_rec" << QList<int>{8, 3, 1, 1} << 0 << "";
    QTest::newRow("Edit36_Z in gridLayout_144") << "gridLayout_144" << "Edit36_Z" << QList<int>{0, 1, 1, 1} << 0 << "";
    QTest::newRow("Static36_15 in gridLayout_47") << "gridLayout_47" << "Static36_15" << QList<int>{1, 2, 1, 1} << 0 << "";
    QTest::newRow("Static36_R32 in gridLayout_145") << "gridLayout_145" << "Static36_R32" << QList<int>{1, 1, 1, 1} << int(Qt::AlignHCenter) << "";
    QTest::newRow("RB36_3He in gridLayout_92") << "gridLayout_92" << "RB36_3He" << QList<int>{3, 0, 1, 1} << 0 << "";
    QTest::newRow("Label29 in gridLayout_137") << "gridLayout_137" << "Label29" << QList<int>{1, 0, 1, 1} << 0 << "";
    QTest::newRow("Memo38 in gridLayout_138") << "gridLayout_138" << "Memo38" << QList<int>{0, 0, 1, 3} << 0 << "";
    QTest::newRow("gridLayout_146 in gridLayout_138") << "gridLayout_138" << "gridLayout_146" << QList<int>{4, 1, 1, 1} << 0 << "";
    QTest::newRow("Label38_odd in gridLayout_147") << "gridLayout_147" << "Label38_odd" << QList<int>{2, 0, 1, 2} << int(Qt::AlignRight) << "";
    QTest::newRow("Label38_T in gridLayout_146") << "gridLayout_146" << "Label38_T" << QList<int>{1, 1, 1, 1} << int(Qt::AlignHCenter) << "";
    QTest::newRow("Memo39 in gridLayout_139") << "gridLayout_139" << "Memo39" << QList<int>{0, 0, 1, 3} << 0 << "";
    QTest::newRow("gridLayout_150 in gridLayout_139") << "gridLayout_139" << "gridLayout_150" << QList<int>{2, 1, 1, 1} << 0 << "";
    QTest::newRow("Edit39_A in gridLayout_150") << "gridLayout_150" << "Edit39_A" << QList<int>{0, 1, 1, 1} << 0 << "";
    QTest::newRow("Edit39_I2 in gridLayout_150") << "gridLayout_150" << "Edit39_I2" << QList<int>{4, 1, 1, 1} << 0 << "";
    QTest::newRow("Edit39_T in gridLayout_150") << "gridLayout_150" << "Edit39_T" << QList<int>{6, 1, 1, 1} << 0 << "";
    QTest::newRow("Label39_14 in gridLayout_151") << "gridLayout_151" << "Label39_14" << QList<int>{1, 2, 1, 1} << 0 << "";
    QTest::newRow("Label39_12 in gridLayout_151") << "gridLayout_151" << "Label39_12" << QList<int>{3, 0, 1, 1} << 0 << "";
    QTest::newRow("Label39_XB in gridLayout_151") << "gridLayout_151" << "Label39_XB" << QList<int>{4, 1, 1, 1} << int(Qt::AlignHCenter) << "";
    QTest::newRow("Memo50 in gridLayout_160") << "gridLayout_160" << "Memo50" << QList<int>{0, 0, 1, 3} << 0 << "";
    QTest::newRow("Label50_rec in gridLayout_160") << "gridLayout_160" << "Label50_rec" << QList<int>{6, 1, 1, 1} << 0 << "";
    QTest::newRow("Label50_6 in gridLayout_81") << "gridLayout_81" << "Label50_6" << QList<int>{5, 0, 1, 1} << Right << "";
    QTest::newRow("Memo51 in gridLayout_184") << "gridLayout_184" << "Memo51" << QList<int>{0, 0, 1, 4} << 0 << "";
    QTest::newRow("gridLayout_183 in gridLayout_184") << "gridLayout_184" << "gridLayout_183" << QList<int>{4, 1, 1, 2} << 0 << "";
    QTest::newRow("Label51_C in gridLayout_183") << "gridLayout_183" << "Label51_C" << QList<int>{0, 1, 1, 1} << 0 << "";
    QTest::newRow("Label51_3 in gridLayout_84") << "gridLayout_84" << "Label51_3" << QList<int>{1, 2, 1, 1} << Centre << "";
    QTest::newRow("Label52_C in gridLayout_181") << "gridLayout_181" << "Label52_C" << QList<int>{0, 1, 1, 1} << Left << "";
    QTest::newRow("Label52_3 in gridLayout_85") << "gridLayout_85" << "Label52_3" << QList<int>{1, 2, 1, 1} << Left << "";
    QTest::newRow("Memo53 in gridLayout_170") << "gridLayout_170" << "Memo53" << QList<int>{0, 0, 1, 7} << 0 << "";
    QTest::newRow("GroupBox53_1 in gridLayout_170") << "gridLayout_170" << "GroupBox53_1" << QList<int>{4, 3, 1, 1} << 0 << "";
    QTest::newRow("GroupBox53_3 in gridLayout_170") << "gridLayout_170" << "GroupBox53_3" << QList<int>{2, 5, 1, 1} << 0 << "";
    QTest::newRow("Label53_P in gridLayout_49") << "gridLayout_49" << "Label53_P" << QList<int>{1, 1, 1, 1} << Centre << "";
    QTest::newRow("horizontalLayout_10 in gridLayout_166") << "gridLayout_166" << "horizontalLayout_10" << QList<int>{2, 0, 1, 6} << 0 << "";
    QTest::newRow("gridLayout_89 in gridLayout_166") << "gridLayout_166" << "gridLayout_89" << QList<int>{4, 3, 2, 2} << 0 << "";
    QTest::newRow("Label54_31 in gridLayout_166") << "gridLayout_166" << "Label54_31" << QList<int>{7, 0, 1, 6} << 0 << "";
    QTest::newRow("Button54_table in gridLayout_166") << "gridLayout_166" << "Button54_table" << QList<int>{4, 1, 1, 1} << 0 << "";
    QTest::newRow("Label54_warn in gridLayout_91") << "gridLayout_91" << "Label54_warn" << QList<int>{0, 3, 2, 1} << 0 << "";
    QTest::newRow("Label54_17 in gridLayout_91") << "gridLayout_91" << "Label54_17" << QList<int>{3, 2, 1, 1} << 0 << "";
    QTest::newRow("Label54_22 in gridLayout_89") << "gridLayout_89" << "Label54_22" << QList<int>{0, 2, 1, 1} << Left << "";
    QTest::newRow("Label54_TM in gridLayout_89") << "gridLayout_89" << "Label54_TM" << QList<int>{1, 1, 1, 1} << Centre << "";
    QTest::newRow("Memo55 in gridLayout_165") << "gridLayout_165" << "Memo55" << QList<int>{0, 0, 1, 4} << 0 << "";
    QTest::newRow("groupBox55 in gridLayout_165") << "gridLayout_165" << "groupBox55" << QList<int>{4, 1, 1, 2} << 0 << "";
    QTest::newRow("Label55_warn in gridLayout_165") << "gridLayout_165" << "Label55_warn" << QList<int>{5, 1, 1, 2} << 0 << "";
    QTest::newRow("gridLayout_99 in gridLayout_165") << "gridLayout_165" << "gridLayout_99" << QList<int>{7, 1, 1, 2} << 0 << "";
    QTest::newRow("BitBtn55_up in gridLayout_79") << "gridLayout_79" << "BitBtn55_up" << QList<int>{1, 0, 1, 1} << 0 << "";
    QTest::newRow("BitBtn55_down in gridLayout_79") << "gridLayout_79" << "BitBtn55_down" << QList<int>{2, 0, 2, 1} << 0 << "";
    QTest::newRow("Edit55_dx3 in gridLayout_79") << "gridLayout_79" << "Edit55_dx3" << QList<int>{3, 3, 1, 1} << 0 << "";
    QTest::newRow("Label55_ErrorP in gridLayout_99") << "gridLayout_99" << "Label55_ErrorP" << QList<int>{2, 1, 1, 1} << Left << "";
    QTest::newRow("Label55_11 in gridLayout_99") << "gridLayout_99" << "Label55_11" << QList<int>{1, 0, 1, 1} << Right << "";
    QTest::newRow("Edit56_Z in gridLayout_101") << "gridLayout_101" << "Edit56_Z" << QList<int>{0, 1, 1, 1} << Centre << "";
    QTest::newRow("Label56_A in gridLayout_101") << "gridLayout_101" << "Label56_A" << QList<int>{1, 1, 1, 1} << 0 << "";
    QTest::newRow("Memo57 in gridLayout_162") << "gridLayout_162" << "Memo57" << QList<int>{0, 0, 1, 5} << 0 << "";
    QTest::newRow("gridLayout_161 in gridLayout_162") << "gridLayout_162" << "gridLayout_161" << QList<int>{4, 1, 1, 3} << 0 << "";
    QTest::newRow("Edit57_N in gridLayout_106") << "gridLayout_106" << "Edit57_N" << QList<int>{0, 1, 1, 1} << 0 << "";
    QTest::newRow("Label57_error in gridLayout_106") << "gridLayout_106" << "Label57_error" << QList<int>{1, 0, 1, 2} << Right << "";
    QTest::newRow("Edit57_W1 in gridLayout_83") << "gridLayout_83" << "Edit57_W1" << QList<int>{1, 1, 1, 1} << Centre << "";
    QTest::newRow("Edit57_W2 in gridLayout_83") << "gridLayout_83" << "Edit57_W2" << QList<int>{2, 1, 1, 1} << 0 << "";
    QTest::newRow("Edit57_Z5 in gridLayout_83") << "gridLayout_83" << "Edit57_Z5" << QList<int>{5, 0, 1, 1} << Centre << "";
    QTest::newRow("Label58_ZA in gridLayout_86") << "gridLayout_86" << "Label58_ZA" << QList<int>{2, 1, 1, 1} << 0 << "";
    // Help browsers first in their page grids, across the grids' three columns.
    QTest::newRow("Memo5 in gridLayout_97") << "gridLayout_97" << "Memo5" << QList<int>{0, 0, 1, 3} << -1 << "CaptuRat5";
    QTest::newRow("Memo6 in gridLayout_98") << "gridLayout_98" << "Memo6" << QList<int>{0, 0, 1, 3} << -1 << "ChrgStat6";
    QTest::newRow("Memo7 in gridLayout_103") << "gridLayout_103" << "Memo7" << QList<int>{0, 0, 1, 3} << -1 << "Clebsch7";
    QTest::newRow("Memo8 in gridLayout_104") << "gridLayout_104" << "Memo8" << QList<int>{0, 0, 1, 3} << -1 << "CompNucl8";
}

void FormTest::cells()
{
    QFETCH(QString, layout);
    QFETCH(QString, item);
    QFETCH(QList<int>, cell);
    QFETCH(int, alignment);
    // Layouts are QObjects, so findChild finds them by object name anywhere under the window.
    auto *l = window.get().findChild<QLayout *>(layout);
    QVERIFY(l);
    int index = -1;
    // The item name is tried as a widget first, then as a layout; a layout that shared a widget's
    // name would never be reached.
    if (auto *widget = window.get().findChild<QWidget *>(item))
        index = l->indexOf(widget);
    else if (auto *inner = window.get().findChild<QLayout *>(item))
        index = l->indexOf(inner);
    // indexOf looks only at the layout's direct items, so an item nested one layout deeper gives
    // -1 and fails here with both names in the message.
    QVERIFY2(index >= 0, qPrintable(item + " not in " + layout));
    // Grids report all four figures; any other layout is treated as a box.
    if (auto *grid = qobject_cast<QGridLayout *>(l)) {
        QList<int> at(4);
        // getItemPosition fills row, column, row span and column span for the item at that index.
        grid->getItemPosition(index, &at[0], &at[1], &at[2], &at[3]);
        // Each expected figure below zero is copied into the found list so that it matches
        // whatever the layout reports: {2, 1, -1, 1} against found {2, 1, 1, 1} becomes {2, 1, -1,
        // 1}.
        for (int i = 0; i < 4; ++i) {
            if (cell[i] < 0)
                at[i] = cell[i];
        }
        QCOMPARE(at, cell);
    } else {
        // The row must mark itself as a box entry; only the index is compared.
        QCOMPARE(cell[1], -1); // a box: its place only
        QCOMPARE(index, cell[0]);
    }
    // This is the alignment of the layout item, i.e. the cell, not the widget's own alignment
    // property.
    if (alignment >= 0)
        QCOMPARE(int(l->itemAt(index)->alignment()), alignment);
    QFETCH(QString, parent);
    // The parent check applies only to widget items; a row that named a layout here would fail on
    // the null widget.
    if (!parent.isEmpty()) {
        auto *widget = window.get().findChild<QWidget *>(item);
        QVERIFY2(widget, qPrintable(item + " is no widget"));
        // parentWidget is the widget that carries the layout tree, which the rows give as the page
        // or a group box.
        QCOMPARE(widget->parentWidget()->objectName(), parent);
    }
}

// Each page's stretch of the one focus chain, in the form's page order, and
// on into the next page's first widget (all pages are built here).
void FormTest::focusStretch_data()
{
    // A run of names the chain must yield, beginning with the start widget.
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("only"); // null: every named widget; else only the names with this start
    // The launcher's scroll area comes first, then the first page's help browser.
    QTest::newRow("scrollArea to Edit1_thick") << QStringList{"scrollArea", "Memo1", "Edit1_thick"} << QString();
    QTest::newRow("Memo1 to Memo2") << QStringList{"Memo1", "Edit1_thick", "Edit1_M1", "Edit1_M2", "Edit1_CS", "Edit1_Halflife",
                "Edit1_Irradiation", "RadioButton1_nA", "RadioButton1_cm", "Edit1_flux", "Memo2"} << QString();
    QTest::newRow("Memo2 to Memo3") << QStringList{"Memo2", "Edit2_Z", "Edit2_A", "Edit2_R1", "RadioButton2_1", "RadioButton2_2",
                "Edit2_Ma", "Edit2_Mp", "RadioButton2_3", "Memo3"} << QString();
    QTest::newRow("Memo3 to Memo4") << QStringList{"Memo3", "Edit3_N", "Edit3_Z1", "Edit3_F1", "Edit3_Z2", "Edit3_F2", "Edit3_Z3",
                "Edit3_F3", "Edit3_Photon", "Button3_show", "TRadioButton3_mg", "Edit3_mg",
                "TRadioButton3_mkm", "Edit3_mkm", "Edit3_density", "Memo4"} << QString();
    // A row may stop on its page's last field, and then the step from there into the next page is
    // not checked.
    QTest::newRow("Memo4 to Edit4_A2") << QStringList{"Memo4", "Edit4_Z1", "Edit4_Z2", "Edit4_A1", "Edit4_A2"} << QString();
    QTest::newRow("Memo5 to Memo6") << QStringList{"Memo5", "Edit5_Z", "Edit5_E", "Memo6"} << QString();
    QTest::newRow("Memo6 to Memo7") << QStringList{"Memo6", "Edit6_E", "Edit6_M", "Edit6_Z1", "Edit6_Z2", "Memo7"} << QString();
    QTest::newRow("Memo7 to Memo8") << QStringList{"Memo7", "Edit7_J1", "Edit7_M1", "Edit7_J2", "Edit7_M2", "Edit7_J3", "Edit7_M3",
                "Memo8"} << QString();
    QTest::newRow("Memo8 to Edit8_E") << QStringList{"Memo8", "Edit8_M1", "Edit8_M2", "RadioButton8_Q", "Edit8_Q", "RadioButton8_comp",
                "Edit8_compound", "Edit8_E"} << QString();
    QTest::newRow("Memo13 to Memo14") << QStringList{"Memo13", "RB13_photon", "RB13_electron", "RB13_EA", "Edit13_EA", "Edit13_AA",
                "RB13_vc", "Edit13_vc", "Edit13_Energy", "Edit13_angle", "Edit13_Energy2",
                "Edit13_A", "Edit13_T", "Memo14"} << QString();
    QTest::newRow("Memo14 to Memo15") << QStringList{"Memo14", "Edit14_Z", "Edit14_density", "Edit14_E", "Button14_table", "Memo15"} << QString();
    QTest::newRow("Memo15 to Memo16") << QStringList{"Memo15", "Edit15_Z", "Edit15_E", "Memo16"} << QString();
    // The element page has a single field after its browser.
    QTest::newRow("Memo16 to Edit16_Z") << QStringList{"Memo16", "Edit16_Z"} << QString();
    QTest::newRow("Memo17 to Memo23") << QStringList{"Memo17", "Edit17_Z", "Edit17_E", "Memo23"} << QString();
    QTest::newRow("Memo23 to Memo18") << QStringList{"Memo23", "Edit23_X", "Edit23_Y", "Memo18"} << QString();
    QTest::newRow("Memo18 to Memo19") << QStringList{"Memo18", "Edit18_Z", "Edit18_E", "Memo19"} << QString();
    QTest::newRow("Memo19 to Memo20") << QStringList{"Memo19", "Edit19_Z", "Edit19_E", "Memo20"} << QString();
    QTest::newRow("Memo20 to Memo21") << QStringList{"Memo20", "Edit20_Z", "Edit20_A", "Edit20_B", "Button20_Calculate", "Edit20_Start",
                "Edit20_End", "Edit20_n1", "Edit20_n2", "Edit20_n3", "BitBtn20_up",
                "BitBtn20_down", "Memo21"} << QString();
    QTest::newRow("Memo21 to Memo22") << QStringList{"Memo21", "Edit21_Z", "Edit21_A", "Edit21_B", "Button21_Calculate", "Edit21_Start",
                "Edit21_End", "Edit21_n1", "Edit21_n2", "Edit21_n3", "BitBtn21_up",
                "BitBtn21_down", "Memo22"} << QString();
    QTest::newRow("Memo22 to BitBtn22_down") << QStringList{"Memo22", "Edit22_Z", "Edit22_A", "Edit22_B", "Button22_Calculate", "Edit22_Start",
                "Edit22_End", "Edit22_n1", "Edit22_n2", "Edit22_n3", "BitBtn22_up", "BitBtn22_down"} << QString();
    QTest::newRow("Memo24 to Memo25") << QStringList{"Memo24", "Edit24_Z", "Edit24_A", "Edit24_E", "Memo25"} << QString();
    QTest::newRow("Memo25 to Memo26") << QStringList{"Memo25", "RB25_ps", "RB25_ns", "RB25_microsec", "RB25_ms", "RB25_s", "RB25_min",
                "RB25_h", "RB25_d", "RB25_a", "Edit25_N", "Edit25_width", "Edit25_B0", "RB25_dec",
                "RB25_incr", "Static25_ch1", "Edit25_n1", "Static25_ch2", "Edit25_n2",
                "Static25_ch3", "Edit25_n3", "BitBtn25_up", "BitBtn25_down", "Memo26"} << QString();
    // Page 27 offers only its help browser, so the chain goes straight on to page 28's.
    QTest::newRow("Memo27 to Memo28") << QStringList{"Memo27", "Memo28"} << QString();
    QTest::newRow("Memo28 to Memo29") << QStringList{"Memo28", "Edit28_Z", "Edit28_E", "Memo29"} << QString();
    QTest::newRow("Memo29 to Memo30") << QStringList{"Memo29", "Edit29_Z", "Edit29_E", "Memo30"} << QString();
    QTest::newRow("Memo30 to Memo31") << QStringList{"Memo30", "Edit30_E", "Edit30_A", "Edit30_Q", "Memo31"} << QString();
    QTest::newRow("Memo31 to RB31_s") << QStringList{"Memo31", "Edit31_Z", "Edit31_P", "Edit31_E", "Edit31_time", "RB31_y", "RB31_d",
                "RB31_h", "RB31_m", "RB31_s"} << QString();
    QTest::newRow("Memo32 to Memo33") << QStringList{"Memo32", "Edit32_Z", "Edit32_P", "Edit32_E", "Edit32_time", "RB32_y", "RB32_d",
                "RB32_h", "RB32_m", "RB32_s", "Memo33"} << QString();
    QTest::newRow("Memo33 to Memo34") << QStringList{"Memo33", "RB33_p", "RB33_d", "RB33_t", "RB33_3He", "RB33_4He", "Edit33_Z", "Edit33_T",
                "Edit33_E", "Memo34"} << QString();
    QTest::newRow("Memo34 to Memo35") << QStringList{"Memo34", "RB34_p", "RB34_d", "RB34_t", "RB34_3He", "RB34_4He", "Edit34_Z", "Edit34_E",
                "Memo35"} << QString();
    QTest::newRow("Memo35 to Memo36") << QStringList{"Memo35", "RB35_p", "RB35_d", "RB35_t", "RB35_3He", "RB35_4He", "Edit35_E", "Edit35_T",
                "Memo36"} << QString();
    // Checks the last step of the row above on its own.
    QTest::newRow("Edit35_T to Memo36") << QStringList{"Edit35_T", "Memo36"} << QString();
    QTest::newRow("Memo36 to Memo37") << QStringList{"Memo36", "RB36_p", "RB36_d", "RB36_t", "RB36_3He", "RB36_4He", "Edit36_Z", "Edit36_E",
                "Memo37"} << QString();
    // Page 37 likewise gives only its browser.
    QTest::newRow("Memo37 to Memo38") << QStringList{"Memo37", "Memo38"} << QString();
    QTest::newRow("Memo38 to Memo39") << QStringList{"Memo38", "Edit38_Z", "Edit38_A", "Memo39"} << QString();
    QTest::newRow("Memo39 to Edit39_T") << QStringList{"Memo39", "Edit39_A", "Edit39_E", "Edit39_Omega", "Edit39_I0", "Edit39_I2",
                "Edit39_Alpha", "Edit39_T"} << QString();
    QTest::newRow("Memo40 to Memo41") << QStringList{"Memo40", "Edit40_Z", "Edit40_A", "Edit40_Q", "Edit40_E", "Edit40_T", "Memo41"} << QString();
    // Page 41's second browser, Memo41_2, comes after its fields and before the next page.
    QTest::newRow("Memo41 to Memo42") << QStringList{"Memo41", "Edit41_Z", "Edit41_E", "Edit41_N", "Memo41_2", "Memo42"} << QString();
    QTest::newRow("Memo42 to Memo43") << QStringList{"Memo42", "Edit42_Z", "Edit42_E", "Memo43"} << QString();
    QTest::newRow("Memo43 to Memo44") << QStringList{"Memo43", "Edit43_Z", "Edit43_E", "Memo44"} << QString();
    QTest::newRow("Memo44 to Memo45") << QStringList{"Memo44", "Edit44_Z", "Edit44_A", "Edit44_E0", "Memo45"} << QString();
    QTest::newRow("Memo45 to Memo46") << QStringList{"Memo45", "Edit45_Z", "Edit45_E", "Edit45_N", "Memo45_2", "Memo46"} << QString();
    QTest::newRow("Memo46 to Memo47") << QStringList{"Memo46", "Edit46_Z", "Edit46_E", "Memo47"} << QString();
    // From Memo47 the chain goes straight to Memo48, so page 47's edits do not sit between the two
    // browsers; the last row checks their order wherever they lie.
    QTest::newRow("Memo47 to Memo48") << QStringList{"Memo47", "Memo48"} << QString();
    QTest::newRow("Memo48 to Memo49") << QStringList{"Memo48", "Edit48_M1", "Edit48_M2", "Edit48_M3", "Edit48_M4", "Edit48_Q", "Edit48_E",
                "Edit48_psi", "Memo49"} << QString();
    QTest::newRow("Memo49 to Edit49_3") << QStringList{"Memo49", "RB49_1", "RB49_2", "RB49_3", "RB49_4", "RB49_5", "Edit49_1", "Edit49_2",
                "Edit49_3"} << QString();
    QTest::newRow("Memo50 to Memo51") << QStringList{"Memo50", "Edit50_Z1", "Edit50_M1", "Edit50_E", "Edit50_Z2", "Edit50_M2",
                "Edit50_Angle", "Memo51"} << QString();
    QTest::newRow("Memo51 to Memo52") << QStringList{"Memo51", "Edit51_Z", "Edit51_E", "Memo52"} << QString();
    QTest::newRow("Memo52 to Memo53") << QStringList{"Memo52", "Edit52_Z", "Edit52_E", "Memo53"} << QString();
    QTest::newRow("Memo53 to Memo54") << QStringList{"Memo53", "RB53_Angles", "RB53_Distance", "Edit53_A1", "Edit53_A2", "Edit53_Dist",
                "Edit53_Diameter", "Memo54"} << QString();
    QTest::newRow("Memo54 to Memo55") << QStringList{"Memo54", "Edit54_D", "Edit54_RHO", "Edit54_S", "Edit54_K", "Edit54_R1", "Edit54_R2",
                "Edit54_E", "Edit54_I", "Button54_table", "Memo55"} << QString();
    QTest::newRow("Memo55 to Edit56_Z") << QStringList{"Memo55", "Edit55_N", "Edit55_x1", "Edit55_dx1", "Edit55_x2", "Edit55_dx2",
                "Edit55_x3", "Edit55_dx3", "BitBtn55_up", "BitBtn55_down", "Edit56_Z"} << QString();
    // Page 56's field comes before its own browser, Memo56.
    QTest::newRow("Edit56_Z to Memo57") << QStringList{"Edit56_Z", "Memo56", "Memo57"} << QString();
    QTest::newRow("Memo57 to Memo58") << QStringList{"Memo57", "Edit57_N", "Edit57_Z1", "Edit57_Z2", "Edit57_Z3", "Edit57_Z4", "Edit57_Z5",
                "Edit57_W1", "Edit57_W2", "Edit57_W3", "Edit57_W4", "Edit57_W5", "Memo58"} << QString();
    QTest::newRow("Memo58 to Edit58_A") << QStringList{"Memo58", "Edit58_A"} << QString();
    // Page 47's fields keep the order of their creation among themselves.
    QTest::newRow("Edit47 fields among themselves")
        << QStringList{"Edit47_1", "Edit47_2", "Edit47_3", "Edit47_4", "Edit47_N", "Edit47_5", "Edit47_6"} << "Edit47_";
}

void FormTest::focusStretch()
{
    QFETCH(QStringList, order);
    QFETCH(QString, only);
    // The start widget must exist; the failure message names it.
    auto *first = window.get().findChild<QWidget *>(order.first());
    QVERIFY2(first, qPrintable(order.first()));
    // A null only, as written by QString(), asks for an exact stretch; an empty but non-null
    // string would instead match every name as a prefix.
    if (only.isNull()) {
        // Takes exactly as many names as the row lists, so nothing after the row's last name is
        // examined.
        QCOMPARE(focusChainFrom(first, int(order.size())), order);
        return;
    }
    QStringList names;
    // Reads up to 2000 names from the start; names beyond that reach never get to the filter.
    for (const QString &name : focusChainFrom(first, 2000)) {
        if (name.startsWith(only))
            names << name;
    }
    // The filtered names, in chain order, must equal the row.
    QCOMPARE(names, order);
}

// The named widgets of a page that are hidden once it has opened, sorted: the
// form itself hides nothing; opening hides the page's warnings and fields
// named here, and a page's first run may hide fields of modes not chosen.
void FormTest::hiddenOnOpening_data()
{
    // The code column names a program code, which the test support turns into a page number and
    // opens.
    QTest::addColumn<QString>("code");
    // Names expected to be hidden after opening, in any order; the test sorts them.
    QTest::addColumn<QStringList>("hidden");
    // An empty list: opening hides none of the page's named widgets.
    QTest::newRow("1 Act") << "Act" << QStringList{};
    QTest::newRow("2 AnaState") << "AnaState" << QStringList{"Edit2_Ma", "Edit2_Mp"};
    QTest::newRow("3 AttGamma") << "AttGamma" << QStringList{"Label3_Error", "Label3_LowEnergy"};
    QTest::newRow("4 Barrier") << "Barrier" << QStringList{};
    QTest::newRow("5 CaptuRat") << "CaptuRat" << QStringList{};
    QTest::newRow("6 ChrgStat") << "ChrgStat" << QStringList{};
    QTest::newRow("7 Clebsch") << "Clebsch" << QStringList{};
    QTest::newRow("8 CompNucl") << "CompNucl" << QStringList{};
    QTest::newRow("9 Compton") << "Compton" << QStringList{};
    QTest::newRow("11 ConvertE") << "ConvertE" << QStringList{};
    QTest::newRow("12 CurveFit") << "CurveFit" << QStringList{"Label12_err", "Label12_err2"};
    QTest::newRow("13 Doppler") << "Doppler" << QStringList{"Label13_error", "Static13_warning"};
    QTest::newRow("14 ElecStop") << "ElecStop" << QStringList{"Label14_warning"};
    QTest::newRow("15 Electron") << "Electron" << QStringList{"Label15_warning"};
    QTest::newRow("16 Elem") << "Elem" << QStringList{"Label16_war1", "Label16_war2"};
    QTest::newRow("17 EtoPos") << "EtoPos" << QStringList{};
    QTest::newRow("18 FermiFun") << "FermiFun" << QStringList{};
    QTest::newRow("19 FermiBeta") << "FermiBeta" << QStringList{};
    QTest::newRow("20 FK_Energ") << "FK_Energ" << QStringList{"Label20_err1", "Label20_err2"};
    QTest::newRow("21 FK_EnPos") << "FK_EnPos" << QStringList{"Label21_err1", "Label21_err2"};
    QTest::newRow("22 FK_Momen") << "FK_Momen" << QStringList{"Label22_err1", "Label22_err2"};
    QTest::newRow("23 GammaFun") << "GammaFun" << QStringList{"Label23_error"};
    QTest::newRow("24 GamSpeed") << "GamSpeed" << QStringList{};
    QTest::newRow("25 HalfLife") << "HalfLife" << QStringList{"Label25_warn"};
    QTest::newRow("26 HIonLoss") << "HIonLoss" << QStringList{};
    QTest::newRow("27 HIonStop") << "HIonStop" << QStringList{};
    // Four warning labels are hidden at once on this page.
    QTest::newRow("28 ICCK") << "ICCK" << QStringList{"Label28_warn", "Label28_warn2", "Label28_warn3", "Label28_warn4"};
    QTest::newRow("29 ICCTot") << "ICCTot" << QStringList{"Label29_warn", "Label29_warn2", "Label29_warn3", "Label29_warn4"};
    QTest::newRow("30 Ion") << "Ion" << QStringList{};
    QTest::newRow("31 IgFT_bet") << "IgFT_bet" << QStringList{"Label31_warn", "Label31_warn2"};
    QTest::newRow("32 IgFT_EcB") << "IgFT_EcB" << QStringList{"Label32_warn", "Label32_warn2", "Label32_warn3"};
    QTest::newRow("33 LIonLoss") << "LIonLoss" << QStringList{"Label33_err", "Label33_err2"};
    QTest::newRow("34 LIonStop") << "LIonStop" << QStringList{"Label34_err", "Label34_err2"};
    QTest::newRow("35 LIonTran") << "LIonTran" << QStringList{"Static35_W"};
    QTest::newRow("36 LIStop") << "LIStop" << QStringList{};
    QTest::newRow("37 MathPack") << "MathPack" << QStringList{};
    QTest::newRow("38 Metag") << "Metag" << QStringList{};
    QTest::newRow("39 Monopole") << "Monopole" << QStringList{};
    QTest::newRow("40 MultiScatt") << "MultiScatt" << QStringList{};
    QTest::newRow("41 NegaShap") << "NegaShap" << QStringList{};
    QTest::newRow("42 Omega") << "Omega" << QStringList{};
    QTest::newRow("43 OmegaGen") << "OmegaGen" << QStringList{};
    QTest::newRow("44 OmegaIPF") << "OmegaIPF" << QStringList{"Label44_warn", "Label44_warn2"};
    QTest::newRow("45 PosiShap") << "PosiShap" << QStringList{};
    QTest::newRow("46 QuickRan") << "QuickRan" << QStringList{};
    // With two particles after the reaction, the fifth and sixth mass rows.
    QTest::newRow("47 Qvalues") << "Qvalues" << QStringList{"Edit47_5", "Edit47_6", "Label47_7", "Label47_8"};
    QTest::newRow("48 Reaction") << "Reaction" << QStringList{"Label48_warn", "Label48_warn2"};
    // Photon decay: no third input row, no note on conversion electrons.
    QTest::newRow("49 Recoil") << "Recoil" << QStringList{"Edit49_3", "Label49_L3", "Label49_UR3", "Label49_w3"};
    QTest::newRow("50 Rutherf") << "Rutherf" << QStringList{};
    QTest::newRow("51 ScreenCor") << "ScreenCor" << QStringList{};
    QTest::newRow("52 ScreenPos") << "ScreenPos" << QStringList{};
    QTest::newRow("53 SolidAng") << "SolidAng" << QStringList{};
    QTest::newRow("54 TargHeat") << "TargHeat" << QStringList{"Label54_warn"};
    QTest::newRow("55 WeighAve") << "WeighAve" << QStringList{};
    QTest::newRow("56 Z_A_rel") << "Z_A_rel" << QStringList{};
    // Three components: the fourth and fifth rows.
    QTest::newRow("57 Z_eff") << "Z_eff" << QStringList{"Label57_error", "Edit57_W4", "Edit57_W5", "Edit57_Z4", "Edit57_Z5"};
    QTest::newRow("58 Z_per_A") << "Z_per_A" << QStringList{};
}

void FormTest::hiddenOnOpening()
{
    QFETCH(QString, code);
    QFETCH(QStringList, hidden);
    // A window of its own for each page: opening another page first would
    // leave its tab behind.
    const Built built = buildWindow();
    // This window serves only this row, so nothing opened by another test or row shares it.
    VCalculator &w = *built.window;
    // Shown first so that the opened page can report isVisible below; a widget is never visible
    // while its window is not shown.
    w.show();
    // The page is looked up before opening, so it already exists ahead of its tab.
    QWidget *page = w.pageWidget(pageNumberOfCode(code));
    QVERIFY(page);
    // Before opening, nothing on the page is hidden in its own right.
    QCOMPARE(explicitlyHidden(page), QStringList());
    // Opens the page by its code; this is the step under test.
    open(w, code);
    // Opening must make the page the current tab.
    QCOMPARE(w.ui->tabWidget->currentWidget(), page);
    QVERIFY(page->isVisible());
    // explicitlyHidden returns sorted names, so the expected list is sorted the same way.
    hidden.sort();
    QCOMPARE(explicitlyHidden(page), hidden);
    // hiddenNamedWidgets from the test support must agree with the same sorted list.
    QCOMPARE(hiddenNamedWidgets(page), hidden);
}

// QTEST_MAIN supplies main(), creating the application object that the widgets need and running
// every test slot; the moc include that follows is needed because Q_OBJECT is declared in this
// .cpp file.
QTEST_MAIN(FormTest)
#include "tst_form.moc"
