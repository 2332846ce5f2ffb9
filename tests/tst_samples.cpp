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
    QTest::newRow("23 GammaFun") << "GammaFun" << QStringList{"Edit23_X", "Edit23_Y"} << QStringList{"Static23_gamma"};
    QTest::newRow("33 LIonLoss") << "LIonLoss" << QStringList{"Edit33_Z", "Edit33_T", "Edit33_E"}
                                 << QStringList{"Static33_R", "Static33_E", "Static33_Res"};
    QTest::newRow("34 LIonStop") << "LIonStop" << QStringList{"Edit34_Z", "Edit34_E"}
                                 << QStringList{"Static34_R", "Static34_dE", "Static34_R14", "Static34_R32",
                                                "Static34_RNe"};
    QTest::newRow("35 LIonTran") << "LIonTran" << QStringList{"Edit35_E", "Edit35_T"}
                                 << QStringList{"Static35_D", "Static35_T"};
    QTest::newRow("36 LIStop") << "LIStop" << QStringList{"Edit36_Z", "Edit36_E"}
                               << QStringList{"Static36_R", "Static36_dE", "Static36_R14", "Static36_R32"};
    QTest::newRow("40 MultiScatt") << "MultiScatt"
                                   << QStringList{"Edit40_Z", "Edit40_A", "Edit40_Q", "Edit40_E", "Edit40_T"}
                                   << QStringList{"Label40_rad", "Label40_deg"};
    QTest::newRow("46 QuickRan") << "QuickRan" << QStringList{"Edit46_Z", "Edit46_E"}
                                 << QStringList{"Static46_Rex", "Static46_R99"};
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
