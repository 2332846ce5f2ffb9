// The form of pages 28 ("ICCK"), 29 ("ICCTot"), 30 ("Ion") and 31 ("IgFT_bet"):
// what each page holds, its default inputs and sample results, the warnings that
// opening hides, its help text, its focus stretch and its departures from the roles.
#include "forms/pages/icck28.h"
#include "forms/pages/icctot29.h"
#include "forms/pages/igft_bet31.h"
#include "forms/pages/ion30.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QSpacerItem>
#include <QTextDocument>

using namespace testsupport;

namespace {

// Result labels are the ones carrying the dark red palette.
int resultsIn(QWidget *page)
{
    // Only labels with their own palette (WA_SetPalette) whose active WindowText is exactly (170,
    // 0, 0) count. Each match adds 1 through the bool, and labels at any depth are searched.
    int n = 0;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        n += label->testAttribute(Qt::WA_SetPalette)
            && label->palette().color(QPalette::Active, QPalette::WindowText) == QColor(170, 0, 0);
    }
    return n;
}

} // namespace

// One window serves every slot, and QtTest runs the slots in declaration order. halfLifeUnits, the
// only slot that changes state, runs last and checks the seconds button again before it ends.
class FormPages28To31Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resultCounts_data();
    void resultCounts();
    void formTexts_data();
    void formTexts();
    void warnings_data();
    void warnings();
    void resultAlignment_data();
    void resultAlignment();
    void helpText_data();
    void helpText();
    void roleExceptions();
    void halfLifeUnits();

private:
    Built built;
    // A non-owning pointer taken from built.window; built must outlive every use of it.
    VCalculator *w = nullptr;
};

void FormPages28To31Test::initTestCase()
{
    built = buildWindow(Pages::AllPages);
    w = built.window.get();
    w->show();
}

void FormPages28To31Test::resultCounts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("results"); // labels in the result role
    // Each count equals the sample results its page lists in formTexts_data: six alpha labels on
    // pages 28 and 29, velocity, beta and Brho on page 30, and f and ft on page 31.
    QTest::newRow("28 ICCK") << "ICCK28" << 6;
    QTest::newRow("29 ICCTot") << "ICCTot29" << 6;
    QTest::newRow("30 Ion") << "Ion30" << 3;
    QTest::newRow("31 IgFT_bet") << "IgFT_bet31" << 2;
}

void FormPages28To31Test::resultCounts()
{
    QFETCH(QString, page);
    // A QVERIFY failure ends the row here, so resultsIn never walks a null page.
    QWidget *p = w->findChild<QWidget *>(page);
    QVERIFY(p);
    QTEST(resultsIn(p), "results");
}

void FormPages28To31Test::formTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Rows are name/text pairs compared character for character, captions included. Any change to
    // a caption's wording, spacing or punctuation fails its row.
    const char *rows[][2] = {
        // Default inputs, then the sample results for them, page by page.
        {"Edit28_Z", "45"}, {"Edit28_E", "7200"},
        {"Label28_c1", "1.978e-05"}, {"Label28_c2", "2.548e-05"}, {"Label28_c3", "3.349e-05"},
        {"Label28_c4", "2.425e-05"}, {"Label28_c5", "3.452e-05"}, {"Label28_c6", "4.581e-05"},
        {"Label28_1", "Atomic number (24 < Z < 96), Z"}, {"Label28_8", "Alpha (K;M3)"},
        {"Edit29_Z", "70"}, {"Edit29_E", "80"},
        {"Label29_c1", "6.174e-01"}, {"Label29_c2", "7.899e+00"}, {"Label29_c3", "2.290e+02"},
        {"Label29_c4", "6.677e+00"}, {"Label29_c5", "7.517e+01"}, {"Label29_c6", "7.201e+02"},
        {"Label29_1", "Atomic number (29 < Z < 96), Z"}, {"Label29_9", "keV"},
        {"Edit30_E", "100"}, {"Edit30_A", "50"}, {"Edit30_Q", "2"},
        {"Label30_V", "1.961"}, {"Label30_beta", "0.0654"}, {"Label30_Brho", "5.0929"},
        {"Label30_6", "in units of e"}, {"Label30_12", "T m"},
        {"Edit31_Z", "9"}, {"Edit31_P", "100"}, {"Edit31_E", "2759"}, {"Edit31_time", "13.57"},
        {"Label31_f", "2.58"}, {"Label31_ft", "3.72"},
        {"Label31_3", "Beta-ray and-point energy (keV), Emax"}, {"Label31_5", "For allowed transition, Log f(-)"},
    };
    // The object name doubles as the data tag, so a failure reports the widget by name.
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
}

void FormPages28To31Test::formTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *widget = w->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // QLineEdit rows compare text(); any other name is cast to QLabel, so each row must name one
    // of these two types.
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        QCOMPARE(edit->text(), text);
    else
        QCOMPARE(qobject_cast<QLabel *>(widget)->text(), text);
}

void FormPages28To31Test::warnings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("centred");
    // The centred column says whether the AlignHCenter bit must be set. It is true for the
    // accuracy, energy and P-limit warnings, and false for the two Z-range warnings and
    // Label31_warn.
    QTest::newRow("Label28_warn") << "Label28_warn" << "THE ACCURACY FOR E2, E3 AND M3 MAY BE WORSE THAN 3 PERCENT" << true;
    QTest::newRow("Label28_warn2") << "Label28_warn2" << "K-CONVERSATION IS NOT ENERGETICALLY POSSIBLE !" << true;
    QTest::newRow("Label28_warn3") << "Label28_warn3" << "THE ACCURACY FOR E3 MAY BE WORSE THAN 3 PERCENT" << true;
    QTest::newRow("Label28_warn4") << "Label28_warn4" << "24 < Z < 96 !!!" << false;
    QTest::newRow("Label29_warn") << "Label29_warn" << "THE ENERGY IS ABOVE THE RELIABLE RANGE" << true;
    QTest::newRow("Label29_warn2") << "Label29_warn2" << "THE ACCURACY OF ICC VALUES >> 1000 MAY BE POOR" << true;
    QTest::newRow("Label29_warn3") << "Label29_warn3" << "THE ENERGY IS BELOW THE APPLICABLE RANGE" << true;
    QTest::newRow("Label29_warn4") << "Label29_warn4" << "29 < Z < 96 !!!" << false;
    QTest::newRow("Label31_warn") << "Label31_warn" << "if Log ft is > 6, then the transition may not be allowed" << false;
    QTest::newRow("Label31_warn2") << "Label31_warn2" << "P <= 100%" << true;
}

void FormPages28To31Test::warnings()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, centred);
    auto *label = w->findChild<QLabel *>(name);
    QVERIFY(label);
    // The raw text must pass Qt's rich-text heuristic, while the wording is compared through
    // visibleText. Markup may therefore change as long as visibleText still returns the same
    // words.
    QVERIFY(Qt::mightBeRichText(label->text()));
    QCOMPARE(visibleText(label->text()), text);
    // All ten warnings share one look: this red style sheet and a bold 10-point font.
    QCOMPARE(label->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    QCOMPARE(label->font().pointSize(), 10);
    QVERIFY(label->font().bold());
    // Only the horizontal-centre bit is tested; AlignCenter contains AlignHCenter, so it also
    // satisfies a true row.
    QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
}

void FormPages28To31Test::resultAlignment_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimumWidth");
    // Alignment is held as an int in the table and compared after masking; in Qt's values
    // AlignLeft is 1 and AlignHCenter is 4.
    QTest::addColumn<int>("alignment");
    QTest::newRow("Label28_c1") << "Label28_c1" << 100 << int(Qt::AlignLeft);
    QTest::newRow("Label28_c6") << "Label28_c6" << 100 << int(Qt::AlignLeft);
    QTest::newRow("Label29_c3") << "Label29_c3" << 100 << int(Qt::AlignLeft);
    QTest::newRow("Label30_V") << "Label30_V" << 80 << int(Qt::AlignHCenter);
    QTest::newRow("Label30_Brho") << "Label30_Brho" << 80 << int(Qt::AlignHCenter);
    QTest::newRow("Label31_ft") << "Label31_ft" << 60 << int(Qt::AlignHCenter);
}

void FormPages28To31Test::resultAlignment()
{
    QFETCH(QString, name);
    QFETCH(int, minimumWidth);
    QFETCH(int, alignment);
    auto *label = w->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->minimumWidth(), minimumWidth);
    // Masking with AlignHorizontal_Mask drops vertical flags, so a label aligned AlignLeft |
    // AlignVCenter still matches int(Qt::AlignLeft).
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    QVERIFY(label->font().bold());
}

void FormPages28To31Test::helpText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximumHeight");
    QTest::addColumn<QString>("start");
    // The blanks column holds a middle fragment. For Memo28, Memo29 and Memo31 it includes a
    // double space, such as "149 [ka89].  The", so the test shows toPlainText keeps those doubled
    // blanks.
    QTest::addColumn<QString>("blanks");
    QTest::addColumn<QString>("end");
    QTest::newRow("Memo28") << "Memo28" << 80 << "Computing K-conversion coefficients for E1,E2,E3, M1,M2, and M3"
                            << "NIM A275 (1989) 149 [ka89].  The accuracy is not changed."
                            << "[ka89].  The accuracy is not changed.";
    QTest::newRow("Memo29") << "Memo29" << 90 << "Total internal-conversion coefficients for E1, E2, E3,"
                            << "on the basis of  tables by Rosel. The element range"
                            << "worse than 3 percent ICC(tot) >>1000 are uncertain.";
    QTest::newRow("Memo30") << "Memo30" << 35 << "Ion velocities" << "velocities and magnetic"
                            << "and magnetic rigidities";
    QTest::newRow("Memo31") << "Memo31" << 60 << "Log(f) and Log(ft) values for allowed beta(-) transitions."
                            << "for 6 <= Z <=  95 and 10 keV <= E <= 10 MeV."
                            << "for the input Z values, Z = 10, 20, ..., 90.";
}

void FormPages28To31Test::helpText()
{
    QFETCH(QString, name);
    QFETCH(int, maximumHeight);
    QFETCH(QString, start);
    QFETCH(QString, blanks);
    QFETCH(QString, end);
    auto *memo = w->findChild<QTextBrowser *>(name);
    QVERIFY(memo);
    const QString text = memo->toPlainText();
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY2(text.contains(blanks), qPrintable(text));
    QVERIFY2(text.endsWith(end), qPrintable(text));
    // One double blank at most: the document keeps the ones it was given and adds none.
    QVERIFY(text.count("  ") <= 1);
    QCOMPARE(memo->maximumHeight(), maximumHeight);
}

void FormPages28To31Test::roleExceptions()
{
    VCalculator &form = *w;
    // Page 28's fields use the 10-point regular face; their twins on page 29
    // keep the inherited font and the narrower width class.
    QCOMPARE(form.page<Ui_ICCK28>().Edit28_Z->font().pointSize(), 10);
    QVERIFY(!form.page<Ui_ICCK28>().Edit28_E->font().bold());
    QCOMPARE(form.page<Ui_ICCK28>().Edit28_E->maximumWidth(), 80);
    // WA_SetFont is unset when setFont was never called on the widget, so Edit29_Z takes its font
    // from its parent.
    QVERIFY(!form.page<Ui_ICCTot29>().Edit29_Z->testAttribute(Qt::WA_SetFont));
    // Edit29_E is held between 45 and 60 pixels wide, against the single 80-pixel cap on Edit28_E.
    QCOMPARE(form.page<Ui_ICCTot29>().Edit29_E->minimumWidth(), 45);
    QCOMPARE(form.page<Ui_ICCTot29>().Edit29_E->maximumWidth(), 60);
    QCOMPARE(form.page<Ui_ICCK28>().Label28_1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // Label28_1 is checked only on its horizontal bits, but Label28_4 must match AlignRight |
    // AlignVCenter exactly.
    QCOMPARE(form.page<Ui_ICCK28>().Label28_4->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(form.page<Ui_ICCK28>().gridLayout_204->verticalSpacing(), 20);
    QCOMPARE(form.page<Ui_ICCK28>().gridLayout_29->horizontalSpacing(), 15);
    // Page 29 builds its input block before its help browser.
    const QObjectList children = form.page<Ui_ICCTot29>().ICCTot29->children();
    // QObject::children() lists children in the order they were added, so comparing the two
    // indices checks creation order.
    QVERIFY(children.indexOf(form.page<Ui_ICCTot29>().Label29_9) < children.indexOf(form.page<Ui_ICCTot29>().Memo29));
    QCOMPARE(form.page<Ui_ICCTot29>().gridLayout_177->itemAtPosition(0, 0)->widget(), static_cast<QWidget *>(form.page<Ui_ICCTot29>().Memo29));

    // Page 30: the recommendation in 11 pt; the beta row has no unit.
    QCOMPARE(form.page<Ui_Ion30>().Label30_rec->font().pointSize(), 11);
    QVERIFY(form.page<Ui_Ion30>().Label30_rec->font().bold());
    QVERIFY(visibleText(form.page<Ui_Ion30>().Label30_rec->text()).startsWith("Recomendation: use the Physical calculator of the DARO++ code"));
    // Row 1, column 2 of gridLayout_31 must be empty while row 2 has an item there; this is how
    // the beta row's missing unit is checked.
    QVERIFY(!form.page<Ui_Ion30>().gridLayout_31->itemAtPosition(1, 2));
    QVERIFY(form.page<Ui_Ion30>().gridLayout_31->itemAtPosition(2, 2));
    QCOMPARE(form.page<Ui_Ion30>().Label30_V->minimumHeight(), 20);
    QCOMPARE(form.page<Ui_Ion30>().gridLayout_31->contentsMargins().left(), 0);

    // Page 31: T1/2 with a subscript; the half-life group's nested grid.
    QCOMPARE(visibleText(form.page<Ui_IgFT_bet31>().Static31_1->text()), QStringLiteral("T1/2"));
    // The subscript is checked in the raw markup, because visibleText yields only "T1/2" and would
    // pass without it.
    QVERIFY(form.page<Ui_IgFT_bet31>().Static31_1->text().contains("vertical-align:sub"));
    QCOMPARE(form.page<Ui_IgFT_bet31>().groupBox31->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(form.page<Ui_IgFT_bet31>().groupBox31->minimumWidth(), 245);
    QCOMPARE(form.page<Ui_IgFT_bet31>().gridLayout_132->contentsMargins().top(), 15);
    QCOMPARE(form.page<Ui_IgFT_bet31>().gridLayout_132->verticalSpacing(), 8);
    QCOMPARE(form.page<Ui_IgFT_bet31>().gridLayout_35->horizontalSpacing(), 17);
    // This reads the layout item's alignment within its grid cell, not the widget's own text
    // alignment.
    QCOMPARE(form.page<Ui_IgFT_bet31>().gridLayout_35->itemAtPosition(0, 1)->alignment(), Qt::AlignLeft);
    QCOMPARE(form.page<Ui_IgFT_bet31>().gridLayout_34->contentsMargins().left(), 20);
    QCOMPARE(form.page<Ui_IgFT_bet31>().gridLayout_34->contentsMargins().bottom(), 12);
    QCOMPARE(form.page<Ui_IgFT_bet31>().groupBox31_1->title(), QStringLiteral("Results"));
    // The warning Label31_warn must be item 1 of verticalLayout_8.
    QCOMPARE(form.page<Ui_IgFT_bet31>().verticalLayout_8->itemAt(1)->widget(), static_cast<QWidget *>(form.page<Ui_IgFT_bet31>().Label31_warn));
}

void FormPages28To31Test::halfLifeUnits()
{
    VCalculator &form = *w;
    // The five half-life unit buttons, from years to seconds.
    const QList<QRadioButton *> units{form.page<Ui_IgFT_bet31>().RB31_y, form.page<Ui_IgFT_bet31>().RB31_d, form.page<Ui_IgFT_bet31>().RB31_h, form.page<Ui_IgFT_bet31>().RB31_m, form.page<Ui_IgFT_bet31>().RB31_s};
    // All five must share groupBox31 as parent, because auto-exclusivity only links siblings.
    for (QRadioButton *b : units)
        QCOMPARE(b->parentWidget(), static_cast<QWidget *>(form.page<Ui_IgFT_bet31>().groupBox31));
    QVERIFY(form.page<Ui_IgFT_bet31>().RB31_s->isChecked());
    // Exactly one unit at a time.
    form.page<Ui_IgFT_bet31>().RB31_d->setChecked(true);
    // Summing bools counts the checked buttons. After checking RB31_d the sum must be 1, which
    // shows that RB31_s, checked by default, was released.
    int checked = 0;
    for (QRadioButton *b : units)
        checked += b->isChecked();
    QCOMPARE(checked, 1);
    QVERIFY(!form.page<Ui_IgFT_bet31>().RB31_s->isChecked());
    // Checking RB31_s again restores the default and releases RB31_d, leaving the shared window as
    // it opened.
    form.page<Ui_IgFT_bet31>().RB31_s->setChecked(true);
    QVERIFY(!form.page<Ui_IgFT_bet31>().RB31_d->isChecked());
}

// QTEST_MAIN supplies main() and runs the slots; the moc include serves the Q_OBJECT class
// declared in this file.
QTEST_MAIN(FormPages28To31Test)
#include "tst_form_pages28_31.moc"
