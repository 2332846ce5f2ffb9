// The form of pages 40 to 44: multiple scattering, the beta-minus
// shape and the three E0 electronic-factor pages. Widget inventories, default
// inputs and sample results, help texts, layout settings, the widgets hidden on
// opening and each page's stretch of the focus chain.
#include "forms/pages/mulscatt40.h"
#include "forms/pages/omega42.h"
#include "forms/pages/omegagen43.h"
#include "forms/pages/omegaipf44.h"
#include "forms/pages/negashap41.h"
#include "app/catalogue.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QSpacerItem>
#include <QTextDocument>

using namespace testsupport;

namespace {

// The alignment with which a widget's layout places it in its cell.
Qt::Alignment cellAlignment(QWidget *w)
{
    // Searches every layout under the widget's parent for the one that holds the widget, using the
    // first layout whose indexOf is not -1. The alignment returned is the one the layout item was
    // given when the widget was added, not the alignment of the widget's own text.
    for (QLayout *l : w->parentWidget()->findChildren<QLayout *>()) {
        if (const int i = l->indexOf(w); i >= 0)
            return l->itemAt(i)->alignment();
    }
    // -1 sets every flag, a value that no real cell alignment has. A widget that sits in no layout
    // therefore fails every comparison, including a comparison with an empty Qt::Alignment().
    return Qt::Alignment(-1);
}

} // namespace

// Follows the Qt Test pattern: each _data slot feeds the test slot of the same name, and
// initTestCase builds the window once for every test.
class FormPages40To44Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults_data();
    void defaults();
    void helpTexts_data();
    void helpTexts();
    void nestedLayouts_data();
    void nestedLayouts();
    void placement();
    void outputBrowser();
    void warnings();

private:
    // Finds a page's container by object name and returns null when no widget has that name.
    QWidget *page(const QString &name) { return w->findChild<QWidget *>(name); }

    Built built;
    // A non-owning alias of the window, which "built" owns. It is null until initTestCase sets it.
    VCalculator *w = nullptr;
};

void FormPages40To44Test::initTestCase()
{
    built = buildWindow(Pages::AllPages);
    w = built.window.get();
    // Warnings are checked after w is assigned, so the pointer is set even when this check fails.
    QVERIFY2(built.warnings.isEmpty(), qPrintable(built.warnings.join('\n')));
}

void FormPages40To44Test::defaults_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("minimumSize");

    // The 60 by 20 minimum shared by the input fields on pages 40 to 43.
    const QSize field(60, 20);
    // Adds one row, tagged with the widget's name. The "page" column names the page container that
    // must hold the widget.
    const auto row = [](const char *page, const char *name, const char *text, QSize minimum) {
        QTest::newRow(name) << page << name << text << minimum;
    };
    row("MulScatt40", "Edit40_Z", "40", field);
    row("MulScatt40", "Edit40_A", "90", field);
    row("MulScatt40", "Edit40_Q", "4", field);
    row("MulScatt40", "Edit40_E", "50", field);
    row("MulScatt40", "Edit40_T", "1", field);
    // Result labels have a minimum height of 0, unlike the input fields.
    row("MulScatt40", "Label40_rad", "4.94", {60, 0});
    row("MulScatt40", "Label40_deg", "0.283", {60, 0});
    row("NegaShap41", "Edit41_Z", "50", field);
    row("NegaShap41", "Edit41_E", "5000", field);
    row("NegaShap41", "Edit41_N", "10", field);
    row("Omega42", "Edit42_Z", "62", field);
    row("Omega42", "Edit42_E", "740.4", field);
    row("Omega42", "Label42_o1", "2.465e+10", {120, 0});
    row("Omega42", "Label42_o2", "3.312e+09", {120, 0});
    row("Omega42", "Label42_o3", "5.583e+07", {120, 0});
    row("Omega42", "Label42_o4", "7.44/1/1.69e-02", {120, 0});
    row("Omega42", "Label42_o5", "7.32/1", {120, 0});
    row("OmegaGen43", "Edit43_Z", "15", field);
    row("OmegaGen43", "Edit43_E", "400", field);
    row("OmegaGen43", "Label43_o1", "1.536e+06", {130, 0});
    row("OmegaGen43", "Label43_o2", "1.940e+05", {130, 0});
    row("OmegaGen43", "Label43_o3", "1.246e+02", {130, 0});
    row("OmegaGen43", "Label43_o4", "7.92/1/6.42e-04", {130, 0});
    row("OmegaGen43", "Label43_o5", "7.91/1", {130, 0});
    // Page 44's fields have no minimum height.
    row("OmegaIPF44", "Edit44_Z", "50", {60, 0});
    row("OmegaIPF44", "Edit44_A", "120", {60, 0});
    row("OmegaIPF44", "Edit44_E0", "2150", {60, 0});
    row("OmegaIPF44", "Label44_Omega", "7.517e+09", {100, 0});
}

void FormPages40To44Test::defaults()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QSize, minimumSize);
    QWidget *widget = w->findChild<QWidget *>(name);
    QVERIFY(widget);
    // findChild searches the whole window, so this ancestor check is what ties the widget to the
    // page named in its row.
    QVERIFY(this->page(page)->isAncestorOf(widget));
    // The widget's type decides which checks apply. Line edits must be at most 80 wide with
    // centred text. Any other widget must be a QLabel that is bold, has centred text and is
    // centred in its cell.
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->maximumWidth(), 80);
        QCOMPARE(edit->alignment(), Qt::AlignCenter);
    } else {
        auto *label = qobject_cast<QLabel *>(widget);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QVERIFY(label->font().bold());
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        // The label's own alignment is AlignCenter, but its cell alignment must be only
        // AlignHCenter.
        QCOMPARE(cellAlignment(label), Qt::AlignHCenter);
    }
    // This minimum-size check runs for every row, whether the widget is a line edit or a label.
    QCOMPARE(widget->minimumSize(), minimumSize);
}

void FormPages40To44Test::helpTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximumHeight");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("tail");
    // For page 40 the head and the tail are the same sentence, so the text is satisfied by that
    // sentence alone.
    QTest::newRow("40") << "Memo40" << 35 << "RMS angle for multiple scattering of charged particles"
                        << "RMS angle for multiple scattering of charged particles";
    // Two blanks after "E =".
    QTest::newRow("41") << "Memo41" << 60 << "The shapes of allowed beta-ray (-) energy spectra, based on Behrens"
                        << "and E =  2 keV to 20 MeV. The screening is not corrected for; it can usually be ignored. "
                           "The spectrum normalization: total number of counts = 10,000. The energy-bin (channel) "
                           "number can be chosen (1 to 200).";
    QTest::newRow("42") << "Memo42" << 80 << "Electronic factors Omega K, L1 and L2 for E0 transitions for 30<Z<=100."
                        << "for Z<40 and/or at energies well above 1 MeV.";
    QTest::newRow("43") << "Memo43" << 60 << "Electronic factors Omega K, L1 and L2 for E0 transitions at energies E >> "
                        << "The formulae used are simplified versions of the original ones.";
    QTest::newRow("44") << "Memo44" << 60 << "The electronic factor Omega-pi for internal pair formation (IPF)"
                        << "is valid for 4 < Z < 105. The accuracy is believed to be <10% for Z < 50 and E < 5 MeV. "
                           "For higher Z values and very high-energy transitions, the accuracy is hard to estimate but "
                           "still probably sufficient for most practical applications.";
}

void FormPages40To44Test::helpTexts()
{
    QFETCH(QString, name);
    QFETCH(int, maximumHeight);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    auto *memo = w->findChild<QTextBrowser *>(name);
    QVERIFY(memo);
    const QString text = memo->toPlainText();
    QVERIFY2(text.startsWith(head), qPrintable(text));
    QVERIFY2(text.endsWith(tail), qPrintable(text));
    // toPlainText separates blocks with a newline, so any paragraph break in a help text fails
    // here.
    QVERIFY(!text.contains('\n'));
    QCOMPARE(memo->maximumHeight(), maximumHeight);
}

void FormPages40To44Test::nestedLayouts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QMargins>("margins");
    // A side left at -1 is 0 in a nested layout.
    QTest::newRow("40 inputs") << "gridLayout_148" << 16 << 20 << QMargins(0, 0, 0, 0);
    QTest::newRow("40 result") << "gridLayout_149" << 16 << 20 << QMargins(140, 0, 0, 0);
    QTest::newRow("41 inputs") << "gridLayout_48" << 16 << 20 << QMargins(0, 0, 0, 0);
    QTest::newRow("42 inputs") << "gridLayout_152" << 16 << 18 << QMargins(0, 0, 0, 0);
    QTest::newRow("42 results") << "gridLayout_50" << 16 << 18 << QMargins(0, 0, 0, 0);
    QTest::newRow("43 inputs") << "gridLayout_153" << 16 << 20 << QMargins(0, 0, 0, 0);
    QTest::newRow("43 results") << "gridLayout_51" << 16 << 20 << QMargins(80, 0, 0, 0);
    QTest::newRow("44 inputs") << "gridLayout_167" << 16 << 20 << QMargins(0, 0, 0, 0);
    QTest::newRow("44 result") << "gridLayout_168" << 16 << 12 << QMargins(0, 0, 0, 0);
}

void FormPages40To44Test::nestedLayouts()
{
    QFETCH(QString, name);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QMargins, margins);
    // A layout is a QObject child of its widget, so findChild locates it by object name just as it
    // locates widgets.
    auto *grid = w->findChild<QGridLayout *>(name);
    QVERIFY(grid);
    QCOMPARE(grid->horizontalSpacing(), horizontal);
    QCOMPARE(grid->verticalSpacing(), vertical);
    QCOMPARE(grid->contentsMargins(), margins);
}

void FormPages40To44Test::placement()
{
    VCalculator &form = *w;
    // Page 40: one caption over both result rows, the units over two columns.
    QCOMPARE(form.page<Ui_MulScatt40>().gridLayout_149->itemAtPosition(1, 0)->widget(), form.page<Ui_MulScatt40>().Label40_6);
    QCOMPARE(form.page<Ui_MulScatt40>().gridLayout_149->itemAtPosition(1, 3)->widget(), form.page<Ui_MulScatt40>().Label40_8);
    QCOMPARE(form.page<Ui_MulScatt40>().gridLayout_149->itemAtPosition(0, 3)->widget(), form.page<Ui_MulScatt40>().Label40_7);
    QCOMPARE(form.page<Ui_MulScatt40>().gridLayout_140->itemAtPosition(0, 3)->widget(), form.page<Ui_MulScatt40>().Memo40);
    QCOMPARE(form.page<Ui_MulScatt40>().gridLayout_140->itemAtPosition(6, 1)->widget(), form.page<Ui_MulScatt40>().Label40_rec);
    QCOMPARE(visibleText(form.page<Ui_MulScatt40>().Label40_5->text()), QStringLiteral("Target thickness (in mg/cm2), T"));
    QVERIFY(form.page<Ui_MulScatt40>().Label40_rec->text().contains("Recomendation: use the Physical calculator of the DARO"));
    QCOMPARE(form.page<Ui_MulScatt40>().Label40_rec->font().pointSize(), 10);
    // Input captions sit at the right of their cells; result captions have no cell alignment.
    QCOMPARE(cellAlignment(form.page<Ui_MulScatt40>().Label40_1), Qt::AlignRight);
    QCOMPARE(cellAlignment(form.page<Ui_Omega42>().Label42_1), Qt::AlignRight);
    // An empty Qt::Alignment means the label was added without a cell alignment. This is distinct
    // from the -1 that cellAlignment returns for a widget found in no layout.
    QCOMPARE(cellAlignment(form.page<Ui_MulScatt40>().Label40_6), Qt::Alignment());
    QCOMPARE(cellAlignment(form.page<Ui_Omega42>().Label42_3), Qt::Alignment());
    QCOMPARE(cellAlignment(form.page<Ui_OmegaIPF44>().Label44_4), Qt::Alignment());
    // The caption of Omega-K on page 43 carries page 42's number.
    QCOMPARE(form.page<Ui_OmegaGen43>().gridLayout_51->itemAtPosition(0, 0)->widget(), form.page<Ui_OmegaGen43>().Label42_11);
    QCOMPARE(form.page<Ui_OmegaGen43>().Label42_11->text(), QStringLiteral("Omega-K"));
    // The isAncestorOf check places this label inside page 43's container whatever number its name
    // carries.
    QVERIFY(form.page<Ui_OmegaGen43>().OmegaGen43->isAncestorOf(form.page<Ui_OmegaGen43>().Label42_11));
    // Reads the caption in cell (4, 0) of page 42's results grid through the "text" property.
    QCOMPARE(form.page<Ui_Omega42>().gridLayout_50->itemAtPosition(4, 0)->widget()->property("text").toString(),
             QStringLiteral("K /( L1 + L2)"));
}

void FormPages40To44Test::outputBrowser()
{
    QTextBrowser *out = w->page<Ui_NegaShap41>().Memo41_2;
    QCOMPARE(out->minimumSize(), QSize(350, 250));
    // No maximum size is set. The Fixed horizontal policy still holds the width at the size hint,
    // while the Preferred vertical policy lets the height follow the layout above the 250 minimum.
    QCOMPARE(out->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(out->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(out->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(out->font().family(), QStringLiteral("Consolas"));
    QCOMPARE(out->font().pointSize(), 9);
    QVERIFY(out->styleSheet().isEmpty());
    QVERIFY(out->isEnabled());
    QCOMPARE(cellAlignment(out), Qt::AlignHCenter);
    // The output browser must sit in cell (4, 1) of page 41's main grid.
    QCOMPARE(w->page<Ui_NegaShap41>().gridLayout_141->itemAtPosition(4, 1)->widget(), out);
}

void FormPages40To44Test::warnings()
{
    VCalculator &form = *w;
    // Each warning is checked twice over: its stylesheet colours it red, and its HTML contains a
    // span that sets the size and colour of its own text.
    for (QLabel *warn : {form.page<Ui_OmegaIPF44>().Label44_warn, form.page<Ui_OmegaIPF44>().Label44_warn2}) {
        QCOMPARE(warn->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
        QCOMPARE(warn->font().pointSize(), 10);
        QVERIFY(warn->text().contains("font-size:11pt; color:#ff0000;"));
    }
    QCOMPARE(visibleText(form.page<Ui_OmegaIPF44>().Label44_warn->text()), QStringLiteral("IPF IS NOT ENERGETICALLY POSSIBLE !!!"));
    QCOMPARE(visibleText(form.page<Ui_OmegaIPF44>().Label44_warn2->text()), QStringLiteral("THE APPLICABLE RANGE IS 4 < Z < 105"));
    // The second warning must sit in cell (7, 1) of page 44's main grid.
    QCOMPARE(form.page<Ui_OmegaIPF44>().gridLayout_154->itemAtPosition(7, 1)->widget(), form.page<Ui_OmegaIPF44>().Label44_warn2);
}

// As with the first file's test, the .moc include provides the meta-object for the class declared
// in this file.
QTEST_MAIN(FormPages40To44Test)
#include "tst_form_pages40_44.moc"
