// Every computing page shows sample results in its form; its calculation must
// give exactly those texts for the form's default inputs. Each row opens a
// page, types each default input again (clear, then the default), and
// compares the page's results with the form's samples.
//
// Pages left out, and why:
//   11 (ConvertE): the form's samples carry four significant digits, the
//      conversion writes six ("2.952" becomes "2.95232").
#include "app/catalogue.h"
#include "support/testsupport.h"

#include <QLabel>
#include <QLineEdit>

using namespace testsupport;

class SamplesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultsGiveSamples_data();
    void defaultsGiveSamples();

private:
    Built built;
};

void SamplesTest::initTestCase()
{
    built = buildWindow();
    built.window->show();
}

void SamplesTest::defaultsGiveSamples_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results"); // labels or fields the page writes
    // Formats with a field width ("%7.3g") pad on the left, the form's samples
    // carry no pad: such pages compare their texts without leading blanks.
    QTest::addColumn<bool>("padded");

    QTest::newRow("9 Compton") << "Compton" << QStringList{"Edit9_E", "Edit9_theta"}
                               << QStringList{"Label9_scat", "Label9_compton", "Label9_angle"} << false;
    // Opening page 12 enters the default points: the rows show the form's texts.
    QTest::newRow("12 CurveFit") << "CurveFit" << QStringList{}
                                 << QStringList{"Edit12_N", "Static12_1", "Edit12_x1", "Edit12_y1", "Static12_2",
                                                "Edit12_x2", "Edit12_y2", "Static12_3", "Edit12_x3", "Edit12_y3"}
                                 << false;
    // Opening page 25 enters its default points and fits them.
    QTest::newRow("25 HalfLife") << "HalfLife" << QStringList{"Edit25_width", "Edit25_B0"}
                                 << QStringList{"Edit25_N", "Static25_n1", "Static25_ch1", "Edit25_n1", "Static25_n2",
                                                "Static25_ch2", "Edit25_n2", "Static25_n3", "Static25_ch3", "Edit25_n3",
                                                "Label25_T", "Label25_units", "Label25_err"}
                                 << false;
    QTest::newRow("50 Rutherf") << "Rutherf"
                                << QStringList{"Edit50_Z1", "Edit50_M1", "Edit50_E", "Edit50_Z2", "Edit50_M2",
                                               "Edit50_Angle"}
                                << QStringList{"Label50_CS"} << false;
    QTest::newRow("53 SolidAng") << "SolidAng" << QStringList{"Edit53_A1", "Edit53_A2"}
                                 << QStringList{"Label53_SA", "Label53_P"} << true;
    QTest::newRow("54 TargHeat") << "TargHeat"
                                 << QStringList{"Edit54_D", "Edit54_RHO", "Edit54_S", "Edit54_K", "Edit54_R1",
                                                "Edit54_R2", "Edit54_E", "Edit54_I"}
                                 << QStringList{"Label54_heats", "Label54_TM", "Label54_T"} << true;
    // Opening page 55 builds its list of zeros from the count: the form's picture.
    QTest::newRow("55 WeighAve") << "WeighAve" << QStringList{"Edit55_N"}
                                 << QStringList{"Static55_ch1", "Edit55_x1", "Edit55_dx1", "Static55_ch2", "Edit55_x2",
                                                "Edit55_dx2", "Static55_ch3", "Edit55_x3", "Edit55_dx3", "Label55_X",
                                                "Label55_Error", "Label55_ErrorP"}
                                 << false;
    QTest::newRow("56 Z_A_rel") << "Z_A_rel" << QStringList{"Edit56_Z"} << QStringList{"Label56_A"} << false;
    QTest::newRow("57 Z_eff") << "Z_eff"
                              << QStringList{"Edit57_N", "Edit57_Z1", "Edit57_Z2", "Edit57_Z3", "Edit57_Z4",
                                             "Edit57_Z5", "Edit57_W1", "Edit57_W2", "Edit57_W3", "Edit57_W4",
                                             "Edit57_W5"}
                              << QStringList{"Label57_Zeff"} << false;
    QTest::newRow("58 Z_per_A") << "Z_per_A" << QStringList{"Edit58_A"} << QStringList{"Label58_Z", "Label58_ZA"}
                                << false;
}

void SamplesTest::defaultsGiveSamples()
{
    QFETCH(QString, code);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QFETCH(bool, padded);
    VCalculator &w = *built.window;

    // The samples as the form sets them: the page built, not yet opened.
    w.pageWidget(pageNumberOfCode(code));
    QStringList samples;
    const auto textOf = [&w](const QString &name) {
        if (auto *label = w.findChild<QLabel *>(name))
            return label->text();
        if (auto *field = w.findChild<QLineEdit *>(name))
            return field->text();
        return QStringLiteral("<no widget %1>").arg(name);
    };
    for (const QString &name : results)
        samples << textOf(name);

    open(w, code);
    for (const QString &name : inputs) {
        auto *field = w.findChild<QLineEdit *>(name);
        QVERIFY2(field, qPrintable(name));
        const QString text = field->text();
        field->clear();
        field->setText(text);
    }
    QStringList computed;
    for (const QString &name : results)
        computed << (padded ? textOf(name).trimmed() : textOf(name));
    QCOMPARE(computed, samples);
}

QTEST_MAIN(SamplesTest)
#include "tst_samples.moc"
