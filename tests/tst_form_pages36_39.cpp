// The forms of pages 36 to 39: simple light-ion ranges, the placeholder page,
// the fission of shape isomers and the E0/E2 competition.
#include "forms/pages/listop36.h"
#include "forms/pages/metag38.h"
#include "forms/pages/monopole39.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QSpacerItem>
#include <QTextBlock>
#include <QTextDocument>

using namespace testsupport;

namespace {

// The raised ("^") and lowered ("_") runs of a rich text, in order.
QString scripts(const QTextDocument &doc)
{
    // Walks the blocks and then the fragments of each block, so the runs come out in document
    // order. Each raised fragment adds "^" and then its text, each lowered one adds "_" and then
    // its text, and plain fragments add nothing. Example: "e2 b2" with both 2s in superscript
    // gives "^2^2", and a document with no scripts gives an empty string.
    QString runs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // A fragment is a maximal run of characters that share one format. Adjacent raised
            // characters such as " ++" therefore come back as the single run "^ ++", not one run
            // per character.
            const auto align = it.fragment().charFormat().verticalAlignment();
            if (align == QTextCharFormat::AlignSuperScript)
                runs += '^' + it.fragment().text();
            else if (align == QTextCharFormat::AlignSubScript)
                runs += '_' + it.fragment().text();
        }
    }
    return runs;
}

} // namespace

// In Qt Test each private slot is a test function, and each _data slot supplies the rows that its
// same-named test reads with QFETCH. initTestCase runs once before the other slots, so every test
// inspects the same built window.
class FormPages36to39Test : public QObject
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
    void projectileChoice();

private:
    // Looks up a descendant of the built window by object name. It returns null when no descendant
    // has that name, and each caller checks for that with QVERIFY before using the result.
    QWidget *widget(const QString &name) { return built.window->findChild<QWidget *>(name); }

    // Holds the window and the warnings raised while building it. It is filled once in
    // initTestCase, so a test that changes widget state, such as projectileChoice, leaves that
    // state for any slot that runs after it.
    Built built;
};

void FormPages36to39Test::initTestCase()
{
    // Builds every page, so all the object names that later tests look up exist. Any warning from
    // the build fails the run, and the message lists the warnings one per line.
    built = buildWindow(Pages::AllPages);
    QVERIFY2(built.warnings.isEmpty(), qPrintable(built.warnings.join('\n')));
}

void FormPages36to39Test::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Default inputs and the sample results that the calculations must reproduce.
    const char *rows[][2] = {
        {"Edit36_Z", "28"}, {"Edit36_E", "40"},
        {"Static36_R", "208"}, {"Static36_dE", "115"}, {"Static36_R14", "733"}, {"Static36_R32", "403"},
        {"Edit38_Z", "40"}, {"Edit38_A", "90"}, {"Label38_fiss_4", "0.371"}, {"Label38_T", "2.77e-21"},
        {"Edit39_A", "150"}, {"Edit39_E", "0.4064"}, {"Edit39_Omega", "2.46e10"}, {"Edit39_I0", "0.0123"},
        {"Edit39_I2", "0.99"}, {"Edit39_Alpha", "1"}, {"Edit39_T", "20e-12"},
        {"Label39_X", "0.0114"}, {"Label39_B", "0.254"}, {"Label39_R", "0.0176"}, {"Label39_RB", "0.0177"},
        {"Label39_XB", "0.602"},
        // A few captions and units as the program has always spelt them.
        {"Label38_2", "Mass of target, A"}, {"Label38_3", "sec"},
        {"Label39_6", "Internal conversion coefficient of the E2, Alpha(K,E2)*"},
        {"Label39_13", "Bohr-Mottelson s.p. UNIT: X(s.p.)"},
    };
    // Each object name also serves as the row tag, so a failure is reported under the widget's
    // name.
    for (const auto &row : rows)
        QTest::newRow(row[0]) << row[0] << row[1];
}

void FormPages36to39Test::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *w = widget(name);
    QVERIFY(w);
    // Reads the value through the "text" property so that QLineEdit and QLabel are compared the
    // same way. A widget without that property yields an invalid QVariant, whose string is empty.
    QCOMPARE(w->property("text").toString(), text);
}

void FormPages36to39Test::richTexts_data()
{
    // "visible" is the plain text after the HTML is parsed, and "scripted" is what scripts() must
    // return. For example, "keV/mg/cm2" with its final 2 raised gives "^2", and an empty
    // expectation asserts that there are no raised or lowered runs.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("scripted");
    QTest::newRow("recommendation") << "Label36_rec" << "Recomendation: use the Physical calculator of the DARO ++ code"
                                    << "^ ++";
    QTest::newRow("stopping unit") << "Static36_15" << "keV/mg/cm2" << "^2";
    QTest::newRow("range unit") << "Static36_14" << "mg/cm2" << "^2";
    // The parity label must still be HTML even though it has no scripts.
    QTest::newRow("parity") << "Label38_odd" << "even-even" << "";
    QTest::newRow("half-life") << "Label39_7" << "Partial half-life of the E2 gamma (sec), T1/2(E2)" << "_1/2";
    QTest::newRow("B(E2) unit") << "Label39_14" << "e2 b2" << "^2^2";
    QTest::newRow("s.p. Rho2") << "Label39_12" << "Bohr-Mottelson s.p. UNIT: Rho2(s.p.)" << "^2";
    QTest::newRow("Rho2") << "Label39_10" << "Rho2" << "^2";
    QTest::newRow("notice") << "Label29" << "Under construction !" << "";
}

void FormPages36to39Test::richTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, visible);
    QFETCH(QString, scripted);
    auto *label = qobject_cast<QLabel *>(widget(name));
    QVERIFY(label);
    // Qt::mightBeRichText inspects the string for markup. Requiring it here ensures the label
    // holds HTML, which QLabel renders with the raised and lowered parts.
    QVERIFY(Qt::mightBeRichText(label->text()));
    QTextDocument doc;
    // The label exposes only its source string, so the test parses that string into its own
    // document to read the character formats.
    doc.setHtml(label->text());
    QCOMPARE(doc.toPlainText(), visible);
    QCOMPARE(scripts(doc), scripted);
}

void FormPages36to39Test::helpTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximumHeight");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // Only the head and tail of each help text are compared, so wording in the middle can change
    // without failing. Page 38's expectations contain line breaks, while the others are single
    // paragraphs.
    QTest::newRow("36") << "Memo36" << 65
                        << "Simple program to calculate ranges and stopping powers of H and He ions (about 1 to 100 MeV/u). "
                        << "J.F.Janni, ADNDT 27, 341 (1982). The range accuracy is generally about 10%, except for values "
                           "involving large interpolation steps. The stopping power values are only approximate.";
    QTest::newRow("38") << "Memo38" << 60 << "Fissility and spontaneous-fission half-life of shape isomers,\n"
                        << "\naccording to empirical systematics of Metag [Me75].";
    QTest::newRow("39") << "Memo39" << 50 << "X(E0/E2), B(E2), and Rho2 values in cases involving competing E0 and E2 "
                        << "from a 0+ state. The Bohr-Mottelson s.p. values for Rho2 and x are also computed.";
}

void FormPages36to39Test::helpTexts()
{
    QFETCH(QString, name);
    QFETCH(int, maximumHeight);
    QFETCH(QString, start);
    QFETCH(QString, end);
    auto *memo = qobject_cast<QTextBrowser *>(widget(name));
    QVERIFY(memo);
    const QString text = memo->toPlainText();
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QVERIFY2(text.endsWith(end), qPrintable(text));
    QCOMPARE(memo->maximumHeight(), maximumHeight);
    // Every help browser must carry exactly this stylesheet string.
    QCOMPARE(memo->styleSheet(), QStringLiteral("background-color: rgb(99, 99, 99);"));
}

void FormPages36to39Test::roleExceptions()
{
    VCalculator &form = *built.window;
    // Page 36's help browser has no font of its own; its document sizes the text.
    QVERIFY(!form.page<Ui_LIStop36>().Memo36->testAttribute(Qt::WA_SetFont));
    // WA_SetFont is set only when a font has been assigned to the widget itself. Page 38's browser
    // therefore has its own font, while page 36's relies on the size set inside its document.
    QVERIFY(form.page<Ui_Metag38>().Memo38->testAttribute(Qt::WA_SetFont));
    // Reads the format of the first fragment of the first block, which is where the document sets
    // size 9 and white text.
    const QTextCharFormat run = form.page<Ui_LIStop36>().Memo36->document()->begin().begin().fragment().charFormat();
    QCOMPARE(run.fontPointSize(), 9.0);
    QCOMPARE(run.foreground().color(), QColor(Qt::white));
    QCOMPARE(form.page<Ui_LIStop36>().Label36_rec->font().pointSize(), 10);
    QCOMPARE(form.page<Ui_LIStop36>().Label36_rec->alignment(), Qt::AlignCenter);
    // QMargins takes left, top, right and bottom in that order, so 142 here is a right margin and
    // 54 below is a left margin.
    QCOMPARE(form.page<Ui_LIStop36>().gridLayout_144->contentsMargins(), QMargins(0, 0, 142, 0));
    QCOMPARE(form.page<Ui_LIStop36>().gridLayout_47->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(form.page<Ui_LIStop36>().gridLayout_145->contentsMargins(), QMargins(54, 0, 0, 0));
    QCOMPARE(form.page<Ui_LIStop36>().gridLayout_144->verticalSpacing(), 18);

    // Page 38: the parity heading in 11 bold, and two results with a width cap.
    QCOMPARE(form.page<Ui_Metag38>().Label38_odd->font().pointSize(), 11);
    QVERIFY(form.page<Ui_Metag38>().Label38_odd->font().bold());
    QCOMPARE(form.page<Ui_Metag38>().Label38_odd->alignment(), Qt::AlignCenter);
    QVERIFY(form.page<Ui_Metag38>().Label38_odd->styleSheet().isEmpty());
    // Both result labels must carry the same minimum size of 60 by 0 and the same width cap of 80.
    for (QLabel *l : {form.page<Ui_Metag38>().Label38_fiss_4, form.page<Ui_Metag38>().Label38_T}) {
        QCOMPARE(l->minimumSize(), QSize(60, 0));
        QCOMPARE(l->maximumWidth(), 80);
    }
    QCOMPARE(form.page<Ui_Metag38>().gridLayout_147->contentsMargins(), QMargins(0, 0, 115, 0));
    QCOMPARE(form.page<Ui_Metag38>().gridLayout_146->contentsMargins(), QMargins(60, 0, 0, 0));
    QCOMPARE(form.page<Ui_Metag38>().gridLayout_146->verticalSpacing(), 20);

    // Page 39: seven wide fields and results without a width cap.
    for (QLineEdit *e : {form.page<Ui_Monopole39>().Edit39_A, form.page<Ui_Monopole39>().Edit39_E, form.page<Ui_Monopole39>().Edit39_Omega, form.page<Ui_Monopole39>().Edit39_I0, form.page<Ui_Monopole39>().Edit39_I2, form.page<Ui_Monopole39>().Edit39_Alpha, form.page<Ui_Monopole39>().Edit39_T}) {
        QCOMPARE(e->minimumSize(), QSize(80, 20));
        QCOMPARE(e->maximumWidth(), 100);
    }
    QCOMPARE(form.page<Ui_Monopole39>().Label39_X->minimumSize(), QSize(60, 0));
    // QWIDGETSIZE_MAX is Qt's default maximum, which shows that no width cap was set on this
    // result, unlike the results on page 38.
    QCOMPARE(form.page<Ui_Monopole39>().Label39_X->maximumWidth(), QWIDGETSIZE_MAX);
    QCOMPARE(form.page<Ui_Monopole39>().gridLayout_151->contentsMargins(), QMargins(100, 0, 0, 0));
    QCOMPARE(form.page<Ui_Monopole39>().gridLayout_150->verticalSpacing(), 16);
}

void FormPages36to39Test::projectileChoice()
{
    VCalculator &form = *built.window;
    QCOMPARE(form.page<Ui_LIStop36>().groupBox31_7->title(), QStringLiteral("Projectile"));
    QCOMPARE(form.page<Ui_LIStop36>().groupBox31_7->minimumWidth(), 90);
    // A Fixed horizontal policy keeps the group at its size hint, and the minimum width of 90 is
    // the floor for that hint.
    QCOMPARE(form.page<Ui_LIStop36>().groupBox31_7->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(form.page<Ui_LIStop36>().gridLayout_92->spacing(), 12);
    const QList<QRadioButton *> buttons{form.page<Ui_LIStop36>().RB36_p, form.page<Ui_LIStop36>().RB36_d, form.page<Ui_LIStop36>().RB36_t, form.page<Ui_LIStop36>().RB36_3He, form.page<Ui_LIStop36>().RB36_4He};
    const QStringList texts{"p", "d", "t", "3He", "4He"};
    // "buttons" and "texts" are parallel lists of five entries. Index 4, the 4He button, is the
    // only one checked by default.
    for (int i = 0; i < buttons.size(); ++i) {
        // All five buttons share the group box as their parent. Radio buttons are auto-exclusive
        // among siblings, and the toggling below relies on that.
        QCOMPARE(buttons.at(i)->parentWidget(), static_cast<QWidget *>(form.page<Ui_LIStop36>().groupBox31_7));
        QCOMPARE(buttons.at(i)->text(), texts.at(i));
        QCOMPARE(buttons.at(i)->isChecked(), i == 4);
    }
    // Checking d must clear 4He. Checking 4He again must clear d, which also puts the shared
    // window back in its default state.
    form.page<Ui_LIStop36>().RB36_d->setChecked(true);
    QVERIFY(!form.page<Ui_LIStop36>().RB36_4He->isChecked());
    form.page<Ui_LIStop36>().RB36_4He->setChecked(true);
    QVERIFY(!form.page<Ui_LIStop36>().RB36_d->isChecked());
}

QTEST_MAIN(FormPages36to39Test)
#include "tst_form_pages36_39.moc"
