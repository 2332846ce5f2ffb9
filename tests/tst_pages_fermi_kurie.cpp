// Pages 20 (FK_Energ), 21 (FK_EnPos) and 22 (FK_Momen): the channel range, the
// data window with its warnings, arrows and typed counts, and the report.
#include "calculators/pages/datawindow.h"
#include "calculators/physics/betaspectra.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"
#include "tests/support/kuriereports.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using namespace testsupport;

namespace {
const char *codeOf(int page)
{
    return page == 20 ? "FK_Energ" : page == 21 ? "FK_EnPos" : "FK_Momen";
}

const QString title = QStringLiteral("The Fermi-Kurie plot for an allowed beta- energy spectrum\n\n");

// The Kurie value grows as the square root of the counts, all else kept: a
// hundred times the counts of a channel give ten times its value, the same
// digits one place further left. Page 20's defaults (Z 9, A 1, B 0, counts
// equal to the channel numbers) give 27.94 at channel 1, 41.25 at channel 2,
// 79.07 at channel 8 and 86.78 at channel 10.

// Whether a "%.4g" text can stand for a value that the report's "%.3g" writes
// as `threeDigits` (the value within half a unit of the third digit, the text
// within half a unit of the fourth).
bool agreesWith(const QString &text, double threeDigits)
{
    const double unit = std::pow(10.0, std::floor(std::log10(threeDigits)) - 2);
    return std::abs(text.toDouble() - threeDigits) <= 0.55 * unit;
}
} // namespace

class FermiKurieTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstOpening_data();
    void firstOpening();
    void scrolling();
    void shortRanges_data();
    void shortRanges();
    void negativeCalibration_data();
    void negativeCalibration();
    void typedCountStaysAsTyped();
    void typedCountBeyondEnd();
    void typedCountWhileBlank();
    void newRangeKeepsSharedCounts();
    void rangeTypedDigitByDigit();
    void refusedRangeKeepsCounts();
    void rangeCap();
    void channelsSetAsideNearestFirst();
    void atomicNumber_data();
    void atomicNumber();
    void reopeningKeepsEverything();
    void report_data();
    void report();
    void reportAtTheCap();
    void disabledButtonOpensNothing();
    void everyFieldRedraws_data();
    void everyFieldRedraws();
    void rangeRefusedOnEveryPage_data();
    void rangeRefusedOnEveryPage();
    void negativeAtEitherEnd_data();
    void negativeAtEitherEnd();
    void arrowsOnEveryPage_data();
    void arrowsOnEveryPage();
    void setAsideCap_data();
    void setAsideCap();

private:
    // Widgets of the page under test, by the name's stem: field("Edit", "_n1").
    QLineEdit *field(const char *name) const;
    QLabel *label(const char *name) const;
    QPushButton *button(const char *name) const;
    bool shown(const char *name) const; // a warning label shown on its page
    void type(const char *fieldName, const QString &text); // selects all, then types
    QStringList rows() const; // "channel,energy,counts,Kurie" per row
    QString runReport(); // the report, or "" when no dialog opened
    QString energies() const; // the three rows' energies, "e1,e2,e3"
    // Shows the report and compares its lines with the rows of the same channels.
    void rowsAgreeWithReport(int channels);

    std::unique_ptr<VCalculator> w;
    int n = 20; // page under test
};

void FermiKurieTest::init()
{
    w = buildWindow().window;
    w->show();
    n = 20;
}

void FermiKurieTest::cleanup()
{
    w.reset();
}

QLineEdit *FermiKurieTest::field(const char *name) const
{
    return w->findChild<QLineEdit *>(QString::asprintf(name, n));
}

QLabel *FermiKurieTest::label(const char *name) const
{
    return w->findChild<QLabel *>(QString::asprintf(name, n));
}

QPushButton *FermiKurieTest::button(const char *name) const
{
    return w->findChild<QPushButton *>(QString::asprintf(name, n));
}

bool FermiKurieTest::shown(const char *name) const
{
    QLabel *l = label(name);
    return l->isVisibleTo(l->parentWidget());
}

void FermiKurieTest::type(const char *fieldName, const QString &text)
{
    QLineEdit *f = field(fieldName);
    f->setFocus();
    f->selectAll();
    QTest::keyClicks(f, text);
}

QStringList FermiKurieTest::rows() const
{
    QStringList texts;
    for (int r = 1; r <= 3; ++r) {
        const QByteArray row = QByteArray::number(r);
        texts << label("Static%d_ch" + row)->text() + "," + label("Static%d_e" + row)->text() + "," +
                     field("Edit%d_n" + row)->text() + "," + label("Static%d_f" + row)->text();
    }
    return texts;
}

QString FermiKurieTest::runReport()
{
    return reportOf(button("Button%d_Calculate"));
}

QString FermiKurieTest::energies() const
{
    QStringList texts;
    for (const QString &row : rows())
        texts << row.section(',', 1, 1);
    return texts.join(',');
}

// The report reads the fields afresh at the click, the rows when a field's slot
// redraws them: a field that does not reach its page's rows makes the two
// disagree. The report holds `channels` rows; each shown row has the report's
// energy text and a Kurie value that rounds to the report's three digits.
void FermiKurieTest::rowsAgreeWithReport(int channels)
{
    const QStringList lines = runReport().split('\n');
    QCOMPARE(lines.size(), channels + 7); // 6 lines of head, a last empty one
    const int first = lines.at(6).section('\t', 0, 0).trimmed().toInt();
    for (const QString &row : rows()) {
        if (row == QStringLiteral(" , , , "))
            continue;
        const int line = 6 + row.section(',', 0, 0).toInt() - first;
        QVERIFY2(line >= 6 && line < lines.size() - 1, qPrintable(row));
        const QStringList cells = lines.at(line).split('\t');
        QCOMPARE(cells.at(0).trimmed(), row.section(',', 0, 0));
        QCOMPARE(cells.at(1).trimmed(), row.section(',', 1, 1));
        QVERIFY2(agreesWith(row.section(',', 3, 3), cells.at(3).toDouble()),
                 qPrintable(row + " / " + lines.at(line)));
    }
}

void FermiKurieTest::firstOpening_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("20 beta- energies, Z 9") << 20 << QStringList{"1,0.5,1,27.94", "2,1.5,2,41.25", "3,2.5,3,50.6"};
    QTest::newRow("21 beta+ energies, Z 15") << 21 << QStringList{"1,0.5,1,1616", "2,1.5,2,718.2", "3,2.5,3,557"};
    QTest::newRow("22 beta- momenta, Z 15") << 22 << QStringList{"1,21.5,1,38.27", "2,170,2,23.59", "3,396,3,18.21"};
}

void FermiKurieTest::firstOpening()
{
    QFETCH(int, page);
    QFETCH(QStringList, expected);
    n = page;
    open(*w, codeOf(page));
    QCOMPARE(rows(), expected);
    QVERIFY(!shown("Label%d_err1") && !shown("Label%d_err2"));
    QVERIFY(button("Button%d_Calculate")->isEnabled());
}

// With the range 1 to 10 the window moves down seven times and back up to 1.
void FermiKurieTest::scrolling()
{
    open(*w, "FK_Energ");
    for (int i = 0; i < 7; ++i)
        button("BitBtn%d_down")->click();
    QCOMPARE(rows(), QStringList({"8,7.5,8,79.07", "9,8.5,9,83.08", "10,9.5,10,86.78"}));
    // An eighth click does nothing: not even a redraw, so a row's text stays.
    label("Static%d_f1")->setText("unchanged");
    button("BitBtn%d_down")->click();
    QCOMPARE(w->firstRow20, 8);
    QCOMPARE(label("Static%d_f1")->text(), QStringLiteral("unchanged"));
    for (int i = 0; i < 9; ++i)
        button("BitBtn%d_up")->click();
    QCOMPARE(w->firstRow20, 1);
    QCOMPARE(rows(), QStringList({"1,0.5,1,27.94", "2,1.5,2,41.25", "3,2.5,3,50.6"}));
}

void FermiKurieTest::shortRanges_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("downMoves");
    QTest::addColumn<QString>("thirdRow");
    QTest::newRow("two channels") << "2" << 0 << " , , , ";
    QTest::newRow("three channels") << "3" << 0 << "3,2.5,3,50.6";
    QTest::newRow("four channels") << "4" << 1 << "3,2.5,3,50.6";
}

// Short ranges: blank rows past the end, and the arrows stay within the range.
void FermiKurieTest::shortRanges()
{
    QFETCH(QString, end);
    QFETCH(int, downMoves);
    QFETCH(QString, thirdRow);
    open(*w, "FK_Energ");
    field("Edit%d_End")->setText(end);
    QCOMPARE(rows().at(2), thirdRow);
    for (int i = 0; i < 3; ++i)
        button("BitBtn%d_down")->click();
    QCOMPARE(w->firstRow20, 1 + downMoves);
    button("BitBtn%d_up")->click();
    button("BitBtn%d_up")->click();
    QCOMPARE(w->firstRow20, 1);
}

void FermiKurieTest::negativeCalibration_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::newRow("20 Start 0 at -0.5 keV") << 20 << "Edit%d_Start" << "0";
    QTest::newRow("20 B -1") << 20 << "Edit%d_B" << "-1";
    QTest::newRow("21 A 0") << 21 << "Edit%d_A" << "0";
    // The momentum is tested, not the energy (which the formula keeps positive).
    QTest::newRow("22 B -1: momentum -0.5 T mm") << 22 << "Edit%d_B" << "-1";
}

// A calibration at or below 0 at either end of the range: the warning, blank
// rows, the button disabled; the field given back, everything returns.
void FermiKurieTest::negativeCalibration()
{
    QFETCH(int, page);
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    n = page;
    open(*w, codeOf(page));
    const QStringList before = rows();
    QLineEdit *f = field(fieldName.toLatin1().constData());
    const QString original = f->text();
    f->setText(text);
    QVERIFY(shown("Label%d_err2"));
    QVERIFY(!shown("Label%d_err1"));
    QVERIFY(!button("Button%d_Calculate")->isEnabled());
    QCOMPARE(rows(), QStringList({" , , , ", " , , , ", " , , , "}));
    f->setText(original);
    QVERIFY(!shown("Label%d_err2"));
    QVERIFY(button("Button%d_Calculate")->isEnabled());
    QCOMPARE(rows(), before);
}

// Typing 1234 into a row stores 1234 and the field keeps it as typed; the
// other rows and later redraws write the counts with two digits.
void FermiKurieTest::typedCountStaysAsTyped()
{
    open(*w, "FK_Energ");
    type("Edit%d_n1", "100");
    QCOMPARE(w->counts20[0], 100.0);
    QCOMPARE(rows(), QStringList({"1,0.5,100,279.4", "2,1.5,2,41.25", "3,2.5,3,50.6"}));
    // A digit more, typed at the end: 1005, not 1e+035.
    QTest::keyClicks(field("Edit%d_n1"), "5");
    QCOMPARE(w->counts20[0], 1005.0);
    QCOMPARE(field("Edit%d_n1")->text(), QStringLiteral("1005"));
    // Row 2 typed: row 1 is written again, rounded on screen only.
    type("Edit%d_n2", "0.25");
    QCOMPARE(w->counts20[1], 0.25);
    QCOMPARE(rows().at(0).section(',', 2, 2), QStringLiteral("1e+03"));
    QCOMPARE(rows().at(1).section(',', 2, 2), QStringLiteral("0.25"));
    QCOMPARE(w->counts20[0], 1005.0);
    // Counts of 0 or below: Kurie value 0.
    type("Edit%d_n3", "-7");
    QCOMPARE(rows().at(2), QStringLiteral("3,2.5,-7,0"));
    QCOMPARE(w->counts20, std::vector<double>({1005, 0.25, -7, 4, 5, 6, 7, 8, 9, 10}));
}

// A row beyond End holds no channel: typing there stores nothing and the
// field shows the blank again.
void FermiKurieTest::typedCountBeyondEnd()
{
    open(*w, "FK_Energ");
    field("Edit%d_End")->setText("2");
    type("Edit%d_n3", "5");
    QCOMPARE(w->counts20, std::vector<double>({1, 2}));
    QCOMPARE(field("Edit%d_n3")->text(), QStringLiteral(" "));
}

// While a flag blanks the rows, a count typed into a row is stored for the
// channel the row stands for, and shown once the flag clears.
void FermiKurieTest::typedCountWhileBlank()
{
    open(*w, "FK_Energ");
    field("Edit%d_B")->setText("-1");
    type("Edit%d_n1", "100");
    QCOMPARE(w->counts20[0], 100.0);
    field("Edit%d_B")->setText("0");
    QCOMPARE(rows().at(0), QStringLiteral("1,0.5,1e+02,279.4"));
}

// A new range keeps the counts of the channels both ranges hold; only the
// channels new to it get their channel numbers, and the window starts again
// at the first channel.
void FermiKurieTest::newRangeKeepsSharedCounts()
{
    open(*w, "FK_Energ");
    for (int i = 0; i < 7; ++i)
        button("BitBtn%d_down")->click();
    type("Edit%d_n3", "1000"); // channel 10
    type("Edit%d_n1", "800");  // channel 8
    field("Edit%d_End")->setText("12");
    QCOMPARE(w->counts20, std::vector<double>({1, 2, 3, 4, 5, 6, 7, 800, 9, 1000, 11, 12}));
    QCOMPARE(w->firstRow20, 1);
    QCOMPARE(rows().at(0), QStringLiteral("1,0.5,1,27.94"));
    field("Edit%d_Start")->setText("3");
    QCOMPARE(w->counts20, std::vector<double>({3, 4, 5, 6, 7, 800, 9, 1000, 11, 12}));
    const QStringList from3 = rows();
    QCOMPARE(from3.at(0), QStringLiteral("3,2.5,3,50.6"));
    QCOMPARE(from3.at(1).section(',', 0, 2), QStringLiteral("4,3.5,4"));
    QCOMPARE(from3.at(2).section(',', 0, 2), QStringLiteral("5,4.5,5"));
    // Channels 4 and 5 as the default report lists them.
    QVERIFY2(agreesWith(from3.at(1).section(',', 3), 58.1), qPrintable(from3.at(1)));
    QVERIFY2(agreesWith(from3.at(2).section(',', 3), 64.3), qPrintable(from3.at(2)));
    for (int i = 0; i < 5; ++i)
        button("BitBtn%d_down")->click();
    QCOMPARE(rows(), QStringList({"8,7.5,8e+02,790.7", "9,8.5,9,83.08", "10,9.5,1e+03,867.8"}));
    // The same length from another start, reached as typing reaches it: Start
    // 20 passes through 2 (2 to 12) and is refused, End 30 passes through 3
    // (refused) to 20 to 30, eleven channels as before, none shared.
    type("Edit%d_Start", "20");
    QCOMPARE(w->size20, 11);
    type("Edit%d_End", "30");
    QCOMPARE(w->start20, 20);
    QCOMPARE(w->size20, 11);
    QCOMPARE(w->counts20, std::vector<double>({20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
    QCOMPARE(w->firstRow20, 20);
    // Back to Start 3: the channels that left come back with their counts.
    type("Edit%d_Start", "3");
    QCOMPARE(w->size20, 28);
    QCOMPARE(w->counts20[8 - 3], 800.0);
    QCOMPARE(w->counts20[10 - 3], 1000.0);
    QCOMPARE(w->counts20[20 - 3], 20.0);
}

// Typing a range passes through its prefixes: End 20 over 10 is End 2 first
// (channels 1 and 2), then 20. The counts of channels 3 to 10 come back.
void FermiKurieTest::rangeTypedDigitByDigit()
{
    open(*w, "FK_Energ");
    button("BitBtn%d_down")->click();
    button("BitBtn%d_down")->click();
    type("Edit%d_n3", "555"); // channel 5
    type("Edit%d_End", "2");
    QCOMPARE(w->size20, 2);
    QTest::keyClicks(field("Edit%d_End"), "0");
    QCOMPARE(w->size20, 20);
    QCOMPARE(w->counts20, std::vector<double>({1, 2, 3, 4, 555, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                               20}));
    // End 11 over 20 passes through End 1: refused, so nothing is lost there.
    type("Edit%d_End", "1");
    QVERIFY(shown("Label%d_err1"));
    QCOMPARE(w->size20, 20);
    QTest::keyClicks(field("Edit%d_End"), "1");
    QVERIFY(!shown("Label%d_err1"));
    QCOMPARE(w->size20, 11);
    QCOMPARE(w->counts20[4], 555.0);
}

// End not above Start: "ERROR !", the button disabled, nothing stored; the rows
// keep their texts until the next redraw blanks them; the arrows still move.
void FermiKurieTest::refusedRangeKeepsCounts()
{
    open(*w, "FK_Energ");
    type("Edit%d_n2", "200");
    const QStringList before = rows();
    field("Edit%d_End")->setText("1");
    QVERIFY(shown("Label%d_err1"));
    QVERIFY(!button("Button%d_Calculate")->isEnabled());
    QCOMPARE(rows(), before);
    QCOMPARE(w->size20, 10);
    QCOMPARE(w->counts20[1], 200.0);
    button("BitBtn%d_down")->click();
    QCOMPARE(w->firstRow20, 2);
    QCOMPARE(rows(), QStringList({" , , , ", " , , , ", " , , , "}));
    field("Edit%d_End")->setText("10"); // the stored range: nothing is redrawn
    QVERIFY(!shown("Label%d_err1"));
    QVERIFY(button("Button%d_Calculate")->isEnabled());
    field("Edit%d_Z")->setText("9.5");
    QCOMPARE(rows().at(0), QStringLiteral("2,1.5,2e+02,412.5"));
}

// A range longer than the cap is refused like an empty one; so is one whose
// length does not fit in an int.
void FermiKurieTest::rangeCap()
{
    // A channel range holds at most 4096 channels, the bound the program documents.
    const int cap = 4096;
    open(*w, "FK_Energ");
    field("Edit%d_End")->setText(QString::number(cap));
    QVERIFY(!shown("Label%d_err1"));
    QCOMPARE(w->size20, cap);
    QCOMPARE(w->counts20.size(), std::size_t(cap));
    field("Edit%d_End")->setText(QString::number(cap + 1));
    QVERIFY(shown("Label%d_err1"));
    QVERIFY(!button("Button%d_Calculate")->isEnabled());
    QCOMPARE(w->size20, cap);
    field("Edit%d_Start")->setText("-2147483648");
    field("Edit%d_End")->setText("2147483647");
    QVERIFY(shown("Label%d_err1"));
    QCOMPARE(w->size20, cap);
    // At the top of the int range, the last rows and the arrows stay inside it.
    field("Edit%d_Start")->setText("2147483646");
    QVERIFY(!shown("Label%d_err1"));
    QCOMPARE(w->size20, 2);
    QCOMPARE(rows().at(1).section(',', 0, 0), QStringLiteral("2147483647"));
    QCOMPARE(rows().at(2), QStringLiteral(" , , , "));
    button("BitBtn%d_down")->click();
    QCOMPARE(w->firstRow20, 2147483646);
}

// The helper under the range step: channels that leave go aside, the ones
// nearest the range kept when there are too many; those farther are made anew.
void FermiKurieTest::channelsSetAsideNearestFirst()
{
    std::map<int, double> aside;
    std::vector<double> list{10, 20, 30, 40, 50, 60}; // channels 1 to 6
    const auto fill = [](int channel) { return -channel; };
    datawindow::moveRange(list, 1, 8, 3, aside, 3, fill);
    QCOMPARE(list, std::vector<double>({-8, -9, -10}));
    QCOMPARE(aside, (std::map<int, double>{{4, 40}, {5, 50}, {6, 60}}));
    // Above and below: channels 4 and 5 (6 and 5 below 10) go before channel 12 (1 above 11).
    list = {80, 90, 100, 110, 120};
    datawindow::moveRange(list, 8, 10, 2, aside, 4, fill);
    QCOMPARE(list, std::vector<double>({100, 110}));
    QCOMPARE(aside, (std::map<int, double>{{6, 60}, {8, 80}, {9, 90}, {12, 120}}));
    datawindow::moveRange(list, 10, 3, 10, aside, 4, fill);
    QCOMPARE(list, std::vector<double>({-3, -4, -5, 60, -7, 80, 90, 100, 110, 120}));
    QVERIFY(aside.empty());
}

void FermiKurieTest::atomicNumber_data()
{
    QTest::addColumn<QString>("Z");
    QTest::addColumn<QString>("B");     // channel 1 lies at 0.5 keV + B
    QTest::addColumn<QString>("count"); // of channel 1
    QTest::addColumn<QString>("kurie"); // of channel 1, page 20; "Z=..." the value of that Z
    QTest::newRow("9.7 is 9") << "9.7" << "0" << "1" << "27.94";
    QTest::newRow("0 is 1") << "0" << "0" << "1" << "75.14";
    QTest::newRow("-5 is 1") << "-5" << "0" << "1" << "75.14";
    QTest::newRow("abc is 1") << "abc" << "0" << "1" << "75.14";
    QTest::newRow("empty is 1") << "" << "0" << "1" << "75.14";
    QTest::newRow("nan is 1") << "nan" << "0" << "1" << "75.14";
    QTest::newRow("1e999 is 1") << "1e999" << "0" << "1" << "75.14";
    QTest::newRow("40 at 1006 keV") << "40" << "1005.5" << "1000" << "110.8";
    QTest::newRow("120 extends the table") << "120" << "1005.5" << "1000" << "21.52";
    QTest::newRow("1e300: the largest int") << "1e300" << "1005.5" << "1000" << "Z=2147483647";
}

void FermiKurieTest::atomicNumber()
{
    QFETCH(QString, Z);
    QFETCH(QString, B);
    QFETCH(QString, count);
    QFETCH(QString, kurie);
    open(*w, "FK_Energ");
    field("Edit%d_B")->setText(B);
    type("Edit%d_n1", count);
    if (kurie.startsWith("Z=")) {
        field("Edit%d_Z")->setText(kurie.mid(2));
        kurie = rows().at(0).section(',', 3, 3);
    }
    field("Edit%d_Z")->setText(Z);
    QCOMPARE(rows().at(0).section(',', 3, 3), kurie);
}

void FermiKurieTest::reopeningKeepsEverything()
{
    open(*w, "FK_Momen");
    n = 22;
    button("BitBtn%d_down")->click();
    type("Edit%d_n2", "42");
    const QStringList before = rows();
    emit w->ui->tabWidget->tabCloseRequested(0);
    open(*w, "FK_Momen");
    QCOMPARE(rows(), before);
    QCOMPARE(w->firstRow22, 2);
    QCOMPARE(w->counts22[2], 42.0);
}

void FermiKurieTest::report_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("firstCount"); // typed into the first row; empty: the default
    QTest::addColumn<QString>("report");
    const QString rule63 = QString(63, '-') + "\n\n";
    QTest::newRow("20 defaults") << 20 << QString()
                                 << title + rule63 + " Channel\tEnergy,KeV\tCounts\tFK\n\n" + kuriereports::defaultRows20;
    QTest::newRow("21 defaults") << 21 << QString()
                                 << title + QString(59, '-') + "\n\n" + " Channel\tEnergy,KeV\tCounts\tFK\n\n" +
                                        kuriereports::defaultRows21;
    QTest::newRow("22 defaults") << 22 << QString()
                                 << title + rule63 + "Channel\tEnergy,KeV\tCounts\tFK\n\n" + kuriereports::defaultRows22;
    // Counts of five digits written with three. The Kurie value grows as the square root of
    // the counts: 125 times channel 1's 27.94 of the first opening.
    QStringList rows20 = QString(kuriereports::defaultRows20).split('\n');
    rows20[0] = "   1\t     0.5\t1.56e+04\t3.49e+03";
    QTest::newRow("20 count 15625") << 20 << "15625"
                                    << title + rule63 + " Channel\tEnergy,KeV\tCounts\tFK\n\n" + rows20.join('\n');
}

// The whole report of each page just after opening, as the dialog shows it.
void FermiKurieTest::report()
{
    QFETCH(int, page);
    QFETCH(QString, firstCount);
    n = page;
    open(*w, codeOf(page));
    if (!firstCount.isEmpty())
        type("Edit%d_n1", firstCount);
    const QString text = runReport();
    QTEST(text, "report");
}

// A report of the longest range shows every channel.
void FermiKurieTest::reportAtTheCap()
{
    open(*w, "FK_Energ");
    field("Edit%d_End")->setText(QString::number(physics::MaxKurieChannels));
    const QStringList lines = runReport().split('\n');
    QCOMPARE(lines.size(), physics::MaxKurieChannels + 7); // 6 lines of head, a last empty one
    QCOMPARE(lines.at(6), QStringLiteral("   1\t     0.5\t       1\t    27.9"));
    QCOMPARE(lines.at(physics::MaxKurieChannels + 5).left(5), QString::asprintf("%4d\t", physics::MaxKurieChannels));
}

// While a flag is set the button is disabled: a click opens no dialog.
void FermiKurieTest::disabledButtonOpensNothing()
{
    open(*w, "FK_EnPos");
    n = 21;
    field("Edit%d_End")->setText("0");
    QCOMPARE(runReport(), QString());
    field("Edit%d_End")->setText("10");
    QVERIFY(runReport().startsWith(title));
}

void FermiKurieTest::everyFieldRedraws_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("firstChannel"); // of row 1
    QTest::addColumn<QString>("energies"); // of the three rows; empty: not checked
    QTest::addColumn<int>("channels");     // in the report
    // Z up from the default: the beta- Fermi function grows with Z, so the Kurie
    // value of a channel falls; the beta+ one shrinks, so it rises.
    QTest::newRow("20 Z 30") << 20 << "Z" << "30" << 1 << "" << 10;
    QTest::newRow("21 Z 30") << 21 << "Z" << "30" << 1 << "" << 10;
    QTest::newRow("22 Z 30") << 22 << "Z" << "30" << 1 << "" << 10;
    // Energies (c - 0.5) A + B; page 22's are those of the momenta 1, 3, 5 and
    // 10.5, 11.5, 12.5 T mm, sqrt((299.79 p)^2 + 511^2) - 511 keV.
    QTest::newRow("20 A 2") << 20 << "A" << "2" << 1 << "1,3,5" << 10;
    QTest::newRow("21 A 2") << 21 << "A" << "2" << 1 << "1,3,5" << 10;
    QTest::newRow("22 A 2") << 22 << "A" << "2" << 1 << "81.4,523,1.07e+03" << 10;
    QTest::newRow("20 B 10") << 20 << "B" << "10" << 1 << "10.5,11.5,12.5" << 10;
    QTest::newRow("21 B 10") << 21 << "B" << "10" << 1 << "10.5,11.5,12.5" << 10;
    QTest::newRow("22 B 10") << 22 << "B" << "10" << 1 << "2.68e+03,2.97e+03,3.27e+03" << 10;
    QTest::newRow("20 Start 3") << 20 << "Start" << "3" << 3 << "2.5,3.5,4.5" << 8;
    QTest::newRow("21 Start 3") << 21 << "Start" << "3" << 3 << "2.5,3.5,4.5" << 8;
    QTest::newRow("22 Start 3") << 22 << "Start" << "3" << 3 << "396,656,932" << 8;
    QTest::newRow("20 End 12") << 20 << "End" << "12" << 1 << "0.5,1.5,2.5" << 12;
    QTest::newRow("21 End 12") << 21 << "End" << "12" << 1 << "0.5,1.5,2.5" << 12;
    QTest::newRow("22 End 12") << 22 << "End" << "12" << 1 << "21.5,170,396" << 12;
}

// Each field of each page, changed alone, reaches that page's rows and report.
void FermiKurieTest::everyFieldRedraws()
{
    QFETCH(int, page);
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(int, firstChannel);
    QFETCH(QString, energies);
    QFETCH(int, channels);
    n = page;
    open(*w, codeOf(page));
    const double kurieBefore = rows().at(0).section(',', 3, 3).toDouble();
    QLineEdit *f = field(("Edit%d_" + fieldName).toLatin1().constData());
    QVERIFY(f);
    f->setText(text);
    QCOMPARE(rows().at(0).section(',', 0, 0), QString::number(firstChannel));
    if (!energies.isEmpty())
        QCOMPARE(this->energies(), energies);
    if (fieldName == "Z") {
        const double kurie = rows().at(0).section(',', 3, 3).toDouble();
        QVERIFY2(page == 21 ? kurie > kurieBefore : kurie < kurieBefore, qPrintable(rows().at(0)));
    }
    rowsAgreeWithReport(channels);
}

void FermiKurieTest::rangeRefusedOnEveryPage_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("20") << 20;
    QTest::newRow("21") << 21;
    QTest::newRow("22") << 22;
}

// End not above Start, reached from either field: "ERROR !" alone, the button
// disabled, the stored range kept; a valid range again clears both.
void FermiKurieTest::rangeRefusedOnEveryPage()
{
    QFETCH(int, page);
    n = page;
    open(*w, codeOf(page));
    const QStringList before = rows();
    for (const char *name : {"Edit%d_End", "Edit%d_Start"}) {
        const QString original = field(name)->text();
        field(name)->setText(QByteArray(name) == "Edit%d_End" ? "1" : "10");
        QVERIFY2(shown("Label%d_err1"), name);
        QVERIFY(!shown("Label%d_err2"));
        QVERIFY(!button("Button%d_Calculate")->isEnabled());
        QCOMPARE(rows(), before);
        field(name)->setText(original);
        QVERIFY(!shown("Label%d_err1"));
        QVERIFY(button("Button%d_Calculate")->isEnabled());
    }
    rowsAgreeWithReport(10);
}

void FermiKurieTest::negativeAtEitherEnd_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("A"); // set after B 10
    QTest::addColumn<bool>("warned");
    // A falling calibration from 9.5 at channel 1: channel 10 lies at 10 - 9.5 A.
    QTest::newRow("20 A -1: 0.5 at channel 10") << 20 << "-1" << false;
    QTest::newRow("20 A -1.2: -1.4 at channel 10") << 20 << "-1.2" << true;
    QTest::newRow("21 A -1.2") << 21 << "-1.2" << true;
    QTest::newRow("22 A -1: momentum 0.5 at channel 10") << 22 << "-1" << false;
    QTest::newRow("22 A -1.2: momentum -1.4 at channel 10") << 22 << "-1.2" << true;
}

// The calibration is tested at both ends of the range: one end at or below 0 is enough.
void FermiKurieTest::negativeAtEitherEnd()
{
    QFETCH(int, page);
    QFETCH(QString, A);
    QFETCH(bool, warned);
    n = page;
    open(*w, codeOf(page));
    field("Edit%d_B")->setText("10");
    field("Edit%d_A")->setText(A);
    QCOMPARE(shown("Label%d_err2"), warned);
    QVERIFY(!shown("Label%d_err1"));
    QCOMPARE(button("Button%d_Calculate")->isEnabled(), !warned);
    QCOMPARE(rows().at(0) == QStringLiteral(" , , , "), warned);
}

void FermiKurieTest::arrowsOnEveryPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("lastEnergies"); // of channels 8 to 10
    QTest::newRow("21") << 21 << "7.5,8.5,9.5";
    QTest::newRow("22") << 22 << "1.79e+03,2.09e+03,2.38e+03";
}

// Each page's arrows move its own window, within its own range.
void FermiKurieTest::arrowsOnEveryPage()
{
    QFETCH(int, page);
    QFETCH(QString, lastEnergies);
    n = page;
    open(*w, codeOf(page));
    for (int i = 0; i < 8; ++i)
        button("BitBtn%d_down")->click();
    QCOMPARE(rows().at(0).section(',', 0, 0), QStringLiteral("8"));
    QCOMPARE(energies(), lastEnergies);
    rowsAgreeWithReport(10);
    button("BitBtn%d_up")->click();
    QCOMPARE(rows().at(0).section(',', 0, 0), QStringLiteral("7"));
    for (int i = 0; i < 7; ++i)
        button("BitBtn%d_up")->click();
    QCOMPARE(rows().at(0).section(',', 0, 0), QStringLiteral("1"));
}

void FermiKurieTest::setAsideCap_data()
{
    QTest::addColumn<bool>("onePast");
    QTest::addColumn<double>("channel1"); // its count back in the range 1 to 4096
    QTest::newRow("16384 set aside: all kept") << false << 555.0;
    QTest::newRow("16385 set aside: the farthest, channel 1, made anew") << true << 1.0;
}

// Four ranges of 4096 channels left behind fill the store of counts set aside
// (four times the longest range); one channel more drops the farthest one.
void FermiKurieTest::setAsideCap()
{
    QFETCH(bool, onePast);
    QFETCH(double, channel1);
    open(*w, "FK_Energ");
    type("Edit%d_n1", "555"); // channel 1
    const int cap = physics::MaxKurieChannels;
    field("Edit%d_End")->setText(QString::number(cap));
    QCOMPARE(w->size20, cap);
    // Each move sets End first: the range from the old Start is too long and
    // refused, so only the final range is taken.
    for (int k = 1; k <= 4; ++k) {
        field("Edit%d_End")->setText(QString::number((k + 1) * cap));
        QVERIFY(shown("Label%d_err1"));
        field("Edit%d_Start")->setText(QString::number(k * cap + 1));
        QVERIFY(!shown("Label%d_err1"));
        QCOMPARE(w->start20, k * cap + 1);
    }
    if (onePast) { // one channel further: channel 4 * 4096 + 1 leaves too
        field("Edit%d_End")->setText(QString::number(5 * cap + 1));
        field("Edit%d_Start")->setText(QString::number(4 * cap + 2));
        QCOMPARE(w->start20, 4 * cap + 2);
    }
    // Back: Start first, refused over the long range, then End.
    field("Edit%d_Start")->setText("1");
    QVERIFY(shown("Label%d_err1"));
    field("Edit%d_End")->setText(QString::number(cap));
    QCOMPARE(w->start20, 1);
    QCOMPARE(w->size20, cap);
    QCOMPARE(w->counts20[0], channel1);
}

QTEST_MAIN(FermiKurieTest)
#include "tst_pages_fermi_kurie.moc"
