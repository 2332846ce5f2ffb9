// Pages 41 (NegaShap) and 45 (PosiShap): the spectrum tables written into the
// output browsers; pages 51 (ScreenCor) and 52 (ScreenPos): the screening
// correction factors as typed.
#include "forms/pages/negashap41.h"
#include "forms/pages/posishap45.h"
#include "forms/pages/screeneg51.h"
#include "forms/pages/screenpos52.h"
#include "support/testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

using namespace testsupport;

namespace {
const QString head41 = QStringLiteral(" Channel energy            Counts channel\r\n"
                                      "_____(keV)________________________________\r\n");
const QString head45 = QStringLiteral(" Channel energy         No screening        With screening\r\n"
                                      "_____(keV)________________________________________________\r\n");

// Page 41's table from the channel energies and counts, "E/N" separated by blanks.
QString table41(const QString &channels)
{
    QString text = head41;
    for (const QString &c : channels.split(' ')) {
        text += QString::asprintf(" E =%8.2f keV           N(E) =%8.2f\n", c.section('/', 0, 0).toDouble(),
                                  c.section('/', 1, 1).toDouble());
    }
    return text;
}

// Page 45's table from "E/N/Nscr" separated by blanks.
QString table45(const QString &channels)
{
    QString text = head45;
    for (const QString &c : channels.split(' ')) {
        text += QString::asprintf(" E = %8.2f keV       N(E) = %8.2f      N(E)scr = %8.2f\r\n",
                                  c.section('/', 0, 0).toDouble(), c.section('/', 1, 1).toDouble(),
                                  c.section('/', 2, 2).toDouble());
    }
    return text;
}
} // namespace

class SpectraScreeningTest : public WindowTest
{
    Q_OBJECT

private slots:
    void openingWritesTheDefaults();
    void spectrum_data();
    void spectrum();
    void binsAsTyped_data();
    void binsAsTyped();
    void screening_data();
    void screening();
    void rowsOnOneLine_data();
    void rowsOnOneLine();
    void energyUnitCaptions_data();
    void energyUnitCaptions();

private:
    // What the browser shows: the page's text, whose CR LF line ends the
    // document keeps as plain line breaks.
    static QString shown(QTextBrowser *browser) { return browser->toPlainText(); }
    static QString asShown(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
    void setFields(const QStringList &names, const QStringList &texts);
};

void SpectraScreeningTest::setFields(const QStringList &names, const QStringList &texts)
{
    for (int i = 0; i < names.size(); ++i) {
        auto *field = w->findChild<QLineEdit *>(names[i]);
        QVERIFY2(field, qPrintable(names[i]));
        field->selectAll();
        QTest::keyClicks(field, texts[i]);
        if (texts[i].isEmpty())
            field->clear();
    }
}

// Opening a spectrum page writes its table for the form's defaults.
void SpectraScreeningTest::openingWritesTheDefaults()
{
    QVERIFY(shown(w->page<Ui_NegaShap41>().Memo41_2).isEmpty());
    open(*w, "NegaShap");
    QCOMPARE(shown(w->page<Ui_NegaShap41>().Memo41_2),
             asShown(table41("250/458.25 750/943.08 1250/1365.74 1750/1635.56 2250/1689.69 2750/1539.46 "
                             "3250/1209.17 3750/773.71 4250/340.15 4750/45.19")));
    open(*w, "PosiShap");
    QCOMPARE(shown(w->page<Ui_PosiShap45>().Memo45_2),
             asShown(table45("15/0.49/12.21 45/134.13/271.82 75/686.97/887.56 105/1420.43/1550.13 "
                             "135/1959.77/1955.39 165/2099.52/1987.66 195/1819.52/1665.32 225/1237.46/1106.53 "
                             "255/564.93/496.72 285/76.77/66.65")));
    // The first line exactly as the columns line up.
    QCOMPARE(shown(w->page<Ui_NegaShap41>().Memo41_2).split('\n').at(2),
             QStringLiteral(" E =  250.00 keV           N(E) =  458.25"));
    QCOMPARE(shown(w->page<Ui_PosiShap45>().Memo45_2).split('\n').at(2),
             QStringLiteral(" E =    15.00 keV       N(E) =     0.49      N(E)scr =    12.21"));
}

void SpectraScreeningTest::spectrum_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("inputs"); // Z, Emax, NB
    QTest::addColumn<QString>("channels");   // page 41 "E/N", page 45 "E/N/Nscr"
    QTest::addColumn<int>("last");           // the input typed last: 0 Z, 1 Emax, 2 NB
    QTest::newRow("41 Z 1, 1000 keV, 4 bins") << "41" << QStringList{"1", "1000", "4"}
                                              << "125/2970.82 375/4001.04 625/2583.82 875/444.33" << 2;
    QTest::newRow("41 Z 100") << "41" << QStringList{"100", "1000", "4"}
                              << "125/4494.93 375/3517.34 625/1738.91 875/248.81" << 0;
    QTest::newRow("41 Z 0 counts as 1") << "41" << QStringList{"0", "1000", "4"}
                                        << "125/2970.82 375/4001.04 625/2583.82 875/444.33" << 0;
    QTest::newRow("41 Z empty counts as 1") << "41" << QStringList{"", "1000", "4"}
                                            << "125/2970.82 375/4001.04 625/2583.82 875/444.33" << 1;
    QTest::newRow("41 30000 keV: 15000.00 fills its field") << "41" << QStringList{"50", "30000", "3"}
                                                            << "5000/2688.66 15000/5825.36 25000/1485.99" << 1;
    QTest::newRow("41 one bin: all counts, no blank after =") << "41" << QStringList{"50", "5000", "1"}
                                                              << "2500/10000" << 2;
    QTest::newRow("45 Z 30, 300 keV, 3 bins") << "45" << QStringList{"30", "300", "3"}
                                              << "50/3240.21/3446.32 150/5589.01/5431.26 250/1170.78/1122.42" << 0;
    QTest::newRow("45 Z 1, 1000 keV, 4 bins")
        << "45" << QStringList{"1", "1000", "4"}
        << "125/2927.52/2929.03 375/4018.16/4017.58 625/2605.40/2604.63 875/448.92/448.76" << 1;
    QTest::newRow("45 Z 100, 3000 keV, 4 bins")
        << "45" << QStringList{"100", "3000", "4"}
        << "375/1718.07/1813.86 1125/4478.72/4446.25 1875/3237.99/3185.72 2625/565.22/554.17" << 2;
    QTest::newRow("45 Z abc counts as 1")
        << "45" << QStringList{"abc", "1000", "4"}
        << "125/2927.52/2929.03 375/4018.16/4017.58 625/2605.40/2604.63 875/448.92/448.76" << 0;
    QTest::newRow("45 one bin") << "45" << QStringList{"80", "300", "1"} << "150/10000/10000" << 2;
}

void SpectraScreeningTest::spectrum()
{
    QFETCH(QString, page);
    QFETCH(QStringList, inputs);
    QFETCH(QString, channels);
    QFETCH(int, last);
    const bool positron = page == "45";
    open(*w, positron ? "PosiShap" : "NegaShap");
    // The input typed last must recompute the table by itself.
    QStringList names{"Edit" + page + "_Z", "Edit" + page + "_E", "Edit" + page + "_N"};
    names.move(last, 2);
    inputs.move(last, 2);
    setFields(names, inputs);
    QTextBrowser *browser = positron ? w->page<Ui_PosiShap45>().Memo45_2 : w->page<Ui_NegaShap41>().Memo41_2;
    QCOMPARE(shown(browser), asShown(positron ? table45(channels) : table41(channels)));
}

void SpectraScreeningTest::binsAsTyped_data()
{
    QTest::addColumn<QString>("NB");
    QTest::addColumn<int>("lines");
    QTest::newRow("0") << "0" << 1;
    QTest::newRow("-3") << "-3" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("letters") << "abc" << 1;
    QTest::newRow("10.5 is no integer") << "10.5" << 1;
    QTest::newRow("1000 held to 200") << "1000" << 200;
    QTest::newRow("200, the cap") << "200" << 200;
    QTest::newRow("201 held to 200") << "201" << 200;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("2147483648 is no int") << "2147483648" << 1;
    QTest::newRow("17") << "17" << 17;
}

// NB as typed on both pages: held to 1..200, text that is no integer is 0.
void SpectraScreeningTest::binsAsTyped()
{
    QFETCH(QString, NB);
    QFETCH(int, lines);
    open(*w, "NegaShap");
    setFields({"Edit41_Z", "Edit41_E", "Edit41_N"}, {"50", "5000", NB});
    open(*w, "PosiShap");
    setFields({"Edit45_Z", "Edit45_E", "Edit45_N"}, {"80", "300", NB});
    // Two head lines, one per channel, and the empty piece after the last line end.
    QCOMPARE(shown(w->page<Ui_NegaShap41>().Memo41_2).split('\n').size(), lines + 3);
    QCOMPARE(shown(w->page<Ui_PosiShap45>().Memo45_2).split('\n').size(), lines + 3);
}

void SpectraScreeningTest::screening_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("Z");
    QTest::addColumn<QString>("E");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<bool>("zLast"); // Z typed after E
    QTest::newRow("51 Z empty counts as 2") << "ScreenCor" << "" << "120" << "0.99802" << false;
    QTest::newRow("51 Z 1 counts as 2") << "ScreenCor" << "1" << "120" << "0.99802" << false;
    QTest::newRow("51 Z 90") << "ScreenCor" << "90" << "120" << "0.96283" << true;
    QTest::newRow("51 Z 91: no step at 90") << "ScreenCor" << "91" << "120" << "0.96246" << false;
    QTest::newRow("51 Z 100") << "ScreenCor" << "100" << "120" << "0.95898" << true;
    QTest::newRow("51 E empty: 0.001 keV") << "ScreenCor" << "45" << "" << "-15035" << false;
    QTest::newRow("52 Z 0 counts as 2") << "ScreenPos" << "0" << "120" << "1.0015" << false;
    QTest::newRow("52 Z 110") << "ScreenPos" << "110" << "120" << "1.6243" << true;
    QTest::newRow("52 Z 60, 100 keV") << "ScreenPos" << "60" << "100" << "1.2111" << false;
    QTest::newRow("52 Z 60, 100.0001 keV") << "ScreenPos" << "60" << "100.0001" << "1.2113" << false;
    QTest::newRow("52 Z 49, 500 keV") << "ScreenPos" << "49" << "500" << "1.019" << true;
    QTest::newRow("52 Z 50, 500 keV") << "ScreenPos" << "50" << "500" << "1.0218" << true;
    QTest::newRow("52 Z 49.5, 500 keV") << "ScreenPos" << "49.5" << "500" << "1.0264" << false;
    QTest::newRow("52 E 0: 0.001 keV") << "ScreenPos" << "45" << "0" << "1.6632e+23" << false;
    // Far above the fits' energies (ln E = 690.8) the cubic term decides. At Z 2,
    // extrapolated from the rows of Z 10 and 30, the negatron a3 is
    // 0.024952 + 0.4 (0.024952 + 0.02585) > 0: e^y overflows, 1 - e^y is -inf.
    // The positron rows of Z 5 and 10 have a3 = 0 and a2 = 0.0646 - 0.6 (0.0219)
    // > 0: 1 + e^y is inf. Both are written as printf writes them.
    QTest::newRow("51 E 1e300: -inf") << "ScreenCor" << "2" << "1e300" << "-inf" << true;
    QTest::newRow("52 E 1e300: inf") << "ScreenPos" << "2" << "1e300" << "inf" << true;
    QTest::newRow("52 E inf reads as 0") << "ScreenPos" << "45" << "inf" << "1.6632e+23" << false;
}

void SpectraScreeningTest::screening()
{
    QFETCH(QString, code);
    QFETCH(QString, Z);
    QFETCH(QString, E);
    QFETCH(bool, zLast);
    const QString n = code == "ScreenCor" ? "51" : "52";
    open(*w, code);
    if (zLast)
        setFields({"Edit" + n + "_E", "Edit" + n + "_Z"}, {E, Z});
    else
        setFields({"Edit" + n + "_Z", "Edit" + n + "_E"}, {Z, E});
    QTEST(w->findChild<QLabel *>("Label" + n + "_C")->text(), "factor");
}

void SpectraScreeningTest::rowsOnOneLine_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("smallWindow");
    QTest::newRow("41, default window") << "41" << false;
    QTest::newRow("41, window at its smallest") << "41" << true;
    QTest::newRow("45, default window") << "45" << false;
    QTest::newRow("45, window at its smallest") << "45" << true;
}

// At the 200-bin cap every row of a spectrum table is one laid-out line: the
// browser never breaks a row, whatever the window's size (a wider row scrolls).
void SpectraScreeningTest::rowsOnOneLine()
{
    QFETCH(QString, page);
    QFETCH(bool, smallWindow);
    Built fresh = buildWindow();
    VCalculator &w = *fresh.window;
    w.show();
    if (smallWindow)
        w.resize(w.minimumSizeHint());
    open(w, page == "45" ? "PosiShap" : "NegaShap");
    auto *browser = w.findChild<QTextBrowser *>("Memo" + page + "_2");
    QVERIFY(browser);
    QCOMPARE(browser->lineWrapMode(), QTextEdit::NoWrap);
    auto *bins = w.findChild<QLineEdit *>("Edit" + page + "_N");
    QVERIFY(bins);
    bins->selectAll();
    QTest::keyClicks(bins, "200");
    QCoreApplication::processEvents();

    QTextDocument *document = browser->document();
    document->documentLayout()->documentSize(); // the whole document laid out
    // Two head rows and 200 channel rows, each its own line of text.
    const int rows = static_cast<int>(shown(browser).split('\n', Qt::SkipEmptyParts).size());
    QCOMPARE(rows, 202);
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty())
            continue; // the empty paragraph after the last line end
        QVERIFY(block.layout());
        QCOMPARE(block.layout()->lineCount(), 1);
        ++lines;
    }
    QCOMPARE(lines, rows);
}

void SpectraScreeningTest::energyUnitCaptions_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("41 Emax") << "NegaShap" << "Label41_2" << "End-point energy of positron spectrum (keV), Emax";
    QTest::newRow("45 Emax") << "PosiShap" << "Label45_2" << "End-point energy of positron spectrum (keV), Emax";
    QTest::newRow("51 E") << "ScreenCor" << "Label51_3" << "keV";
    QTest::newRow("52 E") << "ScreenPos" << "Label52_3" << "keV";
}

// The energies these pages take are in keV, as their captions say.
void SpectraScreeningTest::energyUnitCaptions()
{
    QFETCH(QString, code);
    QFETCH(QString, label);
    open(*w, code);
    auto *caption = w->findChild<QLabel *>(label);
    QVERIFY2(caption, qPrintable(label));
    QTEST(caption->text(), "text");
}

QTEST_MAIN(SpectraScreeningTest)
#include "tst_pages_beta_spectra.moc"
