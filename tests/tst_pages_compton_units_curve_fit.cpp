// Pages 9 (Compton), 11 (ConvertE) and 12 (CurveFit): their forms, what typing
// into them computes, page 12's data window and its fit report.
#include "calculators/pages/datawindow.h"
#include "forms/pages/compon9.h"
#include "forms/pages/converte11.h"
#include "forms/pages/curvefit12.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

using namespace testsupport;

// Each private slot is a Qt Test function. QtTest runs init before every one of them and cleanup
// after it, so every test starts from a newly built window in its default state. The pointer
// fields are set in init and point into that window.
class PagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void forms();
    void unitCaptions_data();
    void unitCaptions();
    void compton_data();
    void compton();
    void convertOnOpening();
    void convertUnits_data();
    void convertUnits();
    void convertReopenKeepsSelection();
    void dataWindow();
    void dataWindowCountTypedDigitByDigit();
    void dataWindowGuardsNest();
    void dataWindowKeepsTypedValues();
    void dataWindowCountIsCapped();
    void fitReport_data();
    void fitReport();
    void fitWarnings_data();
    void fitWarnings();

private:
    // Used by fitReport and fitWarnings; fitWarnings relies on the empty result to mean that no
    // report dialog appeared.
    QString runFit(); // clicks the button; the report, or "" when no dialog opened
    // The only owner of the window; resetting it destroys the ui and page forms that the raw
    // pointers below refer to.
    std::unique_ptr<VCalculator> w;
    Ui_VCalculator *ui = nullptr;
    Ui_Compon9 *p9 = nullptr;
    Ui_ConvertE11 *p11 = nullptr;
    Ui_CurveFit12 *p12 = nullptr;
};

void PagesTest::init()
{
    // buildWindow hands back a Built whose window member is moved out, so this test, not the
    // Built, decides when the window dies.
    Built built = buildWindow();
    w = std::move(built.window);
    ui = w->ui;
    // page<T>() returns a reference to a form inside the window; its address stays valid only
    // while w holds that window.
    p9 = &w->page<Ui_Compon9>();
    p11 = &w->page<Ui_ConvertE11>();
    p12 = &w->page<Ui_CurveFit12>();
    // The window is shown before any check runs, so visibility and focus checks see a realized
    // widget tree.
    w->show();
}

void PagesTest::cleanup()
{
    // After the reset, ui, p9, p11 and p12 dangle until the next init assigns them again; no check
    // may touch them here.
    w.reset();
}

void PagesTest::forms()
{
    // Samples and defaults as the form sets them, before any page opens.
    QCOMPARE(p9->Edit9_E->text(), QStringLiteral("1000"));
    QCOMPARE(p9->Label9_angle->text(), QStringLiteral("51.610"));
    QCOMPARE(p11->RB11_3->text(), QStringLiteral(" mc^2 (=511  keV)"));
    QCOMPARE(p11->Edit11_8->text(), QStringLiteral("2.598e+08"));
    QVERIFY(p11->RB11_1->isChecked());
    // All ten unit fields are still writable at this point; opening the page is what makes every
    // field but the checked unit's read-only, as convertOnOpening shows.
    for (int k = 0; k < 10; ++k)
        QVERIFY(!Edit11_list[k]->isReadOnly());
    QVERIFY(p12->RB12_1->isChecked());
    QCOMPARE(p12->RB12_3->text(), QStringLiteral(" 3. Y = exp(C(1) + C(2)*log(X) + C(3)*log (X)^2 + ...)"));
    QCOMPARE(p12->Memo12_2->text().split('\n').first(), QStringLiteral("You must have X>0 in cases 2 and 3; "));
    // The up arrow is drawn only by its icon. A text check alone would pass on a blank button.
    QVERIFY(p12->BitBtn12_up->text().isEmpty() && !p12->BitBtn12_up->icon().isNull());
    QCOMPARE(p11->Memo11->toPlainText().split('\n').first().right(7), QStringLiteral("units. "));
    // Before the page opens, the warning label counts as visible inside the page form; dataWindow
    // checks that opening the page hides it.
    QVERIFY(p12->Label12_err->isVisibleTo(p12->CurveFit12));
    // The ten unit buttons form one exclusive set, though no group holds them.
    p11->RB11_7->click();
    QVERIFY(p11->RB11_7->isChecked() && !p11->RB11_1->isChecked());
    // The three pages' stretches of the focus chain.
    QCOMPARE(focusChainFrom(p9->Memo9, 4), QStringList({"Memo9", "Edit9_E", "Edit9_theta", "Memo11"}));
    QCOMPARE(focusChainFrom(p11->Memo11, 5), QStringList({"Memo11", "RB11_1", "Edit11_1", "RB11_2", "Edit11_2"}));
    QCOMPARE(focusChainFrom(p11->Edit11_10, 2), QStringList({"Edit11_10", "Memo12"}));
    QCOMPARE(focusChainFrom(p12->Memo12, 17),
             QStringList({"Memo12", "RB12_1", "RB12_2", "RB12_3", "RB12_4", "Edit12_x1", "Edit12_y1", "Edit12_x2",
                          "Edit12_y2", "BitBtn12_up", "BitBtn12_down", "Edit12_x3", "Edit12_y3", "Edit12_N",
                          "Edit12_Order", "Button12_Calculate", "Edit12_test"}));
}

// Every caption that names the unit a field is read in or a result written in.
void PagesTest::unitCaptions_data()
{
    // The widget column holds an object name; unitCaptions does not know in advance whether it
    // names a button or a label.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("caption");
    QTest::newRow("9 energy in keV") << "Label9_1" << "Gamma-ray energy (keV), E";
    QTest::newRow("9 angle in degrees") << "Label9_2" << "Scattering angle (degr.), theta";
    QTest::newRow("9 scattered quantum in keV") << "Label9_4" << "keV";
    QTest::newRow("9 Compton electron in keV") << "Label9_5" << "keV";
    QTest::newRow("9 electron angle in degrees") << "Label9_6" << "degr";
    const char *units[] = {" keV",  " MeV",  " mc^2 (=511  keV)", "T mm",  "Gauss-cm",
                           "mc (=511 keV/c)", "MeV/c", "m/s", "cm/ns", "v/c (beta)"};
    // k runs from 0 to 9 over units[], while the names run from RB11_1 to RB11_10, so unit k + 1
    // gets caption units[k].
    for (int k = 0; k < 10; ++k)
        QTest::addRow("11 unit %d", k + 1) << QString::asprintf("RB11_%d", k + 1) << units[k];
}

void PagesTest::unitCaptions()
{
    QFETCH(QString, widget);
    QFETCH(QString, caption);
    // Both lookups run. Only the one with the matching type finds the widget and the other returns
    // null, so whichever is non-null supplies the text. QVERIFY2 prints the name when neither
    // finds it.
    auto *shown = w->findChild<QAbstractButton *>(widget);
    auto *label = w->findChild<QLabel *>(widget);
    QVERIFY2(shown || label, qPrintable(widget));
    QCOMPARE(shown ? shown->text() : label->text(), caption);
}

// The results are, in order, the scattered quantum's energy, the Compton electron's energy and the
// electron's angle. The two energies always add up to E: at 1000 keV and 30 degrees, 792.279 +
// 207.721 = 1000. With an energy near zero, the electron angle is 90 minus half theta: 30 gives 75
// and 90 gives 45.
void PagesTest::compton_data()
{
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("defaults") << "1000" << "30" << QStringList{"792.279", "207.721", "51.610"};
    QTest::newRow("1000 keV at 90 degrees") << "1000" << "90" << QStringList{"338.187", "661.813", "18.685"};
    QTest::newRow("100 keV at 90 degrees") << "100" << "90" << QStringList{"83.633", "16.367", "39.907"};
    QTest::newRow("1000 keV at 180 degrees") << "1000" << "180" << QStringList{"203.505", "796.495", "0.000"};
    // 57.2958 degrees per radian, not 180/pi: the last digits differ from 90 degrees.
    QTest::newRow("1000 keV at 270 degrees") << "1000" << "270" << QStringList{"338.186", "661.814", "-18.685"};
    QTest::newRow("empty energy at 30 degrees") << "" << "30" << QStringList{"0.000", "0.000", "75.000"};
    QTest::newRow("empty energy is 1e-4 keV") << "" << "90" << QStringList{"0.000", "0.000", "45.000"};
    QTest::newRow("nan energy reads as 0") << "nan" << "90" << QStringList{"0.000", "0.000", "45.000"};
    QTest::newRow("no angle: no recoil") << "1000" << "abc" << QStringList{"1000.000", "0.000", "90.000"};
}

void PagesTest::compton()
{
    QFETCH(QString, energy);
    QFETCH(QString, angle);
    QFETCH(QStringList, results);
    open(*w, "Compton");
    // Each field is cleared and then typed key by key, so the labels are recomputed on every
    // keystroke; only the state after the last key is compared.
    p9->Edit9_E->clear();
    QTest::keyClicks(p9->Edit9_E, energy);
    p9->Edit9_theta->clear();
    QTest::keyClicks(p9->Edit9_theta, angle);
    QCOMPARE(QStringList({p9->Label9_scat->text(), p9->Label9_compton->text(), p9->Label9_angle->text()}), results);
}

// The ten unit fields' texts, found by name.
static QStringList unitTexts(VCalculator &window)
{
    // The fields are read as Edit11_1 to Edit11_10, in order, so index k of the result lines up
    // with unit k + 1 in the expected lists.
    QStringList texts;
    for (int k = 1; k <= 10; ++k)
        texts << window.findChild<QLineEdit *>(QString::asprintf("Edit11_%d", k))->text();
    return texts;
}

// Opening with unit 1 checked fills every field from 511 keV in field 1. For example, 511 keV
// gives 0.511 MeV and exactly 1 mc^2 in field 3.
void PagesTest::convertOnOpening()
{
    open(*w, "ConvertE");
    QCOMPARE(unitTexts(*w), QStringList({"511", "0.511", "1", "2.95232", "2952.32", "1.73207", "0.885077", "2.59628e+08",
                                       "25.9628", "0.866026"}));
    QVERIFY(!p11->Edit11_1->isReadOnly());
    for (int k = 1; k < 10; ++k)
        QVERIFY(Edit11_list[k]->isReadOnly());
    // Selecting mc converts from its field as last written and rewrites keV.
    p11->RB11_6->click();
    // The keV field is now derived from the rounded mc text, so it reads 510.997 instead of the
    // 511 it held before.
    QCOMPARE(p11->Edit11_1->text(), QStringLiteral("510.997"));
    QVERIFY(p11->Edit11_1->isReadOnly() && !p11->Edit11_6->isReadOnly());
}

// The unit number picks both the button RB11_n and the field Edit11_n. The keV 1000 row and the
// MeV 1 row expect identical lists. With -100 keV, only the first three fields scale linearly
// (-100 keV, -0.1 MeV, -0.195695 mc^2); the other seven read nan.
void PagesTest::convertUnits_data()
{
    QTest::addColumn<int>("unit"); // 1 to 10
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected"); // the ten fields
    QTest::newRow("keV 1000") << 1 << "1000" << QStringList{"1000", "1", "1.95695", "4.74322", "4743.22", "2.78275",
                                                             "1.42197", "2.82128e+08", "28.2128", "0.941079"};
    QTest::newRow("MeV 1") << 2 << "1" << QStringList{"1000", "1", "1.95695", "4.74322", "4743.22", "2.78275", "1.42197",
                                                       "2.82128e+08", "28.2128", "0.941079"};
    QTest::newRow("T mm 1") << 4 << "1" << QStringList{"81.4485", "0.0814485", "0.159391", "1", "1000", "0.586679",
                                                        "0.29979", "1.51701e+08", "15.1701", "0.50602"};
    QTest::newRow("mc 1") << 6 << "1" << QStringList{"211.658", "0.211658", "0.414204", "1.7045", "1704.5", "1",
                                                      "0.510992", "2.11984e+08", "21.1984", "0.707102"};
    // T = 1 mc^2 (510.998902 keV): gamma 2, beta sqrt(3)/2, pc sqrt(3) mc^2 = 885.076 keV.
    QTest::newRow("mc^2 1") << 3 << "1" << QStringList{"510.999", "0.510999", "1", "2.95232", "2952.32", "1.73206",
                                                        "0.885076", "2.59628e+08", "25.9628", "0.866025"};
    // 1 MeV/c is 3.33564 T mm, pc = 299.79 x 3.33564 = 999.981 keV, T = sqrt(pc^2 + (mc^2)^2) - mc^2
    // (worked to 40 digits).
    QTest::newRow("MeV/c 1") << 7 << "1" << QStringList{"611.989", "0.611989", "1.19763", "3.33564", "3335.64",
                                                         "1.95695", "1", "2.66957e+08", "26.6957", "0.890474"};
    // Units 5, 8, 9 and 10 as the input, worked to 50 digits from the unit table:
    // 2000 gauss cm is 2 T mm (pc = 599.58 keV); 1.5e8 m/s is beta 0.500346;
    // 20 cm/ns is beta 0.667128; beta 0.5 is gamma 2/sqrt(3).
    // The input field keeps its text as typed ("2000.0", "1.5e8").
    QTest::newRow("gauss cm 2000") << 5 << "2000.0" << QStringList{"276.793", "0.276793", "0.54167", "2", "2000.0",
                                                                   "1.17336", "0.59958", "2.28169e+08", "22.8169",
                                                                   "0.761089"};
    QTest::newRow("m/s 1.5e8") << 8 << "1.5e8" << QStringList{"79.1881", "0.0791881", "0.154967", "0.985015", "985.015",
                                                               "0.577888", "0.295298", "1.5e8", "15", "0.500346"};
    QTest::newRow("cm/ns 20") << 9 << "20" << QStringList{"174.958", "0.174958", "0.342385", "1.52647", "1526.47",
                                                           "0.89555", "0.457621", "2e+08", "20", "0.667128"};
    QTest::newRow("beta 0.5") << 10 << "0.5" << QStringList{"79.0518", "0.0790518", "0.154701", "0.984107", "984.107",
                                                             "0.577355", "0.295025", "1.49896e+08", "14.9896", "0.5"};
    QTest::newRow("empty keV field") << 1 << "" << QStringList{"", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    QTest::newRow("keV -100") << 1 << "-100" << QStringList{"-100", "-0.1", "-0.195695", "nan", "nan", "nan", "nan",
                                                             "nan", "nan", "nan"};
}

void PagesTest::convertUnits()
{
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    open(*w, "ConvertE");
    // The unit's own button, found by name: it alone is checked and its field
    // alone takes input.
    auto *button = w->findChild<QRadioButton *>(QString::asprintf("RB11_%d", unit));
    QVERIFY(button);
    // Clicking also covers the case where the button is already checked, which is unit 1 on a
    // fresh window.
    button->click();
    QLineEdit *input = w->findChild<QLineEdit *>(QString::asprintf("Edit11_%d", unit));
    QVERIFY(input);
    for (int k = 1; k <= 10; ++k) {
        // Only the clicked unit is checked and only its field is writable; the other nine are
        // checked to be the reverse.
        QCOMPARE(w->findChild<QRadioButton *>(QString::asprintf("RB11_%d", k))->isChecked(), k == unit);
        QCOMPARE(w->findChild<QLineEdit *>(QString::asprintf("Edit11_%d", k))->isReadOnly(), k != unit);
    }
    typeInto(input, typed);
    QCOMPARE(unitTexts(*w), expected);
}

// The page is closed by emitting the tab widget's close request for tab 0 and then reopened, so
// the selection has to survive a close.
void PagesTest::convertReopenKeepsSelection()
{
    open(*w, "ConvertE");
    p11->RB11_2->click();
    emit ui->tabWidget->tabCloseRequested(0);
    open(*w, "ConvertE");
    // Unit 1 is not checked, so the opening leaves every field read-only.
    QVERIFY(p11->RB11_2->isChecked());
    for (QLineEdit *field : Edit11_list)
        QVERIFY(field->isReadOnly());
    // RBindex11 holds the checked unit counted from 0, so RB11_2 gives 1.
    QCOMPARE(RBindex11, 1);
    // Opening does not unlock the checked unit's field; clicking its button again is what makes
    // Edit11_2 writable.
    p11->RB11_2->click();
    QVERIFY(!p11->Edit11_2->isReadOnly());
}

static QStringList rows(Ui_CurveFit12 *p12)
{
    // Each row joins the number label, X and Y with commas. A blank row holds a single space in
    // each widget, which gives " , , ".
    return {p12->Static12_1->text() + "," + p12->Edit12_x1->text() + "," + p12->Edit12_y1->text(),
            p12->Static12_2->text() + "," + p12->Edit12_x2->text() + "," + p12->Edit12_y2->text(),
            p12->Static12_3->text() + "," + p12->Edit12_x3->text() + "," + p12->Edit12_y3->text()};
}

// Five default points are shown through three rows. firstRow12 is the entry number, counted from
// 1, of the top row. It stops at 1 going up and at size12 - 2 going down: with 5 points the third
// down stays at 3.
void PagesTest::dataWindow()
{
    open(*w, "CurveFit");
    QVERIFY(!p12->Label12_err->isVisibleTo(p12->CurveFit12) && !p12->Label12_err2->isVisibleTo(p12->CurveFit12));
    QCOMPARE(w->size12, 5);
    QCOMPARE(rows(p12), QStringList({"1,10,2", "2,20,5", "3,30,10"}));
    p12->BitBtn12_up->click();
    QCOMPARE(w->firstRow12, 1);
    p12->BitBtn12_down->click();
    p12->BitBtn12_down->click();
    QCOMPARE(rows(p12), QStringList({"3,30,10", "4,40,17", "5,50,27"}));
    p12->BitBtn12_down->click();
    QCOMPARE(w->firstRow12, 3);

    // Closing and reopening keeps points, count and position.
    emit ui->tabWidget->tabCloseRequested(0);
    open(*w, "CurveFit");
    QCOMPARE(rows(p12), QStringList({"3,30,10", "4,40,17", "5,50,27"}));

    // A lower count hides points without losing them; a short list leaves
    // blank rows and does not scroll.
    p12->Edit12_N->setText("2");
    // Shrinking the count to 2 moves the window back to entry 1, even though it stood at entry 3.
    QCOMPARE(rows(p12), QStringList({"1,10,2", "2,20,5", " , , "}));
    p12->BitBtn12_down->click();
    QCOMPARE(w->firstRow12, 1);
    // Typing into a blank row stores nothing.
    QTest::keyClicks(p12->Edit12_x3, "7");
    // The vector still holds all five defaults: the 7 typed into a blank row went nowhere.
    QCOMPARE(w->x12, std::vector<double>({10, 20, 30, 40, 50}));
    p12->Edit12_N->setText("word");
    // A count that does not read as a number still leaves one point, the floor that the
    // data-window tests also check.
    QCOMPARE(w->size12, 1);
    QCOMPARE(rows(p12), QStringList({"1,10,2", " , , ", " , , "}));
    // Raising the count shows them again; points never typed start at 0.
    p12->Edit12_N->setText("7");
    QCOMPARE(w->size12, 7);
    // Growing the count to 7 keeps the five earlier points and pads with zeros.
    QCOMPARE(w->x12, std::vector<double>({10, 20, 30, 40, 50, 0, 0}));
    QCOMPARE(w->y12, std::vector<double>({2, 5, 10, 17, 27, 0, 0}));
    QCOMPARE(rows(p12), QStringList({"1,10,2", "2,20,5", "3,30,10"}));
}

// Typing a count passes through its prefixes: "12" is "1" first. The eleven
// points typed before survive it.
void PagesTest::dataWindowCountTypedDigitByDigit()
{
    // Eleven points start the test; after eight downs the window stands at 11 - 2 = 9, so row 3
    // shows entry 11, which is index 10.
    open(*w, "CurveFit");
    p12->Edit12_N->setText("11");
    for (int i = 0; i < 8; ++i)
        p12->BitBtn12_down->click();
    QCOMPARE(w->firstRow12, 9);
    p12->Edit12_x3->clear();
    QTest::keyClicks(p12->Edit12_x3, "110");
    p12->Edit12_y3->clear();
    QTest::keyClicks(p12->Edit12_y3, "11.5");
    p12->Edit12_N->clear();
    // Typing key by key first sets the count to 1 and then to 12. The checks that follow show that
    // the dip to 1 did not drop x12[10] or y12[10].
    QTest::keyClicks(p12->Edit12_N, "12");
    QCOMPARE(w->size12, 12);
    QCOMPARE(w->x12[10], 110.0);
    QCOMPARE(w->y12[10], 11.5);
    QCOMPARE(w->x12[0], 10.0);
    QCOMPARE(w->x12[11], 0.0);
}

// A redraw inside a redraw: the inner guard gives back what it found, so the
// outer one's remaining row writes still store nothing.
void PagesTest::dataWindowGuardsNest()
{
    // The flag stands for the window's row-input switch. A Rewrite clears it for its whole
    // lifetime and, on destruction, puts back the value it found when it was built.
    bool rowInputEnabled = true;
    {
        const datawindow::Rewrite outer(rowInputEnabled);
        {
            // The inner guard finds false and will put false back. Only the outer guard, which
            // found true, restores true when it ends.
            const datawindow::Rewrite inner(rowInputEnabled);
            QVERIFY(!rowInputEnabled);
        }
        QVERIFY(!rowInputEnabled);
    }
    QVERIFY(rowInputEnabled);
}

void PagesTest::dataWindowKeepsTypedValues()
{
    open(*w, "CurveFit");
    p12->Edit12_x1->clear();
    QTest::keyClicks(p12->Edit12_x1, "12345");
    QCOMPARE(w->x12[0], 12345.0);
    // Scrolling away and back redraws the row from the stored value in %.3g form, so 12345 shows
    // as 1.23e+04.
    p12->BitBtn12_down->click();
    p12->BitBtn12_up->click();
    QCOMPARE(p12->Edit12_x1->text(), QStringLiteral("1.23e+04"));
    // Editing the row's Y keeps X as typed, not as shown rounded.
    QTest::keyClicks(p12->Edit12_y1, "5");
    QCOMPARE(w->y12[0], 25.0);
    QCOMPARE(w->x12[0], 12345.0);
}

void PagesTest::dataWindowCountIsCapped()
{
    open(*w, "CurveFit");
    // The count is INT_MAX; it is clamped to 200, and the vector is resized to exactly that.
    p12->Edit12_N->setText("2147483647");
    QCOMPARE(w->size12, 200);
    QCOMPARE(w->x12.size(), std::size_t(200));
    QCOMPARE(p12->Edit12_N->text(), QStringLiteral("2147483647")); // the field keeps what was typed
}

// reportOf clicks the calculate button and returns the report text. When no dialog opened it
// returns "", and split('\n').last() of "" is "", which is what fitWarnings compares against.
QString PagesTest::runFit()
{
    return reportOf(p12->Button12_Calculate);
}

void PagesTest::fitReport_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("report");
    // This line of stars separates the report's header, coefficients, table and test value.
    const QString stars = "******************************************\n";
    // In the scale 1 report, Xtest 25 gives 1.6 - 0.0657143*25 + 0.0114286*625 = 7.1. The table's
    // last column is (input - calc) / input in per cent: at X = 10, (2 - 2.086) / 2 gives -4.286.
    QTest::newRow("defaults, scale 1")
        << "RB12_1" << "2"
        << "The fitted function is, with polynomial order = 2\n\n"
           " 1. Y = C(1) + C(2)*X + C(3)*X^2 + ... \n\n"
           + stars +
           " C(  1  ) = 1.6\n\n"
           " C(  2  ) = -0.0657143\n\n"
           " C(  3  ) = 0.0114286\n\n"
           + stars +
           "   N       Input X      Input Y      Calc. Y    Difference %\n\n"
           "  1           10            2         2.086       -4.286\n\n"
           "  2           20            5         4.857        2.857\n\n"
           "  3           30           10         9.914       0.8571\n\n"
           "  4           40           17         17.26       -1.513\n\n"
           "  5           50           27         26.89       0.4233\n\n"
           "    RMS deviation = 2.439 \n\n"
           " " + stars +
           "Xtest = 25  =>  Y = 7.1      ";
    // Scales 2 and 4: coefficients, RMS deviation and Y from the worked examples; the values at
    // the points from a least-squares fit of the same points in 50-digit arithmetic.
    QTest::newRow("defaults, scale 2")
        << "RB12_2" << "2"
        << "The fitted function is, with polynomial order = 2\n\n"
           " 2. Y = C(1) + C(2)* log(X) + C(3)* log(X)^2 + ...\n\n"
           + stars +
           " C(  1  ) = 92.6375\n\n"
           " C(  2  ) = -70.9379\n\n"
           " C(  3  ) = 13.7725\n\n"
           + stars +
           "   N       Input X      Input Y      Calc. Y    Difference %\n\n"
           "  1           10            2         2.317       -15.87\n\n"
           "  2           20            5         3.727        25.47\n\n"
           "  3           30           10         10.69        -6.86\n\n"
           "  4           40           17         18.37       -8.059\n\n"
           "  5           50           27          25.9        4.074\n\n"
           "    RMS deviation = 14.35 \n\n"
           " " + stars +
           "Xtest = 25  =>  Y = 6.996    ";
    QTest::newRow("defaults, scale 4")
        << "RB12_4" << "2"
        << "The fitted function is, with polynomial order = 2\n\n"
           " 4. Y = exp(C(1) + C(2)*X + C(3)*X^2 + ...)\n\n"
           + stars +
           " C(  1  ) = -0.316829\n\n"
           " C(  2  ) = 0.110142\n\n"
           " C(  3  ) = -0.000764181\n\n"
           + stars +
           "   N       Input X      Input Y      Calc. Y    Difference %\n\n"
           "  1           10            2          2.03       -1.514\n\n"
           "  2           20            5         4.857        2.867\n\n"
           "  3           30           10         9.971       0.2901\n\n"
           "  4           40           17         17.57       -3.351\n\n"
           "  5           50           27         26.57        1.587\n\n"
           "    RMS deviation = 2.207 \n\n"
           " " + stars +
           "Xtest = 25  =>  Y = 7.093    ";
    // An empty report makes fitReport check only the scale 3 header and the last line instead of
    // the whole text.
    QTest::newRow("scale 3 names its function") << "RB12_3" << "2" << "";
}

void PagesTest::fitReport()
{
    QFETCH(QString, button);
    QFETCH(QString, order);
    QFETCH(QString, report);
    open(*w, "CurveFit");
    // The scale button and order are set before the fit, so the report reflects both.
    w->findChild<QRadioButton *>(button)->click();
    p12->Edit12_Order->setText(order);
    const QString text = runFit();
    // An empty report selects the partial check below; every other row must match the report
    // character for character.
    if (!report.isEmpty())
        QCOMPARE(text, report);
    else
        QVERIFY2(text.contains(" 3. Y = exp(C(1) + C(2)*log(X) + C(3)*log (X)^2 + ...)\n\n") &&
                     text.endsWith("Xtest = 25  =>  Y = 7.213    "),
                 qPrintable(text));
}

void PagesTest::fitWarnings_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("xTest");
    QTest::addColumn<bool>("logWarning");
    QTest::addColumn<bool>("orderWarning");
    QTest::addColumn<QString>("lastLine"); // of the report; empty: no dialog
    // Order 5 with 5 points, a negative order, and count 0 with order 0 each raise only the order
    // warning and open no dialog.
    QTest::newRow("order 5 with 5 points") << "5" << "5" << "RB12_1" << "25" << false << true << "";
    QTest::newRow("negative order") << "5" << "-1" << "RB12_1" << "25" << false << true << "";
    QTest::newRow("count 0") << "0" << "0" << "RB12_1" << "25" << false << true << "";
    // Raising the count to 6 adds a point at (0, 0). On scale 2 that needs log(0), so the log
    // warning shows and no fit runs.
    QTest::newRow("zero point in log scale") << "6" << "2" << "RB12_2" << "25" << true << false << "";
    // A sixth point at (0, 0): no logarithm, so scale 1 fits it with the five defaults.
    QTest::newRow("zero point in scale 1") << "6" << "2" << "RB12_1" << "25" << false << false
                                           << "Xtest = 25  =>  Y = 7.25     ";
    // On scale 2, Xtest 0 makes log(X) minus infinity. The squared term then drives Y to inf, but
    // the report still opens.
    QTest::newRow("test value without a logarithm") << "5" << "2" << "RB12_2" << "0" << false << false
                                                    << "Xtest = 0  =>  Y = inf      ";
}

void PagesTest::fitWarnings()
{
    QFETCH(QString, count);
    QFETCH(QString, order);
    QFETCH(QString, button);
    QFETCH(QString, xTest);
    QFETCH(bool, logWarning);
    QFETCH(bool, orderWarning);
    QFETCH(QString, lastLine);
    open(*w, "CurveFit");
    // A count of 5 is left untouched, so the page's own default count is what the fit uses.
    if (count != "5")
        p12->Edit12_N->setText(count);
    p12->Edit12_Order->setText(order);
    p12->Edit12_test->setText(xTest);
    w->findChild<QRadioButton *>(button)->click();
    const QString report = runFit();
    // Both warning labels are read after the fit, and each is compared with its expected state,
    // whether shown or hidden.
    QCOMPARE(p12->Label12_err->isVisibleTo(p12->CurveFit12), logWarning);
    QCOMPARE(p12->Label12_err2->isVisibleTo(p12->CurveFit12), orderWarning);
    QCOMPARE(report.split('\n').last(), lastLine);
    if (orderWarning || logWarning) {
        // Corrected input hides the warning and fits.
        p12->RB12_1->click();
        p12->Edit12_N->setText("5");
        p12->Edit12_Order->setText("2");
        QVERIFY(!runFit().isEmpty());
        QVERIFY(!p12->Label12_err->isVisibleTo(p12->CurveFit12) && !p12->Label12_err2->isVisibleTo(p12->CurveFit12));
    }
}

// QTEST_MAIN supplies main(), which creates the application object and runs every slot. The moc
// include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(PagesTest)
#include "tst_pages_compton_units_curve_fit.moc"
