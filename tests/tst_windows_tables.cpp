// The reference-table windows: their frames, the tables they show, the columns
// lining up, and windows opened per request that go away when closed.
#include "app/startup.h"
#include "calculators/windows/form_c14.h"
#include "calculators/windows/form_c3.h"
#include "calculators/windows/form_c54.h"
#include "calculators/windows/tablewindow.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// The tables' lines as cells: a tab or a run of two or more spaces separates them.
QStringList cellsOf(const QString &line)
{
    // Splits on a tab with any spaces around it, or on a run of two or more spaces, so single
    // spaces stay inside a cell: "Be (4)   1.85" gives "Be (4)" and "1.85".
    static const QRegularExpression separator(QStringLiteral("\\s*\\t\\s*| {2,}"));
    // Trimming first drops the indentation, which would otherwise give an empty first cell.
    return line.trimmed().split(separator);
}

QStringList linesOf(QTextDocument *doc, int first, int last)
{
    QStringList lines;
    // Blocks first to last inclusive, each as its cells joined by "|", the form of the expected
    // tables below.
    for (int i = first; i <= last; ++i)
        lines << cellsOf(doc->findBlockByNumber(i).text()).join('|');
    return lines;
}

// Blocks 0 to 11 of Form_c3: two material and density column pairs on each line.
const QStringList formC3Elements{
    "MATERIAL (Z)|DENSITY (g/cm3)|MATERIAL (Z)|DENSITY (g/cm3)",
    "Be (4)|1.85|Cd (48)|8.65",
    "Graphite (6)|2.25|Sn (50)|7.28 (5.75)",
    "NE Plastic (6)|1.03|Sb (51)|6.69",
    "Al (13)|2.70|Te (52)|6.24",
    "Si (14)|2.33|Ta (73)|16.6",
    "Fe (26)|7.87|W (74)|19.3",
    "Ni (28)|8.9|Pt (78)|21.45",
    "Cu (29)|8.96|Au (79)|19.3",
    "Ge (32)|5.32|Pb (82)|11.34",
    "Pd (46)|12.0|Bi (83)|9.75",
    "Ag (47)|10.5|U (92)|18.9",
};
// Blocks 13 to 20 of Form_c3: the compounds' heading and seven rows of three cells.
const QStringList formC3Compounds{
    "SOME COMPOUNDS:|MASS FRACTIONS|DENSITY (g/cm3)",
    "Paraffin (CnH2n+2)|.8, .2|.85",
    "Lucite (C5H8O2)n|.60, .08, .32|1.18 - 1.19",
    "Glass (Si02 etc)|<.5, <.5|2.5",
    "NaI (11, 53)|.153, .847|3.67",
    "BaF2 (56,9)|.783, .217|4.89",
    "BGO (Bi4Ge3O12)|.671, .175, .154|7.13",
    "Hevimet (W,Ni,Cu)|.9, .075, .025|17",
};
// Blocks 3 to 21 of Form_c14: material, density and Z(eff).
const QStringList formC14Materials{
    "Be|1.85|4",
    "Al|2.7|13",
    "Si|2.33|14",
    "Fe|7.87|26",
    "Cu|8.96|29",
    "Ge|5.32|32",
    "Cd|8.65|48",
    "Au|19.3|79",
    "Pb|11.35|82",
    "U|18.95|92",
    "NE Pl.Scint|1.032|6.5",
    "NaI|3.67|46.6",
    "BaF2|4.89|43.8",
    "BGO|7.13|62.5",
    "Lucite|1.19|6.6",
    "Paraffin|0.85|5",
    "Polyethylene|.94|5.5",
    "Mylar|1.4|7",
    "Glass|2.5|8",
};
// Blocks 5 to 26 of Form_c54; the second row is the units line, which has no material cell.
const QStringList formC54Materials{
    "MATERIAL|RHO|K|T(melt.)|e|e",
    "(g/cm3)|(W/mK)|(C)|(unoxid.)|(oxid.)",
    "Ag|10.5|418|961|.02-.35",
    "Al|2.70|238|660|.02-.06|.15",
    "Au|19.3|311|1063|.02-.03",
    "Be|1.85|230|1278",
    "Cd|8.65|92|321",
    "Cu|8.96|400|1083|.02|.6",
    "Fe|7.87|82|1535|.05|.74",
    "Ni|8.90|90|1453|.045-.12|.4",
    "Pb|11.35|35|328|.05|.63",
    "Sn|5.75|63|232|.04",
    "Ta|16.6|54|2996|.2",
    "U|18.9|25|1132|.54",
    "W|9.3|170|3380|.024-.071",
    "Zr|6.53|21|1852",
    "Graphite|2.25|0.49|>3550|.81",
    "Havar|8.3|14.1|>1000",
    "Kapton|1.42|.1-.35|300",
    "Mica Musc.|2.8|.5-.7|500-900",
    "Mylar|1.4|.15-.4|130-170",
    "Teflon|2.2|.2|260",
};

enum Kind { C3, C14, C54 };

// Builds the chosen form, owned by the caller; any kind other than C3 and C14 gives Form_c54.
std::unique_ptr<QWidget> make(int kind, QWidget *parent = nullptr)
{
    switch (kind) {
    case C3:
        return std::make_unique<Form_c3>(parent);
    case C14:
        return std::make_unique<Form_c14>(parent);
    default:
        return std::make_unique<Form_c54>(parent);
    }
}

// The character format of the character at an offset of a paragraph.
QTextCharFormat formatAt(const QTextBlock &block, int offset)
{
    QTextCursor c(block);
    // A cursor's format is that of the character before its position, hence the +1 to read the
    // character at offset itself.
    c.setPosition(block.position() + offset + 1);
    return c.charFormat();
}

QTextBrowser *browserOf(QWidget *window)
{
    // The browser is found by its object name among all of the window's descendants.
    return window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
}

} // namespace

class TablesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frame_data();
    void frame();
    void formC3();
    void formC14();
    void formC54();
    void columnsLineUp_data();
    void columnsLineUp();
    void setupKeepsAGivenName();
    void classFreesEverything();
    void openedPerRequest();
};

void TablesTest::initTestCase()
{
    // The tables are checked under the program's own style, sheet and font.
    applyApplicationLook(*qApp, 9); // the program's style, sheet and font
}

void TablesTest::frame_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("paragraphs");
    // Each row gives a form's object name, title, first size and number of paragraphs.
    QTest::newRow("Form_c3") << int(C3) << "Form_c3" << "Auxiliary data table" << QSize(505, 439) << 21;
    QTest::newRow("Form_c14") << int(C14) << "Form_c14" << "Density table" << QSize(381, 582) << 28;
    QTest::newRow("Form_c54") << int(C54) << "Form_c54" << "Auxiliary data table" << QSize(565, 544) << 29;
}

void TablesTest::frame()
{
    QFETCH(int, kind);
    QWidget parent;
    // Each form is built without and with a parent and must be the same both ways; it is destroyed
    // at the end of each pass, before parent.
    for (QWidget *p : {static_cast<QWidget *>(nullptr), &parent}) {
        const auto w = make(kind, p);
        QTEST(w->objectName(), "name");
        QTEST(w->windowTitle(), "title");
        QTEST(w->size(), "size");
        // A dialog-type window with a title bar and a close button, parent or not.
        QVERIFY(w->isWindow());
        QCOMPARE(w->windowType(), Qt::Dialog);
        const Qt::WindowFlags bar = Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        QCOMPARE(w->windowFlags() & bar, bar);
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(w->isEnabled());
        QVERIFY(!w->windowIcon().pixmap(16, 16).isNull()); // the small logo loads
        // Unlike the windows that tablewindow::open makes, these are not deleted on close.
        QVERIFY(!w->testAttribute(Qt::WA_DeleteOnClose));
        QTextBrowser *browser = browserOf(w.get());
        QVERIFY(browser);
        auto *layout = qobject_cast<QVBoxLayout *>(w->layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QStringLiteral("verticalLayout"));
        // The layout holds the browser and nothing else.
        QCOMPARE(layout->count(), 1);
        QCOMPARE(layout->itemAt(0)->widget(), browser);
        QVERIFY(browser->isReadOnly());
        QTEST(browser->document()->blockCount(), "paragraphs");
    }
}

void TablesTest::formC3()
{
    Form_c3 w;
    QTextDocument *doc = w.ui->textBrowser->document();
    QCOMPARE(linesOf(doc, 0, 11), formC3Elements);
    // Block 12 is a rule between the two tables: one space and 87 dashes.
    QCOMPARE(doc->findBlockByNumber(12).text(), QStringLiteral(" ") + QString(87, '-'));
    QCOMPARE(linesOf(doc, 13, 20), formC3Compounds);
    // Blocks 1 to 20, except the rule and the compounds' heading, start with exactly four spaces.
    for (int i = 1; i <= 20; ++i) {
        if (i != 12 && i != 13)
            QVERIFY2(doc->findBlockByNumber(i).text().startsWith("    ") &&
                         !doc->findBlockByNumber(i).text().startsWith("     "), qPrintable(QString::number(i)));
    }
    // Blue headings with their margins; 10 pt throughout; "cm3" with a raised 3.
    const QTextBlock heading = doc->firstBlock();
    QCOMPARE(heading.blockFormat().topMargin(), 10.0);
    QCOMPARE(heading.blockFormat().bottomMargin(), 6.0);
    QCOMPARE(formatAt(heading, 4).foreground().color(), QColor("#0000ff"));
    // indexOf("cm3") + 2 is the offset of the "3"; the character after it must be normal again.
    const QTextCharFormat three = formatAt(heading, heading.text().indexOf("cm3") + 2);
    QCOMPARE(three.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(three.foreground().color(), QColor("#0000ff"));
    QCOMPARE(formatAt(heading, heading.text().indexOf("cm3") + 3).verticalAlignment(), QTextCharFormat::AlignNormal);
    // The last element row, block 11, and the rule, block 12, carry a 6-point bottom margin; rows
    // before them, such as block 10, have none.
    QCOMPARE(doc->findBlockByNumber(11).blockFormat().bottomMargin(), 6.0);
    QCOMPARE(doc->findBlockByNumber(10).blockFormat().bottomMargin(), 0.0);
    QCOMPARE(doc->findBlockByNumber(12).blockFormat().bottomMargin(), 6.0);
    QCOMPARE(formatAt(doc->findBlockByNumber(13), 4).foreground().color(), QColor("#0000ff"));
    QCOMPARE(doc->findBlockByNumber(13).blockFormat().bottomMargin(), 6.0);
    QCOMPARE(formatAt(doc->findBlockByNumber(15), 4).fontPointSize(), 10.0);
    QCOMPARE(formatAt(doc->findBlockByNumber(15), 4).foreground().style(), Qt::NoBrush); // default colour
    QCOMPARE(formatAt(doc->findBlockByNumber(15), 4).fontFamilies().toStringList(), QStringList{"MS Shell Dlg 2"});
}

void TablesTest::formC14()
{
    Form_c14 w;
    QTextDocument *doc = w.ui->textBrowser->document();
    QCOMPARE(cellsOf(doc->findBlockByNumber(0).text()), QStringList({"density", "Z(eff)"}));
    // In this line of underscores the "3" of cm3 sits at offset 19, the superscript checked at the
    // end.
    QCOMPARE(doc->findBlockByNumber(1).text(), QStringLiteral("______________(g/cm3)________or Z___________"));
    // Block 2 looks blank but holds whitespace.
    QVERIFY(!doc->findBlockByNumber(2).text().isEmpty() && doc->findBlockByNumber(2).text().trimmed().isEmpty());
    QCOMPARE(linesOf(doc, 3, 21), formC14Materials);
    for (int i = 3; i <= 21; ++i) {
        const QTextBlock b = doc->findBlockByNumber(i);
        // Each material row starts with exactly two spaces, has a 3-point bottom margin and a
        // 9-point font.
        QVERIFY(b.text().startsWith("  ") && !b.text().startsWith("   "));
        QCOMPARE(b.blockFormat().bottomMargin(), 3.0);
        QCOMPARE(formatAt(b, 2).fontPointSize(), 9.0);
    }
    QCOMPARE(doc->findBlockByNumber(22).text(), QStringLiteral("  "));
    QStringList notes;
    for (int i = 23; i <= 27; ++i)
        notes << doc->findBlockByNumber(i).text();
    QCOMPARE(notes, QStringList({"(SOME LOW Z(eff) VALUES ARE ONLY ESTIMATES)", "FOR A COMPOSITE ABSORBER,",
                                 "Z = Z(eff) =[Sum of a(i) * Z(i)],", "WHERE a(i) = FRACTION BY WEIGHT OF ELEMENT",
                                 "Z(i). Sum of the a(i)'s = 1."}));
    QCOMPARE(formatAt(doc->findBlockByNumber(1), 19).verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

void TablesTest::formC54()
{
    Form_c54 w;
    QTextDocument *doc = w.ui->textBrowser->document();
    QStringList intro;
    for (int i = 0; i <= 3; ++i)
        intro << doc->findBlockByNumber(i).text();
    QCOMPARE(intro, QStringList({"The data in this table are from different sources, and are in some cases averages ",
                                 "or estimates only. If a range is given for the emissivity E, it corresponds "
                                 "approximately ",
                                 "to temperatures from 100 C to 500 C. In many cases, the actual emissivity E is close ",
                                 "to that of the oxidized case. K decreases slightly with T."}));
    // Block 4 is six spaces.
    QCOMPARE(doc->findBlockByNumber(4).text(), QString(6, ' '));
    QCOMPARE(linesOf(doc, 5, 26), formC54Materials);
    // One tab between columns; four spaces before a name, five before U.
    for (int i = 5; i <= 26; ++i) {
        const QString text = doc->findBlockByNumber(i).text();
        // Each cell after the first follows one tab; block 6 starts with a tab for the empty
        // material column, which cellsOf trims away, so its tab count equals its cell count.
        QCOMPARE(text.count('\t'), cellsOf(text).size() - (i == 6 ? 0 : 1));
        // lead is the index of the first non-space character; rows for U indent five spaces, the
        // others four, and block 6 is skipped.
        const int lead = text.indexOf(QRegularExpression("\\S"));
        QVERIFY2(i == 6 || lead == (text.mid(lead, 2) == "U " ? 5 : 4), qPrintable(text));
    }
    // Offset 30 of both heading rows is blue.
    for (int i = 5; i <= 6; ++i)
        QCOMPARE(formatAt(doc->findBlockByNumber(i), 30).foreground().color(), QColor("#0000ff"));
    QCOMPARE(doc->findBlockByNumber(6).blockFormat().bottomMargin(), 6.0);
    // Block 6 is the only paragraph of the document with a bottom margin.
    for (int i = 0; i < doc->blockCount(); ++i) {
        if (i != 6)
            QCOMPARE(doc->findBlockByNumber(i).blockFormat().bottomMargin(), 0.0);
    }
    QVERIFY(doc->findBlockByNumber(27).text().isEmpty());
    QCOMPARE(doc->findBlockByNumber(28).text(),
             QStringLiteral("             Approx. e's: Brick .75, Cast iron .2-.6, Paints .4-.9, Paper .8-.9"));
}

void TablesTest::columnsLineUp_data()
{
    // Paragraphs whose cells stand in columns. Page 54's table parts its
    // columns by one tab each, the others by runs of spaces.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("first"); // the paragraph of the first row
    QTest::addColumn<bool>("tabs");
    QTest::addColumn<QStringList>("rows"); // cells of each row, "|" between columns
    // A copy, so the units' line can gain its empty first cell without changing the table formC54
    // compares against.
    QStringList c54 = formC54Materials;
    c54[1].prepend('|'); // the units' line leaves the material's column empty
    QTest::newRow("Form_c3 elements") << int(C3) << 0 << false << formC3Elements;
    QTest::newRow("Form_c3 compounds") << int(C3) << 13 << false << formC3Compounds;
    QTest::newRow("Form_c14") << int(C14) << 3 << false << formC14Materials;
    QTest::newRow("Form_c54") << int(C54) << 5 << true << c54;
}

// Column k of a row is the text after its k-th separator: every cell stands in
// its own column, none moved into its neighbour's, none left out. Where the
// columns come to stand on the screen depends on the font and is not tested.
void TablesTest::columnsLineUp()
{
    QFETCH(int, kind);
    QFETCH(int, first);
    QFETCH(bool, tabs);
    QFETCH(QStringList, rows);
    const auto w = make(kind);
    QTextDocument *doc = browserOf(w.get())->document();
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    for (int r = 0; r < rows.size(); ++r) {
        const QString text = doc->findBlockByNumber(first + r).text();
        // Splitting on each tab keeps empty cells between tabs; for the other forms the trimmed
        // line splits on runs of two or more spaces.
        QStringList cells = tabs ? text.split('\t') : text.trimmed().split(spaces);
        for (QString &cell : cells)
            cell = cell.trimmed();
        // For Form_c54, block 6 starts with a tab, so the split gives an empty first cell,
        // matching the "|" prepended to its row.
        QCOMPARE(cells.join('|'), rows.at(r));
    }
}

void TablesTest::setupKeepsAGivenName()
{
    QWidget named;
    named.setObjectName("mine");
    Ui_Form_c54 form;
    // setupUi keeps a name the widget already has.
    form.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("mine"));
    QCOMPARE(named.windowTitle(), QStringLiteral("Auxiliary data table"));
    QWidget unnamed;
    unnamed.setEnabled(false);
    // The same form object applied to an unnamed, disabled widget names it Form_c54, enables it
    // and sizes it to 565 x 544.
    form.setupUi(&unnamed);
    QCOMPARE(unnamed.objectName(), QStringLiteral("Form_c54"));
    QVERIFY(unnamed.isEnabled());
    QCOMPARE(unnamed.size(), QSize(565, 544));
}

void TablesTest::classFreesEverything()
{
    for (int kind : {C3, C14, C54}) {
        auto w = make(kind);
        // A QPointer turns null when its object is deleted, so both being null after the reset
        // shows the window deleted its browser and layout.
        QPointer<QTextBrowser> browser = browserOf(w.get());
        QPointer<QLayout> layout = w->layout();
        QVERIFY(browser && layout);
        w.reset(); // the form object goes with it (the sanitizer build reports any leak)
        QVERIFY(!browser && !layout);
    }
}

void TablesTest::openedPerRequest()
{
    // Every request opens one more parentless window; closing one deletes it and
    // leaves the others open; the next request opens a new window at its first size.
    QPointer<QWidget> first = tablewindow::open<Ui_Form_c3>();
    // Each call returns a new window, so two requests give two distinct windows with the same
    // table text.
    QPointer<QWidget> second = tablewindow::open<Ui_Form_c3>();
    QVERIFY(first && second && first != second);
    for (QWidget *w : {first.data(), second.data()}) {
        QVERIFY(w->isVisible() && w->isWindow() && !w->parent());
        // The cast fails because open builds a plain QWidget and applies the form to it.
        QVERIFY(!qobject_cast<Form_c3 *>(w)); // a plain widget with the form applied
        QCOMPARE(w->objectName(), QStringLiteral("Form_c3"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Auxiliary data table"));
    }
    QCOMPARE(browserOf(first)->toPlainText(), browserOf(second)->toPlainText());
    // The size is changed before closing; the third window's 505 x 439 then shows a new window
    // starts at the form's size and not at the closed one's.
    first->resize(700, 700);
    first->close();
    // Closing posts the window's deletion as a deferred delete; sending those events now carries
    // it out, so first becomes null while second stays open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(second && second->isVisible());
    QPointer<QWidget> third = tablewindow::open<Ui_Form_c3>();
    QCOMPARE(third->size(), QSize(505, 439));

    QPointer<QWidget> density = tablewindow::open<Ui_Form_c14>();
    QPointer<QWidget> materials = tablewindow::open<Ui_Form_c54>();
    QCOMPARE(density->windowTitle(), QStringLiteral("Density table"));
    QCOMPARE(materials->size(), QSize(565, 544));
    for (QWidget *w : {second.data(), third.data(), density.data(), materials.data()})
        w->close();
    // The four remaining windows' deferred deletions run here, after which every QPointer is null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second && !third && !density && !materials);
}

QTEST_MAIN(TablesTest)
#include "tst_windows_tables.moc"
