// Page 3 (AttGamma) as typed: half-thicknesses, component fields, the error and
// low-energy warnings, the thickness units; and the table buttons of pages 3, 14
// and 54, each click a new window that goes when closed.
#include "forms/pages/attgamma3.h"
#include "forms/pages/elecstop14.h"
#include "forms/pages/targheat54.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QPointer>
#include <QTextBrowser>

using namespace testsupport;

class Page3Test : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void halfThickness_data();
    void halfThickness();
    void componentFields_data();
    void componentFields();
    void errorKeepsResults_data();
    void errorKeepsResults();
    void lowEnergyWarning_data();
    void lowEnergyWarning();
    void thicknessUnits();
    void thicknessTypedInEitherUnitAgrees();
    void unitButtonConvertsTheOtherField();
    void nothingConvertsWithoutDensity();
    void densityRecomputesOnly();
    void reopeningHidesWarnings();
    void tableButtons_data();
    void tableButtons();
    void besideItsCaption_data();
    void besideItsCaption();

private:
    void type(QLineEdit *field, const QString &text);
    QStringList results() const;
    std::unique_ptr<VCalculator> w;
    Ui_AttGamma3 *p = nullptr;
};

void Page3Test::init()
{
    Built built = buildWindow();
    w = std::move(built.window);
    p = &w->page<Ui_AttGamma3>();
    w->show();
    open(*w, "AttGamma");
}

void Page3Test::cleanup()
{
    w.reset();
}

void Page3Test::type(QLineEdit *field, const QString &text)
{
    QVERIFY2(field->isEnabled() && field->isVisible(), qPrintable(field->objectName()));
    typeInto(field, text);
}

QStringList Page3Test::results() const
{
    return {p->Static3_gcm2->text(), p->Static3_mm->text(), p->Static3_penetrate->text()};
}

void Page3Test::halfThickness_data()
{
    // The fields in typing order: Z1, F1, Z2, F2, Z3, F3, energy, density, g/cm2, N.
    // The count goes last, so that every field is visible while it is typed, unless
    // a row names another field to type last: that field's own edit must bring the
    // results (every row changes it from its default).
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("last");
    const auto row = [](const char *name, const QStringList &typed, const QStringList &expected,
                        const QString &last = QStringLiteral("Edit3_N")) {
        QTest::newRow(name) << typed << expected << last;
    };
    row("defaults", {"83", "0.671", "32", "0.175", "8", "0.154", "500", "7.13", "3.56", "3"},
        {"5.06", "7.10", "0.6143"});
    row("lead alone at 1 MeV", {"82", "1", "32", "0.175", "8", "0.154", "1000", "11.35", "3.56", "1"},
        {"9.85", "8.68", "0.7784"});
    row("one component: fraction text ignored", {"83", "abc", "32", "0.175", "8", "0.154", "500", "7.13", "3.56", "1"},
        {"4.27", "5.99", "0.5614"});
    row("Bi and O at 89.5 keV", {"83", "0.5", "8", "0.5", "8", "0.154", "89.5", "10", "1", "2"},
        {"0.69", "0.69", "0.3639"});
    row("O and Bi at 89.5 keV", {"8", "0.5", "83", "0.5", "8", "0.154", "89.5", "10", "1", "2"},
        {"0.69", "0.69", "0.3639"});
    row("Fe at 34.99 keV", {"26", "1", "32", "0.175", "8", "0.154", "34.99", "7.87", "0.1", "1"},
        {"0.12", "0.15", "0.5531"});
    row("Fe at 35 keV", {"26", "1", "32", "0.175", "8", "0.154", "35", "7.87", "0.1", "1"}, {"0.15", "0.19", "0.6253"});
    row("thickness 0", {"83", "0.671", "32", "0.175", "8", "0.154", "500", "7.13", "0", "3"}, {"5.06", "7.10", "1.0000"});
    row("negative thickness", {"83", "0.671", "32", "0.175", "8", "0.154", "500", "7.13", "-3.56", "3"},
        {"5.06", "7.10", "1.6280"});
    row("empty density", {"83", "0.671", "32", "0.175", "8", "0.154", "500", "", "3.56", "3"},
        {"5.06", "506344.36", "0.6143"});
    row("non-finite density reads 0", {"83", "0.671", "32", "0.175", "8", "0.154", "500", "inf", "3.56", "3"},
        {"5.06", "506344.36", "0.6143"});

    // Each field typed last, with table elements at grid energies, whose half-thicknesses
    // are the table's own (Pb 4.36, Cu 8.31, Al 8.22 g/cm2 at 500 keV; Pb 9.85, Cu 11.8
    // at 1000 keV). A mixture by weight gives 1/D = sum of w/D; D x 10 / density in mm,
    // 2^(-t/D) passes (worked out by hand in decimal arithmetic).
    row("Z1 typed last: copper", {"29", "1", "29", "0", "13", "0", "500", "7.13", "3.56", "3"},
        {"8.31", "11.65", "0.7431"}, "Edit3_Z1");
    row("F1 typed last: copper", {"82", "0", "29", "1", "13", "0", "500", "7.13", "3.56", "3"},
        {"8.31", "11.65", "0.7431"}, "Edit3_F1");
    row("Z2 typed last: aluminium", {"82", "0", "13", "1", "29", "0", "500", "7.13", "3.56", "3"},
        {"8.22", "11.53", "0.7407"}, "Edit3_Z2");
    row("F2 typed last: lead", {"82", "1", "29", "0", "13", "0", "500", "7.13", "3.56", "3"},
        {"4.36", "6.12", "0.5678"}, "Edit3_F2");
    row("Z3 typed last: copper", {"82", "0", "13", "0", "29", "1", "500", "7.13", "3.56", "3"},
        {"8.31", "11.65", "0.7431"}, "Edit3_Z3");
    row("F3 typed last: lead and copper", {"82", "1", "29", "1", "13", "0", "500", "7.13", "3.56", "3"},
        {"5.72", "8.02", "0.6496"}, "Edit3_F3");
    row("energy typed last: lead and copper at 1 MeV", {"82", "1", "29", "1", "13", "0", "1000", "7.13", "3.56", "3"},
        {"10.74", "15.06", "0.7947"}, "Edit3_Photon");
    row("density typed last: lead", {"82", "1", "29", "0", "13", "0", "500", "11.35", "3.56", "3"},
        {"4.36", "3.84", "0.5678"}, "Edit3_density");
    row("thickness typed last: one half-thickness of lead", {"82", "1", "29", "0", "13", "0", "500", "7.13", "4.36", "3"},
        {"4.36", "6.12", "0.5000"}, "Edit3_mg");
    row("count typed last: lead alone", {"82", "1", "29", "1", "13", "1", "500", "7.13", "3.56", "1"},
        {"4.36", "6.12", "0.5678"});
}

void Page3Test::halfThickness()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);
    QFETCH(QString, last);
    const QList<QLineEdit *> fields{p->Edit3_Z1, p->Edit3_F1, p->Edit3_Z2, p->Edit3_F2, p->Edit3_Z3,
                                    p->Edit3_F3, p->Edit3_Photon, p->Edit3_density, p->Edit3_mg, p->Edit3_N};
    int lastIndex = -1;
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i)->objectName() == last)
            lastIndex = i;
        else
            type(fields.at(i), typed.at(i));
    }
    QVERIFY2(lastIndex >= 0, qPrintable(last));
    type(fields.at(lastIndex), typed.at(lastIndex));
    QCOMPARE(results(), expected);
    QVERIFY(!p->Label3_Error->isVisibleTo(p->AttGamma3));
    QVERIFY(!p->Label3_LowEnergy->isVisibleTo(p->AttGamma3));
}

void Page3Test::componentFields_data()
{
    QTest::addColumn<QString>("n");
    QTest::addColumn<int>("shown"); // components whose fields show
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("3") << "3" << 3;
}

void Page3Test::componentFields()
{
    QFETCH(QString, n);
    QFETCH(int, shown);
    // Before any run all six fields show.
    for (QLineEdit *f : {p->Edit3_Z1, p->Edit3_F1, p->Edit3_Z2, p->Edit3_F2, p->Edit3_Z3, p->Edit3_F3})
        QVERIFY(f->isVisible());
    type(p->Edit3_N, n);
    const auto visible = [this] {
        return QList<bool>{p->Edit3_Z1->isVisible(), p->Edit3_F1->isVisible(), p->Edit3_Z2->isVisible(),
                           p->Edit3_F2->isVisible(), p->Edit3_Z3->isVisible(), p->Edit3_F3->isVisible()};
    };
    const QList<bool> expected{true, true, shown >= 2, shown >= 2, shown == 3, shown == 3};
    QCOMPARE(visible(), expected);
    // A wrong count leaves them as they are.
    type(p->Edit3_N, "4");
    QCOMPARE(visible(), expected);
    QVERIFY(p->Label3_Error->isVisible());
}

void Page3Test::errorKeepsResults_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("N 4") << "Edit3_N" << "4";
    QTest::newRow("N 0") << "Edit3_N" << "0";
    QTest::newRow("N 2.0") << "Edit3_N" << "2.0";
    QTest::newRow("N empty") << "Edit3_N" << "";
    QTest::newRow("energy below the grid") << "Edit3_Photon" << "1.5";
    QTest::newRow("energy above the grid") << "Edit3_Photon" << "30001";
    QTest::newRow("energy empty") << "Edit3_Photon" << "";
    QTest::newRow("Z 0") << "Edit3_Z2" << "0";
    QTest::newRow("Z nan reads 0") << "Edit3_Z2" << "nan";
    QTest::newRow("Z 93") << "Edit3_Z3" << "93";
    QTest::newRow("Z empty") << "Edit3_Z1" << "";
}

void Page3Test::errorKeepsResults()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    // BGO at 15 keV: computed results and the low-energy warning (Bi's limit 21.84 keV).
    type(p->Edit3_Photon, "15");
    const QStringList before = results();
    QVERIFY(before.first() != QStringLiteral("5.06")); // computed, not the sample
    QVERIFY(p->Label3_LowEnergy->isVisible());
    QVERIFY(!p->Label3_Error->isVisible());

    // One change of the field (typed digit by digit, "30001" would pass through 3000 keV).
    QLineEdit *edited = find<QLineEdit>(*w, qPrintable(field));
    QVERIFY(edited);
    edited->setText(text);
    QVERIFY(p->Label3_Error->isVisible());
    QVERIFY(!p->Label3_LowEnergy->isVisible());
    QCOMPARE(results(), before);

    // The next valid run hides "Error!" again.
    type(p->Edit3_N, "1");
    type(p->Edit3_Z1, "82");
    type(p->Edit3_Photon, "1000");
    QVERIFY(!p->Label3_Error->isVisible());
    QCOMPARE(p->Static3_gcm2->text(), QStringLiteral("9.85"));
}

void Page3Test::lowEnergyWarning_data()
{
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("keV");
    QTest::addColumn<bool>("warns");
    QTest::newRow("Pb 15 keV") << "82" << "15" << true;
    QTest::newRow("Pb 17 keV") << "82" << "17" << false;
    QTest::newRow("Bi 21.8 keV") << "83" << "21.8" << true;
    QTest::newRow("Al 1.56 keV") << "13" << "1.56" << false;
}

void Page3Test::lowEnergyWarning()
{
    QFETCH(QString, z);
    QFETCH(QString, keV);
    QFETCH(bool, warns);
    type(p->Edit3_N, "1");
    type(p->Edit3_Z1, z);
    type(p->Edit3_Photon, keV);
    QCOMPARE(p->Label3_LowEnergy->isVisible(), warns);
    QCOMPARE(p->Label3_LowEnergy->text().contains("WARNING: DANGEROUSLY LOW ENERGY FOR GIVEN Z"), true);
}

void Page3Test::thicknessUnits()
{
    // Before any run both thickness fields are enabled and mm typed while g/cm2 is
    // selected triggers nothing.
    QVERIFY(p->Edit3_mg->isEnabled() && p->Edit3_mkm->isEnabled());
    type(p->Edit3_mkm, "10");
    QCOMPARE(p->Edit3_mg->text(), QStringLiteral("3.56"));
    QCOMPARE(results(), QStringList({"5.06", "7.10", "0.6143"}));
    type(p->Edit3_mkm, "5");

    p->TRadioButton3_mkm->click();
    QCOMPARE(p->Edit3_mg->text(), QStringLiteral("3.56")); // 5 x 7.13 / 10 = 3.565, two decimals
    QVERIFY(!p->Edit3_mg->isEnabled() && p->Edit3_mkm->isEnabled());
    QCOMPARE(results(), QStringList({"5.06", "7.10", "0.6143"}));
    p->TRadioButton3_mg->click();
    QCOMPARE(p->Edit3_mkm->text(), QStringLiteral("4.99"));
    QVERIFY(p->Edit3_mg->isEnabled() && !p->Edit3_mkm->isEnabled());
    // Now mm typed while g/cm2 is selected cannot happen: the field is disabled.
    type(p->Edit3_mg, "7");
    QCOMPARE(p->Edit3_mkm->text(), QStringLiteral("9.82"));
}

void Page3Test::thicknessTypedInEitherUnitAgrees()
{
    type(p->Edit3_mg, "7.13");
    const QStringList inMass = results();
    QCOMPARE(p->Edit3_mkm->text(), QStringLiteral("10.00"));
    p->TRadioButton3_mkm->click();
    type(p->Edit3_mkm, "1");
    QCOMPARE(p->Edit3_mg->text(), QStringLiteral("0.71"));
    type(p->Edit3_mkm, "10");
    QCOMPARE(p->Edit3_mg->text(), QStringLiteral("7.13"));
    QCOMPARE(results(), inMass);
    QVERIFY(inMass.last() != QStringLiteral("0.6143"));
}

// Each unit button converts from its own field: 10 mm x 7.13 g/cm3 / 10 = 7.13 g/cm2,
// and back 7.13 / 7.13 x 10 = 10.00 mm.
void Page3Test::unitButtonConvertsTheOtherField()
{
    type(p->Edit3_mkm, "10"); // before any run, g/cm2 selected: nothing follows
    QCOMPARE(p->Edit3_mg->text(), QStringLiteral("3.56"));
    p->TRadioButton3_mkm->click();
    QCOMPARE(p->Edit3_mg->text(), QStringLiteral("7.13"));
    const QStringList inMm = results();
    QVERIFY(inMm.last() != QStringLiteral("0.6143"));
    type(p->Edit3_mkm, "5");
    p->TRadioButton3_mg->click();
    QCOMPARE(p->Edit3_mkm->text(), QStringLiteral("4.99"));
    type(p->Edit3_mg, "7.13");
    QCOMPARE(p->Edit3_mkm->text(), QStringLiteral("10.00"));
    QCOMPARE(results(), inMm);
}

void Page3Test::nothingConvertsWithoutDensity()
{
    type(p->Edit3_density, "");
    QCOMPARE(results(), QStringList({"5.06", "506344.36", "0.6143"}));
    p->TRadioButton3_mkm->click();
    // Only the enabling follows the unit; nothing is converted or recomputed.
    QVERIFY(!p->Edit3_mg->isEnabled() && p->Edit3_mkm->isEnabled());
    type(p->Edit3_mkm, "20");
    QCOMPARE(p->Edit3_mg->text(), QStringLiteral("3.56"));
    QCOMPARE(results(), QStringList({"5.06", "506344.36", "0.6143"}));
    type(p->Edit3_density, "-1");
    QCOMPARE(p->Edit3_mg->text(), QStringLiteral("3.56"));
    p->TRadioButton3_mkm->click();
    QCOMPARE(p->Edit3_mg->text(), QStringLiteral("3.56"));
}

void Page3Test::densityRecomputesOnly()
{
    type(p->Edit3_density, "11.35");
    // The mm half-thickness follows; neither thickness field is rewritten.
    QCOMPARE(results(), QStringList({"5.06", "4.46", "0.6143"}));
    QCOMPARE(p->Edit3_mg->text(), QStringLiteral("3.56"));
    QCOMPARE(p->Edit3_mkm->text(), QStringLiteral("5"));
}

void Page3Test::reopeningHidesWarnings()
{
    type(p->Edit3_Photon, "15");
    type(p->Edit3_N, "7");
    QVERIFY(p->Label3_Error->isVisible());
    emit w->ui->tabWidget->tabCloseRequested(0);
    open(*w, "AttGamma");
    QVERIFY(!p->Label3_Error->isVisible() && !p->Label3_LowEnergy->isVisible());
    QCOMPARE(p->Edit3_N->text(), QStringLiteral("7"));
    QCOMPARE(p->Edit3_Photon->text(), QStringLiteral("15"));
}

void Page3Test::tableButtons_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("firstCell");
    QTest::newRow("page 3") << "AttGamma" << "Button3_show" << "Auxiliary data table" << QSize(505, 439)
                            << "MATERIAL (Z)";
    QTest::newRow("page 14") << "ElecStop" << "Button14_table" << "Density table" << QSize(381, 582) << "density";
    QTest::newRow("page 54") << "TargHeat" << "Button54_table" << "Auxiliary data table" << QSize(565, 544)
                             << "The data";
}

void Page3Test::tableButtons()
{
    QFETCH(QString, code);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QString, firstCell);
    open(*w, code);
    auto *b = find<QPushButton>(*w, qPrintable(button));
    QVERIFY(b);
    const auto openWindows = [this] {
        QList<QPointer<QWidget>> tables;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != w.get() && top->isVisible() && top->objectName().startsWith("Form_c"))
                tables << top;
        }
        return tables;
    };
    QVERIFY(openWindows().isEmpty());
    b->click();
    b->click();
    const auto tables = openWindows();
    QCOMPARE(tables.size(), 2); // one window per click
    for (QWidget *t : tables) {
        QVERIFY(!t->parent());
        QCOMPARE(t->windowTitle(), title);
        QCOMPARE(t->size(), size);
        auto *browser = t->findChild<QTextBrowser *>("textBrowser");
        QVERIFY(browser && browser->toPlainText().trimmed().startsWith(firstCell));
    }
    // Closing one deletes it and leaves the other; the next click opens a new one.
    tables.first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!tables.first() && tables.last() && tables.last()->isVisible());
    b->click();
    QCOMPARE(openWindows().size(), 2);
    // Closing the page's tab leaves the windows open.
    emit w->ui->tabWidget->tabCloseRequested(0);
    QCOMPARE(openWindows().size(), 2);
    for (QWidget *t : openWindows())
        t->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!tables.last());
    QVERIFY(openWindows().isEmpty());
}

void Page3Test::besideItsCaption_data()
{
    // A field or result and what names it (caption, unit button, the other field of
    // its component) share a row of one grid, or a column where the name stands
    // above; a unit word stands in the next column to the right.
    enum { Row, Column, Unit };
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("where");
    QTest::newRow("count") << "Label3_1" << "Edit3_N" << int(Row);
    QTest::newRow("component 1") << "Edit3_Z1" << "Edit3_F1" << int(Row);
    QTest::newRow("component 2") << "Edit3_Z2" << "Edit3_F2" << int(Row);
    QTest::newRow("component 3") << "Edit3_Z3" << "Edit3_F3" << int(Row);
    QTest::newRow("Z column") << "label_2" << "Edit3_Z1" << int(Column);
    QTest::newRow("fraction column") << "label_3" << "Edit3_F1" << int(Column);
    QTest::newRow("energy") << "Label3_8" << "Edit3_Photon" << int(Row);
    QTest::newRow("g/cm2 button") << "TRadioButton3_mg" << "Edit3_mg" << int(Row);
    QTest::newRow("mm button") << "TRadioButton3_mkm" << "Edit3_mkm" << int(Row);
    QTest::newRow("density") << "Label3_4" << "Edit3_density" << int(Column);
    QTest::newRow("half-thickness in g/cm2") << "Static3_3" << "Static3_gcm2" << int(Unit);
    QTest::newRow("half-thickness in mm") << "Static3_5" << "Static3_mm" << int(Unit);
    QTest::newRow("penetrating fraction") << "Static3_4" << "Static3_penetrate" << int(Row);
}

void Page3Test::besideItsCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, widget);
    QFETCH(int, where);
    QWidget *a = w->findChild<QWidget *>(caption);
    QWidget *b = w->findChild<QWidget *>(widget);
    QVERIFY(a && b);
    const auto cells = cellsInOneGrid(*w, a, b);
    QVERIFY2(cells, "not in one grid");
    const auto [captionCell, widgetCell] = *cells;
    if (where == 1) { // the name above
        QCOMPARE(widgetCell.x(), captionCell.x());
    } else {
        QCOMPARE(widgetCell.y(), captionCell.y());
        if (where == 2) // a unit word
            QCOMPARE(captionCell.x(), widgetCell.x() + 1);
    }
}

QTEST_MAIN(Page3Test)
#include "tst_pages_attenuation.moc"
