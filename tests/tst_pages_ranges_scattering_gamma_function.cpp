// Pages 23 (GammaFun), 33 to 36 (the light-ion pages), 40 (MultiScatt) and 46
// (QuickRan): typing into them computes, their projectile buttons recompute, and
// their red warnings come and go as the inputs change.
#include "calculators/pages/lightionprojectile.h"
#include "forms/pages/gammafun23.h"
#include "forms/pages/lionloss33.h"
#include "forms/pages/lionstop34.h"
#include "forms/pages/liontran35.h"
#include "forms/pages/listop36.h"
#include "forms/pages/mulscatt40.h"
#include "forms/pages/quickran46.h"
#include "support/testsupport.h"

using namespace testsupport;

namespace {
// Clears the field, then sends the text as separate key events, so the page sees each partial text
// in turn. The results checked afterwards are the ones left by the last keystroke, and the new
// text replaces the old one instead of being appended to it.
void type(QLineEdit *field, const QString &text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

// Keeps the order in which the labels are given, so comparing the list against a QStringList
// checks each value and also which label it came from.
QStringList texts(std::initializer_list<QLabel *> labels)
{
    QStringList list;
    for (QLabel *label : labels)
        list << label->text();
    return list;
}

// The projectile buttons of a light-ion page in index order (p, d, t, 3He, 4He).
template <class Form> std::array<QRadioButton *, 5> projectiles(const Form &f);
// The array order matches the index that lightIonProjectile returns and that the getRBindex slots
// report: 0 for p up to 4 for 4He. The tests rely on this when they click by index.
template <> std::array<QRadioButton *, 5> projectiles(const Ui_LIonLoss33 &f)
{
    return {f.RB33_p, f.RB33_d, f.RB33_t, f.RB33_3He, f.RB33_4He};
}
template <> std::array<QRadioButton *, 5> projectiles(const Ui_LIonStop34 &f)
{
    return {f.RB34_p, f.RB34_d, f.RB34_t, f.RB34_3He, f.RB34_4He};
}
template <> std::array<QRadioButton *, 5> projectiles(const Ui_LIonTran35 &f)
{
    return {f.RB35_p, f.RB35_d, f.RB35_t, f.RB35_3He, f.RB35_4He};
}
template <> std::array<QRadioButton *, 5> projectiles(const Ui_LIStop36 &f)
{
    return {f.RB36_p, f.RB36_d, f.RB36_t, f.RB36_3He, f.RB36_4He};
}

// The result labels of the light-ion pages, by page number.
QStringList lightIonResultNames(const QString &page)
{
    // Any page string other than "33", "34" or "35" falls through to the page 36 labels, so an
    // unexpected page number still yields a list, and it names labels of 36.
    if (page == QLatin1String("33"))
        return {"Static33_R", "Static33_E", "Static33_Res"};
    if (page == QLatin1String("34"))
        return {"Static34_R", "Static34_dE", "Static34_R14", "Static34_R32", "Static34_RNe"};
    if (page == QLatin1String("35"))
        return {"Static35_D", "Static35_T"};
    return {"Static36_R", "Static36_dE", "Static36_R14", "Static36_R32"};
}
} // namespace

// Each test drives one page of the window w supplied by WindowTest. Following the QtTest
// convention, each slot ending in _data feeds rows to the slot of the same name, which reads them
// with QFETCH and checks them with QTEST.
class LightIonPagesTest : public WindowTest
{
    Q_OBJECT

private slots:
    void gammaFunction_data();
    void gammaFunction();
    void gammaErrorOnReopening();
    void layerLoss_data();
    void layerLoss();
    void layerLossLowZKeepsResults();
    void stopping_data();
    void stopping();
    void stoppingLowZKeepsEnergyWarning();
    void projectileIndexSlots();
    void projectileFromButtons_data();
    void projectileFromButtons();
    void transmission_data();
    void transmission();
    void approximate_data();
    void approximate();
    void multipleScattering_data();
    void multipleScattering();
    void quickRanges_data();
    void quickRanges();
    void projectileButtonRecomputes_data();
    void projectileButtonRecomputes();
    void lastFieldRecomputes_data();
    void lastFieldRecomputes();
    void unitWords_data();
    void unitWords();

private:
    // isVisibleTo(page) looks only at the widget's own shown or hidden state within the page. The
    // answer therefore does not depend on whether the page or window is on screen at the moment.
    bool shown(QWidget *warning, QWidget *page) const { return warning->isVisibleTo(page); }
};

// The error column and the modulus are independent: the rows for empty x, "nan" and -1 raise the
// error, yet all still show the same modulus, 1.194558e-07. The overflow and underflow rows show
// "inf" and "0" without raising it.
void LightIonPagesTest::gammaFunction_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("modulus");
    // Typing the sample values 10 and 10 gives 3774.909, the same text the page shows before any
    // input.
    QTest::newRow("defaults") << "10" << "10" << false << "3774.909";
    QTest::newRow("1 + i") << "1" << "1" << false << "0.5215697";
    QTest::newRow("y 0") << "10" << "0" << true << "362880.3";
    QTest::newRow("empty x") << "" << "10" << true << "1.194558e-07";
    QTest::newRow("x nan reads as 0") << "nan" << "10" << true << "1.194558e-07";
    QTest::newRow("x -1") << "-1" << "10" << true << "1.194558e-07";
    QTest::newRow("99.3 + i overflows") << "99.3" << "1" << false << "inf";
    QTest::newRow("1 + 240i underflows") << "1" << "240" << false << "0";
}

// x is typed before y, so the modulus read at the end comes from both inputs together.
void LightIonPagesTest::gammaFunction()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    auto &f = w->page<Ui_GammaFun23>();
    open(*w, "GammaFun");
    type(f.Edit23_X, x);
    type(f.Edit23_Y, y);
    QTEST(shown(f.Label23_error, f.GammaFun23), "error");
    QTEST(f.Static23_gamma->text(), "modulus");
}

// Checks that opening the page resets the error label no matter what the fields hold, and that the
// next edit re-evaluates it.
void LightIonPagesTest::gammaErrorOnReopening()
{
    auto &f = w->page<Ui_GammaFun23>();
    open(*w, "GammaFun");
    QVERIFY(!shown(f.Label23_error, f.GammaFun23));
    QCOMPARE(f.Static23_gamma->text(), QStringLiteral("3774.909")); // the sample; nothing ran
    type(f.Edit23_X, "0");
    QVERIFY(shown(f.Label23_error, f.GammaFun23));
    // Reopening hides the label though x is still 0; the next change brings it back.
    open(*w, "GammaFun");
    QVERIFY(!shown(f.Label23_error, f.GammaFun23));
    // Any edit re-evaluates the page: x is still 0, so changing only y brings the error label
    // back.
    type(f.Edit23_Y, "10");
    QVERIFY(shown(f.Label23_error, f.GammaFun23));
    type(f.Edit23_X, "2");
    QVERIFY(!shown(f.Label23_error, f.GammaFun23));
}

// Results are read as range, energy lost in the layer, and residual energy. In the defaults row,
// 40 - 0.55971 gives 39.44. With T 207, 40 - 35.135 ≈ 4.8648. With T 300, the thickness exceeds
// the range of 207.9, so the loss is the whole 40 and the residual is 0.
void LightIonPagesTest::layerLoss_data()
{
    QTest::addColumn<int>("projectile");
    QTest::addColumn<QString>("Z");
    QTest::addColumn<QString>("T");
    QTest::addColumn<QString>("E");
    QTest::addColumn<bool>("energyWarning");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("defaults") << 4 << "28" << "5" << "40" << false << QStringList{"207.9", "0.55971", "39.44"};
    QTest::newRow("T 300 stops the ion") << 4 << "28" << "300" << "40" << false << QStringList{"207.9", "40", "0"};
    QTest::newRow("T 207") << 4 << "28" << "207" << "40" << false << QStringList{"207.9", "35.135", "4.8648"};
    QTest::newRow("p 10 MeV, Z 13, T 1") << 0 << "13" << "1" << "10" << false
                                         << QStringList{"168", "0.033896", "9.9661"};
    QTest::newRow("d") << 1 << "28" << "5" << "40" << false << QStringList{"1376", "0.082233", "39.918"};
    QTest::newRow("3He") << 3 << "28" << "5" << "40" << false << QStringList{"252.8", "0.46257", "39.537"};
    QTest::newRow("p 20 MeV, Z 90, T 50") << 0 << "90" << "50" << "20" << false
                                          << QStringList{"1121", "0.53534", "19.465"};
    // 1 MeV shared over four nucleons gives 0.25 MeV per nucleon, under the 0.3 named in the row,
    // so the energy warning shows. The 5 mg/cm2 layer also exceeds the 0.902 range, so all of the
    // 1 MeV is lost.
    QTest::newRow("4He 1 MeV: below 0.3 MeV per nucleon") << 4 << "28" << "5" << "1" << true
                                                         << QStringList{"0.902", "1", "0"};
}

// The projectile is clicked first and the fields are typed after, so the final recompute uses the
// chosen projectile. Every row has Z of 13 or more, so the Z warning Label33_err must stay hidden.
void LightIonPagesTest::layerLoss()
{
    QFETCH(int, projectile);
    QFETCH(QString, Z);
    QFETCH(QString, T);
    QFETCH(QString, E);
    auto &f = w->page<Ui_LIonLoss33>();
    open(*w, "LIonLoss");
    projectiles(f)[static_cast<std::size_t>(projectile)]->click();
    type(f.Edit33_Z, Z);
    type(f.Edit33_T, T);
    type(f.Edit33_E, E);
    QVERIFY(!shown(f.Label33_err, f.LIonLoss33));
    QTEST(shown(f.Label33_err2, f.LIonLoss33), "energyWarning");
    QTEST(texts({f.Static33_R, f.Static33_E, f.Static33_Res}), "results");
}

// While Z is out of range, the results keep their last good values, and later edits neither
// recompute them nor raise the energy warning. The values before are the defaults with T 100: 40 -
// 12.576 = 27.424.
void LightIonPagesTest::layerLossLowZKeepsResults()
{
    auto &f = w->page<Ui_LIonLoss33>();
    open(*w, "LIonLoss");
    type(f.Edit33_T, "100");
    const QStringList before{"207.9", "12.576", "27.424"};
    QCOMPARE(texts({f.Static33_R, f.Static33_E, f.Static33_Res}), before);
    type(f.Edit33_Z, "5");
    QVERIFY(shown(f.Label33_err, f.LIonLoss33));
    // Both a projectile click and a new energy arrive while Z is 5. The test requires that neither
    // of them changes the results.
    f.RB33_p->click();
    type(f.Edit33_E, "1000");
    QCOMPARE(texts({f.Static33_R, f.Static33_E, f.Static33_Res}), before);
    QVERIFY(!shown(f.Label33_err2, f.LIonLoss33));
    // Once Z is back in range, the pending inputs are evaluated. Protons at 1000 MeV then raise
    // the energy warning that was held back earlier.
    type(f.Edit33_Z, "6");
    QVERIFY(!shown(f.Label33_err, f.LIonLoss33));
    QVERIFY(shown(f.Label33_err2, f.LIonLoss33)); // protons of 1000 MeV
}

// Five results are read: range, stopping power, and three further ranges. In these rows the last
// three stay at 736, 409 and 1.3e+03 whenever Z alone changes: the defaults row and the Z 90 row
// share them.
void LightIonPagesTest::stopping_data()
{
    QTest::addColumn<int>("projectile");
    QTest::addColumn<QString>("Z");
    QTest::addColumn<QString>("E");
    QTest::addColumn<bool>("energyWarning");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("defaults") << 4 << "28" << "40" << false << QStringList{"208", "112", "736", "409", "1.3e+03"};
    QTest::newRow("p 10 MeV Z 82") << 0 << "82" << "10" << false << QStringList{"339", "17.7", "736", "409", "1.3e+03"};
    QTest::newRow("t") << 2 << "28" << "40" << false
                       << QStringList{"1.02e+03", "22.5", "3.66e+03", "2.01e+03", "6.46e+03"};
    QTest::newRow("Z 90") << 4 << "90" << "40" << false << QStringList{"358", "67.7", "736", "409", "1.3e+03"};
    QTest::newRow("4He 2000 MeV") << 4 << "28" << "2000" << true
                                  << QStringList{"1.75e+05", "7.09", "6.78e+05", "3.38e+05", "1.28e+06"};
}

// As on page 33, the projectile is clicked before the fields are typed. Each row keeps Z in range,
// so only the energy warning varies.
void LightIonPagesTest::stopping()
{
    QFETCH(int, projectile);
    QFETCH(QString, Z);
    QFETCH(QString, E);
    auto &f = w->page<Ui_LIonStop34>();
    open(*w, "LIonStop");
    projectiles(f)[static_cast<std::size_t>(projectile)]->click();
    type(f.Edit34_Z, Z);
    type(f.Edit34_E, E);
    QVERIFY(!shown(f.Label34_err, f.LIonStop34));
    QTEST(shown(f.Label34_err2, f.LIonStop34), "energyWarning");
    QTEST(texts({f.Static34_R, f.Static34_dE, f.Static34_R14, f.Static34_R32, f.Static34_RNe}), "results");
}

// The opposite of page 33's behaviour for the energy warning: once shown, it stays while Z is
// invalid, even after E returns to a valid 40. The results also stay frozen until Z is valid
// again.
void LightIonPagesTest::stoppingLowZKeepsEnergyWarning()
{
    auto &f = w->page<Ui_LIonStop34>();
    open(*w, "LIonStop");
    type(f.Edit34_E, "2000");
    QVERIFY(shown(f.Label34_err2, f.LIonStop34));
    const QStringList before = texts({f.Static34_R, f.Static34_dE, f.Static34_R14, f.Static34_R32, f.Static34_RNe});
    f.Edit34_Z->clear(); // an empty Z counts as 1
    QVERIFY(shown(f.Label34_err, f.LIonStop34));
    QVERIFY(shown(f.Label34_err2, f.LIonStop34));
    type(f.Edit34_E, "40");
    QVERIFY(shown(f.Label34_err2, f.LIonStop34));
    QCOMPARE(texts({f.Static34_R, f.Static34_dE, f.Static34_R14, f.Static34_R32, f.Static34_RNe}), before);
    // The field is already empty, so sending keys directly yields "28". Once Z is valid, both
    // warnings clear and the range matches the defaults row, 208.
    QTest::keyClicks(f.Edit34_Z, "28");
    QVERIFY(!shown(f.Label34_err, f.LIonStop34) && !shown(f.Label34_err2, f.LIonStop34));
    QCOMPARE(f.Static34_R->text(), QStringLiteral("208"));
}

// Slots are invoked by name, and index starts at -1. If invokeMethod cannot find the slot, index
// stays -1 and fails the comparison.
void LightIonPagesTest::projectileIndexSlots()
{
    // Each page's index slot, reached by name as the meta-object system offers it.
    const auto indexOf = [this](const char *slot) {
        int index = -1;
        QMetaObject::invokeMethod(w.get(), slot, Q_RETURN_ARG(int, index));
        return index;
    };
    auto &f33 = w->page<Ui_LIonLoss33>();
    auto &f34 = w->page<Ui_LIonStop34>();
    auto &f35 = w->page<Ui_LIonTran35>();
    auto &f36 = w->page<Ui_LIStop36>();
    QCOMPARE(indexOf("getRBindex33"), 4);
    QCOMPARE(indexOf("getRBindex35"), 2); // the triton is checked in the form
    // Each page is given a different offset into the five projectiles. A slot that read another
    // page's buttons would therefore return the wrong index in at least one pass.
    for (int k = 0; k < 5; ++k) {
        projectiles(f33)[k]->click();
        projectiles(f34)[(k + 1) % 5]->click();
        projectiles(f35)[(k + 2) % 5]->click();
        projectiles(f36)[(k + 3) % 5]->click();
        QCOMPARE(indexOf("getRBindex33"), k);
        QCOMPARE(indexOf("getRBindex34"), (k + 1) % 5);
        QCOMPARE(indexOf("getRBindex35"), (k + 2) % 5);
        QCOMPARE(indexOf("getRBindex36"), (k + 3) % 5);
    }
}

// Only the d, t, 3He and 4He buttons are passed, so protons are what the function reports when
// none of them is checked.
void LightIonPagesTest::projectileFromButtons_data()
{
    QTest::addColumn<bool>("d");
    QTest::addColumn<bool>("t");
    QTest::addColumn<bool>("he3");
    QTest::addColumn<bool>("he4");
    QTest::addColumn<int>("index");
    QTest::newRow("none checked: protons") << false << false << false << false << 0;
    QTest::newRow("d") << true << false << false << false << 1;
    QTest::newRow("t") << false << true << false << false << 2;
    QTest::newRow("3He") << false << false << true << false << 3;
    QTest::newRow("4He") << false << false << false << true << 4;
    // d, t and 3He are all checked, and the result is 3, the index of 3He, the heaviest of the
    // three.
    QTest::newRow("the heaviest checked wins") << true << true << true << false << 3;
}

void LightIonPagesTest::projectileFromButtons()
{
    // Buttons that are not exclusive, so that any set of them can be checked.
    QFETCH(bool, d);
    QFETCH(bool, t);
    QFETCH(bool, he3);
    QFETCH(bool, he4);
    // The four buttons are passed in the order d, t, 3He, 4He. They have no parent and are never
    // shown; only their checked states vary between rows.
    std::array<QRadioButton, 4> buttons;
    const bool checked[] = {d, t, he3, he4};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].setAutoExclusive(false);
        buttons[i].setChecked(checked[i]);
    }
    QTEST(lightIonProjectile(&buttons[0], &buttons[1], &buttons[2], &buttons[3]), "index");
}

// Results are read as energy lost and energy transmitted, and in every row the two add up to E.
// For example, 0.174 + 24.826 = 25 and -0.800 + 10.800 = 10. In the 709.3 row the proton is
// stopped: all 10 MeV is lost and the warning Static35_W shows.
void LightIonPagesTest::transmission_data()
{
    QTest::addColumn<int>("projectile");
    QTest::addColumn<QString>("E");
    QTest::addColumn<QString>("T");
    QTest::addColumn<bool>("stops");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("defaults") << 2 << "25" << "20" << false << QStringList{"0.174", "24.826"};
    QTest::newRow("4He") << 4 << "25" << "20" << false << QStringList{"0.931", "24.069"};
    QTest::newRow("p 10 MeV, 709.3 um") << 0 << "10" << "709.3" << true << QStringList{"10.000", "0.000"};
    QTest::newRow("T 0") << 2 << "25" << "0" << false << QStringList{"-0.015", "25.015"};
    QTest::newRow("T -100") << 0 << "10" << "-100" << false << QStringList{"-0.800", "10.800"};
}

// The stop warning must already be hidden right after the page opens, before any input reaches it.
void LightIonPagesTest::transmission()
{
    QFETCH(int, projectile);
    QFETCH(QString, E);
    QFETCH(QString, T);
    auto &f = w->page<Ui_LIonTran35>();
    open(*w, "LIonTran");
    QVERIFY(!shown(f.Static35_W, f.LIonTran35));
    projectiles(f)[static_cast<std::size_t>(projectile)]->click();
    type(f.Edit35_E, E);
    type(f.Edit35_T, T);
    QTEST(shown(f.Static35_W, f.LIonTran35), "stops");
    QTEST(texts({f.Static35_D, f.Static35_T}), "results");
}

// For 4He at 40 MeV, the last two results stay at 733 and 403 across Z 1, 28 and 100, while
// protons at the same energy give different ones.
void LightIonPagesTest::approximate_data()
{
    QTest::addColumn<int>("projectile");
    QTest::addColumn<QString>("Z");
    QTest::addColumn<QString>("E");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("defaults") << 4 << "28" << "40" << QStringList{"208", "115", "733", "403"};
    QTest::newRow("p 40 MeV") << 0 << "28" << "40" << QStringList{"2.24e+03", "10.2", "8.26e+03", "4.29e+03"};
    QTest::newRow("4He Z 1") << 4 << "1" << "40" << QStringList{"142", "161", "733", "403"};
    QTest::newRow("4He Z 100") << 4 << "100" << "40" << QStringList{"384", "65.8", "733", "403"};
}

void LightIonPagesTest::approximate()
{
    QFETCH(int, projectile);
    QFETCH(QString, Z);
    QFETCH(QString, E);
    auto &f = w->page<Ui_LIStop36>();
    open(*w, "LIStop");
    projectiles(f)[static_cast<std::size_t>(projectile)]->click();
    type(f.Edit36_Z, Z);
    type(f.Edit36_E, E);
    QTEST(texts({f.Static36_R, f.Static36_dE, f.Static36_R14, f.Static36_R32}), "results");
}

// Each row changes a single field from its default, named by object name. The "inf" row ends with
// the same angles as the empty-Q row.
void LightIonPagesTest::multipleScattering_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("defaults") << "Edit40_T" << "1" << QStringList{"4.94", "0.283"};
    QTest::newRow("Z 1") << "Edit40_Z" << "1" << QStringList{"0.217", "0.0125"};
    QTest::newRow("T 0.004") << "Edit40_T" << "0.004" << QStringList{"nan", "nan"};
    QTest::newRow("Q empty counts as 1") << "Edit40_Q" << "" << QStringList{"1.24", "0.0708"};
    QTest::newRow("Q inf reads as 0, then 1") << "Edit40_Q" << "inf" << QStringList{"1.24", "0.0708"};
}

// The field is looked up by its object name. QVERIFY stops the row if no line edit has that name.
void LightIonPagesTest::multipleScattering()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    auto &f = w->page<Ui_MulScatt40>();
    open(*w, "MultiScatt");
    QLineEdit *edited = find<QLineEdit>(*w, qPrintable(field));
    QVERIFY(edited);
    type(edited, text);
    QTEST(texts({f.Label40_rad, f.Label40_deg}), "results");
}

// An empty energy yields "inf" for both ranges. An empty Z gives values different from Z 32.
void LightIonPagesTest::quickRanges_data()
{
    QTest::addColumn<QString>("Z");
    QTest::addColumn<QString>("E");
    QTest::addColumn<QStringList>("results"); // R(ex), R(99)
    QTest::newRow("defaults") << "32" << "4000" << QStringList{"1815", "2382"};
    QTest::newRow("Z 82, 1000 keV") << "82" << "1000" << QStringList{"252.6", "404.4"};
    QTest::newRow("empty Z counts as 1") << "" << "4000" << QStringList{"2150", "2436"};
    QTest::newRow("empty energy") << "32" << "" << QStringList{"inf", "inf"};
}

// Z is typed before E, so the ranges read at the end come from both inputs.
void LightIonPagesTest::quickRanges()
{
    QFETCH(QString, Z);
    QFETCH(QString, E);
    auto &f = w->page<Ui_QuickRan46>();
    open(*w, "QuickRan");
    type(f.Edit46_Z, Z);
    type(f.Edit46_E, E);
    QTEST(texts({f.Static46_Rex, f.Static46_R99}), "results");
}

void LightIonPagesTest::projectileButtonRecomputes_data()
{
    // Every projectile button of the four pages, clicked after a neighbour: the
    // click alone must recompute, for the projectile it names.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // The order matches the projectile index. from is the next entry in the cycle, so for 4He it
    // wraps around to p.
    const QStringList order{"p", "d", "t", "3He", "4He"};
    const QList<QPair<QString, QString>> pages{{"LIonLoss", "33"}, {"LIonStop", "34"}, {"LIonTran", "35"}, {"LIStop", "36"}};
    // Four pages times five projectiles gives 20 rows, named for example "33 p after d".
    for (const auto &page : pages) {
        for (int k = 0; k < order.size(); ++k) {
            const QString from = order[(k + 1) % order.size()];
            QTest::addRow("%s %s after %s", qPrintable(page.second), qPrintable(order[k]), qPrintable(from))
                << page.first << page.second << from << order[k];
        }
    }
}

// Object names are built from the page number. Page 34 with to "3He" gives "RB34_3He" and
// "Edit34_E".
void LightIonPagesTest::projectileButtonRecomputes()
{
    QFETCH(QString, code);
    QFETCH(QString, page);
    QFETCH(QString, from);
    QFETCH(QString, to);
    open(*w, code);
    auto *fromButton = find<QRadioButton>(*w, qPrintable(QStringLiteral("RB%1_%2").arg(page, from)));
    auto *toButton = find<QRadioButton>(*w, qPrintable(QStringLiteral("RB%1_%2").arg(page, to)));
    auto *energy = find<QLineEdit>(*w, qPrintable(QStringLiteral("Edit%1_E").arg(page)));
    QVERIFY(fromButton && toButton && energy);
    QList<QLabel *> labels;
    for (const QString &name : lightIonResultNames(page)) {
        labels << find<QLabel>(*w, qPrintable(name));
        QVERIFY(labels.back());
    }
    const auto shownTexts = [&labels] {
        QStringList list;
        for (QLabel *label : labels)
            list << label->text();
        return list;
    };
    // Clicking the neighbour first ensures that the later click really changes the checked button.
    // Otherwise clicking an already checked button could leave the texts unchanged for that reason
    // alone.
    fromButton->click();
    const QStringList before = shownTexts();
    toButton->click();
    QVERIFY(toButton->isChecked());
    const QStringList clicked = shownTexts();
    // If the click did not recompute, the texts stay the same, and the failure message prints
    // them.
    QVERIFY2(clicked != before, qPrintable(clicked.join(' ')));
    // The energy typed again recomputes for the checked projectile: what the click wrote.
    type(energy, energy->text());
    QCOMPARE(clicked, shownTexts());
}

void LightIonPagesTest::lastFieldRecomputes_data()
{
    // Each row ends on the field under test; the results are those of the
    // complete input, so a field whose edit does not recompute leaves others.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("button"); // clicked first, or empty
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("23 x last: |Gamma(1 + i)|^2 = pi / sinh(pi)")
        << "GammaFun" << "" << QStringList{"Edit23_Y", "Edit23_X"} << QStringList{"1", "1"}
        << QStringList{"Static23_gamma"} << QStringList{"0.5215697"};
    QTest::newRow("34 Z last: 4He 40 MeV in Z 90")
        << "LIonStop" << "" << QStringList{"Edit34_Z"} << QStringList{"90"} << QStringList{"Static34_R", "Static34_dE"}
        << QStringList{"358", "67.7"};
    QTest::newRow("35 E last: p 10 MeV through 100 um")
        << "LIonTran" << "RB35_p" << QStringList{"Edit35_T", "Edit35_E"} << QStringList{"100", "10"}
        << QStringList{"Static35_D", "Static35_T"} << QStringList{"0.839", "9.161"};
    QTest::newRow("36 Z last: 4He 40 MeV in Z 1")
        << "LIStop" << "" << QStringList{"Edit36_Z"} << QStringList{"1"}
        << QStringList{"Static36_R", "Static36_dE", "Static36_R14", "Static36_R32"}
        << QStringList{"142", "161", "733", "403"};
    // The mean square angle goes as Q^2 / E^2 and, apart from Z, through T / M
    // only: halving Q and E, or doubling T and M, gives the defaults again.
    const QStringList angles{"Label40_rad", "Label40_deg"};
    const QStringList defaults40{"4.94", "0.283"};
    // These rows come in pairs with the same inputs in opposite order, so each of Q, E, M and T is
    // typed last once. Halving E alone multiplies the mean square angle by four, so the defaults
    // return only if the Q edit that follows also recomputes.
    QTest::newRow("40 E last: Q 2, E 25") << "MultiScatt" << "" << QStringList{"Edit40_Q", "Edit40_E"}
                                          << QStringList{"2", "25"} << angles << defaults40;
    QTest::newRow("40 Q last: E 25, Q 2") << "MultiScatt" << "" << QStringList{"Edit40_E", "Edit40_Q"}
                                          << QStringList{"25", "2"} << angles << defaults40;
    QTest::newRow("40 M last: T 2, M 180") << "MultiScatt" << "" << QStringList{"Edit40_T", "Edit40_A"}
                                           << QStringList{"2", "180"} << angles << defaults40;
    QTest::newRow("40 T last: M 180, T 2") << "MultiScatt" << "" << QStringList{"Edit40_A", "Edit40_T"}
                                           << QStringList{"180", "2"} << angles << defaults40;
    QTest::newRow("46 Z last: Z 13, 1000 keV") << "QuickRan" << "" << QStringList{"Edit46_E", "Edit46_Z"}
                                               << QStringList{"1000", "13"} << QStringList{"Static46_Rex", "Static46_R99"}
                                               << QStringList{"400.4", "481.4"};
}

// The optional button is clicked before any field is typed. The fields are typed in the listed
// order, and the labels are read only after all of them, so the last field's edit decides the
// results.
void LightIonPagesTest::lastFieldRecomputes()
{
    QFETCH(QString, code);
    QFETCH(QString, button);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, labels);
    open(*w, code);
    // An empty button column means the row keeps the projectile that the page opens with.
    if (!button.isEmpty()) {
        auto *b = find<QRadioButton>(*w, qPrintable(button));
        QVERIFY(b);
        b->click();
    }
    for (int i = 0; i < fields.size(); ++i) {
        auto *field = find<QLineEdit>(*w, qPrintable(fields[i]));
        QVERIFY(field);
        type(field, texts[i]);
    }
    QStringList shownTexts;
    for (const QString &name : labels) {
        auto *label = find<QLabel>(*w, qPrintable(name));
        QVERIFY(label);
        shownTexts << label->text();
    }
    QTEST(shownTexts, "results");
}

void LightIonPagesTest::unitWords_data()
{
    // The units that the calculations take and give, as the captions show them.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text"); // as shown
    // Each row is named from the page code and the label name, and both are also passed as data.
    const auto add = [](const char *code, const char *label, const char *text) {
        QTest::addRow("%s %s", code, label) << code << label << text;
    };
    add("LIonLoss", "Static33_2", "Absorber thickness (mg/cm2)");
    add("LIonLoss", "Static33_3", "Projectile energy (MeV), E");
    add("LIonLoss", "Static33_7", "mg/cm2");
    add("LIonLoss", "Static33_8", "MeV");
    add("LIonLoss", "Static33_9", "MeV");
    add("LIonStop", "Static34_2", "Projectile energy (MeV), E");
    add("LIonStop", "Static34_8", "mg/cm2");
    add("LIonStop", "Static34_9", "keV/mg/cm2");
    add("LIonStop", "Static34_10", "micrometers");
    add("LIonStop", "Static34_11", "micrometers");
    add("LIonStop", "Static34_12", "micrometers");
    add("LIonTran", "Static35_1", "Projectile energy (MeV), E");
    add("LIonTran", "Static35_3", "MeV");
    add("LIonTran", "Static35_4", "micrometers");
    add("LIonTran", "Static35_7", "MeV");
    add("LIonTran", "Static35_8", "MeV");
    add("LIStop", "Static36_2", "Projectile energy (MeV), E");
    add("LIStop", "Static36_14", "mg/cm2");
    add("LIStop", "Static36_15", "keV/mg/cm2");
    add("LIStop", "Static36_16", "micrometers");
    add("LIStop", "Static36_17", "micrometers");
    add("MultiScatt", "Label40_3", "Charge of the projectile (in units of e), Q");
    add("MultiScatt", "Label40_4", "Energy of the projectile (in MeV), E");
    add("MultiScatt", "Label40_5", "Target thickness (in mg/cm2), T");
    add("MultiScatt", "Label40_7", "mrad");
    add("MultiScatt", "Label40_8", "degrees");
    add("QuickRan", "Static46_2", "Electron energy (keV)");
    add("QuickRan", "Static46_5", "mg/cm2");
    add("QuickRan", "Static46_6", "mg/cm2");
}

// The caption's text goes through visibleText before being compared, because the data column holds
// the words as displayed.
void LightIonPagesTest::unitWords()
{
    QFETCH(QString, code);
    QFETCH(QString, label);
    open(*w, code);
    auto *caption = find<QLabel>(*w, qPrintable(label));
    QVERIFY(caption);
    QTEST(visibleText(caption->text()), "text");
}

// The class is declared in this .cpp with Q_OBJECT, so the generated .moc must be included here.
// QTEST_MAIN supplies main, which runs every private slot.
QTEST_MAIN(LightIonPagesTest)
#include "tst_pages_ranges_scattering_gamma_function.moc"
