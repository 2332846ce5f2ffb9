// Pages 25 (HalfLife) and 55 (WeighAve): what typing computes, their data
// windows, and the rule that a field keeps exactly what was typed.
#include "calculators/physics/weightedaverage.h"
#include "forms/pages/halflife25.h"
#include "forms/pages/weighave55.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <cmath>

using namespace testsupport;

// A Qt Test object: QTest runs each private slot as a test and calls init before and cleanup after
// every one, so each test starts on a newly built window. A slot ending in _data feeds rows to the
// slot of the same name without that suffix.
class DataPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void halfLifeFirstOpening();
    void halfLifeReopenKeepsEverything();
    void halfLifeInputs_data();
    void halfLifeInputs();
    void halfLifeUnitIndex_data();
    void halfLifeUnitIndex();
    void halfLifeCount_data();
    void halfLifeCount();
    void halfLifeCountKeepsPoints();
    void halfLifeScrollBounds_data();
    void halfLifeScrollBounds();
    void halfLifeTimeTypedAlone();
    void halfLifeCountsEditKeepsFullTime();
    void halfLifeBlankRow();
    void halfLifeOnePointOrOneTime();
    void halfLifeCountIsCapped();
    void averageOpening();
    void averageTypedBeforeAndAfterCount();
    void averageWorkedExamples_data();
    void averageWorkedExamples();
    void averageErrorEditedAfterScroll();
    void averageCountLoweredAndRaised();
    void averageCountBelowTwo_data();
    void averageCountBelowTwo();
    void averageUnchangedCountRedrawsNothing();
    void averageScroll();
    void averageCountIsCapped();

private:
    // Each helper string joins the three visible rows' widgets with commas, so one comparison
    // checks every shown cell. A row beyond the count reads " , , ", each of its widgets showing a
    // single space.
    QStringList rows25() const;
    QStringList results25() const;
    QStringList rows55() const;
    QStringList results55() const;
    // isVisibleTo the page widget asks whether the label would show along with its page, so the
    // answer does not hinge on which tab is on screen.
    bool warning25() const { return p25->Label25_warn->isVisibleTo(p25->HalfLife25); }
    bool warning55() const { return p55->Label55_warn->isVisibleTo(p55->WeighAve55); }
    // The window owns both pages. p25 and p55 point into it and are stale from cleanup until the
    // next init sets them again.
    std::unique_ptr<VCalculator> w;
    Ui_HalfLife25 *p25 = nullptr;
    Ui_WeighAve55 *p55 = nullptr;
};

void DataPagesTest::init()
{
    // buildWindow hands over the window in built.window and the page pointers are taken from it;
    // each test then opens the page it needs by its code.
    Built built = buildWindow();
    w = std::move(built.window);
    p25 = &w->page<Ui_HalfLife25>();
    p55 = &w->page<Ui_WeighAve55>();
    w->show();
}

void DataPagesTest::cleanup()
{
    // Destroying the window here leaves no typed values, counts or scroll position for the next
    // test.
    w.reset();
}

QStringList DataPagesTest::rows25() const
{
    // Per row: the shown point number, the time field Static25_ch and the counts field Edit25_n.
    // For example "1,10,6.33e+03" is point 1 at time 10, its 6331 counts shown to three digits.
    return {p25->Static25_n1->text() + "," + p25->Static25_ch1->text() + "," + p25->Edit25_n1->text(),
            p25->Static25_n2->text() + "," + p25->Static25_ch2->text() + "," + p25->Edit25_n2->text(),
            p25->Static25_n3->text() + "," + p25->Static25_ch3->text() + "," + p25->Edit25_n3->text()};
}

QStringList DataPagesTest::results25() const
{
    // Half-life, its error and the unit word, in the order the expected lists give them, e.g.
    // {"14.75", "0.1531", "ns"}.
    return {p25->Label25_T->text(), p25->Label25_err->text(), p25->Label25_units->text()};
}

QStringList DataPagesTest::rows55() const
{
    // Per row: the shown number, the value and its uncertainty.
    return {p55->Static55_ch1->text() + "," + p55->Edit55_x1->text() + "," + p55->Edit55_dx1->text(),
            p55->Static55_ch2->text() + "," + p55->Edit55_x2->text() + "," + p55->Edit55_dx2->text(),
            p55->Static55_ch3->text() + "," + p55->Edit55_x3->text() + "," + p55->Edit55_dx3->text()};
}

QStringList DataPagesTest::results55() const
{
    // Average, its error, and the error as a percentage of the average: 0.8944 / 10.4 x 100 gives
    // the 8.6 seen in averageTypedBeforeAndAfterCount.
    return {p55->Label55_X->text(), p55->Label55_Error->text(), p55->Label55_ErrorP->text()};
}

void DataPagesTest::halfLifeFirstOpening()
{
    open(*w, "HalfLife");
    QCOMPARE(p25->Edit25_N->text(), QStringLiteral("8"));
    QCOMPARE(w->size25, 8);
    QCOMPARE(rows25(), QStringList({"1,10,6.33e+03", "2,20,4.07e+03", "3,30,2.59e+03"}));
    QCOMPARE(results25(), QStringList({"14.75", "0.1531", "ns"}));
    QVERIFY(!warning25());
    // Five clicks take firstRow25 from 1 to 6, and the sixth is held there, because rows 6 to 8
    // are the last full window of eight points (8 - 3 + 1). The times 60, 80 and 100 show that
    // points need not be evenly spaced.
    for (int i = 0; i < 6; ++i)
        p25->BitBtn25_down->click();
    QCOMPARE(w->firstRow25, 6);
    QCOMPARE(rows25(), QStringList({"6,60,622", "7,80,235", "8,100,109"}));
    // One click up moves the window back one row, from 6 to 5.
    p25->BitBtn25_up->click();
    QCOMPARE(rows25(), QStringList({"5,50,1.02e+03", "6,60,622", "7,80,235"}));
}

void DataPagesTest::halfLifeReopenKeepsEverything()
{
    open(*w, "HalfLife");
    p25->BitBtn25_down->click();
    // 110 lies above the 109 counts the eighth point stores; the warning shows and the results
    // move from 14.75 to 14.11.
    typeInto(p25->Edit25_B0, "110");
    QVERIFY(warning25());
    QCOMPARE(results25(), QStringList({"14.11", "0.1671", "ns"}));
    // Closes the tab at index 0 by emitting the close request the tab widget itself sends.
    emit w->ui->tabWidget->tabCloseRequested(0);
    open(*w, "HalfLife");
    // The warning is hidden on opening and nothing recomputes to show it again.
    QVERIFY(!warning25());
    QCOMPARE(results25(), QStringList({"14.11", "0.1671", "ns"}));
    // The window start left by the single down click, the results and the stored counts all
    // survive the reopen; counts25[7] lies outside the shown rows.
    QCOMPARE(rows25(), QStringList({"2,20,4.07e+03", "3,30,2.59e+03", "4,40,1.58e+03"}));
    QCOMPARE(w->counts25[7], 109.0);
    // Any edit recomputes, and with the background still 110 the warning returns, so reopening had
    // only hidden it.
    typeInto(p25->Edit25_width, "1");
    QVERIFY(warning25());
}

void DataPagesTest::halfLifeInputs_data()
{
    QTest::addColumn<QString>("field"); // typed into, or a button clicked when it names one
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<bool>("warning");
    // increase flips only the sign of the half-life, and a unit button changes only the word.
    // Width scales both results, so 2 gives 29.49 and 0.3063 from 14.75 and 0.1531. An empty width
    // gives the same as 0, and "inf" in the background the same as 0.
    QTest::newRow("increase") << "RB25_incr" << "" << QStringList{"-14.75", "0.1531", "ns"} << false;
    QTest::newRow("unit s: only the word") << "RB25_s" << "" << QStringList{"14.75", "0.1531", "s"} << false;
    QTest::newRow("unit microsec") << "RB25_microsec" << "" << QStringList{"14.75", "0.1531", "microsec"} << false;
    QTest::newRow("unit ps") << "RB25_ps" << "" << QStringList{"14.75", "0.1531", "ps"} << false;
    QTest::newRow("width 2") << "Edit25_width" << "2" << QStringList{"29.49", "0.3063", "ns"} << false;
    QTest::newRow("width 0") << "Edit25_width" << "0" << QStringList{"1.475e-19", "1.531e-21", "ns"} << false;
    QTest::newRow("width empty") << "Edit25_width" << "" << QStringList{"1.475e-19", "1.531e-21", "ns"} << false;
    QTest::newRow("background 0") << "Edit25_B0" << "0" << QStringList{"15.03", "0.1509", "ns"} << false;
    QTest::newRow("background 110") << "Edit25_B0" << "110" << QStringList{"14.11", "0.1671", "ns"} << true;
    QTest::newRow("background inf reads 0") << "Edit25_B0" << "inf" << QStringList{"15.03", "0.1509", "ns"}
                                            << false;
}

void DataPagesTest::halfLifeInputs()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, results);
    QFETCH(bool, warning);
    open(*w, "HalfLife");
    // A name that matches no radio button is taken as a line edit, so button rows leave the text
    // column unused.
    if (auto *button = w->findChild<QRadioButton *>(field))
        button->click();
    else
        typeInto(w->findChild<QLineEdit *>(field), text);
    QCOMPARE(results25(), results);
    QCOMPARE(warning25(), warning);
}

void DataPagesTest::halfLifeUnitIndex_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("word"); // beside the half-life: the button's own text
    // Index i of the nine names is what getRBindex25_9 must return: ps is 0, ns is 1 and a is 8.
    const char *names[] = {"RB25_ps", "RB25_ns", "RB25_microsec", "RB25_ms", "RB25_s",
                           "RB25_min", "RB25_h", "RB25_d", "RB25_a"};
    const char *words[] = {"ps", "ns", "microsec", "ms", "s", "min", "h", "d", "a"};
    for (int i = 0; i < 9; ++i)
        QTest::newRow(names[i]) << names[i] << i << words[i];
}

// Each unit button gives its index and writes its word at once; the numbers
// stay, since nothing is converted. From s first, so that ns writes its word too.
void DataPagesTest::halfLifeUnitIndex()
{
    QFETCH(QString, button);
    QFETCH(int, index);
    QFETCH(QString, word);
    open(*w, "HalfLife");
    QCOMPARE(w->getRBindex25_9(), 1); // the form's ns
    p25->RB25_s->click();
    QCOMPARE(p25->Label25_units->text(), QStringLiteral("s"));
    auto *unit = w->findChild<QRadioButton *>(button);
    QVERIFY(unit);
    // Checking the caption first ties the expected word to the button's own text. The results then
    // show that word with the opening numbers.
    QCOMPARE(unit->text(), word);
    unit->click();
    QCOMPARE(w->getRBindex25_9(), index);
    QCOMPARE(results25(), QStringList({"14.75", "0.1531", word}));
}

void DataPagesTest::halfLifeCount_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("rows");
    const QStringList one{"1,10,6.33e+03", " , , ", " , , "};
    // Every count that is not a plain positive integer gives one point; "8.0" is not taken as 8.
    // Rows beyond the count blank out.
    QTest::newRow("0") << "0" << 1 << one;
    QTest::newRow("-3") << "-3" << 1 << one;
    QTest::newRow("abc") << "abc" << 1 << one;
    QTest::newRow("8.0") << "8.0" << 1 << one;
    QTest::newRow("empty") << "" << 1 << one;
    QTest::newRow("2") << "2" << 2 << QStringList{"1,10,6.33e+03", "2,20,4.07e+03", " , , "};
    QTest::newRow("9: a new point at 0") << "9" << 9
                                          << QStringList{"1,10,6.33e+03", "2,20,4.07e+03", "3,30,2.59e+03"};
}

void DataPagesTest::halfLifeCount()
{
    QFETCH(QString, count);
    QFETCH(int, points);
    QFETCH(QStringList, rows);
    open(*w, "HalfLife");
    // The down click moves the window to 2 first, so firstRow25 being 1 afterwards shows that a
    // new count resets the scroll.
    p25->BitBtn25_down->click();
    // setText delivers the whole text as one change, so no partial count such as the "8" of "8.0"
    // is ever read.
    p25->Edit25_N->setText(count);
    QCOMPARE(w->size25, points);
    QCOMPARE(w->firstRow25, 1);
    QCOMPARE(rows25(), rows);
    if (points == 9) {
        // The ninth point (0, 0) lies at the background: left out, with the warning.
        QCOMPARE(results25(), QStringList({"14.75", "0.1531", "ns"}));
        QVERIFY(warning25());
    }
}

// Lowering the count hides points, raising it shows them again; a count that
// reads as the current one ("08") changes nothing.
void DataPagesTest::halfLifeCountKeepsPoints()
{
    open(*w, "HalfLife");
    p25->BitBtn25_down->click();
    // A 0 keyed in front of "8" gives "08". firstRow25 is still 2 from the down click, so nothing
    // reset the window.
    p25->Edit25_N->setCursorPosition(0);
    QTest::keyClicks(p25->Edit25_N, "0");
    QCOMPARE(p25->Edit25_N->text(), QStringLiteral("08"));
    QCOMPARE(w->firstRow25, 2);
    typeInto(p25->Edit25_N, "3");
    // With three points only the first three enter, giving 15.46 ± 0.3919 against 14.75 ± 0.1531
    // for all eight.
    QCOMPARE(results25(), QStringList({"15.46", "0.3919", "ns"}));
    typeInto(p25->Edit25_N, "12"); // passes through "1"
    QCOMPARE(w->size25, 12);
    // The eight stored points come back unchanged after the count of 3, and the four new points
    // are zeros.
    QCOMPARE(w->channels25, std::vector<double>({10, 20, 30, 40, 50, 60, 80, 100, 0, 0, 0, 0}));
    QCOMPARE(w->counts25, std::vector<double>({6331, 4069, 2592, 1580, 1018, 622, 235, 109, 0, 0, 0, 0}));
    typeInto(p25->Edit25_N, "8");
    // Back at eight, the results and warning equal the opening ones: the four zero points beyond
    // the count take no part.
    QCOMPARE(results25(), QStringList({"14.75", "0.1531", "ns"}));
    QVERIFY(!warning25());
}

void DataPagesTest::halfLifeScrollBounds_data()
{
    QTest::addColumn<QString>("count");
    // lastFirstRow is the highest window start, count - 2 but never below 1. Counts 1 to 3 cannot
    // scroll, and 4 allows one step, to 2.
    QTest::addColumn<int>("lastFirstRow");
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("2") << "2" << 1;
    QTest::newRow("3") << "3" << 1;
    QTest::newRow("4") << "4" << 2;
}

void DataPagesTest::halfLifeScrollBounds()
{
    QFETCH(QString, count);
    QFETCH(int, lastFirstRow);
    open(*w, "HalfLife");
    p25->Edit25_N->setText(count);
    // Two clicks down try to pass the bound, and the two clicks up must stop at 1.
    p25->BitBtn25_down->click();
    p25->BitBtn25_down->click();
    QCOMPARE(w->firstRow25, lastFirstRow);
    p25->BitBtn25_up->click();
    p25->BitBtn25_up->click();
    QCOMPARE(w->firstRow25, 1);
}

// A time typed alone is stored as typed and used at once; a scroll shows it
// rounded but keeps it.
void DataPagesTest::halfLifeTimeTypedAlone()
{
    open(*w, "HalfLife");
    typeInto(p25->Static25_ch2, "12.34");
    // The stored time is the typed 12.34, and the results move from 14.75 to 15.73 at once.
    QCOMPARE(w->channels25[1], 12.34);
    QCOMPARE(p25->Static25_ch2->text(), QStringLiteral("12.34"));
    QCOMPARE(results25(), QStringList({"15.73", "0.1663", "ns"}));
    p25->BitBtn25_down->click();
    p25->BitBtn25_up->click();
    // The redraw after scrolling shows three digits, yet the results stay the same, so the stored
    // 12.34 is used and not the shown 12.3.
    QCOMPARE(p25->Static25_ch2->text(), QStringLiteral("12.3"));
    QCOMPARE(w->channels25[1], 12.34);
    QCOMPARE(results25(), QStringList({"15.73", "0.1663", "ns"}));
}

// Editing the counts of a row whose time shows rounded stores the counts only.
void DataPagesTest::halfLifeCountsEditKeepsFullTime()
{
    open(*w, "HalfLife");
    typeInto(p25->Static25_ch1, "12.34");
    p25->BitBtn25_down->click();
    p25->BitBtn25_up->click();
    QCOMPARE(p25->Static25_ch1->text(), QStringLiteral("12.3"));
    // The form's first point stores 6331 counts. 6331.5 replaces them while the time keeps 12.34
    // rather than the 12.3 on screen.
    typeInto(p25->Edit25_n1, "6331.5");
    QCOMPARE(p25->Edit25_n1->text(), QStringLiteral("6331.5")); // kept as typed, not reformatted
    QCOMPARE(w->counts25[0], 6331.5);
    QCOMPARE(w->channels25[0], 12.34);
    // Typing 0 over the counts: the point is left out and warned of.
    typeInto(p25->Edit25_n1, "0");
    QVERIFY(warning25());
    // With point 1 out, the results move to 14.46 ± 0.2024.
    QCOMPARE(results25(), QStringList({"14.46", "0.2024", "ns"}));
}

void DataPagesTest::halfLifeBlankRow()
{
    open(*w, "HalfLife");
    // Count 2 blanks the third row, and keystrokes into its fields must store nothing.
    p25->Edit25_N->setText("2");
    // "stale" reveals whether the following keystrokes recompute, since the count change has
    // already written the results.
    p25->Label25_T->setText("stale");
    // keyClicks adds to whatever the blank field holds, yet the third point keeps its 2592 counts
    // and its time of 30.
    QTest::keyClicks(p25->Edit25_n3, "5");
    QTest::keyClicks(p25->Static25_ch3, "5");
    QCOMPARE(w->counts25[2], 2592.0);
    QCOMPARE(w->channels25[2], 30.0);
    QCOMPARE(results25(), QStringList({"15.61", "0.7098", "ns"})); // recomputed all the same
}

// One point, or two at one time, fix no slope: both results stay blank.
void DataPagesTest::halfLifeOnePointOrOneTime()
{
    open(*w, "HalfLife");
    p25->Edit25_N->setText("1");
    // A blank result is a single space, and the unit word stays.
    QCOMPARE(results25(), QStringList({" ", " ", "ns"}));
    QVERIFY(!warning25());
    p25->Edit25_N->setText("2");
    QCOMPARE(results25(), QStringList({"15.61", "0.7098", "ns"}));
    // Giving the second point the first one's time, 10, makes both times equal.
    typeInto(p25->Static25_ch2, "10");
    QCOMPARE(results25(), QStringList({" ", " ", "ns"}));
}

void DataPagesTest::halfLifeCountIsCapped()
{
    open(*w, "HalfLife");
    // 2147483647 is the largest int. The count is held at 1000 points while the field keeps the
    // digits as typed.
    p25->Edit25_N->setText("2147483647");
    QCOMPARE(w->size25, 1000);
    QCOMPARE(w->channels25.size(), std::size_t(1000));
    QCOMPARE(p25->Edit25_N->text(), QStringLiteral("2147483647"));
    // The added points are zeros, so the results equal the eight-point ones. The warning shows, as
    // it does for the ninth point in halfLifeCount.
    QCOMPARE(results25(), QStringList({"14.75", "0.1531", "ns"}));
    QVERIFY(warning25());
}

void DataPagesTest::averageOpening()
{
    open(*w, "WeighAve");
    // The page starts with three zero entries, results of 0 and the warning already showing.
    QCOMPARE(w->size55, 3);
    QCOMPARE(rows55(), QStringList({"1,0,0", "2,0,0", "3,0,0"}));
    QCOMPARE(results55(), QStringList({"0", "0", "0"}));
    QVERIFY(warning55());
    emit w->ui->tabWidget->tabCloseRequested(0);
    // The edit is made while the tab is closed, and x55[0] still holds 5 after reopening.
    typeInto(p55->Edit55_x1, "5");
    open(*w, "WeighAve");
    QCOMPARE(w->x55[0], 5.0); // reopening keeps the list
}

// What is typed before the count is first edited is kept, and so is what is
// typed after.
void DataPagesTest::averageTypedBeforeAndAfterCount()
{
    open(*w, "WeighAve");
    typeInto(p55->Edit55_x1, "10");
    typeInto(p55->Edit55_dx1, "1");
    typeInto(p55->Edit55_x2, "12");
    typeInto(p55->Edit55_dx2, "2");
    // 10 ± 1 and 12 ± 2 weigh 1 and 1/4. That gives (10 + 12/4) / 1.25 = 10.4, an error of 1 /
    // sqrt(1.25) = 0.8944, and 8.6 percent.
    QCOMPARE(results55(), QStringList({"10.4", "0.8944", "8.6"}));
    QVERIFY(warning55()); // the third entry has no uncertainty yet
    // Count 2 drops the third entry, so the warning goes and the results stay.
    typeInto(p55->Edit55_N, "2");
    QVERIFY(!warning55());
    QCOMPARE(results55(), QStringList({"10.4", "0.8944", "8.6"}));
    typeInto(p55->Edit55_N, "3");
    typeInto(p55->Edit55_x3, "14");
    typeInto(p55->Edit55_dx3, "1");
    QCOMPARE(w->x55, std::vector<double>({10, 12, 14}));
    // Weights 1, 1/4 and 1 give (10 + 3 + 14) / 2.25 = 12, an error of 1 / sqrt(2.25) = 0.6667,
    // and 0.6667 / 12 = 5.56 percent.
    QCOMPARE(results55(), QStringList({"12", "0.6667", "5.56"}));
}

void DataPagesTest::averageWorkedExamples_data()
{
    QTest::addColumn<QStringList>("typed"); // x1, dx1, x2, dx2, x3, dx3
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<bool>("warning");
    // An entry with zero uncertainty is left out and the warning shows. 10 and 14, each ± 1, give
    // 12 ± 0.7071, which is 1/sqrt(2).
    QTest::newRow("middle uncertainty 0") << QStringList{"10", "1", "12", "0", "14", "1"}
                                          << QStringList{"12", "0.7071", "5.89"} << true;
    // The percentage keeps the sign of a negative average, -8.6. The 0 ± 0 entry is again left
    // out.
    QTest::newRow("negative values") << QStringList{"-10", "1", "-12", "2", "0", "0"}
                                     << QStringList{"-10.4", "0.8944", "-8.6"} << true;
    // A negative uncertainty weighs as 1 / dx^2, so 5 and 7, each weighing 4, give 6 ± 0.3536.
    // "abc" leaves the third entry out.
    QTest::newRow("negative uncertainty") << QStringList{"5", "0.5", "7", "-0.5", "6", "abc"}
                                          << QStringList{"6", "0.3536", "5.89"} << true;
}

void DataPagesTest::averageWorkedExamples()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, results);
    QFETCH(bool, warning);
    open(*w, "WeighAve");
    const QList<QLineEdit *> fields{p55->Edit55_x1, p55->Edit55_dx1, p55->Edit55_x2,
                                    p55->Edit55_dx2, p55->Edit55_x3, p55->Edit55_dx3};
    for (int k = 0; k < fields.size(); ++k)
        typeInto(fields[k], typed[k]);
    QCOMPARE(results55(), results);
    QCOMPARE(warning55(), warning);
}

// After a scroll the rows show two digits; an edit of the error keeps the
// value as typed, not as shown.
void DataPagesTest::averageErrorEditedAfterScroll()
{
    open(*w, "WeighAve");
    typeInto(p55->Edit55_N, "4");
    // Count 4 leaves entries 3 and 4 at zero.
    typeInto(p55->Edit55_x1, "661.655");
    typeInto(p55->Edit55_dx1, "0.003");
    typeInto(p55->Edit55_x2, "661.657");
    typeInto(p55->Edit55_dx2, "0.003");
    p55->BitBtn55_down->click();
    p55->BitBtn55_up->click();
    // Rounded to two digits, 661.655 reads 6.6e+02, while 0.003 needs no rounding.
    QCOMPARE(rows55().first(), QStringLiteral("1,6.6e+02,0.003"));
    typeInto(p55->Edit55_dx1, "0.002");
    // The value typed earlier keeps 661.655, not the 660 on screen.
    QCOMPARE(w->x55[0], 661.655);
    QCOMPARE(w->dx55[0], 0.002);
    // Count 2 keeps only the two typed entries.
    typeInto(p55->Edit55_N, "2");
    // 1/0.002^2 + 1/0.003^2 = 361111, so the error is 1/sqrt(361111) = 0.001664, and 0.001664 /
    // 661.66 x 100 = 0.000252.
    QCOMPARE(results55(), QStringList({"661.66", "0.001664", "0.000252"}));
    // The two points as stored average to 661.655 + 0.002 x 4/13: the weights
    // 1/0.002^2 and 1/0.003^2 stand as 9 to 4.
    const auto stored = physics::weightedAverage({w->x55[0], w->x55[1]}, {w->dx55[0], w->dx55[1]});
    QVERIFY(std::abs(stored.average - (661.655 + 0.002 * 4 / 13)) < 1e-9);
}

void DataPagesTest::averageCountLoweredAndRaised()
{
    open(*w, "WeighAve");
    typeInto(p55->Edit55_N, "5");
    // Each pass types into the third row and then scrolls down one, so the third row holds entries
    // 3, 4 and 5 in turn.
    for (int k = 0; k < 3; ++k) {
        typeInto(p55->Edit55_x3, QString::number(20 + k));
        typeInto(p55->Edit55_dx3, "2");
        p55->BitBtn55_down->click();
    }
    QCOMPARE(w->x55, std::vector<double>({0, 0, 20, 21, 22}));
    typeInto(p55->Edit55_N, "2");
    // Count 2 blanks the third row, and the two zero entries give results of 0.
    QCOMPARE(rows55(), QStringList({"1,0,0", "2,0,0", " , , "}));
    QCOMPARE(results55(), QStringList({"0", "0", "0"}));
    typeInto(p55->Edit55_N, "5");
    // Raising the count restores entries 3 to 5 and redraws from row 1.
    QCOMPARE(w->x55, std::vector<double>({0, 0, 20, 21, 22}));
    QCOMPARE(rows55(), QStringList({"1,0,0", "2,0,0", "3,20,2"}));
    // 20, 21 and 22, each ± 2, give 21 ± 2/sqrt(3) = 1.155, and 1.155 / 21 = 5.5 percent. The two
    // zero entries take no part.
    QCOMPARE(results55(), QStringList({"21", "1.155", "5.5"}));
}

void DataPagesTest::averageCountBelowTwo_data()
{
    QTest::addColumn<QString>("count");
    // The row tag is the count itself, or "empty" for the empty string.
    for (const char *count : {"", "0", "1", "-4", "abc"})
        QTest::newRow(*count ? count : "empty") << count;
}

void DataPagesTest::averageCountBelowTwo()
{
    QFETCH(QString, count);
    open(*w, "WeighAve");
    typeInto(p55->Edit55_x1, "3");
    typeInto(p55->Edit55_dx1, "1");
    p55->Edit55_N->setText(count);
    // Every count below two, or one that is not a number, leaves two entries.
    QCOMPARE(w->size55, 2);
    QCOMPARE(rows55(), QStringList({"1,3,1", "2,0,0", " , , "}));
    // Keystrokes in the blank third row store nothing.
    QTest::keyClicks(p55->Edit55_x3, "7");
    QCOMPARE(w->x55[2], 0.0);
    // With two entries the window cannot move down.
    p55->BitBtn55_down->click();
    QCOMPARE(w->firstRow55, 1);
    // Only 3 ± 1 enters, since the second entry has zero uncertainty; 1/3 is 33.3 percent.
    QCOMPARE(results55(), QStringList({"3", "1", "33.3"}));
}

void DataPagesTest::averageUnchangedCountRedrawsNothing()
{
    open(*w, "WeighAve");
    typeInto(p55->Edit55_x1, "12.345");
    // "03" reads as the current 3, so the rows are not redrawn and the typed 12.345 stays on
    // screen.
    p55->Edit55_N->setText("03");
    QCOMPARE(p55->Edit55_x1->text(), QStringLiteral("12.345"));
    p55->Edit55_N->setText("2");
    QCOMPARE(p55->Edit55_x1->text(), QStringLiteral("12")); // a new count redraws
    typeInto(p55->Edit55_x1, "12.345");
    // "1" and then "0" both read as two entries, which is the count already set, so neither
    // redraws.
    p55->Edit55_N->setText("1");
    p55->Edit55_N->setText("0");
    QCOMPARE(p55->Edit55_x1->text(), QStringLiteral("12.345"));
    QCOMPARE(w->x55[0], 12.345);
}

void DataPagesTest::averageScroll()
{
    open(*w, "WeighAve");
    // Five entries allow window starts 1 to 3 (5 - 3 + 1).
    typeInto(p55->Edit55_N, "5");
    p55->BitBtn55_down->click();
    QCOMPARE(w->firstRow55, 2);
    p55->BitBtn55_down->click();
    // The third click down is held at 3.
    p55->BitBtn55_down->click();
    QCOMPARE(w->firstRow55, 3);
    QCOMPARE(rows55(), QStringList({"3,0,0", "4,0,0", "5,0,0"}));
    p55->BitBtn55_up->click();
    p55->BitBtn55_up->click();
    // Three clicks up from 3 stop at 1.
    p55->BitBtn55_up->click();
    QCOMPARE(w->firstRow55, 1);
}

void DataPagesTest::averageCountIsCapped()
{
    open(*w, "WeighAve");
    // 99999 is held at 1000 entries, while the field keeps its text as typed.
    p55->Edit55_N->setText("99999");
    QCOMPARE(w->size55, 1000);
    QCOMPARE(w->dx55.size(), std::size_t(1000));
    QCOMPARE(p55->Edit55_N->text(), QStringLiteral("99999"));
}

QTEST_MAIN(DataPagesTest)
#include "tst_pages_half_life_average.moc"
