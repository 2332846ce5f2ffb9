// The form of pages 45 to 49: the positron shape, quick electron
// ranges, reaction Q-values, reaction kinematics and recoil energies. Widget
// inventories, default inputs and sample results, help texts, layout settings,
// the option group, the widgets hidden on opening and each page's stretch of
// the focus chain.
#include "forms/pages/qvalues47.h"
#include "forms/pages/reaction48.h"
#include "forms/pages/recoil49.h"
#include "forms/pages/posishap45.h"
#include "forms/pages/qvalues47.h"
#include "app/catalogue.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QSpacerItem>
#include <QTextBlock>
#include <QTextDocument>

using namespace testsupport;

namespace {

// The alignment with which a widget's layout places it in its cell.
Qt::Alignment cellAlignment(QWidget *w)
{
    // findChildren searches recursively, so this walks every layout under the parent, nested grids
    // included, and takes the first one that holds the widget.
    for (QLayout *l : w->parentWidget()->findChildren<QLayout *>()) {
        if (const int i = l->indexOf(w); i >= 0)
            return l->itemAt(i)->alignment();
    }
    // All bits set is never an expected value in the tables, so a widget that no layout holds
    // fails the comparison instead of passing as "no alignment".
    return Qt::Alignment(-1);
}

// Qt's default maximum size, which a widget keeps when the form sets no maximum of its own.
constexpr int Unlimited = QWIDGETSIZE_MAX;

} // namespace

// Tests the pages of the window built once in initTestCase; each xxx_data slot fills a table whose
// rows feed the slot of the same name without the suffix.
class FormPages45To49Test : public QObject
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
    void outputBrowser();
    void qvaluesPage();
    void reactionPage();
    void recoilPage();
    void qvaluesFieldsOutsideChain();

private:
    // Owns the window and the warnings collected while building it; w stays valid only as long as
    // this member holds the window.
    Built built;
    // Raw pointer into built, shared by every slot; the slots run in declaration order on this one
    // window, so state a slot changes carries over to the next.
    VCalculator *w = nullptr;
};

void FormPages45To49Test::initTestCase()
{
    // Builds every page, not only 45 to 49, so widgets are found in the same full window the
    // application shows.
    built = buildWindow(Pages::AllPages);
    w = built.window.get();
    // Any warning from building fails the whole run; the message lists them one per line.
    QVERIFY2(built.warnings.isEmpty(), qPrintable(built.warnings.join('\n')));
}

void FormPages45To49Test::defaults_data()
{
    // The row tag is the widget name; page names the page widget the widget must sit under.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("minimumSize");
    QTest::addColumn<int>("maximumWidth");
    QTest::addColumn<int>("textAlignment");
    QTest::addColumn<int>("cellAlignment");

    // Alignments go into int columns; the widget values are cast to int before comparison.
    const int centred = Qt::AlignCenter;
    // The default alignment a QLabel has when the form gives none.
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    // Input fields share a 60 by 20 minimum, a maximum width of 80, centred text and no cell
    // alignment, so the grid stretches them across their cell.
    const auto field = [centred](const char *page, const char *name, const char *text) {
        QTest::newRow(name) << page << name << text << QSize(60, 20) << 80 << centred << 0;
    };
    // Mass fields on page 47 are wider than ordinary fields: a 100 by 20 minimum and a maximum
    // width of 120.
    const auto mass = [centred](const char *name, const char *text) {
        QTest::newRow(name) << "Qvalues47" << name << text << QSize(100, 20) << 120 << centred << 0;
    };
    // Results differ page by page, so every size and alignment is passed explicitly.
    const auto result = [](const char *page, const char *name, const char *text, QSize minimum, int maximumWidth,
                           int textAlignment, int cell) {
        QTest::newRow(name) << page << name << text << minimum << maximumWidth << textAlignment << cell;
    };
    field("PosiShap45", "Edit45_Z", "80");
    field("PosiShap45", "Edit45_E", "300");
    field("PosiShap45", "Edit45_N", "10");
    field("QuickRan46", "Edit46_Z", "32");
    field("QuickRan46", "Edit46_E", "4000");
    // A minimum width of 60 with no minimum height, centred horizontally in the cell.
    result("QuickRan46", "Static46_Rex", "1815", {60, 0}, 100, centred, Qt::AlignHCenter);
    result("QuickRan46", "Static46_R99", "2382", {60, 0}, 100, centred, Qt::AlignHCenter);
    mass("Edit47_1", "99.907477");
    mass("Edit47_2", "15.994915");
    mass("Edit47_3", "12.000000");
    mass("Edit47_4", "103.905424");
    // Like a field except that the grid centres it horizontally instead of stretching it.
    QTest::newRow("Edit47_N") << "Qvalues47" << "Edit47_N" << "2" << QSize(60, 20) << 80 << centred << int(Qt::AlignHCenter);
    mass("Edit47_5", "0");
    mass("Edit47_6", "0");
    // No maximum width and no cell alignment, so this result fills its whole cell.
    result("Qvalues47", "Label47_Q", "-2.8243", {100, 20}, Unlimited, centred, 0);
    field("Reaction48", "Edit48_M1", "16");
    field("Reaction48", "Edit48_M2", "120");
    field("Reaction48", "Edit48_M3", "130");
    field("Reaction48", "Edit48_M4", "6");
    field("Reaction48", "Edit48_Q", "20");
    field("Reaction48", "Edit48_E", "80");
    field("Reaction48", "Edit48_psi", "22");
    // Page 48's results: no minimum size, the label's own left alignment, centred by the grid.
    result("Reaction48", "Label48_E3", "1.271", {0, 0}, Unlimited, left, Qt::AlignHCenter);
    result("Reaction48", "Label48_theta", "11.412", {0, 0}, Unlimited, left, Qt::AlignHCenter);
    result("Reaction48", "Label48_E4", "98.729", {0, 0}, Unlimited, left, Qt::AlignHCenter);
    field("Recoil49", "Edit49_1", "1");
    field("Recoil49", "Edit49_2", "100");
    field("Recoil49", "Edit49_3", "140");
    result("Recoil49", "Label49_C1", "5.368", {60, 0}, 100, centred, 0);
    // The form's four decimals, not the three that the calculation writes.
    result("Recoil49", "Label49_C2", "1.0000", {60, 0}, 100, centred, 0);
}

void FormPages45To49Test::defaults()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QSize, minimumSize);
    QFETCH(int, maximumWidth);
    QFETCH(int, textAlignment);
    QFETCH(int, cellAlignment);
    // findChild returns the first widget with this name anywhere in the window, hence the ancestor
    // check that follows.
    QWidget *widget = w->findChild<QWidget *>(name);
    QVERIFY(widget);
    // Ties the widget to its page, so a widget with the same name on another page cannot satisfy
    // the row.
    QVERIFY(w->findChild<QWidget *>(page)->isAncestorOf(widget));
    // Line edits are the inputs; every other row must be a label, and those are results.
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(edit->text(), text);
        QCOMPARE(int(edit->alignment()), textAlignment);
    } else {
        // Results are bold and dark red (170, 0, 0) in the active palette.
        auto *label = qobject_cast<QLabel *>(widget);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(int(label->alignment()), textAlignment);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(170, 0, 0));
    }
    // Both kinds of widget are checked for size and cell alignment.
    QCOMPARE(widget->minimumSize(), minimumSize);
    QCOMPARE(widget->maximumWidth(), maximumWidth);
    // The local QFETCH variable cellAlignment hides the helper function, so :: reaches the
    // function in the anonymous namespace.
    QCOMPARE(int(::cellAlignment(widget)), cellAlignment);
}

void FormPages45To49Test::helpTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximumHeight");
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("tail");
    // head and tail are a prefix and a suffix of the plain text; paragraphs is the number of text
    // blocks.
    QTest::newRow("45") << "Memo45" << 70 << 1 << "The shapes of allowed positron energy spectra for Z= 1 to 100 on"
                        << "Spectrum normalization: the total number of counts = 10,000. The energy-bin (channel) "
                           "number can be chosen (1 to 200).";
    // For Memo46 head and tail are the same sentence, which a text of just that sentence
    // satisfies.
    QTest::newRow("46") << "Memo46" << 35 << 1 << "Quick program to calculate R(ex) and R(99) for any Z"
                        << "Quick program to calculate R(ex) and R(99) for any Z";
    // The newlines in the head and tail separate blocks, in line with the three paragraphs
    // expected for this row.
    QTest::newRow("47") << "Memo47" << 70 << 3 << "Nuclear reaction Q-values from given masses.\nHint: to avoid"
                        << "use atomic masses only.\nThe reaction is: M1 + M2 = M3 + M4 + ...";
    QTest::newRow("48") << "Memo48" << 40 << 1 << "Kinematic quantities of simple nuclear reactions (with two"
                        << "in input and output channels). Non-relativistic treatment.";
    // A leading blank, and two blanks after "photon,".
    QTest::newRow("49") << "Memo49" << 70 << 1 << " Recoil energy of the heavy particle (atom, nucleus,"
                        << "The transition energy in the emission of a photon,  monoenergetic electron, alpha, or "
                           "sf = light-particle energy + recoil energy. Note: in the case of absorption, the "
                           "transition energy = light-particle or photon energy - recoil energy. Instead of mass M, "
                           "it is A good approx. To use the mass-number A.";
}

void FormPages45To49Test::helpTexts()
{
    QFETCH(QString, name);
    QFETCH(int, maximumHeight);
    QFETCH(int, paragraphs);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    auto *memo = w->findChild<QTextBrowser *>(name);
    QVERIFY(memo);
    const QString text = memo->toPlainText();
    // On failure the message prints the browser's whole text.
    QVERIFY2(text.startsWith(head), qPrintable(text));
    QVERIFY2(text.endsWith(tail), qPrintable(text));
    // toPlainText joins blocks with newlines, so the block count is checked separately from the
    // text.
    QCOMPARE(memo->document()->blockCount(), paragraphs);
    QCOMPARE(memo->maximumHeight(), maximumHeight);
    // The grey background must match the style sheet string exactly, spacing included.
    QCOMPARE(memo->styleSheet(), QStringLiteral("background-color: rgb(99, 99, 99);"));
}

void FormPages45To49Test::nestedLayouts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QMargins>("margins");
    // A side left at -1 is 0 in a nested layout.
    QTest::newRow("45 inputs") << "gridLayout_169" << 16 << 20 << QMargins(0, 0, 0, 0);
    QTest::newRow("46 inputs") << "gridLayout_52" << 16 << 20 << QMargins(0, 0, 20, 0);
    QTest::newRow("46 results") << "gridLayout_53" << 16 << 20 << QMargins(0, 0, 0, 0);
    QTest::newRow("47 reaction") << "gridLayout_54" << 16 << 20 << QMargins(0, 0, 0, 0);
    QTest::newRow("48 inputs") << "gridLayout_56" << 16 << 20 << QMargins(20, 0, 20, 0);
    // Page 48's result grid uses 15 instead of the 16 of the input grids.
    QTest::newRow("48 results") << "gridLayout_80" << 15 << 20 << QMargins(0, 0, 0, 0);
    // The only grid here with vertical spacing 15, and margins only at the top and bottom.
    QTest::newRow("49 inputs") << "gridLayout_82" << 15 << 15 << QMargins(0, 20, 0, 20);
    QTest::newRow("49 results") << "gridLayout_42" << 15 << 20 << QMargins(0, 0, 0, 0);
}

void FormPages45To49Test::nestedLayouts()
{
    QFETCH(QString, name);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QMargins, margins);
    // The grid is found by object name, so each row's name must be unique across the whole window.
    auto *grid = w->findChild<QGridLayout *>(name);
    QVERIFY(grid);
    QCOMPARE(grid->horizontalSpacing(), horizontal);
    QCOMPARE(grid->verticalSpacing(), vertical);
    QCOMPARE(grid->contentsMargins(), margins);
}

void FormPages45To49Test::outputBrowser()
{
    // Page 45's second browser, the one that shows the calculated spectrum.
    QTextBrowser *out = w->page<Ui_PosiShap45>().Memo45_2;
    QCOMPARE(out->minimumSize(), QSize(450, 250));
    // The form sets no maximum size.
    QCOMPARE(out->maximumSize(), QSize(Unlimited, Unlimited));
    // Fixed horizontally, Preferred vertically: its height can follow the layout.
    QCOMPARE(out->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(out->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(out->font().family(), QStringLiteral("Consolas"));
    QCOMPARE(out->font().pointSize(), 9);
    // Unlike the help memos, it has no grey style sheet.
    QVERIFY(out->styleSheet().isEmpty());
    // Its own document: one empty, left-aligned paragraph in 'MS Shell Dlg 2'.
    QVERIFY(out->toPlainText().isEmpty());
    // An empty document still holds one block, and the next checks read that block's format.
    QCOMPARE(out->document()->blockCount(), 1);
    const QTextBlock block = out->document()->firstBlock();
    QVERIFY(!(block.blockFormat().alignment() & Qt::AlignHCenter));
    // fontFamilies returns a QVariant, turned into a string list before the lookup.
    QVERIFY(block.charFormat().fontFamilies().toStringList().contains("MS Shell Dlg 2"));
    // The browser must sit at row 4, column 2 of the page's grid.
    QCOMPARE(w->page<Ui_PosiShap45>().gridLayout_59->itemAtPosition(4, 2)->widget(), out);
}

void FormPages45To49Test::qvaluesPage()
{
    VCalculator &form = *w;
    // Splits the caption into lines and trims each, so whitespace from the form's markup does not
    // matter.
    QStringList lines = visibleText(form.page<Ui_Qvalues47>().Label47_9->text()).split('\n');
    for (QString &line : lines)
        line = line.trimmed();
    QCOMPARE(lines, (QStringList{"Number of particles after", QString::fromUtf8("reaction (\u22644)")}));
    QCOMPARE(form.page<Ui_Qvalues47>().Label47_9->margin(), 0);
    QCOMPARE(form.page<Ui_Qvalues47>().Label47_9->font().pointSize(), 10);
    QVERIFY(form.page<Ui_Qvalues47>().Label47_9->font().bold());
    QCOMPARE(form.page<Ui_Qvalues47>().Edit47_N->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(form.page<Ui_Qvalues47>().Edit47_N->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    // A widget whose object name is literally "label"; the check pins that name.
    QCOMPARE(form.page<Ui_Qvalues47>().label->objectName(), QStringLiteral("label"));
    QCOMPARE(form.page<Ui_Qvalues47>().label->text(), QStringLiteral("(mass in atomic mass units)"));
    QCOMPARE(form.page<Ui_Qvalues47>().label->alignment(), Qt::AlignCenter);
    // This unit note is the one caption on the page that is not bold.
    QVERIFY(!form.page<Ui_Qvalues47>().label->font().bold());
    QCOMPARE(form.page<Ui_Qvalues47>().Label47_3->text(), QStringLiteral("M1 "));
    QCOMPARE(form.page<Ui_Qvalues47>().Label47_10->text(), QStringLiteral("The reaction Q-value "));
    // The Q-value caption sits at row 6, column 3 of the reaction grid.
    QCOMPARE(form.page<Ui_Qvalues47>().gridLayout_54->itemAtPosition(6, 3)->widget(), form.page<Ui_Qvalues47>().Label47_10);
    QCOMPARE(form.page<Ui_Qvalues47>().gridLayout_55->itemAtPosition(4, 2)->widget(), form.page<Ui_Qvalues47>().Label47_rec);
    // The expected wording, spelling included, is what the form shows.
    QCOMPARE(visibleText(form.page<Ui_Qvalues47>().Label47_rec->text()),
             QStringLiteral("Recomendation: use the Kinematics calculator of the DARO++ code"));
}

void FormPages45To49Test::reactionPage()
{
    VCalculator &form = *w;
    // Both warning labels are compared on the text they show, not on their markup.
    QCOMPARE(visibleText(form.page<Ui_Reaction48>().Label48_warn2->text()), QStringLiteral("warn"));
    QCOMPARE(visibleText(form.page<Ui_Reaction48>().Label48_warn->text()), QStringLiteral("YOU MUST HAVE APPROXIMATELY M1 + M2 = M3 + M4 !!"));
    // Both warnings share a red style sheet and a bold font.
    for (QLabel *warn : {form.page<Ui_Reaction48>().Label48_warn, form.page<Ui_Reaction48>().Label48_warn2}) {
        QCOMPARE(warn->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
        QVERIFY(warn->font().bold());
    }
    QCOMPARE(form.page<Ui_Reaction48>().gridLayout_56->itemAtPosition(3, 5)->widget(), form.page<Ui_Reaction48>().Label48_warn2);
    QCOMPARE(form.page<Ui_Reaction48>().gridLayout_80->itemAtPosition(4, 2)->widget(), form.page<Ui_Reaction48>().Label48_warn);
    // Unlike the results, which the grid centres, this warning is aligned left in its cell.
    QCOMPARE(cellAlignment(form.page<Ui_Reaction48>().Label48_warn), Qt::AlignLeft);
    QCOMPARE(form.page<Ui_Reaction48>().gridLayout_56->itemAtPosition(1, 4)->widget(), form.page<Ui_Reaction48>().Label48_8);
    QCOMPARE(form.page<Ui_Reaction48>().Label48_1->text(), QStringLiteral("M1 "));
    // An empty alignment: the grid stretches the caption across its cell.
    QCOMPARE(cellAlignment(form.page<Ui_Reaction48>().Label48_1), Qt::Alignment());
    QCOMPARE(cellAlignment(form.page<Ui_Reaction48>().Label48_30), Qt::AlignRight);
    QCOMPARE(form.page<Ui_Reaction48>().gridLayout_57->itemAtPosition(6, 3)->widget(), form.page<Ui_Reaction48>().Label48_rec);
    // Only a substring is checked here, so the rest of the recommendation's wording can vary.
    QVERIFY(form.page<Ui_Reaction48>().Label48_rec->text().contains("Kinematics calculator of the DARO"));
}

void FormPages45To49Test::recoilPage()
{
    VCalculator &form = *w;
    QCOMPARE(form.page<Ui_Recoil49>().RadioGroup49->title(), QStringLiteral("The alternatives for recoil-energy calculation"));
    // The option group's vertical layout spaces its buttons 12 apart, with a top margin of 20.
    QCOMPARE(form.page<Ui_Recoil49>().verticalLayout_11->spacing(), 12);
    QCOMPARE(form.page<Ui_Recoil49>().verticalLayout_11->contentsMargins().top(), 20);
    // Listed in the order the layout must hold them.
    const QList<QRadioButton *> options{form.page<Ui_Recoil49>().RB49_1, form.page<Ui_Recoil49>().RB49_2, form.page<Ui_Recoil49>().RB49_3, form.page<Ui_Recoil49>().RB49_4, form.page<Ui_Recoil49>().RB49_5};
    for (int i = 0; i < options.size(); ++i) {
        // The i-th layout item must be the i-th button, which pins their order from top to bottom.
        QCOMPARE(form.page<Ui_Recoil49>().verticalLayout_11->itemAt(i)->widget(), options[i]);
        QCOMPARE(options[i]->parentWidget(), form.page<Ui_Recoil49>().RadioGroup49);
        // Only the first option is checked when the form opens.
        QCOMPARE(options[i]->isChecked(), i == 0);
    }
    QCOMPARE(form.page<Ui_Recoil49>().RB49_1->text(), QStringLiteral("photon decay (gamma, x-ray, 'soft' photon, ...)"));
    // One choice at a time; setChecked runs no slot.
    form.page<Ui_Recoil49>().RB49_5->setChecked(true);
    // Checking another button clears the first, because buttons that share a parent are
    // auto-exclusive.
    QVERIFY(!form.page<Ui_Recoil49>().RB49_1->isChecked());
    // Puts the first option back, so the window leaves this test in its opening state.
    form.page<Ui_Recoil49>().RB49_1->setChecked(true);
    QVERIFY(!form.page<Ui_Recoil49>().RB49_5->isChecked());

    // Captions that the decay-mode slot rewrites keep the label's left alignment in a right-aligned cell.
    for (QLabel *caption : {form.page<Ui_Recoil49>().Label49_L1, form.page<Ui_Recoil49>().Label49_L2, form.page<Ui_Recoil49>().Label49_L3}) {
        QCOMPARE(caption->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(cellAlignment(caption), Qt::AlignRight);
    }
    QCOMPARE(visibleText(form.page<Ui_Recoil49>().Static49_L1->text()), QStringLiteral("E(R)"));
    QCOMPARE(visibleText(form.page<Ui_Recoil49>().Static49_L2->text()), QStringLiteral("Transition energy E(i) - E(f)"));
    // Columns 0 and 2 share the spare width equally, while column 1 gets none.
    QCOMPARE(form.page<Ui_Recoil49>().gridLayout_42->columnStretch(0), 2);
    QCOMPARE(form.page<Ui_Recoil49>().gridLayout_42->columnStretch(1), 0);
    QCOMPARE(form.page<Ui_Recoil49>().gridLayout_42->columnStretch(2), 2);
    // The centred label at row 2, column 2 of the result grid.
    QCOMPARE(form.page<Ui_Recoil49>().gridLayout_42->itemAtPosition(2, 2)->widget(), form.page<Ui_Recoil49>().Label49_w3);
    QCOMPARE(form.page<Ui_Recoil49>().Label49_w3->alignment(), Qt::AlignCenter);
    // The result grid is nested at row 4, column 3 of the page's outer grid, compared as a layout
    // item.
    QCOMPARE(form.page<Ui_Recoil49>().gridLayout_159->itemAtPosition(4, 3)->layout(), form.page<Ui_Recoil49>().gridLayout_42);
}

void FormPages45To49Test::qvaluesFieldsOutsideChain()
{
    // Page 47's fields keep the order of their creation among themselves.
    QStringList fields;
    // Collects object names along the focus chain starting at Edit47_1.
    for (const QString &name : focusChainFrom(w->page<Ui_Qvalues47>().Edit47_1, 2000)) {
        // Keeps only page 47's fields, so the other widgets mixed into the chain do not affect the
        // order.
        if (name.startsWith("Edit47_"))
            fields << name;
    }
    // Edit47_N falls between the fourth and fifth masses, the same place it holds on the form.
    QCOMPARE(fields, (QStringList{"Edit47_1", "Edit47_2", "Edit47_3", "Edit47_4", "Edit47_N", "Edit47_5", "Edit47_6"}));
}

// Generates main, which creates the application and runs the slots; the .moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(FormPages45To49Test)
#include "tst_form_pages45_49.moc"
