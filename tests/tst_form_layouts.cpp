// How the pages' layouts are set: spacings, margins and stretches of nested
// grids, the spacers of some pages, the data windows of the Fermi-Kurie pages,
// and the pages whose widgets all sit on the page itself.
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QSpacerItem>

using namespace testsupport;

namespace {

// A spacer as "row,column[+span] WxH kind", kind by its size policies.
QString describe(const QGridLayout *grid, int index)
{
    // getItemPosition fills all four values, but only the row, the column and a column span above
    // 1 go into the text. The row span is read and never shown.
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // The index must name a spacer item, because spacerItem() is null for widget and layout items.
    // spacers() only passes indexes it has already tested this way.
    QSpacerItem *s = grid->itemAt(index)->spacerItem();
    const QSizePolicy p = s->sizePolicy();
    QString kind;
    // The kind comes from the pair of size policies. Minimum/Expanding is a vertical spacer "v",
    // Expanding/Minimum is "h", and Fixed/Minimum is "hfixed". Any other pair becomes "other", so
    // it can never match an expected entry.
    if (p.horizontalPolicy() == QSizePolicy::Minimum && p.verticalPolicy() == QSizePolicy::Expanding)
        kind = "v";
    else if (p.horizontalPolicy() == QSizePolicy::Expanding && p.verticalPolicy() == QSizePolicy::Minimum)
        kind = "h";
    else if (p.horizontalPolicy() == QSizePolicy::Fixed && p.verticalPolicy() == QSizePolicy::Minimum)
        kind = "hfixed";
    else
        kind = "other";
    // The size printed is the spacer's size hint. For example, an Expanding/Minimum spacer at row
    // 2, column 0 with span 1 and hint 169x20 gives "2,0 169x20 h". A span of 2 gives "4,0+2 20x40
    // v".
    return QStringLiteral("%1,%2%3 %4x%5 %6")
        .arg(row)
        .arg(column)
        .arg(columnSpan > 1 ? QStringLiteral("+%1").arg(columnSpan) : QString())
        .arg(s->sizeHint().width())
        .arg(s->sizeHint().height())
        .arg(kind);
}

// Column span of the layout item that holds a widget.
int columnSpan(QGridLayout *grid, QWidget *w)
{
    // The widget must be an item placed directly in this grid, because indexOf looks only among
    // the grid's own items.
    int row, column, rowSpan, span;
    grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &span);
    return span;
}

} // namespace

// Each data slot feeds rows to the test slot of the same name. Every test reads its layouts and
// widgets from the one window member through get().
class FormLayoutsTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutSettings_data();
    void layoutSettings();
    void spacers_data();
    void spacers();
    void dataWindows_data();
    void dataWindows();
    void flatPages_data();
    void flatPages();

private:
    // Holds the form that every row of every test inspects.
    FormWindow window;
};

// Spacings (a box's one spacing as the horizontal), margins (left, top, right,
// bottom) and column stretches of layouts; -1 where a row does not check. The
// owner is the widget a layout is installed on, or the layout that holds it.
void FormLayoutsTest::layoutSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("owner"); // "" for not checked
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QList<int>>("margins");
    QTest::addColumn<QList<int>>("stretches"); // of columns 0, 1, ...
    // The row name is used both as the row's tag and as the value of the "name" column.
    const auto row = [](const char *name, const char *owner, int h, int v, QList<int> margins, QList<int> stretches) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(owner) << h << v << margins << stretches;
    };
    // "none" demands all four margins be zero, while "any" skips every side.
    const QList<int> none{0, 0, 0, 0}, any{-1, -1, -1, -1};
    // Pages 5 to 8: the inner blocks, and page 8's results grid on its group box.
    row("gridLayout_11", "", 12, 15, none, {});
    row("gridLayout_8", "", 12, 15, none, {});
    row("gridLayout_9", "", 12, 12, none, {});
    // Only column 2's stretch is checked here, and it must be 20. Columns 0 and 1 are skipped with
    // -1.
    row("gridLayout_10", "", 15, 20, {0, 0, 20, 0}, {-1, -1, 20});
    row("gridLayout_12", "", 12, 12, none, {});
    // A box layout has a single spacing, so only the horizontal value is given. A vertical of -1
    // keeps the test from demanding a grid.
    row("horizontalLayout_3", "", 12, -1, any, {});
    row("gridLayout_2", "groupBox_results", 12, 15, {40, 20, -1, -1}, {});
    // Pages 13 to 15.
    row("gridLayout_113", "Doppler13", 6, 6, {-1, 11, -1, -1}, {0});
    row("gridLayout_18", "GB13_4", 12, 20, {-1, 20, -1, -1}, {1});
    row("gridLayout_14", "RG13_velocity", 12, 12, {-1, 20, -1, -1}, {0});
    // The owner is a layout name here: this grid is nested inside gridLayout_18 rather than
    // installed on a widget.
    row("gridLayout_15", "gridLayout_18", 15, 15, {-1, 0, -1, -1}, {0});
    row("gridLayout_17", "gridLayout_18", 15, 15, {-1, 0, -1, -1}, {0});
    row("gridLayout_21", "GB13_1", 12, 20, {-1, 20, -1, -1}, {0});
    row("gridLayout_23", "gridLayout_114", 12, 15, {-1, 0, -1, -1}, {1});
    row("gridLayout_22", "groupBox14", 15, 15, {-1, 20, -1, -1}, {0});
    row("gridLayout_25", "gridLayout_115", 10, 10, {-1, 0, -1, -1}, {1});
    row("gridLayout_24", "groupBox15", 12, 15, {-1, 20, -1, -1}, {0});
    row("gridLayout_26", "frame15_2", 12, 15, {-1, 12, -1, -1}, {0});
    // Pages 40 to 49: a side left at -1 in the form is 0 in a nested layout.
    row("gridLayout_148", "", 16, 20, none, {});
    // Only the left margin differs from zero, with 140 pixels of indent.
    row("gridLayout_149", "", 16, 20, {140, 0, 0, 0}, {});
    row("gridLayout_48", "", 16, 20, none, {});
    row("gridLayout_152", "", 16, 18, none, {});
    row("gridLayout_50", "", 16, 18, none, {});
    row("gridLayout_153", "", 16, 20, none, {});
    row("gridLayout_51", "", 16, 20, {80, 0, 0, 0}, {});
    row("gridLayout_167", "", 16, 20, none, {});
    row("gridLayout_168", "", 16, 12, none, {});
    row("gridLayout_169", "", 16, 20, none, {});
    row("gridLayout_52", "", 16, 20, {0, 0, 20, 0}, {});
    row("gridLayout_53", "", 16, 20, none, {});
    row("gridLayout_54", "", 16, 20, none, {});
    row("gridLayout_56", "", 16, 20, {20, 0, 20, 0}, {});
    row("gridLayout_80", "", 15, 20, none, {});
    row("gridLayout_82", "", 15, 15, {0, 20, 0, 20}, {});
    row("gridLayout_42", "", 15, 20, none, {});
}

void FormLayoutsTest::layoutSettings()
{
    QFETCH(QString, name);
    QFETCH(QString, owner);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QList<int>, margins);
    QFETCH(QList<int>, stretches);
    // findChild searches all descendants by object name. A null result fails the row and prints
    // the name.
    auto *layout = window.get().findChild<QLayout *>(name);
    QVERIFY2(layout, qPrintable(name));
    if (!owner.isEmpty()) {
        // If the layout is the top-level layout of its parent widget, the owner is that widget.
        // Otherwise the layout is nested and its QObject parent, the enclosing layout, is the
        // owner. For example, gridLayout_15 resolves to gridLayout_18.
        QObject *parent = layout->parentWidget() && layout->parentWidget()->layout() == layout
            ? static_cast<QObject *>(layout->parentWidget())
            : layout->parent();
        QCOMPARE(parent->objectName(), owner);
    }
    auto *grid = qobject_cast<QGridLayout *>(layout);
    // A grid is checked by its horizontal spacing and a box layout by its one spacing, so every
    // row checks this value.
    QCOMPARE(grid ? grid->horizontalSpacing() : layout->spacing(), horizontal);
    // A non-negative vertical spacing is checked only on a grid. A box-layout row that gave one
    // would fail at the QVERIFY.
    if (vertical >= 0) {
        QVERIFY(grid);
        QCOMPARE(grid->verticalSpacing(), vertical);
    }
    const QMargins m = layout->contentsMargins();
    const QList<int> sides{m.left(), m.top(), m.right(), m.bottom()};
    // Sides set to -1 are skipped. With {-1, 11, -1, -1}, only the top margin must be 11.
    for (int i = 0; i < 4; ++i) {
        if (margins.at(i) >= 0)
            QCOMPARE(sides.at(i), margins.at(i));
    }
    // An empty stretch list checks nothing. Each non-negative entry requires a grid and is
    // compared with that column's stretch.
    for (int column = 0; column < stretches.size(); ++column) {
        if (stretches.at(column) >= 0) {
            QVERIFY(grid);
            QCOMPARE(grid->columnStretch(column), stretches.at(column));
        }
    }
}

// The spacers of a grid, each as "row,column[+span] WxH kind", sorted.
void FormLayoutsTest::spacers_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("spacers");
    QTest::newRow("page 5") << "gridLayout_97"
                            << QStringList{"1,1 20x52 v",  "2,0 169x20 h", "2,2 168x20 h", "3,1 20x52 v",
                                           "4,0 169x20 h", "4,2 168x20 h", "5,1 20x52 v"};
    QTest::newRow("page 6") << "gridLayout_98"
                            << QStringList{"1,1 20x36 v", "2,0 175x20 h", "2,2 174x20 h", "3,1 20x36 v", "5,1 20x36 v"};
    // A single vertical spacer at row 4 spans columns 0 and 1.
    QTest::newRow("page 6 block") << "gridLayout_9" << QStringList{"4,0+2 20x40 v"};
    QTest::newRow("page 7") << "gridLayout_103"
                            << QStringList{"1,1 20x62 v", "2,0 181x20 h", "2,2 181x20 h", "3,1 20x63 v", "5,1 20x62 v"};
    // The fixed-width spacer keeps 40 pixels between the inputs in column 2.
    QTest::newRow("page 7 inputs") << "gridLayout_10" << QStringList{"1,2 40x20 hfixed"};
    QTest::newRow("page 8") << "gridLayout_104"
                            << QStringList{"1,1 20x21 v", "2,0 107x20 h", "2,2 120x20 h", "3,1 20x22 v", "5,1 20x21 v"};
    QTest::newRow("page 8 inputs") << "gridLayout_12" << QStringList{"2,2 40x20 h"};
}

void FormLayoutsTest::spacers()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, spacers);
    auto *grid = window.get().findChild<QGridLayout *>(layout);
    QVERIFY2(grid, qPrintable(layout));
    QStringList actual;
    // Widgets and nested layouts are passed over, so only spacers are described.
    for (int i = 0; i < grid->count(); ++i) {
        if (grid->itemAt(i)->spacerItem())
            actual << describe(grid, i);
    }
    // Both lists are sorted so the order in which items were added does not matter. Duplicates are
    // kept, so the counts must match too.
    actual.sort();
    spacers.sort();
    QCOMPARE(actual, spacers);
}

// The data windows of the Fermi-Kurie pages: arrows, channel, energy, counts,
// the Kurie value's cell and its result, row by row.
void FormLayoutsTest::dataWindows_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("cellWidth");
    QTest::newRow("20") << 20 << "FK_Energ20" << "groupBox20_3" << "gridLayout_27" << 60;
    QTest::newRow("21") << 21 << "FK_EnPos21" << "groupBox20_4" << "gridLayout_71" << 60;
    // The last column is the maximum width of the Kurie value cells: 80 on page 22 and 60 on the
    // other two.
    QTest::newRow("22") << 22 << "FK_Momen22" << "groupBox20_5" << "gridLayout_73" << 80;
}

void FormLayoutsTest::dataWindows()
{
    QFETCH(int, number);
    QFETCH(QString, page);
    QFETCH(QString, group);
    QFETCH(QString, grid);
    QFETCH(int, cellWidth);
    QWidget *p = window.get().findChild<QWidget *>(page);
    QVERIFY2(p, qPrintable(page));
    auto *box = p->findChild<QGroupBox *>(group);
    QVERIFY(box);
    // The data group must have a grid as its own layout, with the name given in the row.
    auto *g = qobject_cast<QGridLayout *>(box->layout());
    QVERIFY(g);
    QCOMPARE(g->objectName(), grid);
    QCOMPARE(g->horizontalSpacing(), 12);
    QCOMPARE(g->verticalSpacing(), 15);
    // Every cell this lambda reads must hold a widget, since it goes straight from the item to its
    // widget's name.
    const auto name = [&](int r, int c) { return g->itemAtPosition(r, c)->widget()->objectName(); };
    const QString n = QString::number(number);
    // Row 1 must report the up arrow, and rows 2 and 3 must both report the down arrow's name.
    QCOMPARE(name(1, 0), "BitBtn" + n + "_up");
    QCOMPARE(name(2, 0), "BitBtn" + n + "_down");
    QCOMPARE(name(3, 0), "BitBtn" + n + "_down");
    // Data rows 1 to 3 hold, from column 1 on: channel, energy, counts (centred), Kurie cell and
    // result. On page 21, row 2 gives "Static21_ch2", "Static21_e2", "Edit21_n2" and
    // "Static21_f2".
    for (int row = 1; row <= 3; ++row) {
        const QString k = QString::number(row);
        QCOMPARE(name(row, 1), "Static" + n + "_ch" + k);
        QCOMPARE(name(row, 2), "Static" + n + "_e" + k);
        QCOMPARE(name(row, 3), "Edit" + n + "_n" + k);
        QCOMPARE(g->itemAtPosition(row, 3)->alignment(), Qt::AlignHCenter);
        QCOMPARE(name(row, 5), "Static" + n + "_f" + k);
        auto *cellLabel = qobject_cast<QLabel *>(g->itemAtPosition(row, 4)->widget());
        QVERIFY(cellLabel);
        QCOMPARE(cellLabel->frameShape(), QFrame::Panel);
        QCOMPARE(cellLabel->maximumWidth(), cellWidth);
        // Every Kurie cell must be at least 60x20 and at most cellWidth wide, so the width ranges
        // from 60 to 80 on page 22.
        QCOMPARE(cellLabel->minimumSize(), QSize(60, 20));
        // The counts fields are children of the data group.
        QCOMPARE(g->itemAtPosition(row, 3)->widget()->parentWidget(), static_cast<QWidget *>(box));
    }
    // The header above the Kurie cells, at row 0 column 4, covers the result column as well.
    QCOMPARE(columnSpan(g, g->itemAtPosition(0, 4)->widget()), 2);
}

// Pages whose labels and fields all have the page as their parent, with the
// help browser on top across three columns and nested grids below it.
void FormLayoutsTest::flatPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("17") << "EtoPos17";
    QTest::newRow("23") << "GammaFun23";
    QTest::newRow("18") << "FermiFun18";
    QTest::newRow("19") << "FermiOld19";
}

void FormLayoutsTest::flatPages()
{
    QFETCH(QString, page);
    QWidget *p = window.get().findChild<QWidget *>(page);
    QVERIFY2(p, qPrintable(page));
    // The count of direct children equals the recursive count only when no label sits inside a
    // nested widget such as a group box. The same check follows for line edits.
    QCOMPARE(p->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).size(), p->findChildren<QLabel *>().size());
    QCOMPARE(p->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly).size(),
             p->findChildren<QLineEdit *>().size());
    auto *grid = qobject_cast<QGridLayout *>(p->layout());
    QVERIFY(grid);
    // Cell (0, 0) must be a text browser that spans three columns.
    QVERIFY(qobject_cast<QTextBrowser *>(grid->itemAtPosition(0, 0)->widget()));
    QCOMPARE(columnSpan(grid, grid->itemAtPosition(0, 0)->widget()), 3);
    // The cells at column 1 of rows 2 and 4 must hold layouts, not widgets.
    QVERIFY(grid->itemAtPosition(2, 1)->layout());
    QVERIFY(grid->itemAtPosition(4, 1)->layout());
}

// Supplies main() for the test. The moc include follows because the class with Q_OBJECT is
// declared in this source file.
QTEST_MAIN(FormLayoutsTest)
#include "tst_form_layouts.moc"
