// The data windows of pages 12, 20, 21, 22, 25 and 55, side by side: a value
// typed into any row and column, before or after the arrows have moved the
// window, lands in the entry that row shows and in that column, and the page's
// results follow; the counts that size the lists stop at their bounds.
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

using namespace testsupport;

namespace {
// What differs between the six windows: the page's code name, the object
// names of a row's widgets (row number 1 to 3 in place of %d), the format of
// the values in the rows, and the list's two columns in the main window.
struct Window {
    const char *code;
    const char *number;  // the entry number, or the channel on pages 20 to 22
    const char *first;   // the first column's field; none on pages 20 to 22
    const char *second;  // the second column's field
    const char *format;  // of the values the rows show
    const char *count;   // the field that sizes the list; none on pages 20 to 22
};

Window windowOf(int page)
{
    switch (page) {
    case 12:
        return {"CurveFit", "Static12_%d", "Edit12_x%d", "Edit12_y%d", "%.3g", "Edit12_N"};
    case 25:
        return {"HalfLife", "Static25_n%d", "Static25_ch%d", "Edit25_n%d", "%.3g", "Edit25_N"};
    case 55:
        return {"WeighAve", "Static55_ch%d", "Edit55_x%d", "Edit55_dx%d", "%.2g", "Edit55_N"};
    case 20:
        return {"FK_Energ", "Static20_ch%d", nullptr, "Edit20_n%d", "%.2g", nullptr};
    case 21:
        return {"FK_EnPos", "Static21_ch%d", nullptr, "Edit21_n%d", "%.2g", nullptr};
    default:
        return {"FK_Momen", "Static22_ch%d", nullptr, "Edit22_n%d", "%.2g", nullptr};
    }
}

// The list column (1 or 2) of a page as the main window holds it.
const std::vector<double> &column(VCalculator &w, int page, int col)
{
    switch (page) {
    case 12:
        return col == 1 ? w.x12 : w.y12;
    case 25:
        return col == 1 ? w.channels25 : w.counts25;
    case 55:
        return col == 1 ? w.x55 : w.dx55;
    case 20:
        return w.counts20;
    case 21:
        return w.counts21;
    default:
        return w.counts22;
    }
}

int sizeOf(VCalculator &w, int page)
{
    return page == 12 ? w.size12 : page == 25 ? w.size25 : w.size55;
}

QString nameOf(const char *pattern, int row)
{
    return QString::asprintf(pattern, row);
}
} // namespace

class DataWindowsTest : public WindowTest
{
    Q_OBJECT

private slots:
    void typedValueLandsInItsEntry_data();
    void typedValueLandsInItsEntry();
    void countBounds_data();
    void countBounds();

private:
    QLineEdit *field(const char *pattern, int row) { return find<QLineEdit>(*w, qPrintable(nameOf(pattern, row))); }
    QLabel *label(const char *pattern, int row) { return find<QLabel>(*w, qPrintable(nameOf(pattern, row))); }
    QPushButton *arrow(int page, const char *direction)
    {
        return find<QPushButton>(*w, qPrintable(QString::asprintf("BitBtn%d_%s", page, direction)));
    }
};

void DataWindowsTest::typedValueLandsInItsEntry_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("scrolled"); // three arrows down and one up: entry (or channel) 3 in row 1
    QTest::addColumn<int>("row");       // 1 to 3
    QTest::addColumn<int>("col");       // 1 or 2
    QTest::addColumn<QString>("typed");
    // Page 12: the fit report's line of the entry (number, X, Y), from the points
    // (10, 2), (20, 5), (30, 10), (40, 17), (50, 27), (0, 0), (0, 0).
    // Page 25: half-life and error of the eight default points with the one
    // point changed, worked in 50-digit arithmetic (width 1, background 22).
    // Page 55: average, error and per cent of (10, 12, 14, 16, 18, 20, 22)
    // +- (1, 2, 1, 2, 1, 2, 1) with the one entry changed, worked in fractions.
    // Pages 20 to 22: counts 100 times the channel's make its Kurie value ten
    // times what it was (the value grows as the square root of the counts).
    QTest::addColumn<QStringList>("results");
    struct Row {
        int page;
        bool scrolled;
        int row, col;
        const char *typed;
        QStringList results;
    };
    const Row rows[] = {
        {12, false, 1, 1, "15", {"1", "15", "2"}},
        {12, false, 1, 2, "3.5", {"1", "10", "3.5"}},
        {12, false, 2, 1, "15", {"2", "15", "5"}},
        {12, false, 2, 2, "3.5", {"2", "20", "3.5"}},
        {12, false, 3, 1, "15", {"3", "15", "10"}},
        {12, false, 3, 2, "3.5", {"3", "30", "3.5"}},
        {12, true, 1, 1, "15", {"3", "15", "10"}},
        {12, true, 1, 2, "3.5", {"3", "30", "3.5"}},
        {12, true, 2, 1, "15", {"4", "15", "17"}},
        {12, true, 2, 2, "3.5", {"4", "40", "3.5"}},
        {12, true, 3, 1, "15", {"5", "15", "27"}},
        {12, true, 3, 2, "3.5", {"5", "50", "3.5"}},
        {25, false, 1, 1, "15", {"13.38", "0.1396"}},
        {25, false, 1, 2, "3000", {"19.35", "0.2934"}},
        {25, false, 2, 1, "15", {"15.26", "0.1596"}},
        {25, false, 2, 2, "3000", {"15.04", "0.1596"}},
        {25, false, 3, 1, "15", {"15.59", "0.1708"}},
        {25, false, 3, 2, "3000", {"14.95", "0.1571"}},
        {25, true, 1, 1, "15", {"15.59", "0.1708"}},
        {25, true, 1, 2, "3000", {"14.95", "0.1571"}},
        {25, true, 2, 1, "15", {"15.79", "0.1838"}},
        {25, true, 2, 2, "3000", {"17.01", "0.1959"}},
        {25, true, 3, 1, "15", {"15.71", "0.1893"}},
        {25, true, 3, 2, "3000", {"21.08", "0.2758"}},
        {55, false, 1, 1, "30", {"20.211", "0.4588", "2.27"}},
        {55, false, 1, 2, "0.5", {"13.677", "0.3592", "2.63"}},
        {55, false, 2, 1, "30", {"16.947", "0.4588", "2.71"}},
        {55, false, 2, 2, "0.5", {"14.235", "0.343", "2.41"}},
        {55, false, 3, 1, "30", {"19.368", "0.4588", "2.37"}},
        {55, false, 3, 2, "0.5", {"15.226", "0.3592", "2.36"}},
        {55, true, 1, 1, "30", {"19.368", "0.4588", "2.37"}},
        {55, true, 1, 2, "0.5", {"15.226", "0.3592", "2.36"}},
        {55, true, 2, 1, "30", {"16.737", "0.4588", "2.74"}},
        {55, true, 2, 2, "0.5", {"16", "0.343", "2.14"}},
        {55, true, 3, 1, "30", {"18.526", "0.4588", "2.48"}},
        {55, true, 3, 2, "0.5", {"16.774", "0.3592", "2.14"}},
    };
    for (const Row &r : rows) {
        QTest::addRow("%d %s row %d column %d", r.page, r.scrolled ? "scrolled" : "top", r.row, r.col)
            << r.page << r.scrolled << r.row << r.col << QString::fromLatin1(r.typed) << r.results;
    }
    for (int page : {20, 21, 22}) {
        for (bool scrolled : {false, true}) {
            for (int row = 1; row <= 3; ++row) {
                const int channel = row + (scrolled ? 2 : 0);
                QTest::addRow("%d %s row %d counts", page, scrolled ? "scrolled" : "top", row)
                    << page << scrolled << row << 2 << QString::number(100 * channel) << QStringList();
            }
        }
    }
}

void DataWindowsTest::typedValueLandsInItsEntry()
{
    QFETCH(int, page);
    QFETCH(bool, scrolled);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QStringList, results);
    const Window win = windowOf(page);
    const bool kurie = page >= 20 && page <= 22;
    open(*w, win.code);
    if (page == 12) {
        QLineEdit *count = find<QLineEdit>(*w, "Edit12_N");
        QVERIFY(count);
        typeInto(count, "7"); // two points (0, 0) more: the window can move down
    }
    if (page == 55) {
        QLineEdit *count = find<QLineEdit>(*w, "Edit55_N");
        QVERIFY(count);
        typeInto(count, "7");
        w->x55 = {10, 12, 14, 16, 18, 20, 22};
        w->dx55 = {1, 2, 1, 2, 1, 2, 1};
        w->Redraw55();
        w->Calculate55();
        QCOMPARE(w->findChild<QLabel *>("Label55_X")->text(), QStringLiteral("16"));
    }
    QPushButton *down = arrow(page, "down");
    QPushButton *up = arrow(page, "up");
    QVERIFY(down && up);
    if (scrolled) {
        for (int i = 0; i < 3; ++i)
            down->click();
        up->click();
    }
    // The entry (from 1) or channel that the row shows.
    const int entry = row + (scrolled ? 2 : 0);
    for (int r = 1; r <= 3; ++r) {
        QLabel *number = label(win.number, r);
        QVERIFY(number);
        QCOMPARE(number->text(), QString::number(r + (scrolled ? 2 : 0)));
    }

    const std::vector<double> firstBefore = kurie ? std::vector<double>() : column(*w, page, 1);
    const std::vector<double> secondBefore = column(*w, page, 2);
    QLabel *kurieLabel = kurie ? label(QByteArray("Static" + QByteArray::number(page) + "_f%d").constData(), row)
                               : nullptr;
    const QString kurieBefore = kurieLabel ? kurieLabel->text() : QString();

    QLineEdit *typedField = field(col == 1 ? win.first : win.second, row);
    QVERIFY(typedField);
    typeInto(typedField, typed);
    QCOMPARE(typedField->text(), typed); // kept as typed

    // The one entry of the one column changed, nothing else.
    std::vector<double> firstExpected = firstBefore;
    std::vector<double> secondExpected = secondBefore;
    (col == 1 ? firstExpected : secondExpected)[static_cast<std::size_t>(entry - 1)] = typed.toDouble();
    if (!kurie)
        QCOMPARE(column(*w, page, 1), firstExpected);
    QCOMPARE(column(*w, page, 2), secondExpected);

    // The results follow.
    if (page == 12) {
        QAbstractButton *calculate = find<QPushButton>(*w, "Button12_Calculate");
        QVERIFY(calculate);
        QStringList line;
        for (const QString &text : reportOf(calculate).split('\n')) {
            const QStringList words = text.simplified().split(' ');
            if (words.size() == 5 && words.first() == QString::number(entry))
                line = words.mid(0, 3);
        }
        QCOMPARE(line, results);
    } else if (page == 25) {
        QCOMPARE(QStringList({find<QLabel>(*w, "Label25_T")->text(), find<QLabel>(*w, "Label25_err")->text()}),
                 results);
    } else if (page == 55) {
        QCOMPARE(QStringList({find<QLabel>(*w, "Label55_X")->text(), find<QLabel>(*w, "Label55_Error")->text(),
                              find<QLabel>(*w, "Label55_ErrorP")->text()}),
                 results);
    } else {
        QVERIFY(kurieLabel);
        QCOMPARE(kurieLabel->text(), QString::asprintf("%.4g", 10 * kurieBefore.toDouble()));
    }

    // Moved away and back, the row shows the stored value in the page's format.
    down->click();
    up->click();
    QCOMPARE(label(win.number, row)->text(), QString::number(entry));
    QCOMPARE(typedField->text(), QString::asprintf(win.format, typed.toDouble()));
}

void DataWindowsTest::countBounds_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("entries");
    // The lists stop at 200 points (page 12) and 1000 entries (pages 25 and 55);
    // at the other end a page keeps at least one point (12, 25) or two values (55).
    QTest::newRow("12 at the cap") << 12 << "200" << 200;
    QTest::newRow("12 one past the cap") << 12 << "201" << 200;
    QTest::newRow("12 at the floor") << 12 << "1" << 1;
    QTest::newRow("12 one below the floor") << 12 << "0" << 1;
    QTest::newRow("25 at the cap") << 25 << "1000" << 1000;
    QTest::newRow("25 one past the cap") << 25 << "1001" << 1000;
    QTest::newRow("25 at the floor") << 25 << "1" << 1;
    QTest::newRow("25 one below the floor") << 25 << "0" << 1;
    QTest::newRow("55 at the cap") << 55 << "1000" << 1000;
    QTest::newRow("55 one past the cap") << 55 << "1001" << 1000;
    QTest::newRow("55 at the floor") << 55 << "2" << 2;
    QTest::newRow("55 one below the floor") << 55 << "1" << 2;
}

// The count sizes the list and the window: scrolled down as far as it goes,
// the last entry shown is the count's.
void DataWindowsTest::countBounds()
{
    QFETCH(int, page);
    QFETCH(QString, count);
    QFETCH(int, entries);
    const Window win = windowOf(page);
    open(*w, win.code);
    QLineEdit *countField = find<QLineEdit>(*w, win.count);
    QVERIFY(countField);
    countField->setText(count);
    QCOMPARE(sizeOf(*w, page), entries);
    QVERIFY(column(*w, page, 1).size() >= static_cast<std::size_t>(entries));
    QVERIFY(column(*w, page, 2).size() >= static_cast<std::size_t>(entries));
    QPushButton *down = arrow(page, "down");
    QVERIFY(down);
    for (int i = 0; i < entries; ++i)
        down->click();
    QStringList numbers;
    for (int r = 1; r <= 3; ++r)
        numbers << label(win.number, r)->text();
    QStringList expected;
    for (int k = std::max(1, entries - 2); k < std::max(1, entries - 2) + 3; ++k)
        expected << (k <= entries ? QString::number(k) : QStringLiteral(" "));
    QCOMPARE(numbers, expected);
}

QTEST_MAIN(DataWindowsTest)
#include "tst_pages_data_windows.moc"
