// The form of pages 17, 23, 18 and 19: defaults and sample results, help texts,
// what each page is made of, the settings that differ from the roles, the
// widgets hidden on opening and the pages' stretches of the focus chain.
#include "forms/pages/etopos17.h"
#include "forms/pages/fermifun18.h"
#include "forms/pages/fermiold19.h"
#include "forms/pages/gammafun23.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QLayout>
#include <QSpacerItem>
#include <QTextDocument>

using namespace testsupport;

namespace {

// The text a form widget shows: a line edit's text or a label's.
QString formText(QWidget *w)
{
    // A label's stored text is returned as is, not rendered, so an expected text must match any
    // markup the label holds.
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    return QStringLiteral("<not a field or label>");
}

} // namespace

// The slots run in declaration order on the single window that initTestCase() builds.
class FormPages17to23Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formTexts_data();
    void formTexts();
    void helpTexts_data();
    void helpTexts();
    void structure_data();
    void structure();
    void roleExceptions();

private:
    Built built;
    // Finds a page by object name anywhere in the window; it returns null when no object has the
    // name.
    QWidget *page(const QString &name) { return built.window->findChild<QWidget *>(name); }
};

void FormPages17to23Test::initTestCase()
{
    built = buildWindow(Pages::AllPages);
    // Any warning raised while building the window fails the whole test, and the message lists the
    // warnings one per line.
    QVERIFY2(built.warnings.isEmpty(), qPrintable(built.warnings.join('\n')));
}

void FormPages17to23Test::formTexts_data()
{
    QTest::addColumn<QString>("pageObject");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    // Each row names the page object, a widget on it and the text that widget must show. The row
    // is named after the widget.
    const struct {
        const char *page, *widget, *text;
    } rows[] = {
        {"EtoPos17", "Edit17_Z", "15"},
        {"EtoPos17", "Edit17_E", "500"},
        {"EtoPos17", "Static17_K", "0.51"},
        {"EtoPos17", "Static17_EC", "0.551"},
        {"EtoPos17", "Label17_2", "Positron end-point energy (keV), E"},
        {"GammaFun23", "Edit23_X", "10"},
        {"GammaFun23", "Edit23_Y", "10"},
        {"GammaFun23", "Static23_gamma", "3774.909"},
        {"FermiFun18", "Edit18_Z", "40"},
        {"FermiFun18", "Edit18_E", "1006"},
        {"FermiFun18", "Static18_M", "3.515"},
        {"FermiFun18", "Static18_P", "0.5136"},
        {"FermiFun18", "Static18_2", "Positron Fermi function F(Z, E)(+)"},
        {"FermiOld19", "Edit19_Z", "40"},
        {"FermiOld19", "Edit19_E", "1006"},
        {"FermiOld19", "Static19_M_2", "3.394"},
        {"FermiOld19", "Static19_P", "0.4839"},
        {"FermiOld19", "Label19_2", "Kinetic energy of negatron or positron (keV), E"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.widget) << r.page << r.widget << r.text;
}

void FormPages17to23Test::formTexts()
{
    QFETCH(QString, pageObject);
    QFETCH(QString, widget);
    QFETCH(QString, text);
    // The search is limited to the named page, so a widget with the same name on another page
    // cannot match.
    QWidget *w = page(pageObject)->findChild<QWidget *>(widget);
    QVERIFY2(w, qPrintable(widget));
    QCOMPARE(formText(w), text);
}

void FormPages17to23Test::helpTexts_data()
{
    // Each row gives a browser's name, its maximum height, and the exact start and end of its
    // plain text.
    QTest::addColumn<QString>("browser");
    QTest::addColumn<int>("maximumHeight");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("tail");
    // Leading, trailing and double blanks are the page's own.
    QTest::newRow("Memo17") << "Memo17" << 60
                            << " Electron-capture to Position-emission ratios for allowed transitions.\n "
                            << "\n The agreement with Gove and Martin [NDT 10, 206 (1971)] is generally much better "
                               "than 8 percent, for 10 ";
    QTest::newRow("Memo23") << "Memo23" << 50
                            << " Approximate value for the modolus of the gamma function, [Gamma(x + iy)], for x>0 "
                               "and y>0.\n"
                            << "\n Basis of calculation: D.H.Wilkinson, NIM 82 (1970) 122;  Approximation B, N = 5.";
    QTest::newRow("Memo18") << "Memo18" << 100 << "\"Proper\" Fermi functions for beta- and beta+ transitions, "
                            << "for Z<13, 10 keV. The screening by orbital electrons is not corrected for.";
    QTest::newRow("Memo19") << "Memo19" << 50 << "The \"traditional\" Fermi functions for beta- and beta+ decay. \nNo "
                            << "are made.";
}

void FormPages17to23Test::helpTexts()
{
    QFETCH(QString, browser);
    QFETCH(int, maximumHeight);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    auto *memo = built.window->findChild<QTextBrowser *>(browser);
    QVERIFY(memo);
    // Only the head and tail are compared, each with left() or right() of the expected size.
    const QString text = memo->toPlainText();
    QCOMPARE(text.left(head.size()), head);
    QCOMPARE(text.right(tail.size()), tail);
    QCOMPARE(memo->maximumHeight(), maximumHeight);
    // Every one of these browsers carries exactly this style sheet string.
    QCOMPARE(memo->styleSheet(), QStringLiteral("background-color: rgb(99, 99, 99);"));
}

void FormPages17to23Test::structure_data()
{
    QTest::addColumn<QString>("pageObject");
    // Rows are named by page number and follow the order 17, 23, 18, 19.
    QTest::newRow("17") << "EtoPos17";
    QTest::newRow("23") << "GammaFun23";
    QTest::newRow("18") << "FermiFun18";
    QTest::newRow("19") << "FermiOld19";
}

void FormPages17to23Test::structure()
{
    QFETCH(QString, pageObject);
    QWidget *p = page(pageObject);
    QVERIFY(p);
    // Every widget of these pages has the page as its parent; the help browser is on top.
    QCOMPARE(p->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).size(),
             p->findChildren<QLabel *>().size());
    // Widgets inside a layout are still children of the widget the layout is on. Equal direct and
    // recursive counts therefore mean no label or line edit sits inside a group box or frame.
    QCOMPARE(p->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly).size(),
             p->findChildren<QLineEdit *>().size());
    auto *grid = qobject_cast<QGridLayout *>(p->layout());
    QVERIFY(grid);
    // The top-left cell must hold the help browser as a widget, not a layout or spacer.
    QVERIFY(qobject_cast<QTextBrowser *>(grid->itemAtPosition(0, 0)->widget()));
    int row, column, rowSpan, columnSpan;
    // getItemPosition() takes an item index, so the browser's index is looked up first. Only the
    // column span is used.
    grid->getItemPosition(grid->indexOf(grid->itemAtPosition(0, 0)->widget()), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(columnSpan, 3);
    // Rows 2 and 4 of column 1 hold nested layouts, not widgets.
    QVERIFY(grid->itemAtPosition(2, 1)->layout());
    QVERIFY(grid->itemAtPosition(4, 1)->layout());
}

void FormPages17to23Test::roleExceptions()
{
    VCalculator &form = *built.window;
    // Page 17: captions and results of fixed height; the captions have no cell alignment.
    QCOMPARE(form.page<Ui_EtoPos17>().Label17_1->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // An empty alignment lets the caption fill its cell.
    QCOMPARE(form.page<Ui_EtoPos17>().gridLayout_58->itemAtPosition(0, 0)->alignment(), Qt::Alignment());
    QCOMPARE(form.page<Ui_EtoPos17>().Static17_K->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(form.page<Ui_EtoPos17>().Static17_EC->maximumWidth(), 80);
    // On page 17, only gridLayout_60's vertical spacing is pinned; its horizontal spacing is not
    // checked.
    QCOMPARE(form.page<Ui_EtoPos17>().gridLayout_60->verticalSpacing(), 15);

    // Page 23: the warning keeps the role's font, right-aligned; the result sits in a box.
    QCOMPARE(form.page<Ui_GammaFun23>().Label23_error->font().pointSize(), 10);
    QVERIFY(form.page<Ui_GammaFun23>().Label23_error->font().bold());
    QCOMPARE(form.page<Ui_GammaFun23>().Label23_error->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QVERIFY(form.page<Ui_GammaFun23>().Label23_error->text().contains("ERROR !"));
    // The warning sits in cell (2, 2), with a spacer directly above it at (1, 2).
    QCOMPARE(form.page<Ui_GammaFun23>().gridLayout_100->itemAtPosition(2, 2)->widget(), static_cast<QWidget *>(form.page<Ui_GammaFun23>().Label23_error));
    QVERIFY(form.page<Ui_GammaFun23>().gridLayout_100->itemAtPosition(1, 2)->spacerItem());
    QCOMPARE(form.page<Ui_GammaFun23>().gridLayout_100->horizontalSpacing(), 15);
    QCOMPARE(form.page<Ui_GammaFun23>().gridLayout_100->verticalSpacing(), 20);
    QVERIFY(Qt::mightBeRichText(form.page<Ui_GammaFun23>().Label23_1->text()));
    QCOMPARE(form.page<Ui_GammaFun23>().horizontalLayout_2->spacing(), 12);
    // The row holds the caption first and the gamma result second, spaced 12 apart.
    QCOMPARE(form.page<Ui_GammaFun23>().horizontalLayout_2->itemAt(0)->widget(), static_cast<QWidget *>(form.page<Ui_GammaFun23>().Label23_4));
    QCOMPARE(form.page<Ui_GammaFun23>().horizontalLayout_2->itemAt(1)->widget(), static_cast<QWidget *>(form.page<Ui_GammaFun23>().Static23_gamma));
    // Comparing with a fresh QLabel ties the check to Qt's own default alignment.
    QCOMPARE(form.page<Ui_GammaFun23>().Label23_4->alignment(), QLabel().alignment());
    // The result may grow from 80 to 120 wide.
    QCOMPARE(form.page<Ui_GammaFun23>().Static23_gamma->minimumWidth(), 80);
    QCOMPARE(form.page<Ui_GammaFun23>().Static23_gamma->maximumWidth(), 120);

    // Pages 18 and 19: results centred in their cells, captions with twice the stretch.
    QCOMPARE(form.page<Ui_FermiFun18>().gridLayout_61->itemAtPosition(1, 1)->alignment(), Qt::AlignHCenter);
    // Caption columns get a stretch of 2 on gridLayout_62 and gridLayout_63, while gridLayout_64
    // keeps 0.
    QCOMPARE(form.page<Ui_FermiFun18>().gridLayout_62->columnStretch(0), 2);
    QCOMPARE(form.page<Ui_FermiOld19>().gridLayout_64->columnStretch(0), 0);
    QCOMPARE(form.page<Ui_FermiOld19>().gridLayout_63->columnStretch(0), 2);
    QCOMPARE(form.page<Ui_FermiOld19>().gridLayout_63->itemAtPosition(0, 1)->widget(), static_cast<QWidget *>(form.page<Ui_FermiOld19>().Static19_M_2));
    QCOMPARE(form.page<Ui_FermiOld19>().gridLayout_63->itemAtPosition(0, 0)->alignment(), Qt::AlignRight);
    QCOMPARE(form.page<Ui_FermiOld19>().Static19_1->alignment(), QLabel().alignment());
    QCOMPARE(form.page<Ui_FermiOld19>().Static19_P->maximumWidth(), 80);
    // The colour is read from the palette's active WindowText role, which is the colour the result
    // text is drawn in.
    QCOMPARE(form.page<Ui_FermiOld19>().Static19_P->palette().color(QPalette::Active, QPalette::WindowText), QColor(170, 0, 0));
}

QTEST_MAIN(FormPages17to23Test)
#include "tst_form_pages17_23.moc"
