// What the pages' widgets say: default inputs, the sample results that the
// defaults give, captions, units, titles, options and warnings; how rich texts
// raise and lower their runs; and the help browsers' texts and looks.
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

#include <initializer_list>

using namespace testsupport;

namespace {

// How a row reads a widget's text: as the form wrote it; as a user sees it,
// the widget holding rich text; or as shown, rich text rendered and plain
// text as it is.
enum Shown { Raw, Rendered, AsShown };

// Each row pairs a widget's object name with the text expected of it. Both pointers refer to
// string literals in the row lists, so they stay valid for the whole call that turns them into
// data rows.
struct Text {
    // The name is read as Latin-1 and the text as UTF-8 when a row is made. Expected texts such as
    // "Number of components (≤5)" or "Ω / 4π" hold characters outside Latin-1, while the object
    // names in the table are plain ASCII.
    const char *name, *text;
};

// Rows of the texts table. Tags are the widgets' names; a widget read in a
// second way gets the way in its tag.
class TextRows
{
public:
    // Widgets somewhere in the window.
    void add(Shown shown, std::initializer_list<Text> rows) { addOn("", shown, rows); }
    // Widgets of one page (its page object).
    void addOn(const char *page, Shown shown, std::initializer_list<Text> rows)
    {
        // Each entry of the list becomes one data row, in list order. An empty page string becomes
        // an empty QString, which texts() reads as "skip the page check", so rows added through
        // add() are only looked up somewhere in the window.
        for (const Text &r : rows)
            row(QString::fromLatin1(page), QString::fromLatin1(r.name), QString::fromUtf8(r.text), shown);
    }
    // Public so that rows whose names are computed can be fed in directly without a Text literal,
    // as the Fermi-Kurie loop does with names built by arg().
    void row(const QString &page, const QString &name, const QString &text, Shown shown)
    {
        // The tag starts as the bare object name. A widget that appears only once in the table
        // keeps that name as its tag.
        QString tag = name;
        // A name already used gets a suffix naming how this row reads it. For example, Label53_2
        // is first a Raw row tagged "Label53_2" expecting "&Omega; / 4&pi;", then a Rendered row
        // tagged "Label53_2 rendered" expecting "Ω / 4π". A repeat read as Raw or AsShown gets "
        // as written".
        if (tags.contains(tag))
            tag += shown == Rendered ? QStringLiteral(" rendered") : QStringLiteral(" as written");
        // The suffixed tag is stored rather than the bare name, so the set holds every tag handed
        // out so far.
        tags.insert(tag);
        // Values must follow the column order declared in texts_data: page, name, text, shown. The
        // enum is streamed as int because the column is declared as int.
        QTest::newRow(qPrintable(tag)) << page << name << text << int(shown);
    }

private:
    // Tags already given to QTest::newRow by this builder. They are used to spot a name's second
    // appearance.
    QSet<QString> tags;
};

// Reads the text a widget was given, before any rendering. Line edits, labels and buttons are read
// through text(), group boxes through title(). QAbstractButton covers radio buttons and push
// buttons alike.
QString writtenText(QWidget *w)
{
    // None of the four classes derives from another, so at most one cast succeeds and the order of
    // the checks does not change the result.
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<QGroupBox *>(w))
        return box->title();
    // Any other widget type yields a marker that names the widget. A row pointing at, for
    // instance, a text browser then fails with a message showing which widget it was, rather than
    // comparing against an empty string.
    return QStringLiteral("<%1 has no text>").arg(w->objectName());
}

// A label set to rich text, or whose text Qt takes for rich text.
bool holdsRichText(QWidget *w)
{
    // Only labels can count as rich text here; any other widget, including a button whose text
    // looks like markup, returns false.
    auto *label = qobject_cast<QLabel *>(w);
    // A label counts when its format is forced to rich text, or when Qt's markup heuristic accepts
    // its text. A label set to plain text whose text merely looks like markup therefore also
    // returns true.
    return label && (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()));
}

// The raised ("^") and lowered ("_") runs of a rich text, in order.
QString scripts(const QTextDocument &doc)
{
    // Stays empty when the document has no raised or lowered character. This is how rows expecting
    // "" assert a rendering without any raised or lowered part.
    QString runs;
    // Walks every block, that is every paragraph, in document order. Runs in later paragraphs are
    // therefore appended after those of earlier ones.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // A fragment is a maximal stretch of characters sharing one character format, so
        // consecutive raised characters come out as one run. A raised "2" in "cm2" gives "^2", and
        // "e2 b2" with both "2"s raised gives "^2^2".
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Only the fragment's vertical alignment is examined. A different format inside a
            // raised stretch, such as bold on part of it, still splits the fragment and so yields
            // two marked runs instead of one.
            const auto align = it.fragment().charFormat().verticalAlignment();
            // Text at normal alignment, or at any other vertical alignment, is dropped. Each kept
            // run is prefixed by its marker, with no separator between runs.
            if (align == QTextCharFormat::AlignSuperScript)
                runs += '^' + it.fragment().text();
            else if (align == QTextCharFormat::AlignSubScript)
                runs += '_' + it.fragment().text();
        }
    }
    // Example: a "T" followed by a lowered "1/2" gives "_1/2", which is what the Label39_7 row
    // expects.
    return runs;
}

// How a help browser looks; -1 or a null text where a row does not check it.
struct Look {
    // The number of paragraphs the browser's document must have. helpTexts also requires the plain
    // text to hold exactly one newline fewer than this.
    int paragraphs = -1;
    // When set, this is compared verbatim with the browser's own style sheet, so spacing and
    // punctuation must match character for character.
    const char *styleSheet = nullptr;
    // The point size of the browser's font as font() reports it, which includes a font the browser
    // takes from its parent rather than one of its own.
    int pointSize = -1;
    int ownFont = -1;       // 1 when the browser has a font of its own, 0 when it inherits
    int doubleBlanks = -1;  // at most this many double blanks
};

// The exact style-sheet string that several browsers must carry. Rows using it compare it
// character for character, so even a changed blank fails them.
constexpr const char *HelpBackground = "background-color: rgb(99, 99, 99);";

// start must be a prefix, part a substring and end a suffix of the browser's plain text. A null
// end turns start into the whole expected text and leaves part unused. The Look fields are
// streamed in the column order that helpTexts_data declares.
void helpRow(const char *name, int maximumHeight, const char *start, const char *part, const char *end, Look look)
{
    // Text pieces go through UTF-8 and the style sheet through Latin-1. A null end pointer becomes
    // a null QString, which helpTexts tells apart from an empty one.
    QTest::newRow(name) << QString::fromLatin1(name) << maximumHeight << QString::fromUtf8(start)
                        << QString::fromUtf8(part) << (end ? QString::fromUtf8(end) : QString()) << look.paragraphs
                        << (look.styleSheet ? QString::fromLatin1(look.styleSheet) : QString()) << look.pointSize
                        << look.ownFont << look.doubleBlanks;
}

// A help browser whose whole text a row gives.
void wholeHelpRow(const char *name, int maximumHeight, const char *text, Look look)
{
    // part is passed as "" and is never read: the null end sends helpTexts down the whole-text
    // comparison instead.
    helpRow(name, maximumHeight, text, "", nullptr, look);
}

} // namespace

// Holds three data-driven tests that share one window. texts checks widget texts, richTextRuns
// checks the raised and lowered runs of rich labels, and helpTexts checks the help browsers. Each
// _data slot builds the rows that its partner slot then runs once apiece.
class FormTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // Builds rows of page, name, expected text and reading mode.
    void texts_data();
    // Runs once per row built by texts_data.
    void texts();
    // Builds rows of label name, expected run string and a right-alignment flag.
    void richTextRuns_data();
    // Runs once per row built by richTextRuns_data.
    void richTextRuns();
    // Builds rows of browser name, height cap, text pieces and the four look values taken from
    // Look.
    void helpTexts_data();
    // Runs once per row built by helpTexts_data.
    void helpTexts();

private:
    // Shared by all three tests. Each test reaches the calculator through window.get() and looks
    // widgets up by object name.
    FormWindow window;
};

// Every text that a row names, page by page: default inputs first, then the
// sample results they give, then captions, units, titles, options and warnings.
void FormTextsTest::texts_data()
{
    // texts() tests this column with isEmpty, so an empty QString, as well as a null one, skips
    // the ancestry check.
    QTest::addColumn<QString>("page"); // the page object holding the widget; "" for not checked
    // The object name passed to findChild; it also starts the row's tag.
    QTest::addColumn<QString>("name");
    // Compared as a string, so numbers must match digit for digit: "1.0" and "1" differ, as do
    // "1.0000" and "1.000".
    QTest::addColumn<QString>("text");
    // Holds a Shown value stored as int, so no metatype has to be declared for the enum; texts()
    // switches on it.
    QTest::addColumn<int>("shown");
    // One builder serves the whole table, so a name appearing twice anywhere in it, such as
    // Label53_2, still gets a distinct tag.
    TextRows t;
    // Raw rows must equal the widget's written text exactly, including leading blanks (Label1_14),
    // trailing blanks ("Activity ") and embedded newlines ("Atomic number of\ncomponents (Z)").
    // Results in exponent form such as "5.284e+06" must match in mantissa, sign and exponent
    // digits.
    t.add(Raw, {
        // Page 1: defaults and the sample results they give.
        {"Edit1_thick", "10"}, {"Edit1_M1", "98"}, {"Edit1_M2", "100"}, {"Edit1_CS", "300"},
        {"Edit1_Halflife", "15"}, {"Edit1_Irradiation", "60"}, {"Edit1_flux", "50"},
        {"Label1_dps", "5.284e+06"}, {"Label1_microCi", "1.428e+02"}, {"Label1_mass", "1.861e-14"},
        {"Label1_14", "                    Irradiation time"}, {"Label2", "Activity "},
        {"Label1_23", "Mass of activity produced "}, {"RadioButton1_cm", "1/(cm^2 sec)"}, {"groupBox1", "FLUX"},
        // Page 2.
        {"Edit2_Z", "82"}, {"Edit2_A", "207"}, {"Edit2_R1", "1.0"}, {"Edit2_Ma", "206.978446"},
        {"Edit2_Mp", "206.975872"}, {"Label2_Excitation", "17.05"}, {"Label2_Delta", "18.83"},
        {"RadioButton2_1", "energy difference of the ground-states, E(a) - E(p) [MeV]"},
        {"RadioButton2_2", "two ground-state masses, M(a) and M(p) [amu]"},
        // Page 3.
        {"Edit3_N", "3"}, {"Edit3_Z1", "83"}, {"Edit3_Z2", "32"}, {"Edit3_Z3", "8"}, {"Edit3_F1", "0.671"},
        {"Edit3_F2", "0.175"}, {"Edit3_F3", "0.154"}, {"Edit3_Photon", "500"}, {"Edit3_density", "7.13"},
        {"Edit3_mg", "3.56"}, {"Edit3_mkm", "5"}, {"Static3_gcm2", "5.06"}, {"Static3_mm", "7.10"},
        {"Static3_penetrate", "0.6143"}, {"label_2", "Atomic number of\ncomponents (Z)"},
        {"Label3_8", "Photon energy (KeV)"}, {"TRadioButton3_mg", "g/cm2"}, {"Button3_show", "Auxiliary data table"},
        // Page 4.
        {"Edit4_Z1", "50"}, {"Edit4_Z2", "82"}, {"Edit4_A1", "120"}, {"Edit4_A2", "208"},
        {"Label4_cb", "377.62"}, {"Label4_cbb", "398.62"}, {"Label4_ib", "393.74"}, {"Label4_ir", "14.99"},
        {"Label4_hd", "11.81"}, {"Label4_1", "Coulomb barrier (\"practical\")"},
        {"Label4_5", "\"Half-density\" distance (Bass)"}, {"groupBox4_1", "Colliding nuclei"},
    });
    // Pages 5 to 8: default inputs, sample results, captions and options.
    t.add(Raw, {
        {"Edit5_Z", "45"}, {"Edit5_E", "120"}, {"Edit6_E", "100"}, {"Edit6_M", "208"}, {"Edit6_Z1", "82"},
        {"Edit6_Z2", "4"}, {"Edit7_J1", "45"}, {"Edit7_J2", "40"}, {"Edit7_J3", "35"}, {"Edit7_M1", "15"},
        {"Edit7_M2", "15"}, {"Edit7_M3", "30"}, {"Edit8_M1", "40"}, {"Edit8_M2", "150"}, {"Edit8_Q", "-50"},
        {"Edit8_compound", "190.053677"}, {"Edit8_E", "200"},
        {"Label5_c1", "0.157"}, {"Label5_c2", "0.227"}, {"Label5_c3", "0.0169"}, {"Label5_c4", "0.882"},
        {"Label5_c5", "0.175"}, {"Label6_average", "28.29"}, {"Label7_C", "-0.023680"}, {"Static8_speed", "0.654"},
        {"Static8_ecm", "0.222"}, {"Static8_excitation", "107.89"},
        {"Label5_1", "Z (atomic number of parent nucleus)"},
        {"Label5_2", "Electron-capture Energy"},
        {"Label5_3", "keV"},
        {"Label6_1", "Energy of ion (MeV), E"},
        {"Label6_2", "Mass of ion (a.m.u.), M"},
        {"Label6_3", "Atomic number of ion, Z1"},
        {"Label6_4", "Atomic number of stopping media, Z2"},
        {"Label6_6", "The average equilibrium charge is Q(ave)"},
        {"Label7_1", "J1"},
        {"Label7_6", "M3"},
        {"Label7_7", "The Clebsch-Gordan coefficient is C"},
        {"RadioButton8_Q", " The fusion Q-value (MeV), Q"},
        {"RadioButton8_comp", "  Mass of compound nucleus (ground state; in u), M (C.N.)"},
        {"Label8_4", "Energy (Lab) of the projectile (MeV), E"},
        {"Static8_1", "Speed of the compound nucleus, V (C.N.)"},
        {"Static8_4", "cm/ns"},
        {"Static8_5", "MeV/u"},
        {"Static8_6", "MeV"},
        {"groupBox_results", "Results"},
    });
    // Rendered rows first require holdsRichText and then compare what visibleText returns for the
    // written text. The expected strings therefore carry no markup. The Label5 labels return in
    // richTextRuns, where their first paragraph must be right-aligned.
    t.add(Rendered, {
        {"Label5_11", "L(I)/K ratio (allowed and non-unique F.F.)"},
        {"Label5_12", "L(I)/K ratio (first-forbidden) unique"},
        {"Label5_13", "L(II)/L(I) ratio"},
        {"Label5_14", "L(III)/L(I) ratio (f.forb. unique only)"},
        {"Label5_15", "(M + N + ...)/L ratio"},
        // "code" follows the raised "++" without a blank.
        {"Label6_rec", "Recomendation: use the Physical calculator of the DARO++code"},
    });
    // AsShown rows do not require rich text. The written text is compared directly when Qt's
    // heuristic finds no markup, and through visibleText when it does, so either form of text in
    // the form passes.
    t.add(AsShown, {
        // Page 13: defaults, samples, and texts with odd blanks or entities.
        {"Edit13_EA", "18.6"}, {"Edit13_AA", "100"}, {"Edit13_vc", "0.01998"}, {"Edit13_Energy", "1000"},
        {"Edit13_angle", "45"}, {"Edit13_A", "100"}, {"Edit13_T", "30"}, {"Edit13_Energy2", "1000"},
        {"Static13_deltaE", "14.129"}, {"Static13_full", "1014.129"}, {"Static13_deltaE2", "1.247"},
        {"RB13_vc", "v/c  (beta)"}, {"RB13_EA", "Energy (MeV)"}, {"RG13_velocity", "moving atom/nucleus"},
        {"GB13_1", "Thermal Doppler broadening"}, {"Static_Text2", "Shifted energy, E (full)"},
        {"Static13_14", "(= Doppler broadening, no shift in energy)"},
        {"Static13_warning", "Warning! sqrt<0"}, {"Label13_error", "Error!"},
        // Page 14.
        {"Edit14_Z", "32"}, {"Edit14_density", "5.32"}, {"Edit14_E", "4000"},
        {"Static14_R", "1664"}, {"Static14_Rmm", "3.128"}, {"Static14_R99", "2189"}, {"Static14_R99mm", "4.115"},
        {"Static14_dE", "1.628"}, {"Static14_2", "Absorber density (g/cm3)"}, {"Static14_7", "mg/cm2"},
        {"Static14_8", "mg/cm2"}, {"Static14_9", "keV/mg/cm2"}, {"Button14_table", "Density table"},
        {"Label14_warning", "Warning! It could be 10 < E < 30 000"},
        // Page 15.
        {"Edit15_Z", "32"}, {"Edit15_E", "4000"},
        {"Static15_Brho", "14.94"}, {"Static15_Velocity", "29.8"}, {"Static15_beta", "0.9936"},
        {"Static15_R", "1747"}, {"Static15_R99", "2298"}, {"Static15_7", "mg/cm2"},
        {"Label15_warning", "Warning! It could be 50 < E < 30 000 keV"},
        // Page 16.
        {"Edit16_Z", "40"},
        {"Static16_01", "17.97"}, {"Static16_02", "15.73"}, {"Static16_03", "15.67"}, {"Static16_04", "17.66"},
        {"Static16_05", "0.73"}, {"Static16_06", "2.52"}, {"Static16_07", "2.30"}, {"Static16_08", "2.24"},
        {"Static16_15", "K-fluorescence yield"}, {"Static16_28", "keV"},
        {"Label16_war1", "FOR 6 < Z < 15, THE UNCERTAINTY OF B(K) IS < 10%"},
        {"Label16_war2", "FOR Z < 7, THE UNCERTAINTY OF B(K) IS > 10%"},
    });
    // Pages 17, 23, 18 and 19.
    t.addOn("EtoPos17", Raw, {
        {"Edit17_Z", "15"}, {"Edit17_E", "500"}, {"Static17_K", "0.51"}, {"Static17_EC", "0.551"},
        {"Label17_2", "Positron end-point energy (keV), E"},
    });
    // Rows added with a page also require the widget to lie inside that page object:
    // Static23_gamma must be found under GammaFun23.
    t.addOn("GammaFun23", Raw, {{"Edit23_X", "10"}, {"Edit23_Y", "10"}, {"Static23_gamma", "3774.909"}});
    // findChild searches the whole window, so only the ancestry check ties Static18_M to
    // FermiFun18 rather than to any other widget of that name.
    t.addOn("FermiFun18", Raw, {
        {"Edit18_Z", "40"}, {"Edit18_E", "1006"}, {"Static18_M", "3.515"}, {"Static18_P", "0.5136"},
        {"Static18_2", "Positron Fermi function F(Z, E)(+)"},
    });
    // Page 19 has the same default inputs as page 18, but its expected results differ ("3.394"
    // against "3.515"), so rows from the two pages cannot stand in for each other.
    t.addOn("FermiOld19", Raw, {
        {"Edit19_Z", "40"}, {"Edit19_E", "1006"}, {"Static19_M_2", "3.394"}, {"Static19_P", "0.4839"},
        {"Label19_2", "Kinetic energy of negatron or positron (keV), E"},
    });
    // The Fermi-Kurie pages 20 to 22: alike but for the page number in the name.
    const char *const fkPages[] = {"FK_Energ20", "FK_EnPos21", "FK_Momen22"};
    // Templates with %1 standing for the page number. With n = 21, "Static%1_e2" becomes
    // "Static21_e2", expecting "1.5" under FK_EnPos21.
    const struct {
        const char *widget, *text;
    } common[] = {
        {"Edit%1_A", "1"},        {"Edit%1_B", "0"},          {"Edit%1_Start", "1"},
        {"Edit%1_End", "10"},     {"Edit%1_n1", "0"},         {"Edit%1_n2", "0"},
        {"Edit%1_n3", "0"},       {"Static%1_ch1", "1"},      {"Static%1_ch2", "2"},
        {"Static%1_ch3", "3"},    {"Static%1_e1", "0.5"},     {"Static%1_e2", "1.5"},
        {"Static%1_e3", "2.5"},   {"Static%1_f1", "0"},       {"Static%1_f2", "0"},
        {"Static%1_f3", "0"},     {"Label%1_err1", "ERROR !"}, {"Label%1_err2", "Energy is negative !"},
        {"Button%1_Calculate", "Show Table"}, {"Label%1_1", "Atomic number of daughter nucleus, Z"},
        {"Label%1_42", "Start"},  {"Label%1_43", "End"},
    };
    // n runs over 20, 21 and 22, and n - 20 picks the matching page object, so fkPages must stay
    // in that numeric order. The 22 templates give 66 rows in all.
    for (int n = 20; n <= 22; ++n) {
        // The rows go straight to row(), with the page converted from const char* to QString. All
        // of them read AsShown, so any of these widgets may hold plain or rich text.
        for (const auto &c : common)
        t.row(fkPages[n - 20], QString::fromLatin1(c.widget).arg(n), QString::fromLatin1(c.text), AsShown);
    }
    // The atomic-number default differs between pages ("9" on page 20, "15" on pages 21 and 22),
    // so it stays out of the shared templates.
    t.addOn("FK_Energ20", AsShown, {{"Edit20_Z", "9"}});
    // Same widget kind as on page 20, with its own default.
    t.addOn("FK_EnPos21", AsShown, {{"Edit21_Z", "15"}});
    // Page 22's default matches page 21's, but the page check ties it to FK_Momen22.
    t.addOn("FK_Momen22", AsShown, {{"Edit22_Z", "15"}});
    // Group boxes and headings under names of their own.
    t.addOn("FK_Energ20", AsShown, {
        {"groupBox20_2", "Calibration constants"}, {"groupBox20_1", "Channels"}, {"groupBox20_3", "Data"},
        {"Label20_40", "A"}, {"Label20_41", "B"}, {"Label20_10", "Channels"}, {"Label20_11", "Energy, \nkeV"},
        {"Label20_12", "Number of counts\nper channel"}, {"Label20_13", "FK"},
    });
    // Names need not carry the page's own number: groupBox20_4 is checked to sit inside
    // FK_EnPos21, and groupBox20_5 inside FK_Momen22.
    t.addOn("FK_EnPos21", AsShown, {
        {"groupBox21_2", "Calibration constants"}, {"groupBox21_1", "Channels"}, {"groupBox20_4", "Data"},
        {"Label21_40", "A"}, {"Label21_41", "B"}, {"Label21_14", "Channels"}, {"Label21_11", "Energy, \nkeV"},
        {"Label21_12", "Number of counts\nper channel"}, {"Label21_13", "FK"},
    });
    // The heading labels here carry other suffixes than on pages 20 and 21 (Label22_15 to
    // Label22_18), but they expect the same texts.
    t.addOn("FK_Momen22", AsShown, {
        {"groupBox22_4", "Calibration constants"}, {"groupBox22_1", "Channels"}, {"groupBox20_5", "Data"},
        {"Label22_46", "A"}, {"Label22_47", "B"}, {"Label22_15", "Channels"}, {"Label22_16", "Energy, \nkeV"},
        {"Label22_17", "Number of counts\nper channel"}, {"Label22_18", "FK"},
    });
    // The calibration notes: page 20's is plain text with two blanks before "E>0", the others rich text.
    t.addOn("FK_Energ20", AsShown, {{"Memo20_2", "The energy calibration is: E[keV]=(M-0.5)*A+B,\nwhere M=channel number (M>0).\n"
                                             "A and B are constants.\nNote: since always must be  E>0"}});
    // Unlike page 20's note, "(M>0)." runs straight on into "A and B" on the same line here, so
    // the expected line breaks differ between the two notes.
    t.addOn("FK_EnPos21", AsShown, {{"Memo21_2", "The energy calibration is: E[keV]=(M-0.5)*A+B,\nwhere M=channel number "
                                             "(M>0). A and B are constants.\nNote: since always must be E>0"}});
    // Memo21_3 carries page 21's number but is checked to lie inside FK_Momen22.
    t.addOn("FK_Momen22", AsShown, {{"Memo21_3", "The momentum calibration is: p[T mm]=(M-0.5)*A+B,\nwhere M=channel "
                                             "number (M>0). A and B are constants.\nNote: since always must be p>0"}});
    // Page 24's results are written in exponent form with two decimals ("3.78e-16"), so a change
    // of number format in the form fails these rows even when the values are unchanged.
    t.add(Raw, {
        // Page 24: default inputs, then the sample results for them.
        {"Edit24_Z", "64"}, {"Edit24_A", "156"}, {"Edit24_E", "0.850"},
        {"Label24_e1", "3.78e-16"}, {"Label24_e2", "2.51e-11"}, {"Label24_e3", "2.54e-06"},
        {"Label24_e4", "3.86e-01"}, {"Label24_e5", "8.27e+04"},
        {"Label24_m1", "3.65e-14"}, {"Label24_m2", "2.43e-09"}, {"Label24_m3", "2.45e-04"},
        {"Label24_m4", "3.73e+01"}, {"Label24_m5", "7.99e+06"},
        {"Static24_B", "4.99e-03"}, {"Static24_G", "4.83e-01"}, {"Static24_T", "1.32e-12"},
        {"Label9", "MeV"}, {"Label32", "M1"}, {"Label36", "M5"}, {"label_4", "(modified 6/12/2015)"},
        {"Static24_4", "e2 b2"}, {"Static24_2", "Global B(E2; up) prediction for 2+(1)"},
        // Page 25: inputs, the data window's first three points, the fit.
        {"Edit25_N", "8"}, {"Edit25_width", "1"}, {"Edit25_B0", "22"},
        {"Static25_n1", "1"}, {"Static25_n2", "2"}, {"Static25_n3", "3"},
        {"Static25_ch1", "10"}, {"Static25_ch2", "20"}, {"Static25_ch3", "30"},
        {"Edit25_n1", "6.33e+03"}, {"Edit25_n2", "4.07e+03"}, {"Edit25_n3", "2.59e+03"},
        {"Label25_T", "14.75"}, {"Label25_err", "0.1531"}, {"Label25_units", "ns"},
        {"Label25_3", "Number of points (at least 3 ptr), N"},
        {"Label25_6", "Number of counts\n per channel"},
        {"label_5", "with increasing channel number"},
    });
    // Numbers and captions for pages 28 to 31. Captions are expected with the exact wording they
    // have in the form, spelling included.
    t.add(Raw, {
        // Default inputs, then the sample results for them, page by page.
        {"Edit28_Z", "45"}, {"Edit28_E", "7200"},
        {"Label28_c1", "1.978e-05"}, {"Label28_c2", "2.548e-05"}, {"Label28_c3", "3.349e-05"},
        {"Label28_c4", "2.425e-05"}, {"Label28_c5", "3.452e-05"}, {"Label28_c6", "4.581e-05"},
        {"Label28_1", "Atomic number (24 < Z < 96), Z"}, {"Label28_8", "Alpha (K;M3)"},
        {"Edit29_Z", "70"}, {"Edit29_E", "80"},
        {"Label29_c1", "6.174e-01"}, {"Label29_c2", "7.899e+00"}, {"Label29_c3", "2.290e+02"},
        {"Label29_c4", "6.677e+00"}, {"Label29_c5", "7.517e+01"}, {"Label29_c6", "7.201e+02"},
        {"Label29_1", "Atomic number (29 < Z < 96), Z"}, {"Label29_9", "keV"},
        {"Edit30_E", "100"}, {"Edit30_A", "50"}, {"Edit30_Q", "2"},
        {"Label30_V", "1.961"}, {"Label30_beta", "0.0654"}, {"Label30_Brho", "5.0929"},
        {"Label30_6", "in units of e"}, {"Label30_12", "T m"},
        {"Edit31_Z", "9"}, {"Edit31_P", "100"}, {"Edit31_E", "2759"}, {"Edit31_time", "13.57"},
        {"Label31_f", "2.58"}, {"Label31_ft", "3.72"},
        {"Label31_3", "Beta-ray and-point energy (keV), Emax"}, {"Label31_5", "For allowed transition, Log f(-)"},
    });
    // Warnings are compared by their visible words only. Whether they start out hidden or shown is
    // not checked here.
    t.add(Rendered, {
        {"Label28_warn", "THE ACCURACY FOR E2, E3 AND M3 MAY BE WORSE THAN 3 PERCENT"},
        {"Label28_warn2", "K-CONVERSATION IS NOT ENERGETICALLY POSSIBLE !"},
        {"Label28_warn3", "THE ACCURACY FOR E3 MAY BE WORSE THAN 3 PERCENT"},
        {"Label28_warn4", "24 < Z < 96 !!!"},
        {"Label29_warn", "THE ENERGY IS ABOVE THE RELIABLE RANGE"},
        {"Label29_warn2", "THE ACCURACY OF ICC VALUES >> 1000 MAY BE POOR"},
        {"Label29_warn3", "THE ENERGY IS BELOW THE APPLICABLE RANGE"},
        {"Label29_warn4", "29 < Z < 96 !!!"},
        {"Label31_warn", "if Log ft is > 6, then the transition may not be allowed"},
        {"Label31_warn2", "P <= 100%"},
    });
    // Pages 32 to 35.
    t.add(Raw, {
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
    });
    // Several warnings share one text across pages (Label33_err and Label34_err). Each is still a
    // separate row, because their names differ.
    t.add(Rendered, {
        {"Label32_warn2", "P <= 100%"},
        {"Label32_warn", "if Log ft is > 6, then the transition may not be allowed"},
        {"Label32_warn3", "The Log f value may not be accurate"},
        {"Static32_1", "T1/2"},
        {"Label33_err", "YOU MUST HAVE Z > 5 !"},
        {"Label33_err2", "THE ENERGY RANGE IS 0.3 MeV < E/A < 300 MeV !"},
        {"Static33_2", "Absorber thickness (mg/cm2)"},
        {"Label34_err", "YOU MUST HAVE Z > 5 !"},
        {"Label34_err2", "THE ENERGY RANGE IS 0.3 MeV < E/A < 300 MeV !"},
        {"Static34_9", "keV/mg/cm2"},
        {"Static35_W", "THE DETECTOR STOPS THE PARTICLE COMPLETELY"},
        {"Label33_rec", "Recomendation: use the Physical calculator of the DARO++ code"},
        {"Label34_rec", "Recomendation: use the Physical calculator of the DARO++ code"},
        {"Label35_rec", "Recomendation: use the Physical calculator of the DARO++ code"},
    });
    // Pages 36 to 39.
    t.add(Raw, {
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
    });
    // Several of these labels also have rows in richTextRuns. Here "keV/mg/cm2" is compared as
    // shown, and richTextRuns checks that its "2" is raised.
    t.add(Rendered, {
        {"Label36_rec", "Recomendation: use the Physical calculator of the DARO ++ code"},
        {"Static36_15", "keV/mg/cm2"},
        {"Static36_14", "mg/cm2"},
        {"Label38_odd", "even-even"},
        {"Label39_7", "Partial half-life of the E2 gamma (sec), T1/2(E2)"},
        {"Label39_14", "e2 b2"},
        {"Label39_12", "Bohr-Mottelson s.p. UNIT: Rho2(s.p.)"},
        {"Label39_10", "Rho2"},
        {"Label29", "Under construction !"},
    });
    // Pages 40 to 44.
    t.addOn("MulScatt40", Raw, {
        {"Edit40_Z", "40"}, {"Edit40_A", "90"}, {"Edit40_Q", "4"}, {"Edit40_E", "50"}, {"Edit40_T", "1"},
        {"Label40_rad", "4.94"}, {"Label40_deg", "0.283"},
    });
    // Only default inputs for this page; none of its result texts appear in the table.
    t.addOn("NegaShap41", Raw, {{"Edit41_Z", "50"}, {"Edit41_E", "5000"}, {"Edit41_N", "10"}});
    // Ratios such as "7.44/1/1.69e-02" are single label texts, compared as whole strings.
    t.addOn("Omega42", Raw, {
        {"Edit42_Z", "62"}, {"Edit42_E", "740.4"}, {"Label42_o1", "2.465e+10"}, {"Label42_o2", "3.312e+09"},
        {"Label42_o3", "5.583e+07"}, {"Label42_o4", "7.44/1/1.69e-02"}, {"Label42_o5", "7.32/1"},
    });
    // Page 43 has the same layout as page 42 with other inputs; each page's rows are checked under
    // its own page object.
    t.addOn("OmegaGen43", Raw, {
        {"Edit43_Z", "15"}, {"Edit43_E", "400"}, {"Label43_o1", "1.536e+06"}, {"Label43_o2", "1.940e+05"},
        {"Label43_o3", "1.246e+02"}, {"Label43_o4", "7.92/1/6.42e-04"}, {"Label43_o5", "7.91/1"},
    });
    // One row list for page 44: three inputs and one result.
    t.addOn("OmegaIPF44", Raw, {{"Edit44_Z", "50"}, {"Edit44_A", "120"}, {"Edit44_E0", "2150"}, {"Label44_Omega", "7.517e+09"}});
    // Pages 45 to 49.
    t.addOn("PosiShap45", Raw, {{"Edit45_Z", "80"}, {"Edit45_E", "300"}, {"Edit45_N", "10"}});
    // Only the two range results of page 46 are checked, beside its inputs.
    t.addOn("QuickRan46", Raw, {{"Edit46_Z", "32"}, {"Edit46_E", "4000"}, {"Static46_Rex", "1815"}, {"Static46_R99", "2382"}});
    // The unused mass inputs default to "0", and Label47_Q keeps its minus sign and four decimals.
    t.addOn("Qvalues47", Raw, {
        {"Edit47_1", "99.907477"}, {"Edit47_2", "15.994915"}, {"Edit47_3", "12.000000"}, {"Edit47_4", "103.905424"},
        {"Edit47_N", "2"}, {"Edit47_5", "0"}, {"Edit47_6", "0"}, {"Label47_Q", "-2.8243"},
    });
    // The expected energies 1.271 and 98.729 add up to 100, the sum of Edit48_E (80) and Edit48_Q
    // (20).
    t.addOn("Reaction48", Raw, {
        {"Edit48_M1", "16"}, {"Edit48_M2", "120"}, {"Edit48_M3", "130"}, {"Edit48_M4", "6"}, {"Edit48_Q", "20"},
        {"Edit48_E", "80"}, {"Edit48_psi", "22"},
        {"Label48_E3", "1.271"}, {"Label48_theta", "11.412"}, {"Label48_E4", "98.729"},
    });
    // The form's four decimals for Label49_C2, not the three that the calculation writes.
    t.addOn("Recoil49", Raw, {
        {"Edit49_1", "1"}, {"Edit49_2", "100"}, {"Edit49_3", "140"}, {"Label49_C1", "5.368"}, {"Label49_C2", "1.0000"},
    });
    // Pages 50 to 54.
    t.add(Raw, {
        // Default inputs.
        {"Edit50_Z1", "2"}, {"Edit50_M1", "4"}, {"Edit50_E", "15"}, {"Edit50_Z2", "50"}, {"Edit50_M2", "120"},
        {"Edit50_Angle", "60"}, {"Edit51_Z", "45"}, {"Edit51_E", "120"}, {"Edit52_Z", "45"}, {"Edit52_E", "120"},
        {"Edit53_A1", "45"}, {"Edit53_A2", "30"}, {"Edit53_Dist", "20"}, {"Edit53_Diameter", "10"},
        {"Edit54_D", "1"}, {"Edit54_RHO", "2.7"}, {"Edit54_S", "9.53"}, {"Edit54_K", "238"}, {"Edit54_R1", "1"},
        {"Edit54_R2", "5"}, {"Edit54_E", "0.15"}, {"Edit54_I", "1"},
        // Sample results for those defaults.
        {"Label50_CS", "921"}, {"Label51_C", "0.9801"}, {"Label52_C", "1.0921"}, {"Label53_SA", "998.51"},
        {"Label53_P", "7.95"}, {"Label54_heats", "9.53"}, {"Label54_TM", "3.65e+03"}, {"Label54_T", "3.38e+03"},
        // Captions, units, titles and buttons whose wording matters.
        {"Label50_6", "Lab. scattering angle (degr.), phi"}, {"Label50_7", "d(Sigma)/d(Omega)"},
        {"Label51_2", "Kinetic energy of electron, E"}, {"Label52_2", "Kinetic energy of positron, E"},
        {"Label53_2", "&Omega; / 4&pi;"}, {"RadioGroup53", "Method"}, {"RB53_Angles", "Angles"},
        {"RB53_Distance", "Distance"}, {"GroupBox53_1", "Solid Angle - Results"},
        {"GroupBox53_3", "Detector distances"}, {"Label54_17", "particle microAmps"},
        {"Label54_16", "(aver. of two sides)"}, {"Label54_25", "For mere radiation loses, T"},
        {"Label54_23", "For mere conduction losses, T(max)=T(center)"}, {"Button54_table", "Auxiliary data table"},
    });
    // Label53_2 appears here for the second time, so its tag becomes "Label53_2 rendered". The
    // earlier Raw row expects the entity form; this one expects the Greek letters as shown.
    t.add(Rendered, {
        {"Label50_8", "mb/sr"},
        {"Label50_rec", "Recomendation: use the Kinematics calculator of the DARO++ code"},
        {"Label53_2", "Ω / 4π"},
        {"Label53_3", "msrad"},
        {"Label53_4", "%"},
        {"Label54_11", "mg/cm2"},
        {"Label54_12", "g/cm3"},
        {"Label54_13", "MeV/mg/cm2"},
        {"Label54_warn", "R2 < R1 !!!"},
        {"Label54_31", "note: in practice, because of non-uniformities in beam and/or target, the true max "
                       "temperature may be much higher."},
    });
    // Pages 55 to 58.
    t.add(Raw, {
        // Default inputs: the data window's first three rows are empty values.
        {"Edit55_N", "3"}, {"Edit55_x1", "0"}, {"Edit55_dx1", "0"}, {"Edit55_x2", "0"}, {"Edit55_dx2", "0"},
        {"Edit55_x3", "0"}, {"Edit55_dx3", "0"}, {"Edit56_Z", "20"}, {"Edit57_N", "3"}, {"Edit57_Z1", "83"},
        {"Edit57_W1", "0.671"}, {"Edit57_Z2", "32"}, {"Edit57_W2", "0.175"}, {"Edit57_Z3", "12"},
        {"Edit57_W3", "0.154"}, {"Edit57_Z4", "8"}, {"Edit57_W4", "0.154"}, {"Edit57_Z5", "10"},
        {"Edit57_W5", "0.154"}, {"Edit58_A", "100"},
        // Sample results.
        {"Label55_X", "0"}, {"Label55_Error", "0"}, {"Label55_ErrorP", "0"}, {"Label56_A", "40.05"},
        {"Label57_Zeff", "63.14"}, {"Label58_Z", "44"}, {"Label58_ZA", "0.435"},
        // Row numbers, headings, captions and the group box title.
        {"Static55_ch1", "1"}, {"Static55_ch2", "2"}, {"Static55_ch3", "3"}, {"Label55_2", "Channels"},
        {"Label55_4", "delta X"}, {"Label55_12", "Error %"}, {"groupBox55", "Data"},
        {"Label57_2", "Atomic number of\ncomponents (Z)"}, {"Label57_3", "Fraction by\nweight"},
        {"Label57_4", "The effective Z value is, Z(eff)"}, {"BitBtn55_up", ""}, {"BitBtn55_down", ""},
    });
    // "Number of components (≤5)" is one of the texts that need the UTF-8 reading of the expected
    // text.
    t.add(Rendered, {
        {"Label55_1", "Number of values"},
        {"Label55_warn", "One value of the \"delta X\" array is equal to 0 !"},
        {"Label56_1", "Z"},
        {"Label56_2", "A"},
        {"Label57_1", "Number of components (≤5)"},
        {"Label57_error", "Error !"},
        {"Label58_1", "A"},
        {"Label58_2", "Z"},
        {"Label58_3", "Z/A"},
    });
    // Every other caption, unit, heading, option, title, button and warning, page by page.
    // Pages 1 to 4.
    t.add(Raw, {
        {"Label1_8", "Target thickness"}, {"Label1_3", "Mass-number of projectile, M1"},
        {"Label1_4", "Mass-number of target, M2"}, {"Label1_5", "Cross Section"}, {"Label1_7", "mb"},
        {"Label1_10", "Half-life"}, {"Label1_11", "sec"}, {"Label1_15", "sec"}, {"RadioButton1_nA", "nA"},
        {"groupBox1_2", "Results"}, {"Label1_21", "dps"}, {"Label1_20", "microCi"}, {"Label1_24", "g"},
        {"Label2_1", "Atomic number of parent nucleus, Z"}, {"Label2_2", "Mass-number of the isobar chain, A"},
        {"groupBox2_1", "Options for the excitation-energy calculation"},
        {"RadioButton2_3", "skip the excitation energy calculation altogether"},
        {"Label2_5", "The excitation energy of the g.s. analog"}, {"Label2_6", "MeV"}, {"Label2_8", "MeV"},
        {"Label2_7", "Coulomb displacement energy"}, {"label_3", "Fraction by\nweight"},
        {"groupBox3_1", "Thickness"}, {"TRadioButton3_mkm", "mm"}, {"groupBox3_2", "Results"},
        {"Static3_2", "D 1/2 (half-thickness)"}, {"Static3_5", "mm"},
        {"Static3_4", "Penetrating fraction of intensity"}, {"Static4_1", "Z1"}, {"Static4_2", "Z2"},
        {"Static4_3", "A1"}, {"Static4_4", "A2"}, {"Label4_11", "MeV"}, {"Label4_2", "Coulomb barrier (Bass)"},
        {"Label4_12", "MeV"}, {"Label4_3", "Interaction barrier"}, {"Label4_13", "MeV"},
        {"Label4_4", "Interaction radius"}, {"Label4_14", "fm"}, {"Label4_15", "fm"},
    });
    // Pages 1 to 4, rich texts as shown.
    t.add(Rendered, {
        {"Label1_6", "mg/cm2"}, {"Label3_Error", "Error!"}, {"Label3_1", "Number of components (≤ 3)"},
        {"Label3_4", "Density (g/cm3)"}, {"Static3_3", "g/cm2"},
        {"Label3_LowEnergy", "WARNING: DANGEROUSLY LOW ENERGY FOR GIVEN Z"},
    });
    // Pages 5 to 8.
    t.add(Raw, {
        {"Label7_3", "J3"}, {"Label7_4", "M1"}, {"Label7_5", "M2"}, {"Label7_2", "J2"},
        {"Label8_1", "Projectile mass (in u), M1"}, {"Label8_2", "Target mass (in u), M2"},
        {"Static8_2", "Kinetic energy of the C.N., E (kin)"},
        {"Static8_3", "Excitation energy of the C.N., E (ex)"},
    });
    // Pages 9, 11 and 12.
    t.add(Raw, {
        {"Label9_1", "Gamma-ray energy (keV), E"}, {"Label9_2", "Scattering angle (degr.), theta"},
        {"Static9_1", "Energy of scattered quantum"}, {"Label9_6", "degr"},
        {"Static9_2", "Energy of Compton electron"}, {"Static9_3", "Emission angle of electron"},
        {"Label9_5", "keV"}, {"Label9_4", "keV"}, {"label_rg11_1", "Electron energy"}, {"label_rg11_2", "Velocity"},
        {"label_rg11_3", "Electron momentum or Brho"}, {"RB11_1", " keV"}, {"RB11_2", " MeV"},
        {"RB11_3", " mc^2 (=511  keV)"}, {"RB11_4", "T mm"}, {"RB11_5", "Gauss-cm"}, {"RB11_6", "mc (=511 keV/c)"},
        {"RB11_7", "MeV/c"}, {"RB11_8", "m/s"}, {"RB11_9", "cm/ns"}, {"RB11_10", "v/c (beta)"},
        {"RadioGroup12", "the following functions are available for fitting"},
        {"RB12_1", " 1. Y = C(1) + C(2)*X + C(3)*X^2 + ..."},
        {"RB12_2", " 2. Y = C(1) + C(2)* log(X) + C(3)* log(X)^2 + ..."},
        {"RB12_3", " 3. Y = exp(C(1) + C(2)*log(X) + C(3)*log (X)^2 + ...)"},
        {"RB12_4", " 4. Y = exp(C(1) + C(2)*X + C(3)*X^2 + ...)"}, {"groupBox", "Data"}, {"Label12_10", "N"},
        {"Label12_11", "X"}, {"Label12_12", "Y"},
        {"Memo12_2", "You must have X>0 in cases 2 and 3; \nY>0 in 3 and 4 \nFor wide ranges of X and Y, 3 is recommended"},
        {"Button12_Calculate", "Calculate and Show Results"}, {"Label12_test", "X test"},
    });
    // Pages 9, 11 and 12, rich texts as shown.
    t.add(Rendered, {
        {"Label12_1", "Number of points (max. 20), N"}, {"Label12_2", "Order of polynomial (<N)"},
        {"Label12_err", "Logarithm argument is less or equal than zero !!!"},
        {"Label12_err2", "Order of polynomial is more or equal than N !!!"},
    });
    // Pages 13 to 16.
    t.add(Raw, {
        {"GB13_4", "Doppler shift"}, {"Static13_15", "Mass number, A"}, {"RB13_photon", "photon"},
        {"RB13_electron", "electron"}, {"Static13_6", "Doppler shift, delta E"}, {"Static13_4", "keV"},
        {"Static13_5", "keV"}, {"Static13_2", "Energy (keV)"}, {"Static13_3", "Angle (degr)"},
        {"Static13_10", "keV"}, {"Static13_8", "Mass number, A"}, {"Static13_7", "Temperature (C)"},
        {"Static13_12", "delta E"}, {"Static13_9", "Energy of gamma"}, {"Static13_11", "eV"},
        {"Staticl14_1", "Absorber Z"}, {"Static14_3", "Electron energy (keV)"}, {"groupBox14", "Results"},
        {"Static14_4", "Extrapolated range R(ex)"}, {"Static14_10", "mm"},
        {"Static14_5", "99-percent-stopping range R(99)"}, {"Static14_11", "mm"},
        {"Static14_6", "Total stopping power dE/dx"}, {"Staticl15_1", "Absorber Z"},
        {"Static15_2", "Electron energy (keV)"}, {"groupBox15", "Results"}, {"Static15_3", "Brho"},
        {"Static15_10", "T mm"}, {"Static15_21", "Velocity"}, {"Static15_11", "cm/ns"}, {"Static15_6", "Beta, v/c"},
        {"Static15_4", "Extrapolated range R(ex)"}, {"Static15_5", "99-percent-stopping range R(99)"},
        {"Staticl16_1", "Atomic number, Z"}, {"Static16_11", "B(K)"}, {"Static16_12", "K(alpha-1)"},
        {"Static16_13", "K(alpha-2)"}, {"Static16_14", "K(beta-1)"}, {"Static16_16", "B(L1)"},
        {"Static16_17", "B(L2)"}, {"Static16_18", "B(L3)"}, {"Static16_21", "keV"}, {"Static16_22", "keV"},
        {"Static16_23", "keV"}, {"Static16_24", "keV"}, {"Static16_26", "keV"}, {"Static16_27", "keV"},
    });
    // Pages 13 to 16, rich texts as shown.
    t.add(Rendered, {
        {"Static15_8", "mg/cm2"},
    });
    // Pages 17, 18, 19 and 23.
    t.add(Raw, {
        {"Label17_1", "Atomic number of daughter nucleus, Z"},
        {"Static17_1", "K-capture to Positron-emission ratio"}, {"Static17_2", "EC/Positron emission ratio"},
        {"Label18_2", "Kinetic energy of electron or positron (keV), E"},
        {"Label18_1", "Atomic number of daughter nucleus, Z"}, {"Static18_1", "Electron Fermi function F(Z, E)(-)"},
        {"Label19_1", "Atomic number of daughter nucleus, Z"}, {"Static19_2", "Traditional Fermi function F(+)"},
        {"Static19_1", "Traditional Fermi function F(-)"},
    });
    // Pages 17, 18, 19 and 23, rich texts as shown.
    t.add(Rendered, {
        {"Label23_3", "Y"}, {"Label23_1", "X"}, {"Label23_error", "ERROR !"},
        {"Label23_4", "The modulus of Gamma function is"},
    });
    // Pages 24 to 27.
    t.add(Raw, {
        {"Label24_1", "Atomic number, Z"}, {"Label24_2", "Mass number of nucleus, A"},
        {"Label24_3", "Gamma-ray energy, E"}, {"Label24_10", "sec"}, {"Label24_11", "sec"}, {"Label24_5", "E2"},
        {"Label24_6", "E3"}, {"Label24_7", "E4"}, {"Label24_4", "E1"}, {"Label24_14", "sec"}, {"Label24_9", "sec"},
        {"Label24_8", "E5"}, {"Label24_12", "sec"}, {"Label24_16", "sec"}, {"Label34", "M3"}, {"Label24_15", "sec"},
        {"Label24_19", "sec"}, {"Label33", "M2"}, {"Label24_17", "sec"}, {"Label24_18", "sec"}, {"Label35", "M4"},
        {"Static24_1", "One Weisskopf-unit for the B(E2)"}, {"Static24_5", "e2 b2"},
        {"Static24_3", "Global prediction for gamma T(1/2) of 2+(1)"}, {"Static24_26", "sec"},
        {"Label25_1", "The time-channel width in the chosen unit, W"},
        {"Label25_2", "Value of the constant background (per channel), B0"}, {"groupBox25_1", "Units of time"},
        {"RB25_ps", "ps"}, {"RB25_ns", "ns"}, {"RB25_microsec", "microsec"}, {"RB25_ms", "ms"}, {"RB25_s", "s"},
        {"RB25_min", "min"}, {"RB25_h", "h"}, {"RB25_d", "d"}, {"RB25_a", "a"}, {"groupBox25_2", "Data"},
        {"Label25_4", "N"}, {"Label25_5", "Channels"}, {"Label25_10", "Half-life"}, {"Label25_11", "Error"},
        {"groupBox25_3", "Counting rate "}, {"RB25_dec", "decrease"}, {"RB25_incr", "increase"},
    });
    // Pages 24 to 27, rich texts as shown.
    t.add(Rendered, {
        {"Label25_warn", "One of (N-BO) <= 0 !"},
        {"Label26_rec", "Recomendation: use the Physical calculator of the DARO++ code"},
        {"Label27_rec", "Recomendation: use the Physical calculator of the DARO++ code"},
    });
    // Pages 28 to 31.
    t.add(Raw, {
        {"Label28_4", "Alpha (K;E2)"}, {"Label28_3", "Alpha (K;E1)"}, {"Label28_5", "Alpha (K;E3)"},
        {"Label28_7", "Alpha (K;M2)"}, {"Label28_6", "Alpha (K;M1)"}, {"Label28_2", "Gamma-ray energy, E"},
        {"Label28_9", "keV"}, {"Label29_2", "Gamma-ray energy, E"}, {"Label29_4", "Alpha (tot;E2)"},
        {"Label29_3", "Alpha (tot;E1)"}, {"Label29_8", "Alpha (tot;M3)"}, {"Label29_6", "Alpha (tot;M1)"},
        {"Label29_5", "Alpha (tot;E3)"}, {"Label29_7", "Alpha (tot;M2)"}, {"Label30_1", "Ion energy"},
        {"Label30_4", "MeV"}, {"Label30_2", "Ion mass"}, {"Label30_5", "a.m.u."}, {"Label30_3", "Ion charge"},
        {"Label30_7", "Velocity"}, {"Label30_10", "cm/ns"}, {"Label30_11", "Beta"},
        {"Label30_9", "Magnetic rigidity"}, {"Label31_2", "Fraction of beta- branch (percents), P"},
        {"Label31_1", "Atomic number of daughter nucleus, Z"}, {"groupBox31", "Half-life of the mother nucleus"},
        {"RB31_y", "years"}, {"RB31_d", "days"}, {"RB31_h", "hours"}, {"RB31_m", "minutes"}, {"RB31_s", "seconds"},
        {"groupBox31_1", "Results"}, {"Label31_6", "Log ft"},
    });
    // Pages 28 to 31, rich texts as shown.
    t.add(Rendered, {
        {"Label30_rec", "Recomendation: use the Physical calculator of the DARO++ code"}, {"Static31_1", "T1/2"},
    });
    // Pages 32 to 35.
    t.add(Raw, {
        {"Label32_1", "Atomic number of daughter nucleus, Z"},
        {"Label32_3", "Total electron capture energy (keV), Emax"}, {"groupBox31_2", "Results"},
        {"Label32_5", "Log ft"}, {"groupBox31_3", "Half-life of the mother nucleus"}, {"RB32_y", "years"},
        {"RB32_d", "days"}, {"RB32_h", "hours"}, {"RB32_m", "minutes"}, {"RB32_s", "seconds"},
        {"Static33_1", "Atomic number of absorber, Z"}, {"Static33_3", "Projectile energy (MeV), E"},
        {"Static33_4", "Full range in absorber"}, {"Static33_5", "Energy lost in the detector"},
        {"Static33_8", "MeV"}, {"Static33_6", "Residual energy, E(final)"}, {"Static33_9", "MeV"},
        {"groupBox31_4", "Projectile"}, {"RB33_p", "p"}, {"RB33_d", "d"}, {"RB33_t", "t"}, {"RB33_3He", "3He"},
        {"RB33_4He", "4He"}, {"Static34_1", "Absorber, Z"}, {"Static34_2", "Projectile energy (MeV), E"},
        {"Static34_3", "Range in absorber"}, {"Static34_4", "Approx. stopping power dE/dx"},
        {"Static34_5", "Range in Silicon"}, {"Static34_10", "micrometers"}, {"Static34_6", "Range in Germanium"},
        {"Static34_11", "micrometers"}, {"Static34_12", "micrometers"}, {"groupBox31_5", "Projectile"},
        {"RB34_p", "p"}, {"RB34_d", "d"}, {"RB34_t", "t"}, {"RB34_3He", "3He"}, {"RB34_4He", "4He"},
        {"groupBox31_6", "Projectile"}, {"RB35_p", "p"}, {"RB35_d", "d"}, {"RB35_t", "t"}, {"RB35_3He", "3He"},
        {"RB35_4He", "4He"}, {"Static35_1", "Projectile energy (MeV), E"}, {"Static35_3", "MeV"},
        {"Static35_4", "micrometers"}, {"Static35_7", "MeV"},
        {"Static35_5", "The energy deposited in the detector"}, {"Static35_8", "MeV"},
        {"Static35_6", "The energy of the transmitted particle"},
    });
    // Pages 32 to 35, rich texts as shown.
    t.add(Rendered, {
        {"Static33_7", "mg/cm2"}, {"Static34_8", "mg/cm2"},
    });
    // Pages 36 to 39.
    t.add(Raw, {
        {"Static36_1", "Absorber, Z"}, {"Static36_2", "Projectile energy (MeV), E"},
        {"Static36_10", "Range in absorber"}, {"Static36_11", "Approx. stopping power dE/dx"},
        {"Static36_12", "Range in Silicon"}, {"Static36_16", "micrometers"}, {"Static36_13", "Range in Germanium"},
        {"Static36_17", "micrometers"}, {"groupBox31_7", "Projectile"}, {"RB36_p", "p"}, {"RB36_d", "d"},
        {"RB36_t", "t"}, {"RB36_3He", "3He"}, {"RB36_4He", "4He"}, {"Label38_1", "Atomic number, Z"},
        {"Label38_5", "Fissility, X"}, {"Label38_9", "Fission half-life"},
        {"Label39_5", "Relative intensity of the K-line of the E2, I(K,E2)"},
        {"Label39_1", "Mass number of nucleus, A"}, {"Label39_3", "Electronic factor Omega (K)"},
        {"Label39_2", "Energy of the E2 gamma-ray (MeV), E"},
        {"Label39_4", "Relative intensity of the K-line of the E0, I(K,E0)"}, {"Label39_8", "X(E0/E2)"},
        {"Label39_9", "B(E2)"},
    });
    // Pages 40 to 44.
    t.add(Raw, {
        {"Label40_6", "RMS scattering angle"}, {"Label40_1", "Atomic number of target, Z"},
        {"Label40_3", "Charge of the projectile (in units of e), Q"},
        {"Label40_4", "Energy of the projectile (in MeV), E"}, {"Label40_2", "Mass of target, M"},
        {"Label41_1", "Atomic number of daughter nucleus, Z"},
        {"Label41_2", "End-point energy of positron spectrum (keV), Emax"},
        {"Label41_3", "Number of energy bins (channels), NB"}, {"Label42_2", "Transition energy (keV), E"},
        {"Label42_1", "Atomic number, Z"}, {"Label42_3", "Omega-K"}, {"Label42_8", "1/s"},
        {"Label42_4", "Omega-L1"}, {"Label42_9", "1/s"}, {"Label42_5", "Omega-L2"}, {"Label42_10", "1/s"},
        {"Label42_6", "K / L1 / L2"}, {"Label42_7", "K /( L1 + L2)"},
        {"Label43_2", "Electronic monopole transition energy (keV), E"}, {"Label43_1", "Atomic number, Z"},
        {"Label42_11", "Omega-K"}, {"Label43_8", "1/s"}, {"Label43_4", "Omega-L1"}, {"Label43_9", "1/s"},
        {"Label43_5", "Omega-L2"}, {"Label43_10", "1/s"}, {"Label43_6", "K / L1 / L2"},
        {"Label43_7", "K /( L1 + L2)"}, {"Label44_1", "Atomic number of the nucleus, Z"},
        {"Label44_2", "Mass number of the nucleus, M"}, {"Label44_3", "E0 transition energy (keV), E0"},
        {"Label44_4", "Electronic factor Omega-pi"}, {"Label44_5", "1/s"},
    });
    // Pages 40 to 44, rich texts as shown.
    t.add(Rendered, {
        {"Label40_rec", "Recomendation: use the Physical calculator of the DARO++ code"}, {"Label40_8", "degrees"},
        {"Label40_7", "mrad"}, {"Label40_5", "Target thickness (in mg/cm2), T"},
        {"Label44_warn", "IPF IS NOT ENERGETICALLY POSSIBLE !!!"},
        {"Label44_warn2", "THE APPLICABLE RANGE IS 4 < Z < 105"},
    });
    // Pages 45 to 49.
    t.add(Raw, {
        {"Label45_1", "Atomic number of daughter nucleus, Z"},
        {"Label45_2", "End-point energy of positron spectrum (keV), Emax"},
        {"Label45_3", "Number of energy bins (channels), NB"}, {"Static46_1", "Absorber Z"},
        {"Static46_2", "Electron energy (keV)"}, {"Label47_5", "M3 "}, {"Label47_3", "M1 "},
        {"Label47_2", "Output"}, {"Label47_1", "Input"}, {"Label47_4", "M2 "}, {"Label47_6", "M4 "},
        {"Label47_7", "M5 "}, {"Label47_8", "M6 "}, {"Label47_10", "The reaction Q-value "}, {"Label48_1", "M1 "},
        {"Label48_Q", "Q-value (MeV), Q"}, {"Label48_2", "M2 "}, {"Label48_8", "Incident (Lab.) energy (MeV), E1"},
        {"Label48_3", "M3 "}, {"Label48_9", "Lab. angle of product M3 (degr.), psi"}, {"Label48_4", "M4 "},
        {"Label48_30", "The lab. energy of the product M3 is: E3"},
        {"Label48_32", "The lab. energy of the product M4 is: E4"},
        {"Label48_31", "The lab. energy of the product M4 is: theta"},
        {"RadioGroup49", "The alternatives for recoil-energy calculation"},
        {"RB49_1", "photon decay (gamma, x-ray, 'soft' photon, ...)"},
        {"RB49_2", "beta (continuous spectrum) decay"}, {"RB49_3", "emission of monokinetic electron"},
        {"RB49_4", "alpha decay"}, {"RB49_5", "spontaneous fission"},
        {"Label49_L3", "Mass of fission fragment, M2"}, {"Label49_L2", "L2"}, {"Label49_UR2", "a.m.u."},
        {"Label49_UR1", "MeV"}, {"Label49_UR3", "a.m.u."}, {"Label49_L1", "Energy"}, {"Label49_R2", "MeV"},
    });
    // Pages 45 to 49, rich texts as shown.
    t.add(Rendered, {
        {"Static46_3", "Extrapolated range R(ex)"}, {"Static46_5", "mg/cm2"},
        {"Static46_4", "99-percent-stopping range R(99)"}, {"Static46_6", "mg/cm2"},
        {"Label47_9", "Number of particles after \nreaction (≤4)"}, {"Label47_12", "MeV"},
        {"Label47_rec", "Recomendation: use the Kinematics calculator of the DARO++ code"},
        {"Label48_warn2", "warn"}, {"Label48_22", "MeV"}, {"Label48_20", "MeV"},
        {"Label48_warn", "YOU MUST HAVE APPROXIMATELY M1 + M2 = M3 + M4 !!"}, {"Label48_21", "degr."},
        {"Label48_rec", "Recomendation: use the Kinematics calculator of the DARO++ code"}, {"Static49_L1", "E(R)"},
        {"Label49_R1", "eV"}, {"Static49_L2", "Transition energy E(i) - E(f)"},
    });
    // Pages 50 to 54.
    t.add(Raw, {
        {"Label50_1", "Atomic number of projectile, Z1"}, {"Label50_2", "Mass of projectile, M1"},
        {"Label50_3", "Lab. energy of projectile (MeV), E"}, {"Label50_4", "Atomic number of target nucleus, Z2"},
        {"Label50_5", "Mass of target nucleus, M2"}, {"Label51_1", "Atomic number of daughter nucleus, Z"},
        {"Label51_3", "keV"}, {"Label51_4", "Screening correction factor"},
        {"Label52_1", "Atomic number of daughter nucleus, Z"}, {"Label52_3", "keV"},
        {"Label52_4", "Screening correction factor"}, {"GroupBox53_2", "Polar Angles"}, {"Static53_3", "A1 (max)"},
        {"Static53_1", "deg"}, {"Static53_4", "A2 (min)"}, {"Static53_2", "deg"}, {"Static53_7", "Distance"},
        {"Static53_5", "mm"}, {"Static53_8", "Diameter"}, {"Static53_6", "mm"}, {"Label53_1", "Solid Angle"},
        {"Label54_1", "Target thickness, D"}, {"Label54_2", "Density of the target material, rho"},
        {"Label54_3", "Stopping power dE/dx, S"}, {"Label54_8", "Thermal conductivity of the target foil, K"},
        {"Label54_18", "W/mK"}, {"Label54_7", "Beam intensity, I"}, {"Label54_14", "mm"},
        {"Label54_6", "Emissivity of the beam spot, E"}, {"Label54_4", "Radius of beam spot, R1"},
        {"Label54_5", "Radius of target, R2"}, {"Label54_15", "mm"},
        {"Label54_21", "Beam heats the target with total power, P"},
    });
    // Pages 50 to 54, rich texts as shown.
    t.add(Rendered, {
        {"Label54_22", "W"}, {"Label54_24", "C"}, {"Label54_26", "C"},
    });
    // Pages 55 to 58.
    t.add(Raw, {
        {"Label55_3", "X"}, {"Label55_10", "Weighted average X"}, {"Label55_11", "Error"},
    });
}

// Finds the widget by name anywhere in the window, ties it to its page when the row names one,
// then compares the widget's text in the way the row's mode asks.
void FormTextsTest::texts()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, shown);
    // The calculator that every row reads from.
    VCalculator &w = window.get();
    // findChild searches all descendants and returns the first widget with this object name.
    QWidget *widget = w.findChild<QWidget *>(name);
    // A missing widget fails the row with its name as the message.
    QVERIFY2(widget, qPrintable(name));
    // Only rows built with addOn carry a page.
    if (!page.isEmpty()) {
        QWidget *p = w.findChild<QWidget *>(page);
        QVERIFY2(p, qPrintable(page));
        // The widget must lie under the page object, so the widget found by name is the one on
        // that page.
        QVERIFY(p->isAncestorOf(widget));
    }
    // Read once, so all three modes start from the same written text.
    const QString written = writtenText(widget);
    switch (shown) {
    // Markup, entities and blanks all count in this mode.
    case Raw:
        QCOMPARE(written, text);
        break;
    // A widget that is not a label holding rich text fails here, with its written text as the
    // message, before any comparison through visibleText.
    case Rendered:
        QVERIFY2(holdsRichText(widget), qPrintable(written));
        // The expected text is compared with what visibleText returns for the written text.
        QCOMPARE(visibleText(written), text);
        break;
    default:
        // Covers AsShown, and any other stored value, by choosing the reading from Qt's markup
        // heuristic for each widget.
        QCOMPARE(Qt::mightBeRichText(written) ? visibleText(written) : written, text);
        break;
    }
}

// The raised and lowered runs of rich texts, and the alignment of their first
// paragraph; a null text or -1 where a row does not check it.
void FormTextsTest::richTextRuns_data()
{
    // The label's object name.
    QTest::addColumn<QString>("name");
    // A null run string skips the run check. An empty but non-null one still runs the comparison,
    // and so asserts that there are no raised or lowered runs.
    QTest::addColumn<QString>("scripted");
    // 1 requires a right-aligned first paragraph, 0 requires one that is not right-aligned, and -1
    // skips the check.
    QTest::addColumn<int>("rightAligned");
    // For these five labels the runs are left unchecked, and the first paragraph must be
    // right-aligned.
    for (const char *name : {"Label5_11", "Label5_12", "Label5_13", "Label5_14", "Label5_15"})
        QTest::newRow(name) << name << QString() << 1;
    // "code" follows the raised "++" without a blank.
    QTest::newRow("Label6_rec") << "Label6_rec" << QString() << 0;
    // A single raised run made of a blank followed by two plus signs, so the blank before them is
    // raised too.
    QTest::newRow("Label36_rec") << "Label36_rec" << "^ ++" << -1;
    // One raised "2", the one in the visible text "keV/mg/cm2" that texts expects for this label.
    QTest::newRow("Static36_15") << "Static36_15" << "^2" << -1;
    // Likewise one raised "2", in "mg/cm2".
    QTest::newRow("Static36_14") << "Static36_14" << "^2" << -1;
    // An empty expectation: the label must be rich text without any raised or lowered part.
    QTest::newRow("Label38_odd") << "Label38_odd" << "" << -1;
    // One lowered run, "1/2", following the "T" of "T1/2(E2)".
    QTest::newRow("Label39_7") << "Label39_7" << "_1/2" << -1;
    // Two separate raised "2"s, one in "e2" and one in "b2"; they stay two runs because unraised
    // text lies between them.
    QTest::newRow("Label39_14") << "Label39_14" << "^2^2" << -1;
    // One raised "2", the one in "Rho2(s.p.)".
    QTest::newRow("Label39_12") << "Label39_12" << "^2" << -1;
    // The same raised "2", in the shorter caption "Rho2".
    QTest::newRow("Label39_10") << "Label39_10" << "^2" << -1;
    // No raised or lowered part may appear.
    QTest::newRow("Label29") << "Label29" << "" << -1;
}

// Parses the label's text into a fresh document, then checks the marked runs and the first
// paragraph's alignment as the row asks.
void FormTextsTest::richTextRuns()
{
    QFETCH(QString, name);
    QFETCH(QString, scripted);
    QFETCH(int, rightAligned);
    auto *label = window.get().findChild<QLabel *>(name);
    // A missing label fails with its name as the message.
    QVERIFY2(label, qPrintable(name));
    // The text must look like markup, so a plain label can never pass an empty-run expectation
    // just by having no formatting at all.
    QVERIFY(Qt::mightBeRichText(label->text()));
    // A local document, so parsing here leaves the label itself untouched.
    QTextDocument doc;
    doc.setHtml(label->text());
    // Skipped only for a null expectation; "" still compares.
    if (!scripted.isNull())
        QCOMPARE(scripts(doc), scripted);
    // -1 skips the alignment check entirely.
    if (rightAligned >= 0)
        QCOMPARE(bool(doc.begin().blockFormat().alignment() & Qt::AlignRight), bool(rightAligned));
}

// The help browsers: the text's start, a part of it and its end (or the whole
// text), the paragraphs, the height cap and the look.
void FormTextsTest::helpTexts_data()
{
    // The browser's object name.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximumHeight"); // -1: not checked
    // A required prefix, or with a null end the whole expected plain text.
    QTest::addColumn<QString>("start");
    // A required substring. An empty part always matches, so such rows check only start and end.
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("end"); // null: "start" is the whole text
    // -1 skips the check. Otherwise both the block count and the number of newlines in the plain
    // text are checked.
    QTest::addColumn<int>("paragraphs");
    // A null string skips the check; any non-null value is compared verbatim.
    QTest::addColumn<QString>("styleSheet");
    // -1 skips the check; otherwise the browser's font must report exactly this point size.
    QTest::addColumn<int>("pointSize");
    // Stored as int rather than bool so that -1 can mean unchecked.
    QTest::addColumn<int>("ownFont");
    // -1 skips the check; otherwise the number of two-blank sequences may not exceed this.
    QTest::addColumn<int>("doubleBlanks");
    // Only the paragraph count is set: the text must be a single paragraph with no newline, and
    // all other look values stay unchecked.
    const Look onePara{1};
    // Besides the single paragraph, the browser's maximum height must be exactly 40.
    helpRow("Memo1", 40, "The activity produced in an irradiation according", "thin-target approximation",
            "(target-like residue)", onePara);
    // The end piece finishes with a blank, so endsWith requires that trailing blank to be present.
    helpRow("Memo2", 60, "The coulomb-displacement energy between analog states",
            "The uncertantly is mostly 0.2 MeV are possible but very rare.", "consult [An88]. ", onePara);
    // The part holds two blanks after "keV."; this look sets no limit on double blanks, so the
    // pair is allowed and required.
    helpRow("Memo3", 90, "The attenuation of photons from 1.56 keV to 30 MeV",
            "below 10 keV.  Do not apply to Z = 2 or 3.", "in the most dangerous ranges.", onePara);
    helpRow("Memo4", 50, "Coulomb and interaction-barrier heights",
            "the 'practical' one and the value due to Bass [Ba80].", "Do not use for Z < 2.", onePara);
    // An empty Look checks nothing beyond the exact whole text and the height cap of 35.
    wholeHelpRow("Memo5", 35,
                 "Capture ratios in electron-capture decay. The procedure is adopted from: "
                 "Table of Isotopes (1978), p.576", {});
    // The expected text has a newline followed by a blank, so the second paragraph must begin with
    // a blank.
    wholeHelpRow("Memo6", 50,
                 "The average equilibrium charge-state of heavy ions in matter (e.g. behind various foils).\n"
                 " The program is based on empirical formula by Shima et al., NIM 200 (1982) 605 [Sh82], "
                 "and is valid for Z1 > 7; 3 < Z2 < 80; E < 6 MeV/u.", {});
    // Two newlines make three paragraphs, checked only through the exact text, since the look is
    // empty.
    wholeHelpRow("Memo7", 70,
                 "Clebsch-Gordan coefficients\n"
                 "C(J1 J2 J3; M1 M2 M3) = (J1 J2 M1 M2 | J1 J2 J3 M3) = (J1 M1 J2 M2 | J3 M3).\n"
                 "The upper limit for (J1 + J2 - J3) = 100.", {});
    // Compared whole, so the blank after the first newline must be present.
    wholeHelpRow("Memo8", 50,
                 "Velocity, and kinetic and excitation energy of a compound nucleus. The calculation is "
                 "relativistic.\n If a C.N. is not formed, the lab. speed and kinetic energy refer to the "
                 "intermediate system regardless of its character.", {});
    // The start ends with a blank, and the empty part matches any text, so only the prefix and the
    // suffix are really checked.
    helpRow("Memo13", 70, "The Doppler energy-shift of photons and conversion electrons ", "",
            "neigligible as compared with the Doppler shifts. The code also calculates the Doppler "
            "broadening of a photon line-width due to the thermal motion of the atoms in a source.", {});
    // The whole text, with its two double blanks and its "<" signs.
    wholeHelpRow("Memo14", 100,
                 "Program to calculate extrapolated and 99% stopping ranges, and stopping powers for monokinetic electrons "
                 "from 1 keV to 30 MeV. In dE/dx calculations, data for Z=13 and 82 from ICRU-37 are used. Between 10 keV "
                 "and 30 MeV, the accuracy of the calculated dE/dx is usually 10 percent; for small  interpolation steps, "
                 "the accuracy of the total stopping power is 5 percent. The range formulae are based on Tabata et al., "
                 "NIM 103 (1972) 85, on a fitted formula for A=A(Z) (3 percent accuracy), and on a re-analysis of many "
                 "experimental data in the literature. For 1 keV<E<30 MeV and  3<Z<100, the uncertainty of R(ex) is 5 to "
                 "10 percent. The R(99) values are mostly good to <15%.", {});
    // The expected end finishes with two blanks, so the text must end with them.
    helpRow("Memo15", 70, "Electron Brho, Speed, and extrapolated and 99-percent-stopping ranges", "",
            "outside 5 < Z < 100 and 50 keV < E < 30 MeV. For Al and Pb, the low limit 5 keV.  ", {});
    // Two paragraphs, the first ending in a blank.
    wholeHelpRow("Memo16", 50,
                 "Electron binding and K X-ray energies of elements from about Z=15 to 95. \nThe accuracy "
                 "is mostly much better than 0.1 keV, except for the less well defined K(beta-1).", {});
    // Leading, trailing and double blanks are the page's own.
    const Look background{-1, HelpBackground};
    // The start begins with a blank and ends with a newline and a blank. Beyond the text and the
    // height, only the style sheet is checked.
    helpRow("Memo17", 60, " Electron-capture to Position-emission ratios for allowed transitions.\n ", "",
            "\n The agreement with Gove and Martin [NDT 10, 206 (1971)] is generally much better "
            "than 8 percent, for 10 ", background);
    // Both pieces keep their blanks around the newlines; the end also holds two blanks after
    // "122;".
    helpRow("Memo23", 50,
            " Approximate value for the modolus of the gamma function, [Gamma(x + iy)], for x>0 and y>0.\n", "",
            "\n Basis of calculation: D.H.Wilkinson, NIM 82 (1970) 122;  Approximation B, N = 5.", background);
    // Escaped quotes stand for plain double quotes in the expected start.
    helpRow("Memo18", 100, "\"Proper\" Fermi functions for beta- and beta+ transitions, ", "",
            "for Z<13, 10 keV. The screening by orbital electrons is not corrected for.", background);
    // The start ends just after the first line break, with the word that opens the next paragraph.
    helpRow("Memo19", 50, "The \"traditional\" Fermi functions for beta- and beta+ decay. \nNo ", "", "are made.",
            background);
    // A height cap of -1 leaves the height of the Fermi-Kurie browsers unchecked; the whole text
    // is still compared exactly.
    wholeHelpRow("Memo20", -1,
                 "The Fermi-Kurie plot for an allowed beta- energy spectrum. Screening is not included. "
                 "\nF(i) is the Fermi function from the code FermiFun.", {});
    wholeHelpRow("Memo21", -1,
                 "The Fermi-Kurie plot for an allowed beta+ energy spectrum. Screening is not included. "
                 "\nF(i) is the Fermi function from the code FermiFun.", {});
    wholeHelpRow("Memo22", -1,
                 "The Fermi-Kurie plot for an allowed beta- momentum spectrum. Screening is not included. "
                 "\nF(i) is the Fermi function from the code FermiFun.", {});
    // One paragraph: a newline anywhere in the text would fail both the block count and the
    // newline count.
    helpRow("Memo24", 35, "Weisskopf estimates and global B(E2;up) predictions by Raman", "",
            "[Ra87, Ra89] for gamma-ray half-lives", onePara);
    // The end piece is long, so most of this browser's closing text is pinned down.
    helpRow("Memo25", 70, "The half-life of a single-component decay; a constant background", "",
            "pile-up possible random coincidences, etc. The number of counts may decrease or "
            "increase with increasing channel number (depending on the experimental arrangement).", onePara);
    // One double blank at most: the document keeps the ones it was given and adds none.
    const Look fewBlanks{-1, nullptr, -1, -1, 1};
    // The part and the end match the same tail, whose two blanks after "[ka89]." are the single
    // double blank this look allows. QString::count counts overlapping matches, so three blanks in
    // a row would already count as two.
    helpRow("Memo28", 80, "Computing K-conversion coefficients for E1,E2,E3, M1,M2, and M3",
            "NIM A275 (1989) 149 [ka89].  The accuracy is not changed.", "[ka89].  The accuracy is not changed.",
            fewBlanks);
    // The part's two blanks after "basis of" use up the one double blank allowed here.
    helpRow("Memo29", 90, "Total internal-conversion coefficients for E1, E2, E3,",
            "on the basis of  tables by Rosel. The element range", "worse than 3 percent ICC(tot) >>1000 are uncertain.",
            fewBlanks);
    // The pieces overlap ("velocities" and "and magnetic" each appear in two of them); each piece
    // is checked on its own.
    helpRow("Memo30", 35, "Ion velocities", "velocities and magnetic", "and magnetic rigidities", fewBlanks);
    // The two blanks in "Z <=  95" are the one double blank this row allows.
    helpRow("Memo31", 60, "Log(f) and Log(ft) values for allowed beta(-) transitions.",
            "for 6 <= Z <=  95 and 10 keV <= E <= 10 MeV.", "for the input Z values, Z = 10, 20, ..., 90.", fewBlanks);
    // One paragraph, and a font reporting point size 9.
    const Look nine{1, nullptr, 9};
    // The part spans a sentence boundary, so the wording across ", Z = 10, 20,.. ..,90." must
    // match exactly.
    helpRow("Memo32", 80, "Log(f) and Log(ft) values for allowed beta (+) and electron-capture",
            "for 10 <= Z <= 95 and 10 keV <= E <= 10 MeV. The accuracy is even better for the input Z "
            "values, Z = 10, 20,.. ..,90. For 6 <= Z < 10,",
            "the log(f) values are good to 5 percent.", nine);
    // The part holds two blanks after "mg/cm2),". This look sets no double-blank limit, so the
    // pair is required, not just tolerated.
    helpRow("Memo33", 80,
            "The mean energy loss of light ions in a layer of thickness d of a solid element with Z > 5. and the mean "
            "residual energy.",
            "techniques of the code \"LIonStop\". For thin absorber/target layers (a few mg/cm2),  the accuracy is "
            "fairly good.",
            "For very large penetration thicknesses, the results are approximate.", nine);
    // Uses the same nine-point, one-paragraph look as the rows around it.
    helpRow("Memo34", 60, "Ranges and stopping powers of H and He ions (about 0.3 to 300 MeV/u)",
            "FROM: J.F.Janni, ADNDT 27 (1982) 341.", "except for values involving large interpolation steps.", nine);
    // The end piece also appears inside the part; both match at the text's tail.
    helpRow("Memo35", 70, "The deposited and residual energies of H and He ions passing a SILICON",
            "a few per cent in the energy range  from 1 MeV to 50 MeV.", "from 1 MeV to 50 MeV.", nine);
    // The start ends with a blank, which the prefix check requires.
    helpRow("Memo36", 65,
            "Simple program to calculate ranges and stopping powers of H and He ions (about 1 to 100 MeV/u). ", "",
            "J.F.Janni, ADNDT 27, 341 (1982). The range accuracy is generally about 10%, except for values "
            "involving large interpolation steps. The stopping power values are only approximate.", background);
    // The start ends with a newline and the end begins with one, as this browser's text has them.
    helpRow("Memo38", 60, "Fissility and spontaneous-fission half-life of shape isomers,\n", "",
            "\naccording to empirical systematics of Metag [Me75].", background);
    // The start ends with a blank just before the cut.
    helpRow("Memo39", 50, "X(E0/E2), B(E2), and Rho2 values in cases involving competing E0 and E2 ", "",
            "from a 0+ state. The Bohr-Mottelson s.p. values for Rho2 and x are also computed.", background);
    // Start and end are the same sentence. A text made of just that sentence passes, as does any
    // text that begins and ends with it.
    helpRow("Memo40", 35, "RMS angle for multiple scattering of charged particles", "",
            "RMS angle for multiple scattering of charged particles", onePara);
    // Two blanks after "E =".
    helpRow("Memo41", 60, "The shapes of allowed beta-ray (-) energy spectra, based on Behrens", "",
            "and E =  2 keV to 20 MeV. The screening is not corrected for; it can usually be ignored. "
            "The spectrum normalization: total number of counts = 10,000. The energy-bin (channel) "
            "number can be chosen (1 to 200).", onePara);
    // Pinned by its opening line and its closing clause; the empty part adds nothing.
    helpRow("Memo42", 80, "Electronic factors Omega K, L1 and L2 for E0 transitions for 30<Z<=100.", "",
            "for Z<40 and/or at energies well above 1 MeV.", onePara);
    // The start ends in ">> " with its trailing blank.
    helpRow("Memo43", 60, "Electronic factors Omega K, L1 and L2 for E0 transitions at energies E >> ", "",
            "The formulae used are simplified versions of the original ones.", onePara);
    // Its long end piece fixes most of the closing text.
    helpRow("Memo44", 60, "The electronic factor Omega-pi for internal pair formation (IPF)", "",
            "is valid for 4 < Z < 105. The accuracy is believed to be <10% for Z < 50 and E < 5 MeV. "
            "For higher Z values and very high-energy transitions, the accuracy is hard to estimate but "
            "still probably sufficient for most practical applications.", onePara);
    // One paragraph, together with the exact style sheet.
    helpRow("Memo45", 70, "The shapes of allowed positron energy spectra for Z= 1 to 100 on", "",
            "Spectrum normalization: the total number of counts = 10,000. The energy-bin (channel) "
            "number can be chosen (1 to 200).", {1, HelpBackground});
    // The same sentence as both start and end, as for Memo40, under the background style sheet and
    // a single paragraph.
    helpRow("Memo46", 35, "Quick program to calculate R(ex) and R(99) for any Z", "",
            "Quick program to calculate R(ex) and R(99) for any Z", {1, HelpBackground});
    // Three blocks and two newlines; the start and the end each contain one of those newlines.
    helpRow("Memo47", 70, "Nuclear reaction Q-values from given masses.\nHint: to avoid", "",
            "use atomic masses only.\nThe reaction is: M1 + M2 = M3 + M4 + ...", {3, HelpBackground});
    // One paragraph under the background style sheet.
    helpRow("Memo48", 40, "Kinematic quantities of simple nuclear reactions (with two", "",
            "in input and output channels). Non-relativistic treatment.", {1, HelpBackground});
    // A leading blank, and two blanks after "photon,".
    helpRow("Memo49", 70, " Recoil energy of the heavy particle (atom, nucleus,", "",
            "The transition energy in the emission of a photon,  monoenergetic electron, alpha, or "
            "sf = light-particle energy + recoil energy. Note: in the case of absorption, the "
            "transition energy = light-particle or photon energy - recoil energy. Instead of mass M, "
            "it is A good approx. To use the mass-number A.", {1, HelpBackground});
    // Start and end are the same sentence, under the nine-point, one-paragraph look.
    helpRow("Memo50", 35, "Rutherford-scattering cross sections", "", "Rutherford-scattering cross sections", nine);
    // Only the opening phrase and the closing sentences are pinned.
    helpRow("Memo51", 80, "The screening corrections [=ratio of screened and unscreened Fermi", "",
            "The range of validity is 1 < Z < 105; E > 2 keV. The calculated correction factors "
            "agree everywhere with the original ones at least to within 1 percent.", nine);
    // The start is a short phrase, so little of the opening is fixed.
    helpRow("Memo52", 80, "The scening corrections [=ratio", "",
            "tabulated by Behrens and Janecke [be69]. The program allows extrapolation above the "
            "energy range of the tabulated points. The range of validity is 1 < Z < 105; E > 10 "
            "keV. The calculated results agree with the original ones to 1 percent or better, "
            "except for large interpolation steps at Z < 30, where 2% errors are possible.", nine);
    // Checked by its first line and its closing clause.
    helpRow("Memo53", 40, "The solid angle subtended by two concentric rings having polar angles A1 and A2", "",
            "or by a circular detector (diameter = D) at distance R from a point source.", nine);
    // The end piece covers the text's last five sentences.
    helpRow("Memo54", 80, "The upper limit of the temperature of a uniform target under uniform ion-beam", "",
            "The heat P = I * S * D is removed by mere conduction P(cond) or by mere radiation, "
            "P(rad). The temperature of the environment is taken T(0) = 295 K. T(max) for each case "
            "is computed. The dependence of thermal conductivity K, emissivity E, or stopping power S "
            "on the temperature T is ignored.", nine);
    // With 1, the browser must have the WA_SetFont attribute, meaning a font was set on the
    // browser itself. With 0 it must not have it, so the browser uses an inherited font.
    const Look ownFont{-1, nullptr, -1, 1}, inheritedFont{-1, nullptr, -1, 0};
    // The whole text plus a font of the browser's own.
    wholeHelpRow("Memo55", 60,
                 "Weighted averages of values with errors.\n"
                 "The inputs are the values and their absolute uncertainties.", ownFont);
    // Three paragraphs, checked only through the exact text, plus an own font.
    wholeHelpRow("Memo56", 60,
                 "Atomic weight A for a given element Z. The region of validity is 2 < Z < 93.\n"
                 "The program is intended for formulae needing A = A(Z).\n"
                 "A is obtained to about 3 percent or better.", ownFont);
    // The one row here that requires the inherited font.
    wholeHelpRow("Memo57", 60,
                 "The effective Z value, Z(eff) = sum[a(i) * Z(i)], for beta absorption in composite "
                 "materials.\nThe a(i)'s are the fractions by weight of the elements Z(i).", inheritedFont);
    // A single paragraph compared whole, with an own font.
    wholeHelpRow("Memo58", 35,
                 "The nearest integer Z and the ratio of Z and A. The most stable mass A of an element, "
                 "for a given isobar A. A very approximate formula.", ownFont);
}

// Reads the browser's plain text once, then checks the text, the height cap and each look value
// that the row does not mark as unchecked.
void FormTextsTest::helpTexts()
{
    QFETCH(QString, name);
    QFETCH(int, maximumHeight);
    QFETCH(QString, start);
    QFETCH(QString, part);
    QFETCH(QString, end);
    QFETCH(int, paragraphs);
    QFETCH(QString, styleSheet);
    QFETCH(int, pointSize);
    QFETCH(int, ownFont);
    QFETCH(int, doubleBlanks);
    // Only QTextBrowser widgets are found, so a name belonging to another widget type fails like a
    // missing one.
    auto *memo = window.get().findChild<QTextBrowser *>(name);
    QVERIFY2(memo, qPrintable(name));
    // Paragraphs are joined by newlines and markup is dropped, so every text check below works on
    // what the reader sees.
    const QString text = memo->toPlainText();
    // Only a null end selects the whole-text comparison; rows always pass a non-null end
    // otherwise.
    if (end.isNull()) {
        QCOMPARE(text, start);
    } else {
        // Each failure message is the full plain text, so a mismatch shows what the browser
        // actually holds.
        QVERIFY2(text.startsWith(start), qPrintable(text));
        QVERIFY2(text.contains(part), qPrintable(text));
        QVERIFY2(text.endsWith(end), qPrintable(text));
    }
    // -1 skips the check, as for the Fermi-Kurie browsers.
    if (maximumHeight >= 0)
        QCOMPARE(memo->maximumHeight(), maximumHeight);
    if (paragraphs >= 0) {
        // The document's block count must equal the expected number of paragraphs.
        QCOMPARE(memo->document()->blockCount(), paragraphs);
        // The cast keeps both sides int for QCOMPARE. Example: Memo47 expects 3 blocks, hence
        // exactly 2 newlines.
        QCOMPARE(int(text.count('\n')), paragraphs - 1);
    }
    // An empty but non-null style sheet would be compared too, and would then require the browser
    // to have none.
    if (!styleSheet.isNull())
        QCOMPARE(memo->styleSheet(), styleSheet);
    // pointSize() reports -1 for a font sized in pixels, so such a browser fails any non-negative
    // expectation.
    if (pointSize >= 0)
        QCOMPARE(memo->font().pointSize(), pointSize);
    // Tests only whether a font was set on the browser itself, not which font it is.
    if (ownFont >= 0)
        QCOMPARE(memo->testAttribute(Qt::WA_SetFont), bool(ownFont));
    // Overlapping matches count, so "   " adds two to the count.
    if (doubleBlanks >= 0)
        QVERIFY(text.count("  ") <= doubleBlanks);
}

// Builds the test application and runs each test slot once per row of its _data slot.
QTEST_MAIN(FormTextsTest)
#include "tst_form_texts.moc"
