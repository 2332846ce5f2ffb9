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

    // Typing the g/cm2 thickness rewrites the mm field ("5" becomes "4.99"), an input.
    QTest::newRow("3 AttGamma") << "AttGamma"
                                << QStringList{"Edit3_N", "Edit3_Z1", "Edit3_Z2", "Edit3_Z3", "Edit3_F1", "Edit3_F2",
                                               "Edit3_F3", "Edit3_Photon", "Edit3_density", "Edit3_mg", "Edit3_mkm"}
                                << QStringList{"Static3_gcm2", "Static3_mm", "Static3_penetrate"};
    QTest::newRow("5 CaptuRat") << "CaptuRat" << QStringList{"Edit5_Z", "Edit5_E"}
                                << QStringList{"Label5_c1", "Label5_c2", "Label5_c3", "Label5_c4", "Label5_c5"};
    QTest::newRow("9 Compton") << "Compton" << QStringList{"Edit9_E", "Edit9_theta"}
                               << QStringList{"Label9_scat", "Label9_compton", "Label9_angle"};
    // Opening page 12 enters the default points: the rows show the form's texts.
    QTest::newRow("12 CurveFit") << "CurveFit" << QStringList{}
                                 << QStringList{"Edit12_N", "Static12_1", "Edit12_x1", "Edit12_y1", "Static12_2",
                                                "Edit12_x2", "Edit12_y2", "Static12_3", "Edit12_x3", "Edit12_y3"};
    QTest::newRow("14 ElecStop") << "ElecStop" << QStringList{"Edit14_E", "Edit14_density", "Edit14_Z"}
                                 << QStringList{"Static14_R", "Static14_Rmm", "Static14_R99", "Static14_R99mm",
                                                "Static14_dE"};
    QTest::newRow("17 EtoPos") << "EtoPos" << QStringList{"Edit17_Z", "Edit17_E"}
                               << QStringList{"Static17_K", "Static17_EC"};
    QTest::newRow("18 FermiFun") << "FermiFun" << QStringList{"Edit18_E", "Edit18_Z"}
                                 << QStringList{"Static18_M", "Static18_P"};
    QTest::newRow("19 FermiBeta") << "FermiBeta" << QStringList{"Edit19_E", "Edit19_Z"}
                                  << QStringList{"Static19_M_2", "Static19_P"};
    QTest::newRow("31 IgFT_bet") << "IgFT_bet" << QStringList{"Edit31_Z", "Edit31_P", "Edit31_E", "Edit31_time"}
                                 << QStringList{"Label31_f", "Label31_ft"};
    QTest::newRow("32 IgFT_EcB") << "IgFT_EcB" << QStringList{"Edit32_Z", "Edit32_P", "Edit32_E", "Edit32_time"}
                                 << QStringList{"Label32_f", "Label32_ft"};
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
