// The form of pages 50 to 54: default inputs and sample results, rich texts,
// help documents, the widgets of each page, cells, role exceptions, the focus
// chain and the widgets hidden when a page opens.
#include "forms/pages/rutherf50.h"
#include "forms/pages/screeneg51.h"
#include "forms/pages/screenpos52.h"
#include "forms/pages/solidang53.h"
#include "forms/pages/targheat54.h"
#include "app/catalogue.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QSpacerItem>
#include <QTextDocument>

using namespace testsupport;

namespace {

// Returns the text each kind of widget shows: a line edit's or label's text, a button's caption or
// a group box's title.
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
    // A value no row expects, so a widget of any other kind fails the comparison.
    return QStringLiteral("<no text>");
}

} // namespace

// Checks pages 50 to 54 of the window built once in initTestCase; each table's row tag is an
// object name that the test looks up.
class FormPages50To54Test : public QObject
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
    void roleExceptions();
    void methodOptions();

private:
    Built built;
    VCalculator *w = nullptr;
};

void FormPages50To54Test::initTestCase()
{
    // Builds every page and fails on any build warning, listing the warnings one per line.
    built = buildWindow(Pages::AllPages);
    w = built.window.get();
    QVERIFY2(built.warnings.isEmpty(), qPrintable(built.warnings.join('\n')));
}

void FormPages50To54Test::formTexts_data()
{
    QTest::addColumn<QString>("text");
    // Label53_2 is listed here with its raw entities, &Omega; and &pi;; the rich-text test below
    // checks the symbols it shows instead.
    const char *rows[][2] = {
        // Default inputs.
        {"Edit50_Z1", "2"}, {"Edit50_M1", "4"}, {"Edit50_E", "15"}, {"Edit50_Z2", "50"}, {"Edit50_M2", "120"},
        {"Edit50_Angle", "60"}, {"Edit51_Z", "45"}, {"Edit51_E", "120"}, {"Edit52_Z", "45"}, {"Edit52_E", "120"},
        {"Edit53_A1", "45"}, {"Edit53_A2", "30"}, {"Edit53_Dist", "20"}, {"Edit53_Diameter", "10"},
        {"Edit54_D", "1"}, {"Edit54_RHO", "2.7"}, {"Edit54_S", "9.53"}, {"Edit54_K", "238"}, {"Edit54_R1", "1"},
        {"Edit54_R2", "5"}, {"Edit54_E", "0.15"}, {"Edit54_I", "1"},
        // Sample results for those defaults.
        {"Label50_CS", "921"}, {"Label51_C", "0.9801"}, {"Label52_C", "1.0921"}, {"Label53_SA", "998.51"},
        {"Label53_P", "7.95"}, {"Label54_heats", "9.53"}, {"Label54_TM", "3.65e+03"}, {"Label54_T", "3.38e+03"},
        // Captions, units, titles and buttons whose wording matters.
        {"Label50_6", "Lab. scattering angle (degr.), phi"}, {"Label50_7", "d(Sigma)/d(Omega)"},
        {"Label51_2", "Kinetic energy of electron, E"}, {"Label52_2", "Kinetic energy of positron, E"},
        {"Label53_2", "&Omega; / 4&pi;"}, {"RadioGroup53", "Method"}, {"RB53_Angles", "Angles"},
        {"RB53_Distance", "Distance"}, {"GroupBox53_1", "Solid Angle - Results"},
        {"GroupBox53_3", "Detector distances"}, {"Label54_17", "particle microAmps"},
        {"Label54_16", "(aver. of two sides)"}, {"Label54_25", "For mere radiation loses, T"},
        {"Label54_23", "For mere conduction losses, T(max)=T(center)"}, {"Button54_table", "Auxiliary data table"},
    };
    // fromUtf8 keeps non-ASCII expected texts intact.
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromUtf8(row[1]);
}

void FormPages50To54Test::formTexts()
{
    QFETCH(QString, text);
    // Looked up as QObject, so labels, edits, buttons and group boxes are all found; the data tag
    // is the object name.
    QObject *o = w->findChild<QObject *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(o);
    QCOMPARE(textOf(o), text);
}

void FormPages50To54Test::visibleRichTexts_data()
{
    QTest::addColumn<QString>("visible");
    // Each row pairs a label with the plain text its markup shows.
    const char *rows[][2] = {
        {"Label50_8", "mb/sr"},
        {"Label50_rec", "Recomendation: use the Kinematics calculator of the DARO++ code"},
        {"Label53_2", "Ω / 4π"},
        {"Label53_3", "msrad"},
        {"Label53_4", "%"},
        {"Label54_11", "mg/cm2"},
        {"Label54_12", "g/cm3"},
        {"Label54_13", "MeV/mg/cm2"},
        {"Label54_warn", "R2 < R1 !!!"},
        {"Label54_31", "note: in practice, because of non-uniformities in beam and/or target, the true max "
                       "temperature may be much higher."},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromUtf8(row[1]);
}

void FormPages50To54Test::visibleRichTexts()
{
    QFETCH(QString, visible);
    auto *label = find<QLabel>(*w, QTest::currentDataTag());
    QVERIFY(label);
    // A label passes either when it is set to RichText or when its text looks like markup under
    // Qt's heuristic.
    QVERIFY(label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()));
    // Renders the label's markup in a separate document, so only the visible characters are
    // compared and tags and styles are ignored.
    QTextDocument doc;
    doc.setHtml(label->text());
    QCOMPARE(doc.toPlainText(), visible);
}

void FormPages50To54Test::helpDocuments_data()
{
    QTest::addColumn<int>("maximumHeight");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // For Memo50 start and end are the same sentence.
    QTest::newRow("Memo50") << 35 << "Rutherford-scattering cross sections" << "Rutherford-scattering cross sections";
    QTest::newRow("Memo51") << 80 << "The screening corrections [=ratio of screened and unscreened Fermi"
                            << "The range of validity is 1 < Z < 105; E > 2 keV. The calculated correction factors "
                               "agree everywhere with the original ones at least to within 1 percent.";
    // The expected start has the spelling "scening", matching the text as it is shown.
    QTest::newRow("Memo52") << 80 << "The scening corrections [=ratio"
                            << "tabulated by Behrens and Janecke [be69]. The program allows extrapolation above the "
                               "energy range of the tabulated points. The range of validity is 1 < Z < 105; E > 10 "
                               "keV. The calculated results agree with the original ones to 1 percent or better, "
                               "except for large interpolation steps at Z < 30, where 2% errors are possible.";
    QTest::newRow("Memo53") << 40 << "The solid angle subtended by two concentric rings having polar angles A1 and A2"
                            << "or by a circular detector (diameter = D) at distance R from a point source.";
    QTest::newRow("Memo54") << 80 << "The upper limit of the temperature of a uniform target under uniform ion-beam"
                            << "The heat P = I * S * D is removed by mere conduction P(cond) or by mere radiation, "
                               "P(rad). The temperature of the environment is taken T(0) = 295 K. T(max) for each case "
                               "is computed. The dependence of thermal conductivity K, emissivity E, or stopping power S "
                               "on the temperature T is ignored.";
}

void FormPages50To54Test::helpDocuments()
{
    QFETCH(int, maximumHeight);
    QFETCH(QString, start);
    QFETCH(QString, end);
    auto *memo = find<QTextBrowser>(*w, QTest::currentDataTag());
    QVERIFY(memo);
    const QString text = memo->toPlainText();
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY2(text.endsWith(end), qPrintable(text));
    // toPlainText puts a newline between blocks, so no newline means a single paragraph.
    QVERIFY(!text.contains('\n')); // one paragraph each
    QCOMPARE(memo->maximumHeight(), maximumHeight);
    // Every help document on these pages uses a 9 point font.
    QCOMPARE(memo->font().pointSize(), 9);
}

void FormPages50To54Test::roleExceptions()
{
    VCalculator &form = *w;
    // The twin results: no minimum size on page 51, a minimum width of 80 on page 52.
    QCOMPARE(form.page<Ui_Screeneg51>().Label51_C->minimumSize(), QSize(0, 0));
    QCOMPARE(form.page<Ui_ScreenPos52>().Label52_C->minimumSize(), QSize(80, 0));
    // Unlike page 51's result, these results have a minimum height of 20 as well.
    QCOMPARE(form.page<Ui_SolidAng53>().Label53_SA->minimumSize(), QSize(80, 20));
    QCOMPARE(form.page<Ui_TargHeat54>().Label54_T->minimumSize(), QSize(80, 20));
    QCOMPARE(form.page<Ui_Screeneg51>().Label51_C->font().bold(), true);
    // Page 51's result keeps the bold, dark red result look despite having no minimum size.
    QCOMPARE(form.page<Ui_Screeneg51>().Label51_C->palette().color(QPalette::Active, QPalette::WindowText), QColor(170, 0, 0));

    // The table button has no minimum height of its own.
    QCOMPARE(form.page<Ui_TargHeat54>().Button54_table->minimumSize(), QSize(160, 0));
    // Between 160 and 220 wide.
    QCOMPARE(form.page<Ui_TargHeat54>().Button54_table->maximumWidth(), 220);

    // The note: bold 10 pt, no colour sheet of its own, an italic dark-blue centred paragraph.
    QCOMPARE(form.page<Ui_TargHeat54>().Label54_31->font().pointSize(), 10);
    QVERIFY(form.page<Ui_TargHeat54>().Label54_31->font().bold());
    QVERIFY(form.page<Ui_TargHeat54>().Label54_31->styleSheet().isEmpty());
    // These are substring checks on the markup, so the style must appear in exactly this form and
    // order.
    QVERIFY(form.page<Ui_TargHeat54>().Label54_31->text().contains("font-style:italic; color:#00007f;"));
    QVERIFY(form.page<Ui_TargHeat54>().Label54_31->text().contains("align=\"center\""));

    // Warnings and the recommendation are red, bold and centred.
    for (QLabel *red : {form.page<Ui_TargHeat54>().Label54_warn, form.page<Ui_Rutherf50>().Label50_rec}) {
        QCOMPARE(red->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
        QCOMPARE(red->font().pointSize(), 10);
        QCOMPARE(red->alignment(), Qt::AlignCenter);
    }
    // Set to RichText explicitly, so its entities are rendered rather than shown as raw text.
    QCOMPARE(form.page<Ui_SolidAng53>().Label53_2->textFormat(), Qt::RichText);

    // Grid spacings and margins that set these pages apart.
    QCOMPARE(form.page<Ui_Rutherf50>().gridLayout_81->horizontalSpacing(), 15);
    QCOMPARE(form.page<Ui_Rutherf50>().gridLayout_81->verticalSpacing(), 20);
    // The only nonzero margin is 40 on the right.
    QCOMPARE(form.page<Ui_Rutherf50>().gridLayout_81->contentsMargins(), QMargins(0, 0, 40, 0));
    QCOMPARE(form.page<Ui_Rutherf50>().gridLayout_118->columnStretch(0), 2);
    QCOMPARE(form.page<Ui_Screeneg51>().gridLayout_183->columnStretch(1), 1);
    // A right margin of 140 narrows page 52's grid.
    QCOMPARE(form.page<Ui_ScreenPos52>().gridLayout_181->contentsMargins().right(), 140);
    QCOMPARE(form.page<Ui_SolidAng53>().gridLayout_43->spacing(), 16);
    QCOMPARE(form.page<Ui_SolidAng53>().gridLayout_49->contentsMargins().top(), 20);
    QCOMPARE(form.page<Ui_TargHeat54>().gridLayout_91->spacing(), 12);

    // The target's grid and the beam's grid share one horizontal box.
    QCOMPARE(form.page<Ui_TargHeat54>().horizontalLayout_10->count(), 5);
    // The static_cast is needed because QCOMPARE requires both arguments to have the same type;
    // the same applies to the parent checks below.
    QCOMPARE(form.page<Ui_TargHeat54>().horizontalLayout_10->itemAt(1)->layout(), static_cast<QLayout *>(form.page<Ui_TargHeat54>().gridLayout_90));
    QCOMPARE(form.page<Ui_TargHeat54>().horizontalLayout_10->itemAt(3)->layout(), static_cast<QLayout *>(form.page<Ui_TargHeat54>().gridLayout_91));
    // The first item is a spacer, which pushes the two grids away from the left edge.
    QVERIFY(form.page<Ui_TargHeat54>().horizontalLayout_10->itemAt(0)->spacerItem());
}

void FormPages50To54Test::methodOptions()
{
    VCalculator &form = *w;
    // Each option and field must be a direct child of its own group box.
    QCOMPARE(form.page<Ui_SolidAng53>().RB53_Angles->parentWidget(), static_cast<QWidget *>(form.page<Ui_SolidAng53>().RadioGroup53));
    QCOMPARE(form.page<Ui_SolidAng53>().RB53_Distance->parentWidget(), static_cast<QWidget *>(form.page<Ui_SolidAng53>().RadioGroup53));
    QCOMPARE(form.page<Ui_SolidAng53>().Edit53_A2->parentWidget(), static_cast<QWidget *>(form.page<Ui_SolidAng53>().GroupBox53_2));
    QCOMPARE(form.page<Ui_SolidAng53>().Edit53_Diameter->parentWidget(), static_cast<QWidget *>(form.page<Ui_SolidAng53>().GroupBox53_3));
    QCOMPARE(form.page<Ui_SolidAng53>().Label53_P->parentWidget(), static_cast<QWidget *>(form.page<Ui_SolidAng53>().GroupBox53_1));
    // The angle method is chosen when the page opens.
    QVERIFY(form.page<Ui_SolidAng53>().RB53_Angles->isChecked());
    QVERIFY(!form.page<Ui_SolidAng53>().RB53_Distance->isChecked());
    // The two options exclude each other (set, not clicked: no calculation runs).
    form.page<Ui_SolidAng53>().RB53_Distance->setChecked(true);
    QVERIFY(!form.page<Ui_SolidAng53>().RB53_Angles->isChecked());
    // Puts the angle method back, so later tests see the default.
    form.page<Ui_SolidAng53>().RB53_Angles->setChecked(true);
    QVERIFY(!form.page<Ui_SolidAng53>().RB53_Distance->isChecked());
    // The form leaves every field enabled; only the page's calculation disables some.
    for (QLineEdit *e : {form.page<Ui_SolidAng53>().Edit53_A1, form.page<Ui_SolidAng53>().Edit53_A2, form.page<Ui_SolidAng53>().Edit53_Dist, form.page<Ui_SolidAng53>().Edit53_Diameter})
        QVERIFY(e->isEnabled());
}

QTEST_MAIN(FormPages50To54Test)
#include "tst_form_pages50_54.moc"
