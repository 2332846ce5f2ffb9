// The form of pages 55 to 58: default inputs and sample results, rich texts,
// help documents, the widgets of each page, cells, role exceptions, the focus
// chain's last stretches and the widgets hidden when a page opens.
#include "forms/pages/weighave55.h"
#include "forms/pages/z_eff57.h"
#include "app/catalogue.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QSpacerItem>
#include <QTextDocument>

using namespace testsupport;

namespace {

// Returns the text each widget kind shows: edits' and labels' text, buttons' captions, group
// boxes' titles; any other kind gets a marker no row expects.
QString textOf(QObject *o)
{
    if (auto *e = qobject_cast<QLineEdit *>(o))
        return e->text();
    if (auto *l = qobject_cast<QLabel *>(o))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(o))
        return b->text();
    if (auto *g = qobject_cast<QGroupBox *>(o))
        return g->title();
    return QStringLiteral("<no text>");
}

} // namespace

// Checks pages 55 to 58 of the shared window built once; row tags are object names looked up in
// the window.
class FormPages55To58Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formTexts_data();
    void formTexts();
    void visibleRichTexts_data();
    void visibleRichTexts();
    void helpDocuments_data();
    void helpDocuments();
    void resultsWithoutRoleFace_data();
    void resultsWithoutRoleFace();
    void roleExceptions();

private:
    Built built;
    VCalculator *w = nullptr;
};

void FormPages55To58Test::initTestCase()
{
    // Builds every page and fails on any build warning.
    built = buildWindow(Pages::AllPages);
    w = built.window.get();
    QVERIFY2(built.warnings.isEmpty(), qPrintable(built.warnings.join('\n')));
}

void FormPages55To58Test::formTexts_data()
{
    QTest::addColumn<QString>("text");
    // The arrow buttons expect an empty text because they show only an icon; the icon is checked
    // in roleExceptions.
    const char *rows[][2] = {
        // Default inputs: the data window's first three rows are empty values.
        {"Edit55_N", "3"}, {"Edit55_x1", "0"}, {"Edit55_dx1", "0"}, {"Edit55_x2", "0"}, {"Edit55_dx2", "0"},
        {"Edit55_x3", "0"}, {"Edit55_dx3", "0"}, {"Edit56_Z", "20"}, {"Edit57_N", "3"}, {"Edit57_Z1", "83"},
        {"Edit57_W1", "0.671"}, {"Edit57_Z2", "32"}, {"Edit57_W2", "0.175"}, {"Edit57_Z3", "12"},
        {"Edit57_W3", "0.154"}, {"Edit57_Z4", "8"}, {"Edit57_W4", "0.154"}, {"Edit57_Z5", "10"},
        {"Edit57_W5", "0.154"}, {"Edit58_A", "100"},
        // Sample results.
        {"Label55_X", "0"}, {"Label55_Error", "0"}, {"Label55_ErrorP", "0"}, {"Label56_A", "40.05"},
        {"Label57_Zeff", "63.14"}, {"Label58_Z", "44"}, {"Label58_ZA", "0.435"},
        // Row numbers, headings, captions and the group box title.
        {"Static55_ch1", "1"}, {"Static55_ch2", "2"}, {"Static55_ch3", "3"}, {"Label55_2", "Channels"},
        {"Label55_4", "delta X"}, {"Label55_12", "Error %"}, {"groupBox55", "Data"},
        {"Label57_2", "Atomic number of\ncomponents (Z)"}, {"Label57_3", "Fraction by\nweight"},
        {"Label57_4", "The effective Z value is, Z(eff)"}, {"BitBtn55_up", ""}, {"BitBtn55_down", ""},
    };
    // fromUtf8 keeps the newlines and any non-ASCII expected text intact.
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromUtf8(row[1]);
}

void FormPages55To58Test::formTexts()
{
    QFETCH(QString, text);
    QObject *o = w->findChild<QObject *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(o);
    QCOMPARE(textOf(o), text);
}

void FormPages55To58Test::visibleRichTexts_data()
{
    QTest::addColumn<QString>("visible");
    // Label57_1 shows the less-or-equal sign, written directly as UTF-8 in the source.
    const char *rows[][2] = {
        {"Label55_1", "Number of values"},
        {"Label55_warn", "One value of the \"delta X\" array is equal to 0 !"},
        {"Label56_1", "Z"},
        {"Label56_2", "A"},
        {"Label57_1", "Number of components (≤5)"},
        {"Label57_error", "Error !"},
        {"Label58_1", "A"},
        {"Label58_2", "Z"},
        {"Label58_3", "Z/A"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromUtf8(row[1]);
}

void FormPages55To58Test::visibleRichTexts()
{
    QFETCH(QString, visible);
    auto *label = find<QLabel>(*w, QTest::currentDataTag());
    QVERIFY(label);
    // Unlike pages 50 to 54, there is no RichText-format case: each label's text must itself look
    // like markup.
    QVERIFY(Qt::mightBeRichText(label->text()));
    QTextDocument doc;
    doc.setHtml(label->text());
    QCOMPARE(doc.toPlainText(), visible);
}

void FormPages55To58Test::helpDocuments_data()
{
    QTest::addColumn<int>("maximumHeight");
    // ownFont is whether the browser has a font set on itself (WA_SetFont) rather than one it
    // inherits.
    QTest::addColumn<bool>("ownFont");
    QTest::addColumn<QString>("text");
    QTest::newRow("Memo55") << 60 << true
                            << "Weighted averages of values with errors.\n"
                               "The inputs are the values and their absolute uncertainties.";
    QTest::newRow("Memo56") << 60 << true
                            << "Atomic weight A for a given element Z. The region of validity is 2 < Z < 93.\n"
                               "The program is intended for formulae needing A = A(Z).\n"
                               "A is obtained to about 3 percent or better.";
    // Memo57 is the one help document that uses the inherited font.
    QTest::newRow("Memo57") << 60 << false
                            << "The effective Z value, Z(eff) = sum[a(i) * Z(i)], for beta absorption in composite "
                               "materials.\nThe a(i)'s are the fractions by weight of the elements Z(i).";
    QTest::newRow("Memo58") << 35 << true
                            << "The nearest integer Z and the ratio of Z and A. The most stable mass A of an element, "
                               "for a given isobar A. A very approximate formula.";
}

void FormPages55To58Test::helpDocuments()
{
    QFETCH(int, maximumHeight);
    QFETCH(bool, ownFont);
    QFETCH(QString, text);
    auto *memo = find<QTextBrowser>(*w, QTest::currentDataTag());
    QVERIFY(memo);
    // The whole plain text must match exactly; each newline is a paragraph break.
    QCOMPARE(memo->toPlainText(), text);
    QCOMPARE(memo->maximumHeight(), maximumHeight);
    QCOMPARE(memo->testAttribute(Qt::WA_SetFont), ownFont);
}

void FormPages55To58Test::resultsWithoutRoleFace_data()
{
    // true marks the results that do carry the result look: their own palette and font, and bold
    // text.
    QTest::addColumn<bool>("roleFace");
    QTest::newRow("Label56_A") << false;
    QTest::newRow("Label58_Z") << false;
    QTest::newRow("Label58_ZA") << false;
    QTest::newRow("Label57_Zeff") << true;
    QTest::newRow("Label55_X") << true;
}

void FormPages55To58Test::resultsWithoutRoleFace()
{
    QFETCH(bool, roleFace);
    auto *label = find<QLabel>(*w, QTest::currentDataTag());
    QVERIFY(label);
    QCOMPARE(label->testAttribute(Qt::WA_SetPalette), roleFace);
    QCOMPARE(label->testAttribute(Qt::WA_SetFont), roleFace);
    QCOMPARE(label->font().bold(), roleFace);
    // Every row, with or without that look, has a 60 by 20 minimum.
    QCOMPARE(label->minimumSize(), QSize(60, 20));
    // Only the plain results are pinned to a maximum width of 80, a Preferred by Fixed policy and
    // no frame; with NoFrame the Sunken shadow draws nothing.
    if (!roleFace) {
        QCOMPARE(label->maximumWidth(), 80);
        QCOMPARE(label->sizePolicy(), QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QCOMPARE(label->frameShadow(), QFrame::Sunken);
    }
}

void FormPages55To58Test::roleExceptions()
{
    VCalculator &form = *w;
    // The number of components is narrower than the component fields.
    QCOMPARE(form.page<Ui_Z_eff57>().Edit57_N->minimumWidth(), 40);
    QCOMPARE(form.page<Ui_Z_eff57>().Edit57_N->maximumWidth(), 60);
    QCOMPARE(form.page<Ui_Z_eff57>().Edit57_Z1->maximumWidth(), 80);
    // Masks out the vertical bits, so only the horizontal alignment has to be left.
    QCOMPARE(form.page<Ui_Z_eff57>().Label57_Zeff->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(form.page<Ui_Z_eff57>().Label57_error->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    QCOMPARE(form.page<Ui_Z_eff57>().Label57_2->alignment(), Qt::AlignCenter);
    QVERIFY(form.page<Ui_Z_eff57>().Label57_2->font().bold());
    // Large top and bottom margins, 100 and 44, on this grid.
    QCOMPARE(form.page<Ui_Z_eff57>().gridLayout_106->contentsMargins(), QMargins(0, 100, 0, 44));
    QCOMPARE(form.page<Ui_Z_eff57>().gridLayout_83->horizontalSpacing(), 33);

    // The data window: row-number cells as wide as 80, the rows inside the group box.
    QCOMPARE(form.page<Ui_WeighAve55>().Static55_ch2->maximumWidth(), 80);
    QCOMPARE(form.page<Ui_WeighAve55>().Static55_ch2->minimumSize(), QSize(60, 20));
    // Row numbers have a Panel frame, while the plain results have none.
    QCOMPARE(form.page<Ui_WeighAve55>().Static55_ch2->frameShape(), QFrame::Panel);
    QCOMPARE(form.page<Ui_WeighAve55>().Edit55_dx2->parentWidget(), static_cast<QWidget *>(form.page<Ui_WeighAve55>().groupBox55));
    QCOMPARE(form.page<Ui_WeighAve55>().BitBtn55_down->parentWidget(), static_cast<QWidget *>(form.page<Ui_WeighAve55>().groupBox55));
    QCOMPARE(form.page<Ui_WeighAve55>().BitBtn55_up->minimumSize(), QSize(24, 24));
    // An icon must be present, since these buttons have no text.
    QVERIFY(!form.page<Ui_WeighAve55>().BitBtn55_up->icon().isNull());
    QCOMPARE(form.page<Ui_WeighAve55>().gridLayout_79->contentsMargins().top(), 20);
    QCOMPARE(form.page<Ui_WeighAve55>().gridLayout_79->spacing(), 15);
    QCOMPARE(form.page<Ui_WeighAve55>().Label55_warn->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    // Red twice over: through the style sheet and through a colour inside the markup.
    QVERIFY(form.page<Ui_WeighAve55>().Label55_warn->text().contains("color:#ff0000;"));
}

// Generates main for this test class; the .moc include is needed because the Q_OBJECT class is
// defined in this .cpp file.
QTEST_MAIN(FormPages55To58Test)
#include "tst_form_pages55_58.moc"
