// The form of the Fermi-Kurie pages 20 to 22: defaults and initial cells, help
// and note texts, what each page is made of, the data windows, the settings
// that differ from the roles, the warnings hidden on opening and the pages'
// stretches of the focus chain.
#include "forms/pages/fk_energ20.h"
#include "forms/pages/fk_enpos21.h"
#include "forms/pages/fk_momen22.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QLayout>
#include <QSpacerItem>
#include <QTextDocument>

using namespace testsupport;

namespace {

// What a form widget shows: a field's text, a group box's title, a label's
// text (its visible text when it is rich text).
QString visibleText(QWidget *w)
{
    // Line edits, group boxes and push buttons give their own text property; labels are handled
    // below.
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *box = qobject_cast<QGroupBox *>(w))
        return box->title();
    if (auto *button = qobject_cast<QPushButton *>(w))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(w)) {
        // A rich-text label is rendered through QTextDocument, so tags are dropped and entities
        // become characters.
        if (!Qt::mightBeRichText(label->text()))
            return label->text();
        QTextDocument doc;
        doc.setHtml(label->text());
        return doc.toPlainText();
    }
    // A text browser falls through to here, which is why formTexts() reads browsers separately.
    return QStringLiteral("<no text>");
}

// Column span of the layout item that holds a widget.
int columnSpan(QGridLayout *grid, QWidget *w)
{
    // The row, column and row span are read only to fill the call's outputs.
    int row, column, rowSpan, span;
    grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &span);
    return span;
}

// Indexed by page number minus 20: page 20 is index 0 (FK_Energ20) and page 22 is index 2
// (FK_Momen22).
const char *const pageObjects[] = {"FK_Energ20", "FK_EnPos21", "FK_Momen22"};

} // namespace

class FormPages20to22Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before any page is opened: the first opening rewrites the data windows.
    void formTexts_data();
    void formTexts();
    void structure_data();
    void structure();
    void dataWindow_data();
    void dataWindow();
    void roleExceptions();

private:
    // The window built once in initTestCase() and shared by every slot.
    Built built;
    QWidget *page(const QString &name) { return built.window->findChild<QWidget *>(name); }
};

void FormPages20to22Test::initTestCase()
{
    built = buildWindow(Pages::AllPages);
    QVERIFY2(built.warnings.isEmpty(), qPrintable(built.warnings.join('\n')));
}

void FormPages20to22Test::formTexts_data()
{
    QTest::addColumn<QString>("pageObject");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    // Each row is named after the widget; the page's name is converted to QString for its column.
    const auto add = [](const char *pageObject, const QString &widget, const QString &text) {
        QTest::newRow(qPrintable(widget)) << QString(pageObject) << widget << text;
    };
    // Alike on the three pages, but for the page number in the name.
    const struct {
        const char *widget, *text;
    } common[] = {
        {"Edit%1_A", "1"},        {"Edit%1_B", "0"},          {"Edit%1_Start", "1"},
        {"Edit%1_End", "10"},     {"Edit%1_n1", "0"},         {"Edit%1_n2", "0"},
        {"Edit%1_n3", "0"},       {"Static%1_ch1", "1"},      {"Static%1_ch2", "2"},
        {"Static%1_ch3", "3"},    {"Static%1_e1", "0.5"},     {"Static%1_e2", "1.5"},
        {"Static%1_e3", "2.5"},   {"Static%1_f1", "0"},       {"Static%1_f2", "0"},
        {"Static%1_f3", "0"},     {"Label%1_err1", "ERROR !"}, {"Label%1_err2", "Energy is negative !"},
        {"Button%1_Calculate", "Show Table"}, {"Label%1_1", "Atomic number of daughter nucleus, Z"},
        {"Label%1_42", "Start"},  {"Label%1_43", "End"},
    };
    // Each name pattern gets the page number in place of %1. For example, with n = 21, "Edit%1_A"
    // becomes "Edit21_A", looked up on pageObjects[1], FK_EnPos21.
    for (int n = 20; n <= 22; ++n) {
        for (const auto &c : common)
            add(pageObjects[n - 20], QString::fromLatin1(c.widget).arg(n), QString::fromLatin1(c.text));
    }
    // Only the Z default differs between pages: 9 on page 20 and 15 on pages 21 and 22.
    add("FK_Energ20", "Edit20_Z", "9");
    add("FK_EnPos21", "Edit21_Z", "15");
    add("FK_Momen22", "Edit22_Z", "15");
    // Group boxes and headings under names of their own.
    add("FK_Energ20", "groupBox20_2", "Calibration constants");
    add("FK_Energ20", "groupBox20_1", "Channels");
    add("FK_Energ20", "groupBox20_3", "Data");
    add("FK_EnPos21", "groupBox21_2", "Calibration constants");
    add("FK_EnPos21", "groupBox21_1", "Channels");
    add("FK_EnPos21", "groupBox20_4", "Data");
    add("FK_Momen22", "groupBox22_4", "Calibration constants");
    add("FK_Momen22", "groupBox22_1", "Channels");
    add("FK_Momen22", "groupBox20_5", "Data");
    add("FK_Energ20", "Label20_40", "A");
    add("FK_Energ20", "Label20_41", "B");
    add("FK_EnPos21", "Label21_40", "A");
    add("FK_EnPos21", "Label21_41", "B");
    add("FK_Momen22", "Label22_46", "A");
    add("FK_Momen22", "Label22_47", "B");
    add("FK_Energ20", "Label20_10", "Channels");
    // The "\n" is the caption's own line break, and page 20's caption has a blank before it.
    add("FK_Energ20", "Label20_11", "Energy, \nkeV");
    add("FK_Energ20", "Label20_12", "Number of counts\nper channel");
    add("FK_Energ20", "Label20_13", "FK");
    add("FK_EnPos21", "Label21_14", "Channels");
    add("FK_EnPos21", "Label21_11", "Energy, \nkeV");
    add("FK_EnPos21", "Label21_12", "Number of counts\nper channel");
    add("FK_EnPos21", "Label21_13", "FK");
    add("FK_Momen22", "Label22_15", "Channels");
    add("FK_Momen22", "Label22_16", "Energy, \nkeV");
    add("FK_Momen22", "Label22_17", "Number of counts\nper channel");
    add("FK_Momen22", "Label22_18", "FK");
    // The notes: page 20's is plain text with two blanks before "E>0", the others rich text.
    add("FK_Energ20", "Memo20_2",
        "The energy calibration is: E[keV]=(M-0.5)*A+B,\nwhere M=channel number (M>0).\nA and B are constants.\n"
        "Note: since always must be  E>0");
    add("FK_EnPos21", "Memo21_2",
        "The energy calibration is: E[keV]=(M-0.5)*A+B,\nwhere M=channel number (M>0). A and B are constants.\n"
        "Note: since always must be E>0");
    add("FK_Momen22", "Memo21_3",
        "The momentum calibration is: p[T mm]=(M-0.5)*A+B,\nwhere M=channel number (M>0). A and B are constants.\n"
        "Note: since always must be p>0");
    // This second paragraph ends all three help texts and is appended to each page's first
    // sentence.
    const char *second = "\nF(i) is the Fermi function from the code FermiFun.";
    add("FK_Energ20", "Memo20",
        QStringLiteral("The Fermi-Kurie plot for an allowed beta- energy spectrum. Screening is not included. ") + second);
    add("FK_EnPos21", "Memo21",
        QStringLiteral("The Fermi-Kurie plot for an allowed beta+ energy spectrum. Screening is not included. ") + second);
    add("FK_Momen22", "Memo22",
        QStringLiteral("The Fermi-Kurie plot for an allowed beta- momentum spectrum. Screening is not included. ") + second);
}

void FormPages20to22Test::formTexts()
{
    QFETCH(QString, pageObject);
    QFETCH(QString, widget);
    QFETCH(QString, text);
    QWidget *w = page(pageObject)->findChild<QWidget *>(widget);
    QVERIFY2(w, qPrintable(widget));
    // visibleText() has no branch for a QTextBrowser, so browsers are compared here by their plain
    // text.
    if (auto *memo = qobject_cast<QTextBrowser *>(w))
        QCOMPARE(memo->toPlainText(), text);
    else
        QCOMPARE(visibleText(w), text);
}

void FormPages20to22Test::structure_data()
{
    QTest::addColumn<QString>("pageObject");
    QTest::newRow("20") << "FK_Energ20";
    QTest::newRow("21") << "FK_EnPos21";
    QTest::newRow("22") << "FK_Momen22";
}

void FormPages20to22Test::structure()
{
    QFETCH(QString, pageObject);
    QWidget *p = page(pageObject);
    QVERIFY(p);
    // Every input field of these pages has the narrow width class.
    for (QLineEdit *edit : p->findChildren<QLineEdit *>()) {
        QCOMPARE(edit->minimumWidth(), 45);
        QCOMPARE(edit->maximumWidth(), 60);
    }
}

void FormPages20to22Test::dataWindow_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("cellWidth");
    // cellWidth is the maximum width of the column-4 cells, which is 60 on pages 20 and 21 and 80
    // on page 22.
    QTest::newRow("20") << 20 << "groupBox20_3" << "gridLayout_27" << 60;
    QTest::newRow("21") << 21 << "groupBox20_4" << "gridLayout_71" << 60;
    QTest::newRow("22") << 22 << "groupBox20_5" << "gridLayout_73" << 80;
}

void FormPages20to22Test::dataWindow()
{
    QFETCH(int, number);
    QFETCH(QString, group);
    QFETCH(QString, grid);
    QFETCH(int, cellWidth);
    // The page comes from pageObjects by number minus 20; for instance, 22 gives FK_Momen22.
    QWidget *p = page(pageObjects[number - 20]);
    auto *box = p->findChild<QGroupBox *>(group);
    QVERIFY(box);
    // The data group's own layout must be a grid carrying the row's object name.
    auto *g = qobject_cast<QGridLayout *>(box->layout());
    QVERIFY(g);
    QCOMPARE(g->objectName(), grid);
    QCOMPARE(g->horizontalSpacing(), 12);
    QCOMPARE(g->verticalSpacing(), 15);
    // Returns the object name of the widget in a given cell of the data grid.
    const auto name = [&](int r, int c) { return g->itemAtPosition(r, c)->widget()->objectName(); };
    const QString n = QString::number(number);
    QCOMPARE(name(1, 0), "BitBtn" + n + "_up");
    QCOMPARE(name(2, 0), "BitBtn" + n + "_down");
    // Rows 2 and 3 of column 0 both report the down button.
    QCOMPARE(name(3, 0), "BitBtn" + n + "_down");
    // For row 2 on page 21, the expected cells are Static21_ch2, Static21_e2, Edit21_n2 and
    // Static21_f2, in columns 1, 2, 3 and 5.
    for (int row = 1; row <= 3; ++row) {
        const QString k = QString::number(row);
        QCOMPARE(name(row, 1), "Static" + n + "_ch" + k);
        QCOMPARE(name(row, 2), "Static" + n + "_e" + k);
        QCOMPARE(name(row, 3), "Edit" + n + "_n" + k);
        QCOMPARE(g->itemAtPosition(row, 3)->alignment(), Qt::AlignHCenter);
        QCOMPARE(name(row, 5), "Static" + n + "_f" + k);
        // The column-4 cells are checked by type and look, not by name: a panel-framed QLabel at
        // least 60 by 20.
        auto *cellLabel = qobject_cast<QLabel *>(g->itemAtPosition(row, 4)->widget());
        QVERIFY(cellLabel);
        QCOMPARE(cellLabel->frameShape(), QFrame::Panel);
        QCOMPARE(cellLabel->maximumWidth(), cellWidth);
        QCOMPARE(cellLabel->minimumSize(), QSize(60, 20));
        // The counts fields are children of the data group.
        QCOMPARE(g->itemAtPosition(row, 3)->widget()->parentWidget(), static_cast<QWidget *>(box));
    }
    // The heading in row 0, column 4 spans columns 4 and 5.
    QCOMPARE(columnSpan(g, g->itemAtPosition(0, 4)->widget()), 2);
}

void FormPages20to22Test::roleExceptions()
{
    VCalculator &form = *built.window;
    // Help browsers across one, five and four columns of their page grids.
    QCOMPARE(form.page<Ui_FK_Energ20>().gridLayout_172->itemAtPosition(0, 0)->widget(), static_cast<QWidget *>(form.page<Ui_FK_Energ20>().Memo20));
    QCOMPARE(columnSpan(form.page<Ui_FK_Energ20>().gridLayout_172, form.page<Ui_FK_Energ20>().Memo20), 1);
    QCOMPARE(columnSpan(form.page<Ui_FK_EnPos21>().gridLayout_174, form.page<Ui_FK_EnPos21>().Memo21), 5);
    QCOMPARE(columnSpan(form.page<Ui_FK_Momen22>().gridLayout_176, form.page<Ui_FK_Momen22>().Memo22), 4);
    QCOMPARE(form.page<Ui_FK_Momen22>().Memo22->maximumHeight(), 50);
    // Page 21 keeps its tall corner spacer and its bottom block's odd margins.
    QCOMPARE(form.page<Ui_FK_EnPos21>().gridLayout_174->itemAtPosition(4, 0)->spacerItem()->sizeHint(), QSize(212, 219));
    // QMargins lists left, top, right, bottom, so this block is inset 15 on the left and 60 on the
    // right.
    QCOMPARE(form.page<Ui_FK_EnPos21>().gridLayout_173->contentsMargins(), QMargins(15, 0, 60, 0));
    QCOMPARE(form.page<Ui_FK_Momen22>().gridLayout_175->contentsMargins(), QMargins(0, 0, 0, 0));
    // Calibration groups: a wider top margin, and on page 22 a right margin of 12.
    QCOMPARE(form.page<Ui_FK_Energ20>().gridLayout_66->contentsMargins().top(), 20);
    QCOMPARE(form.page<Ui_FK_Energ20>().gridLayout_66->contentsMargins().bottom(), 12);
    QCOMPARE(form.page<Ui_FK_Momen22>().gridLayout_74->contentsMargins().right(), 12);
    QCOMPARE(form.page<Ui_FK_Momen22>().gridLayout_74->contentsMargins().top(), 20);
    QCOMPARE(form.page<Ui_FK_Energ20>().gridLayout_66->itemAtPosition(1, 3)->widget(), static_cast<QWidget *>(form.page<Ui_FK_Energ20>().Memo20_2));
    QCOMPARE(form.page<Ui_FK_Momen22>().Memo21_3->parentWidget(), static_cast<QWidget *>(form.page<Ui_FK_Momen22>().groupBox22_4));
    QCOMPARE(form.page<Ui_FK_Energ20>().Memo20_2->alignment(), Qt::AlignCenter);
    QCOMPARE(form.page<Ui_FK_EnPos21>().Memo21_2->alignment(), QLabel().alignment());
    // Channel groups: spacing 12 on page 21 only; its captions keep a QLabel's own alignment.
    QCOMPARE(form.page<Ui_FK_Energ20>().gridLayout_65->spacing(), 6);
    QCOMPARE(form.page<Ui_FK_EnPos21>().gridLayout_70->spacing(), 12);
    QCOMPARE(form.page<Ui_FK_EnPos21>().Label21_42->alignment(), QLabel().alignment());
    // Page 22's channel captions are right-aligned, while page 21's keep the QLabel default.
    QCOMPARE(form.page<Ui_FK_Momen22>().Label22_42->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // The Z rows: boxes on pages 20 and 21, a grid on page 22.
    QCOMPARE(form.page<Ui_FK_Energ20>().horizontalLayout_5->spacing(), 12);
    QCOMPARE(form.page<Ui_FK_EnPos21>().horizontalLayout->itemAt(1)->widget(), static_cast<QWidget *>(form.page<Ui_FK_EnPos21>().Edit21_Z));
    QCOMPARE(form.page<Ui_FK_Momen22>().gridLayout_116->horizontalSpacing(), 12);
    // Page 22's Z row is gridLayout_116, nested in cell (0, 0) of gridLayout_124.
    QCOMPARE(form.page<Ui_FK_Momen22>().gridLayout_124->itemAtPosition(0, 0)->layout(), static_cast<QLayout *>(form.page<Ui_FK_Momen22>().gridLayout_116));
    // The report button and the warnings.
    QCOMPARE(form.page<Ui_FK_Momen22>().Button22_Calculate->minimumSize(), QSize(120, 30));
    // The button may grow from 120 to 140 wide.
    QCOMPARE(form.page<Ui_FK_Momen22>().Button22_Calculate->maximumWidth(), 140);
    // The negative-energy warning is at (2, 2) on page 20, and the error warning is at (2, 0) on
    // page 21.
    QCOMPARE(form.page<Ui_FK_Energ20>().gridLayout_171->itemAtPosition(2, 2)->widget(), static_cast<QWidget *>(form.page<Ui_FK_Energ20>().Label20_err2));
    QCOMPARE(form.page<Ui_FK_EnPos21>().gridLayout_173->itemAtPosition(2, 0)->widget(), static_cast<QWidget *>(form.page<Ui_FK_EnPos21>().Label21_err1));
    QCOMPARE(form.page<Ui_FK_Momen22>().Label22_err1->font().pointSize(), 10);
    QVERIFY(form.page<Ui_FK_Momen22>().Label22_err1->font().bold());
    // Page 22's error warning is 10-point bold, with red set through its own style sheet.
    QCOMPARE(form.page<Ui_FK_Momen22>().Label22_err1->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(FormPages20to22Test)
#include "tst_form_pages20_22.moc"
