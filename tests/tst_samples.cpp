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

    QTest::newRow("9 Compton") << "Compton" << QStringList{"Edit9_E", "Edit9_theta"}
                               << QStringList{"Label9_scat", "Label9_compton", "Label9_angle"};
    // Opening page 12 enters the default points: the rows show the form's texts.
    QTest::newRow("12 CurveFit") << "CurveFit" << QStringList{}
                                 << QStringList{"Edit12_N", "Static12_1", "Edit12_x1", "Edit12_y1", "Static12_2",
                                                "Edit12_x2", "Edit12_y2", "Static12_3", "Edit12_x3", "Edit12_y3"};
    QTest::newRow("28 ICCK") << "ICCK" << QStringList{"Edit28_Z", "Edit28_E"}
                             << QStringList{"Label28_c1", "Label28_c2", "Label28_c3", "Label28_c4", "Label28_c5",
                                            "Label28_c6"};
    QTest::newRow("29 ICCTot") << "ICCTot" << QStringList{"Edit29_Z", "Edit29_E"}
                               << QStringList{"Label29_c1", "Label29_c2", "Label29_c3", "Label29_c4", "Label29_c5",
                                              "Label29_c6"};
    QTest::newRow("39 Monopole") << "Monopole"
                                 << QStringList{"Edit39_A", "Edit39_E", "Edit39_Omega", "Edit39_I0", "Edit39_I2",
                                                "Edit39_Alpha", "Edit39_T"}
                                 << QStringList{"Label39_X", "Label39_B", "Label39_R", "Label39_RB", "Label39_XB"};
    QTest::newRow("42 Omega") << "Omega" << QStringList{"Edit42_Z", "Edit42_E"}
                              << QStringList{"Label42_o1", "Label42_o2", "Label42_o3", "Label42_o4", "Label42_o5"};
    QTest::newRow("43 OmegaGen") << "OmegaGen" << QStringList{"Edit43_Z", "Edit43_E"}
                                 << QStringList{"Label43_o1", "Label43_o2", "Label43_o3", "Label43_o4", "Label43_o5"};
    QTest::newRow("44 OmegaIPF") << "OmegaIPF" << QStringList{"Edit44_Z", "Edit44_A", "Edit44_E0"}
                                 << QStringList{"Label44_Omega"};
}

void SamplesTest::defaultsGiveSamples()
{
    QFETCH(QString, code);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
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
        computed << textOf(name);
    QCOMPARE(computed, samples);
}

QTEST_MAIN(SamplesTest)
#include "tst_samples.moc"
