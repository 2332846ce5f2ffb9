// The forms of pages 32 to 35: the log ft page of electron capture and the
// three light-ion pages with their projectile choice.
#include "forms/pages/igft_ecb32.h"
#include "forms/pages/lionloss33.h"
#include "forms/pages/lionstop34.h"
#include "forms/pages/liontran35.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QSpacerItem>
#include <QTextDocument>

using namespace testsupport;

namespace {

} // namespace

// This class keeps no widget pointer and looks widgets up by name on each use through widget().
// initTestCase fails at once if building reported any warnings. QtTest runs slots in declaration
// order, and options checks each row's default button again before the row ends.
class FormPages32to35Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void texts_data();
    void texts();
    void richTexts_data();
    void richTexts();
    void helpTexts_data();
    void helpTexts();
    void roleExceptions();
    void options_data();
    void options();

private:
    // Searches the whole window at any depth for an object name. It returns null when nothing
    // matches, so every caller checks the result with QVERIFY before use.
    QWidget *widget(const QString &name) { return built.window->findChild<QWidget *>(name); }

    Built built;
};

void FormPages32to35Test::initTestCase()
{
    built = buildWindow(Pages::AllPages);
    // The warnings are joined with newlines so that all of them appear in the failure message.
    QVERIFY2(built.warnings.isEmpty(), qPrintable(built.warnings.join('\n')));
}

void FormPages32to35Test::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Default inputs and the sample results that the calculations must reproduce.
    const char *rows[][2] = {
        {"Edit32_Z", "9"}, {"Edit32_P", "99.1"}, {"Edit32_E", "3238.3"}, {"Edit32_time", "17.3"},
        {"Label32_f", "1.98"}, {"Label32_ft", "3.22"},
        {"Edit33_Z", "28"}, {"Edit33_T", "5"}, {"Edit33_E", "40"},
        {"Static33_R", "207.9"}, {"Static33_E", "0.55971"}, {"Static33_Res", "39.44"},
        {"Edit34_Z", "28"}, {"Edit34_E", "40"},
        {"Static34_R", "208"}, {"Static34_dE", "112"}, {"Static34_R14", "736"}, {"Static34_R32", "409"},
        {"Static34_RNe", "1.3e+03"},
        {"Edit35_E", "25"}, {"Edit35_T", "20"}, {"Static35_D", "0.174"}, {"Static35_T", "24.826"},
        // A few captions as the program has always spelt them.
        {"Label32_2", "Fraction of total (beta+ and EC) branch (percents), P"},
        {"Label32_4", "For allowed transition, Log f(EC + beta+)"},
        {"Static34_7", "Range in NE (Nuclear Enterprise) plastic"},
        {"Static35_2", "Thickness of silicon detector"},
    };
    // Each row streams its two C strings into the QString columns, and the object name serves as
    // the data tag.
    for (const auto &row : rows)
        QTest::newRow(row[0]) << row[0] << row[1];
}

void FormPages32to35Test::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *w = widget(name);
    QVERIFY(w);
    // Reading the "text" property works for QLineEdit and QLabel alike. A widget without that
    // property yields an empty string, so its row fails unless the expected text is empty.
    QCOMPARE(w->property("text").toString(), text);
}

void FormPages32to35Test::richTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("visible");
    // Each row pairs a tag with a label's object name and the words visibleText must return for
    // it.
    QTest::newRow("P limit") << "Label32_warn2" << "P <= 100%";
    QTest::newRow("log ft") << "Label32_warn" << "if Log ft is > 6, then the transition may not be allowed";
    QTest::newRow("low Z") << "Label32_warn3" << "The Log f value may not be accurate";
    QTest::newRow("half-life") << "Static32_1" << "T1/2";
    QTest::newRow("Z > 5, 33") << "Label33_err" << "YOU MUST HAVE Z > 5 !";
    QTest::newRow("range, 33") << "Label33_err2" << "THE ENERGY RANGE IS 0.3 MeV < E/A < 300 MeV !";
    QTest::newRow("thickness") << "Static33_2" << "Absorber thickness (mg/cm2)";
    QTest::newRow("Z > 5, 34") << "Label34_err" << "YOU MUST HAVE Z > 5 !";
    QTest::newRow("range, 34") << "Label34_err2" << "THE ENERGY RANGE IS 0.3 MeV < E/A < 300 MeV !";
    QTest::newRow("stopping unit") << "Static34_9" << "keV/mg/cm2";
    QTest::newRow("stopped") << "Static35_W" << "THE DETECTOR STOPS THE PARTICLE COMPLETELY";
    // The three recommendation labels share one text, so the loop adds one row per label, tagged
    // with its object name.
    for (const char *rec : {"Label33_rec", "Label34_rec", "Label35_rec"})
        QTest::newRow(rec) << rec << "Recomendation: use the Physical calculator of the DARO++ code";
}

void FormPages32to35Test::richTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, visible);
    // qobject_cast gives null for any widget that is not a QLabel, so a misnamed or differently
    // typed widget stops at the QVERIFY.
    auto *label = qobject_cast<QLabel *>(widget(name));
    QVERIFY(label);
    QVERIFY(Qt::mightBeRichText(label->text()));
    QCOMPARE(visibleText(label->text()), visible);
}

void FormPages32to35Test::helpTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximumHeight");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("end");
    // Memo35's fragment keeps the double blank in "range  from", and its end fragment lies inside
    // that fragment.
    QTest::newRow("32") << "Memo32" << 80 << "Log(f) and Log(ft) values for allowed beta (+) and electron-capture"
                        << "for 10 <= Z <= 95 and 10 keV <= E <= 10 MeV. The accuracy is even better for the input Z "
                           "values, Z = 10, 20,.. ..,90. For 6 <= Z < 10,"
                        << "the log(f) values are good to 5 percent.";
    QTest::newRow("33") << "Memo33" << 80 << "The mean energy loss of light ions in a layer of thickness d of a solid "
                                             "element with Z > 5. and the mean residual energy."
                        << "techniques of the code \"LIonStop\". For thin absorber/target layers (a few mg/cm2),  the "
                           "accuracy is fairly good."
                        << "For very large penetration thicknesses, the results are approximate.";
    QTest::newRow("34") << "Memo34" << 60 << "Ranges and stopping powers of H and He ions (about 0.3 to 300 MeV/u)"
                        << "FROM: J.F.Janni, ADNDT 27 (1982) 341." << "except for values involving large interpolation steps.";
    QTest::newRow("35") << "Memo35" << 70 << "The deposited and residual energies of H and He ions passing a SILICON"
                        << "a few per cent in the energy range  from 1 MeV to 50 MeV." << "from 1 MeV to 50 MeV.";
}

void FormPages32to35Test::helpTexts()
{
    QFETCH(QString, name);
    QFETCH(int, maximumHeight);
    QFETCH(QString, start);
    QFETCH(QString, fragment);
    QFETCH(QString, end);
    auto *memo = qobject_cast<QTextBrowser *>(widget(name));
    QVERIFY(memo);
    const QString text = memo->toPlainText();
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY2(text.contains(fragment), qPrintable(text));
    QVERIFY2(text.endsWith(end), qPrintable(text));
    // No '\n' means one text block. Every help browser here must also use a 9-point font and its
    // own maximum height.
    QVERIFY(!text.contains('\n'));
    QCOMPARE(memo->maximumHeight(), maximumHeight);
    QCOMPARE(memo->font().pointSize(), 9);
}

void FormPages32to35Test::roleExceptions()
{
    VCalculator &form = *built.window;
    // The three decay-data fields of page 32 cap only their width.
    for (QLineEdit *e : {form.page<Ui_IgFT_EcB32>().Edit32_Z, form.page<Ui_IgFT_EcB32>().Edit32_P, form.page<Ui_IgFT_EcB32>().Edit32_E}) {
        // For each of Z, P and E: width capped at 80, no minimum size, an Expanding horizontal
        // policy and text centred on both axes.
        QCOMPARE(e->maximumWidth(), 80);
        QCOMPARE(e->minimumSize(), QSize(0, 0));
        QCOMPARE(e->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(e->alignment(), Qt::AlignCenter);
    }
    // Edit32_time departs from those three with a minimum size of 60 by 20.
    QCOMPARE(form.page<Ui_IgFT_EcB32>().Edit32_time->minimumSize(), QSize(60, 20));
    // QGroupBox::alignment returns an int, hence the cast on the expected flags.
    QCOMPARE(form.page<Ui_IgFT_EcB32>().groupBox31_3->alignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(form.page<Ui_IgFT_EcB32>().groupBox31_3->minimumWidth(), 245);
    QCOMPARE(form.page<Ui_IgFT_EcB32>().groupBox31_3->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(form.page<Ui_IgFT_EcB32>().Static32_1->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(form.page<Ui_IgFT_EcB32>().gridLayout_36->contentsMargins().left(), 20);
    QCOMPARE(form.page<Ui_IgFT_EcB32>().gridLayout_36->contentsMargins().bottom(), 12);
    QCOMPARE(form.page<Ui_IgFT_EcB32>().gridLayout_133->contentsMargins().top(), 15);
    // QMargins takes left, top, right, bottom, so only the right margin is 26 here.
    QCOMPARE(form.page<Ui_IgFT_EcB32>().gridLayout_37->contentsMargins(), QMargins(0, 0, 26, 0));
    QCOMPARE(form.page<Ui_IgFT_EcB32>().gridLayout_37->horizontalSpacing(), 17);
    // Positions 0 and 2 are pinned; whatever sits at index 1 is not checked.
    QCOMPARE(form.page<Ui_IgFT_EcB32>().verticalLayout_3->indexOf(form.page<Ui_IgFT_EcB32>().groupBox31_2), 0);
    QCOMPARE(form.page<Ui_IgFT_EcB32>().verticalLayout_3->indexOf(form.page<Ui_IgFT_EcB32>().Label32_warn), 2);

    // Warnings and a recommendation without a text alignment of their own.
    for (QLabel *l : {form.page<Ui_LIonLoss33>().Label33_err, form.page<Ui_LIonStop34>().Label34_err, form.page<Ui_LIonLoss33>().Label33_rec})
        QCOMPARE(l->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // Label34_rec is the exception among the recommendations, centred on both axes.
    QCOMPARE(form.page<Ui_LIonStop34>().Label34_rec->alignment(), Qt::AlignCenter);
    QCOMPARE(form.page<Ui_LIonTran35>().Label35_rec->font().pointSize(), 10);
    QCOMPARE(form.page<Ui_LIonTran35>().Label35_rec->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    QCOMPARE(form.page<Ui_LIonLoss33>().gridLayout_206->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(form.page<Ui_LIonLoss33>().gridLayout_39->verticalSpacing(), 18);

    // Page 34 keeps two gaps of fixed height.
    auto *gap = form.page<Ui_LIonStop34>().gridLayout_178->itemAtPosition(1, 1)->spacerItem();
    // spacerItem returns null when the cell holds a widget or a layout, so the QVERIFY proves the
    // cell holds a spacer.
    QVERIFY(gap);
    QCOMPARE(gap->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // With a fixed vertical policy the gap keeps its hinted height of 74; the second gap below
    // holds 13.
    QCOMPARE(gap->sizeHint(), QSize(20, 74));
    gap = form.page<Ui_LIonStop34>().gridLayout_41->itemAtPosition(2, 0)->spacerItem();
    QVERIFY(gap);
    QCOMPARE(gap->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(gap->sizeHint(), QSize(20, 13));
    QCOMPARE(form.page<Ui_LIonStop34>().Static34_R->minimumSize(), QSize(80, 20));
}

void FormPages32to35Test::options_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("spacing"); // of a projectile group's layout; 0 for the time units
    // The projectile captions are the same for pages 33, 34 and 35.
    const QStringList projectiles{"p", "d", "t", "3He", "4He"};
    QTest::newRow("32 time unit") << "groupBox31_3" << "Half-life of the mother nucleus"
                                  << QStringList{"RB32_y", "RB32_d", "RB32_h", "RB32_m", "RB32_s"}
                                  << QStringList{"years", "days", "hours", "minutes", "seconds"} << "RB32_s" << 0;
    QTest::newRow("33 projectile") << "groupBox31_4" << "Projectile"
                                   << QStringList{"RB33_p", "RB33_d", "RB33_t", "RB33_3He", "RB33_4He"} << projectiles
                                   << "RB33_4He" << 9;
    QTest::newRow("34 projectile") << "groupBox31_5" << "Projectile"
                                   << QStringList{"RB34_p", "RB34_d", "RB34_t", "RB34_3He", "RB34_4He"} << projectiles
                                   << "RB34_4He" << 12;
    QTest::newRow("35 projectile") << "groupBox31_6" << "Projectile"
                                   << QStringList{"RB35_p", "RB35_d", "RB35_t", "RB35_3He", "RB35_4He"} << projectiles
                                   << "RB35_t" << 12;
}

void FormPages32to35Test::options()
{
    QFETCH(QString, group);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, texts);
    QFETCH(QString, checked);
    QFETCH(int, spacing);
    auto *box = qobject_cast<QGroupBox *>(widget(group));
    QVERIFY(box);
    QCOMPARE(box->title(), title);
    // A zero spacing marks the time-unit row, which skips the projectile size checks.
    if (spacing) {
        // The projectile groups share their size settings.
        QCOMPARE(box->minimumWidth(), 90);
        QCOMPARE(box->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(box->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        // The spacing is 9 on page 33 and 12 on pages 34 and 35, and the margins are 11 on every
        // side.
        QCOMPARE(box->layout()->spacing(), spacing);
        QCOMPARE(box->layout()->contentsMargins(), QMargins(11, 11, 11, 11));
    }
    QList<QRadioButton *> radios;
    // buttons and texts are parallel lists. Button i must sit directly in the box, carry text i,
    // and be checked only if it is the row's default.
    for (int i = 0; i < buttons.size(); ++i) {
        auto *rb = qobject_cast<QRadioButton *>(widget(buttons.at(i)));
        QVERIFY(rb);
        QCOMPARE(rb->parentWidget(), static_cast<QWidget *>(box));
        QCOMPARE(rb->text(), texts.at(i));
        QCOMPARE(rb->isChecked(), buttons.at(i) == checked);
        radios << rb;
    }
    // One choice at a time: checking another button releases the default.
    QRadioButton *def = radios.at(buttons.indexOf(checked));
    QRadioButton *other = radios.at(def == radios.first() ? 1 : 0);
    other->setChecked(true);
    QVERIFY(!def->isChecked());
    // Checking the default again releases the other button, so the next row and slot see the form
    // as it opened.
    def->setChecked(true);
    QVERIFY(!other->isChecked());
}

// QTEST_MAIN supplies main() and runs the slots; the moc include serves the Q_OBJECT class
// declared in this file.
QTEST_MAIN(FormPages32to35Test)
#include "tst_form_pages32_35.moc"
