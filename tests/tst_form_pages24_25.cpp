// The form of pages 24 ("GamSpeed") and 25 ("HalfLife"): what each page holds,
// its default inputs and sample results, what opening it hides, its help text,
// its focus stretch and the settings where it departs from the widget roles.
#include "forms/pages/gamspeed24.h"
#include "forms/pages/halflife25.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QSpacerItem>
#include <QTextDocument>

using namespace testsupport;

namespace {

// Result labels are the ones carrying the dark red palette.
int resultsIn(QWidget *page)
{
    // Counts a label only if its palette was set on the label itself (WA_SetPalette) and its
    // active WindowText is exactly (170, 0, 0). A label that only inherits that colour is not
    // counted. findChildren searches at any depth, so labels inside group boxes count too, and
    // each match adds 1 to n.
    int n = 0;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        n += label->testAttribute(Qt::WA_SetPalette)
            && label->palette().color(QPalette::Active, QPalette::WindowText) == QColor(170, 0, 0);
    }
    return n;
}

} // namespace

// All slots share one window built in initTestCase, and QtTest runs the private slots in
// declaration order. optionGroups, the only slot that changes state, comes last and checks the
// default buttons again before it returns.
class FormPages24To25Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resultCounts_data();
    void resultCounts();
    void formTexts_data();
    void formTexts();
    void helpText_data();
    void helpText();
    void roleExceptions();
    void optionGroups();

private:
    Built built;
    // Taken from built.window through get(), so it is valid only while built keeps the window.
    VCalculator *w = nullptr;
};

void FormPages24To25Test::initTestCase()
{
    built = buildWindow(Pages::AllPages);
    w = built.window.get();
    w->show();
}

void FormPages24To25Test::resultCounts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("results"); // labels in the result role
    // The 13 equals the page-24 sample results listed in formTexts_data: five e labels, five m
    // labels and three Static24 labels. The 2 for page 25 equals Label25_T plus Label25_err.
    QTest::newRow("24 GamSpeed") << "GamSpeed24" << 13;
    QTest::newRow("25 HalfLife") << "HalfLife25" << 2;
}

void FormPages24To25Test::resultCounts()
{
    QFETCH(QString, page);
    // findChild matches the object name at any depth; the QVERIFY ends the row before resultsIn
    // could be handed a null page.
    QWidget *p = w->findChild<QWidget *>(page);
    QVERIFY(p);
    QTEST(resultsIn(p), "results");
}

void FormPages24To25Test::formTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Each row's first string is both the data tag and the object name, so a failing row names its
    // widget. Texts are compared exactly, so "3.78e-16" fails if the number format changes its
    // digits or exponent width.
    const char *rows[][2] = {
        // Page 24: default inputs, then the sample results for them.
        {"Edit24_Z", "64"}, {"Edit24_A", "156"}, {"Edit24_E", "0.850"},
        {"Label24_e1", "3.78e-16"}, {"Label24_e2", "2.51e-11"}, {"Label24_e3", "2.54e-06"},
        {"Label24_e4", "3.86e-01"}, {"Label24_e5", "8.27e+04"},
        {"Label24_m1", "3.65e-14"}, {"Label24_m2", "2.43e-09"}, {"Label24_m3", "2.45e-04"},
        {"Label24_m4", "3.73e+01"}, {"Label24_m5", "7.99e+06"},
        {"Static24_B", "4.99e-03"}, {"Static24_G", "4.83e-01"}, {"Static24_T", "1.32e-12"},
        {"Label9", "MeV"}, {"Label32", "M1"}, {"Label36", "M5"}, {"label_4", "(modified 6/12/2015)"},
        {"Static24_4", "e2 b2"}, {"Static24_2", "Global B(E2; up) prediction for 2+(1)"},
        // Page 25: inputs, the data window's first three points, the fit.
        {"Edit25_N", "8"}, {"Edit25_width", "1"}, {"Edit25_B0", "22"},
        {"Static25_n1", "1"}, {"Static25_n2", "2"}, {"Static25_n3", "3"},
        {"Static25_ch1", "10"}, {"Static25_ch2", "20"}, {"Static25_ch3", "30"},
        {"Edit25_n1", "6.33e+03"}, {"Edit25_n2", "4.07e+03"}, {"Edit25_n3", "2.59e+03"},
        {"Label25_T", "14.75"}, {"Label25_err", "0.1531"}, {"Label25_units", "ns"},
        {"Label25_3", "Number of points (at least 3 ptr), N"},
        {"Label25_6", "Number of counts\n per channel"},
        {"label_5", "with increasing channel number"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
}

void FormPages24To25Test::formTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *widget = w->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // Line edits are compared through text(); any other widget is cast to QLabel, so each row must
    // name a QLineEdit or a QLabel.
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        QCOMPARE(edit->text(), text);
    else
        QCOMPARE(qobject_cast<QLabel *>(widget)->text(), text);
}

void FormPages24To25Test::helpText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximumHeight");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // Only the first and last words of each help text are pinned, so the middle may be reworded
    // without failing.
    QTest::newRow("Memo24") << "Memo24" << 35 << "Weisskopf estimates and global B(E2;up) predictions by Raman"
                            << "[Ra87, Ra89] for gamma-ray half-lives";
    QTest::newRow("Memo25") << "Memo25" << 70 << "The half-life of a single-component decay; a constant background"
                            << "pile-up possible random coincidences, etc. The number of counts may decrease or "
                               "increase with increasing channel number (depending on the experimental arrangement).";
}

void FormPages24To25Test::helpText()
{
    QFETCH(QString, name);
    QFETCH(int, maximumHeight);
    QFETCH(QString, start);
    QFETCH(QString, end);
    auto *memo = w->findChild<QTextBrowser *>(name);
    QVERIFY(memo);
    const QString text = memo->toPlainText();
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY2(text.endsWith(end), qPrintable(text));
    // toPlainText separates text blocks with '\n', so this requires each help text to be one block
    // without line breaks.
    QVERIFY(!text.contains('\n'));
    QCOMPARE(memo->maximumHeight(), maximumHeight);
}

void FormPages24To25Test::roleExceptions()
{
    VCalculator &form = *w;
    // Page 24: the B(E2) block's unit column takes the spare width.
    QCOMPARE(form.page<Ui_GamSpeed24>().gridLayout_201->columnStretch(2), 1);
    // Spacing is checked per direction, 12 across and 15 down, so one uniform spacing would fail
    // one of the two checks.
    QCOMPARE(form.page<Ui_GamSpeed24>().gridLayout_202->horizontalSpacing(), 12);
    QCOMPARE(form.page<Ui_GamSpeed24>().gridLayout_202->verticalSpacing(), 15);
    QCOMPARE(form.page<Ui_GamSpeed24>().Label24_m3->minimumWidth(), 80);
    QCOMPARE(form.page<Ui_GamSpeed24>().Label24_m3->alignment(), Qt::AlignCenter);

    // Page 25: the count fields have no minimum height; the data window's cells keep it.
    QCOMPARE(form.page<Ui_HalfLife25>().Edit25_N->minimumHeight(), 0);
    QCOMPARE(form.page<Ui_HalfLife25>().Edit25_B0->minimumWidth(), 60);
    QCOMPARE(form.page<Ui_HalfLife25>().Static25_ch1->minimumHeight(), 20);
    // Alignment is compared for equality, so any extra or different flag, such as AlignTop in
    // place of AlignVCenter, fails.
    QCOMPARE(form.page<Ui_HalfLife25>().Label25_1->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // With a fixed vertical policy the group cannot stretch taller than its size hint, and the
    // next check fixes its minimum height at 155.
    QCOMPARE(form.page<Ui_HalfLife25>().groupBox25_2->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(form.page<Ui_HalfLife25>().groupBox25_2->minimumHeight(), 155);
    QCOMPARE(form.page<Ui_HalfLife25>().Label25_6->minimumHeight(), 33);
    QCOMPARE(form.page<Ui_HalfLife25>().Static25_n2->minimumWidth(), 45);
    QCOMPARE(form.page<Ui_HalfLife25>().Static25_n2->maximumWidth(), 60);
    QCOMPARE(form.page<Ui_HalfLife25>().Static25_n2->frameShape(), QFrame::Panel);
    QCOMPARE(form.page<Ui_HalfLife25>().Label25_T->maximumWidth(), 80);
    QCOMPARE(form.page<Ui_HalfLife25>().Label25_err->minimumWidth(), 60);
    QCOMPARE(form.page<Ui_HalfLife25>().groupBox25_3->title(), QStringLiteral("Counting rate "));
    QCOMPARE(form.page<Ui_HalfLife25>().groupBox25_3->maximumWidth(), 280);
    QCOMPARE(form.page<Ui_HalfLife25>().gridLayout_76->contentsMargins().top(), 0);
    QCOMPARE(form.page<Ui_HalfLife25>().gridLayout_261->contentsMargins().right(), 0);
    QCOMPARE(form.page<Ui_HalfLife25>().Label25_warn->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    // The warning's raw text must pass Qt's rich-text heuristic, its visibleText must read exactly
    // "One of (N-BO) <= 0 !", and its red colour comes from the style sheet checked just above.
    QVERIFY(Qt::mightBeRichText(form.page<Ui_HalfLife25>().Label25_warn->text()));
    QCOMPARE(visibleText(form.page<Ui_HalfLife25>().Label25_warn->text()), QStringLiteral("One of (N-BO) <= 0 !"));
    QVERIFY(!form.page<Ui_HalfLife25>().BitBtn25_down->icon().isNull());
    // The rate group and the warning stack in one column.
    QCOMPARE(form.page<Ui_HalfLife25>().verticalLayout_7->itemAt(0)->widget(), static_cast<QWidget *>(form.page<Ui_HalfLife25>().groupBox25_3));
    QCOMPARE(form.page<Ui_HalfLife25>().verticalLayout_7->itemAt(1)->widget(), static_cast<QWidget *>(form.page<Ui_HalfLife25>().Label25_warn));
}

void FormPages24To25Test::optionGroups()
{
    VCalculator &form = *w;
    // QRadioButton auto-exclusivity works among buttons sharing a parent, so the unit buttons in
    // groupBox25_1 and the rate buttons in groupBox25_3 form two independent choices. The cast
    // gives QCOMPARE two QWidget pointers of one type.
    QCOMPARE(form.page<Ui_HalfLife25>().RB25_ps->parentWidget(), static_cast<QWidget *>(form.page<Ui_HalfLife25>().groupBox25_1));
    QCOMPARE(form.page<Ui_HalfLife25>().RB25_incr->parentWidget(), static_cast<QWidget *>(form.page<Ui_HalfLife25>().groupBox25_3));
    QVERIFY(form.page<Ui_HalfLife25>().RB25_ns->isChecked());
    QVERIFY(form.page<Ui_HalfLife25>().RB25_dec->isChecked());
    // Choosing a unit leaves the rate alone, and the other way round.
    form.page<Ui_HalfLife25>().RB25_a->setChecked(true);
    // Checking RB25_a unchecks its sibling RB25_ns but leaves RB25_dec checked. Checking RB25_incr
    // then unchecks RB25_dec while RB25_a stays checked, which shows the two groups never release
    // each other's choice.
    QVERIFY(!form.page<Ui_HalfLife25>().RB25_ns->isChecked());
    QVERIFY(form.page<Ui_HalfLife25>().RB25_dec->isChecked());
    form.page<Ui_HalfLife25>().RB25_incr->setChecked(true);
    QVERIFY(!form.page<Ui_HalfLife25>().RB25_dec->isChecked());
    QVERIFY(form.page<Ui_HalfLife25>().RB25_a->isChecked());
    // Checks ns and decreasing again, so the shared window ends in the state it opened with.
    form.page<Ui_HalfLife25>().RB25_ns->setChecked(true);
    form.page<Ui_HalfLife25>().RB25_dec->setChecked(true);
}

// QTEST_MAIN supplies main(), which creates the application object and runs the slots. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(FormPages24To25Test)
#include "tst_form_pages24_25.moc"
