// Pages 50 (Rutherf), 53 (SolidAng), 54 (TargHeat), 56 (Z_A_rel), 57 (Z_eff)
// and 58 (Z_per_A): what typing computes, page 53's two methods, and the
// warnings and rows that pages 54 and 57 show or hide.
#include "forms/pages/rutherf50.h"
#include "forms/pages/solidang53.h"
#include "forms/pages/targheat54.h"
#include "forms/pages/z_a_rel56.h"
#include "forms/pages/z_eff57.h"
#include "forms/pages/z_per_a58.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

using namespace testsupport;

using Typed = QList<QPair<QString, QString>>; // field, text
// Registering Typed lets it be a QTest column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(Typed)

class SmallPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typing_data();
    void typing();
    void solidAngleMethods();
    void solidAngleReopenKeepsMethod();
    void targetWarning();
    void effectiveZRows_data();
    void effectiveZRows();
    void effectiveZOpening();

private:
    std::unique_ptr<VCalculator> w;
};

void SmallPagesTest::init()
{
    // Only the window is kept; the rest of what buildWindow returns is dropped at the end of init.
    Built built = buildWindow();
    w = std::move(built.window);
    w->show();
}

void SmallPagesTest::cleanup()
{
    w.reset();
}

void SmallPagesTest::typing_data()
{
    // The page to open, given by its code.
    QTest::addColumn<QString>("code");
    QTest::addColumn<Typed>("typed"); // in this order, each replacing the field's text key by key
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("texts");

    const QStringList cs{"Label50_CS"};
    QTest::newRow("50 defaults") << "Rutherf" << Typed{{"Edit50_Angle", "60"}} << cs << QStringList{"921"};
    // A negative angle gives the same cross section as its positive value.
    QTest::newRow("50 angle -60") << "Rutherf" << Typed{{"Edit50_Angle", "-60"}} << cs << QStringList{"921"};
    QTest::newRow("50 angle 180") << "Rutherf" << Typed{{"Edit50_Angle", "180"}} << cs << QStringList{"57.5"};
    QTest::newRow("50 angle 0") << "Rutherf" << Typed{{"Edit50_Angle", "0"}} << cs << QStringList{"5.76e+33"};
    QTest::newRow("50 equal masses backwards")
        << "Rutherf"
        << Typed{{"Edit50_Z1", "1"}, {"Edit50_M1", "1"}, {"Edit50_E", "1"}, {"Edit50_Z2", "1"}, {"Edit50_M2", "1"},
                 {"Edit50_Angle", "180"}}
        << cs << QStringList{"-1.3"};
    QTest::newRow("50 all empty")
        << "Rutherf"
        << Typed{{"Edit50_Z1", ""}, {"Edit50_M1", ""}, {"Edit50_E", ""}, {"Edit50_Z2", ""}, {"Edit50_M2", ""},
                 {"Edit50_Angle", ""}}
        << cs << QStringList{"1.3e+44"};

    const QStringList sa{"Label53_SA", "Label53_P"};
    // 2 pi (cos 30 - cos 45) x 1000 = 6283.2 x 0.1589 = 998.51 msr, and 998.51 / 12566 = 7.95 % of
    // the full sphere.
    QTest::newRow("53 defaults") << "SolidAng" << Typed{{"Edit53_A1", "45"}} << sa << QStringList{" 998.51", "7.95"};
    // Swapping the two angles flips the sign of both results.
    QTest::newRow("53 reversed") << "SolidAng" << Typed{{"Edit53_A1", "30"}, {"Edit53_A2", "45"}} << sa
                                 << QStringList{"-998.51", "-7.95"};
    // Half the sphere is 2 pi x 1000 = 6283.2 msr, 50 %; the full sphere below is 4 pi x 1000,
    // about 12566 msr.
    QTest::newRow("53 half sphere") << "SolidAng" << Typed{{"Edit53_A1", "90"}, {"Edit53_A2", "0"}} << sa
                                    << QStringList{" 6283.2", "50.00"};
    QTest::newRow("53 full sphere") << "SolidAng" << Typed{{"Edit53_A1", "180"}, {"Edit53_A2", "0"}} << sa
                                    << QStringList{"  12566", "100.00"};

    const QStringList heat{"Label54_heats", "Label54_TM", "Label54_T"};
    QTest::newRow("54 defaults") << "TargHeat" << Typed{{"Edit54_D", "1"}} << heat
                                 << QStringList{"   9.53", "3.65e+03", "3.38e+03"};
    // R1 5 against R2 1 changes only TM; it also raises the warning checked in targetWarning.
    QTest::newRow("54 spot larger") << "TargHeat" << Typed{{"Edit54_R1", "5"}, {"Edit54_R2", "1"}} << heat
                                    << QStringList{"   9.53", "    882", "3.38e+03"};
    QTest::newRow("54 spot as large") << "TargHeat" << Typed{{"Edit54_R1", "5"}, {"Edit54_R2", "5"}} << heat
                                      << QStringList{"   9.53", "    882", "1.36e+03"};
    // With no beam there is no heat, and both temperatures read 22.
    QTest::newRow("54 no beam") << "TargHeat" << Typed{{"Edit54_I", "0"}} << heat
                                << QStringList{"      0", "     22", "     22"};
    // An empty K makes TM inf and leaves T as it was.
    QTest::newRow("54 no conductivity") << "TargHeat" << Typed{{"Edit54_K", ""}} << heat
                                        << QStringList{"   9.53", "    inf", "3.38e+03"};

    const QStringList a{"Label56_A"};
    QTest::newRow("56 default") << "Z_A_rel" << Typed{{"Edit56_Z", "20"}} << a << QStringList{"40.05"};
    // 9.0 gives the same result as 9, while 9.5 falls between 9 and 10.
    QTest::newRow("56 9.0 as 9") << "Z_A_rel" << Typed{{"Edit56_Z", "9.0"}} << a << QStringList{"18.99"};
    QTest::newRow("56 9.5") << "Z_A_rel" << Typed{{"Edit56_Z", "9.5"}} << a << QStringList{"19.14"};
    QTest::newRow("56 82") << "Z_A_rel" << Typed{{"Edit56_Z", "82"}} << a << QStringList{"207.52"};
    // A non-number and an empty field both read as 2 and give 5.59.
    QTest::newRow("56 text is 2") << "Z_A_rel" << Typed{{"Edit56_Z", "abc"}} << a << QStringList{"5.59"};
    QTest::newRow("56 empty is 2") << "Z_A_rel" << Typed{{"Edit56_Z", ""}} << a << QStringList{"5.59"};

    const QStringList z{"Label57_Zeff"};
    QTest::newRow("57 defaults") << "Z_eff" << Typed{{"Edit57_N", "3"}} << z << QStringList{"63.14"};
    QTest::newRow("57 count 2") << "Z_eff" << Typed{{"Edit57_N", "2"}} << z << QStringList{"72.45"};
    QTest::newRow("57 count 4") << "Z_eff" << Typed{{"Edit57_N", "4"}} << z << QStringList{"55.78"};
    QTest::newRow("57 masses") << "Z_eff"
                               << Typed{{"Edit57_N", "2"}, {"Edit57_Z1", "6"}, {"Edit57_Z2", "1"},
                                        {"Edit57_W1", "12"}, {"Edit57_W2", "1"}}
                               << z << QStringList{"5.62"};
    // All three default rows weighted 0 give nan.
    QTest::newRow("57 weights 0") << "Z_eff"
                                  << Typed{{"Edit57_W1", "0"}, {"Edit57_W2", "0"}, {"Edit57_W3", "0"}} << z
                                  << QStringList{"nan"};

    const QStringList zA{"Label58_Z", "Label58_ZA"};
    QTest::newRow("58 default") << "Z_per_A" << Typed{{"Edit58_A", "100"}} << zA << QStringList{"44", "0.435"};
    QTest::newRow("58 56") << "Z_per_A" << Typed{{"Edit58_A", "56"}} << zA << QStringList{"26", "0.456"};
    QTest::newRow("58 238") << "Z_per_A" << Typed{{"Edit58_A", "238"}} << zA << QStringList{"92", "0.385"};
    QTest::newRow("58 1000") << "Z_per_A" << Typed{{"Edit58_A", "1000"}} << zA << QStringList{"200", "0.200"};
    QTest::newRow("58 2500") << "Z_per_A" << Typed{{"Edit58_A", "2500"}} << zA << QStringList{"-131", "-0.053"};
    QTest::newRow("58 3000") << "Z_per_A" << Typed{{"Edit58_A", "3000"}} << zA << QStringList{"-371", "-0.124"};
    // An empty A gives Z 0 and a ratio of nan.
    QTest::newRow("58 empty") << "Z_per_A" << Typed{{"Edit58_A", ""}} << zA << QStringList{"0", "nan"};
    // -8 shows Z as the smallest int, -2147483648.
    QTest::newRow("58 negative") << "Z_per_A" << Typed{{"Edit58_A", "-8"}} << zA << QStringList{"-2147483648", "nan"};
}

void SmallPagesTest::typing()
{
    QFETCH(QString, code);
    QFETCH(Typed, typed);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, texts);
    open(*w, code);
    for (const auto &[name, text] : typed) {
        auto *field = w->findChild<QLineEdit *>(name);
        QVERIFY2(field, qPrintable(name));
        typeInto(field, text);
    }
    // The typed texts are gathered in the order of the labels column.
    QStringList shown;
    for (const QString &name : labels)
        shown << w->findChild<QLabel *>(name)->text();
    QCOMPARE(shown, texts);
}

void SmallPagesTest::solidAngleMethods()
{
    // The page reference is taken before opening; the forms exist in the window from the start.
    auto &f = w->page<Ui_SolidAng53>();
    open(*w, "SolidAng");
    // The angle method is the starting one: only the angle fields are enabled.
    QVERIFY(f.Edit53_A1->isEnabled() && f.Edit53_A2->isEnabled());
    QVERIFY(!f.Edit53_Dist->isEnabled() && !f.Edit53_Diameter->isEnabled());
    QCOMPARE(QStringList({f.Label53_SA->text(), f.Label53_P->text()}), QStringList({" 998.51", "7.95"}));
    f.RB53_Distance->click();
    QVERIFY(!f.Edit53_A1->isEnabled() && !f.Edit53_A2->isEnabled());
    QVERIFY(f.Edit53_Dist->isEnabled() && f.Edit53_Diameter->isEnabled());
    QCOMPARE(QStringList({f.Label53_SA->text(), f.Label53_P->text()}), QStringList({"    188", "1.49"}));
    // getIndex53 reports the method as 0 for angles and 1 for distance.
    QCOMPARE(w->getIndex53(), 1);
    // The other method's fields change only from code; they leave the labels alone.
    f.Edit53_A1->setText("90");
    QCOMPARE(f.Label53_SA->text(), QStringLiteral("    188"));
    // Distance 0 gives the half sphere; 20 with diameter 10 gives 2 pi (1 - cos(atan(5 / 20))) x
    // 1000 = 2 pi x 0.02986 x 1000, about 188 msr.
    const QList<QPair<QString, QStringList>> distances{
        {"0", {"6.28e+03", "50.00"}}, {"20", {"    188", "1.49"}}};
    for (const auto &[distance, texts] : distances) {
        // selectAll followed by keyClicks replaces the text key by key, and each key is an edit.
        f.Edit53_Dist->selectAll();
        QTest::keyClicks(f.Edit53_Dist, distance);
        QCOMPARE(QStringList({f.Label53_SA->text(), f.Label53_P->text()}), texts);
    }
    f.Edit53_Diameter->selectAll();
    QTest::keyClicks(f.Edit53_Diameter, "0");
    QCOMPARE(QStringList({f.Label53_SA->text(), f.Label53_P->text()}), QStringList({"      0", "0.00"}));
    // setText on the enabled distance field does recompute, unlike the disabled angle field above.
    f.Edit53_Dist->setText("0");
    QCOMPARE(QStringList({f.Label53_SA->text(), f.Label53_P->text()}), QStringList({"    663", "5.28"}));
    f.Edit53_Dist->setText("20");
    // These two texts restore distance 20 and diameter 10 before switching back.
    f.Edit53_Diameter->setText("10");
    // A1 90, set while it was disabled, now counts: 2 pi (cos 30 - cos 90) x 1000 = 5441.4 msr,
    // and 5441.4 / 12566 = 43.30 %.
    f.RB53_Angles->click();
    QVERIFY(f.Edit53_A1->isEnabled() && !f.Edit53_Dist->isEnabled());
    QCOMPARE(QStringList({f.Label53_SA->text(), f.Label53_P->text()}), QStringList({" 5441.4", "43.30"}));
    QCOMPARE(w->getIndex53(), 0);
}

void SmallPagesTest::solidAngleReopenKeepsMethod()
{
    auto &f = w->page<Ui_SolidAng53>();
    open(*w, "SolidAng");
    f.RB53_Distance->click();
    // Closes tab 0 the way the tab bar's close button would.
    emit w->ui->tabWidget->tabCloseRequested(0);
    // The stale text shows that reopening recomputes in the method that was kept.
    f.Label53_SA->setText("stale");
    open(*w, "SolidAng");
    QVERIFY(f.RB53_Distance->isChecked() && f.Edit53_Dist->isEnabled() && !f.Edit53_A1->isEnabled());
    QCOMPARE(f.Label53_SA->text(), QStringLiteral("    188"));
}

void SmallPagesTest::targetWarning()
{
    auto &f = w->page<Ui_TargHeat54>();
    open(*w, "TargHeat");
    QVERIFY(!f.Label54_warn->isVisibleTo(f.TargHeat54));
    f.Edit54_R1->setText("5");
    f.Edit54_R2->setText("1");
    QVERIFY(f.Label54_warn->isVisibleTo(f.TargHeat54));
    emit w->ui->tabWidget->tabCloseRequested(0);
    open(*w, "TargHeat");
    QVERIFY(!f.Label54_warn->isVisibleTo(f.TargHeat54)); // until the next change
    // The radii 5 and 1 are kept through the close, so TM is the 882 of the spot-larger typing
    // row.
    QCOMPARE(f.Label54_TM->text(), QStringLiteral("    882"));
    f.Edit54_R2->setText("5"); // equal radii: no warning, the comparison is strict
    QVERIFY(!f.Label54_warn->isVisibleTo(f.TargHeat54));
    f.Edit54_R2->setText("4.9");
    QVERIFY(f.Label54_warn->isVisibleTo(f.TargHeat54));
}

void SmallPagesTest::effectiveZRows_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QString>("zEff");
    // Counts from 1 to 5 show that many rows; any other count warns, falling back to 1 row when
    // below 1 or not an integer and to 5 rows when above 5.
    QTest::newRow("1") << "1" << 1 << false << "83.00";
    QTest::newRow("3") << "3" << 3 << false << "63.14";
    QTest::newRow("5") << "5" << 5 << false << "50.39";
    QTest::newRow("0") << "0" << 1 << true << "83.00";
    QTest::newRow("-1") << "-1" << 1 << true << "83.00";
    QTest::newRow("empty") << "" << 1 << true << "83.00";
    QTest::newRow("3.5 is no int") << "3.5" << 1 << true << "83.00";
    QTest::newRow("6") << "6" << 5 << true << "50.39";
    QTest::newRow("7") << "7" << 5 << true << "50.39";
}

void SmallPagesTest::effectiveZRows()
{
    QFETCH(QString, count);
    QFETCH(int, rows);
    QFETCH(bool, warning);
    QFETCH(QString, zEff);
    auto &f = w->page<Ui_Z_eff57>();
    open(*w, "Z_eff");
    // setText is one whole change, so exactly one run follows.
    f.Edit57_N->setText(count);
    const QList<QPair<QLineEdit *, QLineEdit *>> fields{{f.Edit57_Z1, f.Edit57_W1}, {f.Edit57_Z2, f.Edit57_W2},
                                                       {f.Edit57_Z3, f.Edit57_W3}, {f.Edit57_Z4, f.Edit57_W4},
                                                       {f.Edit57_Z5, f.Edit57_W5}};
    for (int k = 0; k < fields.size(); ++k) {
        QCOMPARE(fields[k].first->isVisibleTo(f.Z_eff57), k < rows);
        QCOMPARE(fields[k].second->isVisibleTo(f.Z_eff57), k < rows);
    }
    QCOMPARE(f.Label57_error->isVisibleTo(f.Z_eff57), warning);
    QCOMPARE(f.Label57_Zeff->text(), zEff);
    // Hidden rows keep their texts and take part again once the count includes them.
    QCOMPARE(f.Edit57_Z5->text(), QStringLiteral("10"));
    // A valid count clears the warning and gives the count-4 value of typing_data.
    f.Edit57_N->setText("4");
    QCOMPARE(f.Label57_Zeff->text(), QStringLiteral("55.78"));
    QVERIFY(!f.Label57_error->isVisibleTo(f.Z_eff57));
}

// Opening computes at once: the rows and the warning follow the count.
void SmallPagesTest::effectiveZOpening()
{
    auto &f = w->page<Ui_Z_eff57>();
    f.Label57_Zeff->setText("stale");
    open(*w, "Z_eff");
    QCOMPARE(f.Label57_Zeff->text(), QStringLiteral("63.14"));
    QVERIFY(!f.Edit57_Z4->isVisibleTo(f.Z_eff57) && f.Edit57_Z3->isVisibleTo(f.Z_eff57));
    QVERIFY(!f.Label57_error->isVisibleTo(f.Z_eff57));
    // 9 is out of range, and it stays in the field through closing and reopening.
    f.Edit57_N->setText("9");
    emit w->ui->tabWidget->tabCloseRequested(0);
    open(*w, "Z_eff");
    QVERIFY(f.Label57_error->isVisibleTo(f.Z_eff57)); // hidden on opening, shown again by the first run
}

QTEST_MAIN(SmallPagesTest)
#include "tst_pages_scattering_targets.moc"
