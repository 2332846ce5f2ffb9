// How the pages' widgets wear their roles: the sizes, alignments and faces of
// fields and results, the warnings' face, the option groups, and, page by page,
// the settings where a page departs from its widgets' roles.
#include "forms/pages/act1.h"
#include "forms/pages/anastate2.h"
#include "forms/pages/attgamma3.h"
#include "forms/pages/barrier4.h"
#include "forms/pages/capturat5.h"
#include "forms/pages/chrgstat6.h"
#include "forms/pages/clebsch7.h"
#include "forms/pages/compnucl8.h"
#include "forms/pages/doppler13.h"
#include "forms/pages/elecstop14.h"
#include "forms/pages/electron15.h"
#include "forms/pages/elem16.h"
#include "forms/pages/etopos17.h"
#include "forms/pages/fermifun18.h"
#include "forms/pages/fermiold19.h"
#include "forms/pages/fk_energ20.h"
#include "forms/pages/fk_enpos21.h"
#include "forms/pages/fk_momen22.h"
#include "forms/pages/gammafun23.h"
#include "forms/pages/gamspeed24.h"
#include "forms/pages/halflife25.h"
#include "forms/pages/icck28.h"
#include "forms/pages/icctot29.h"
#include "forms/pages/ion30.h"
#include "forms/pages/igft_bet31.h"
#include "forms/pages/igft_ecb32.h"
#include "forms/pages/lionloss33.h"
#include "forms/pages/lionstop34.h"
#include "forms/pages/liontran35.h"
#include "forms/pages/listop36.h"
#include "forms/pages/metag38.h"
#include "forms/pages/monopole39.h"
#include "forms/pages/mulscatt40.h"
#include "forms/pages/negashap41.h"
#include "forms/pages/omega42.h"
#include "forms/pages/omegagen43.h"
#include "forms/pages/omegaipf44.h"
#include "forms/pages/posishap45.h"
#include "forms/pages/qvalues47.h"
#include "forms/pages/reaction48.h"
#include "forms/pages/recoil49.h"
#include "forms/pages/rutherf50.h"
#include "forms/pages/screeneg51.h"
#include "forms/pages/screenpos52.h"
#include "forms/pages/solidang53.h"
#include "forms/pages/targheat54.h"
#include "forms/pages/weighave55.h"
#include "forms/pages/z_eff57.h"
#include "app/catalogue.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QFrame>
#include <QSpacerItem>
#include <QTextBlock>
#include <QTextDocument>

using namespace testsupport;

namespace {

// The alignment with which a widget's layout places it in its cell; -1 when
// no layout of its parent holds it.
Qt::Alignment cellAlignment(QWidget *w)
{
    // findChildren is recursive, so this walks every layout below the parent, nested sub-layouts
    // included; a widget held by a sub-layout rather than the parent's top layout is still found.
    for (QLayout *l : w->parentWidget()->findChildren<QLayout *>()) {
        // indexOf gives -1 when this layout does not hold the widget as a direct item. The first
        // layout that does hold it answers, and the value is the alignment set on its layout item
        // (the cell), not the widget's own text alignment.
        if (const int i = l->indexOf(w); i >= 0)
            return l->itemAt(i)->alignment();
    }
    // All bits set, so this marker never equals a real alignment or the empty alignment 0. A
    // widget that no layout holds therefore fails a check such as inCell(0) instead of passing as
    // "no cell alignment".
    return Qt::Alignment(-1);
}

// Column span of the layout item that holds a widget.
int columnSpan(QGridLayout *grid, QWidget *w)
{
    // Only the column span is returned; row, column and row span are filled in by the call and
    // then dropped.
    int row, column, rowSpan, span;
    // indexOf looks only at this grid's own items, not at nested layouts, so the widget must be a
    // direct item of the grid passed in. Example: Memo21 spanning five columns of gridLayout_174
    // gives 5.
    grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &span);
    return span;
}

// Result labels are the ones carrying the dark red palette.
int resultsIn(QWidget *page)
{
    // Counts matching labels; each match adds the bool 1, each miss adds 0.
    int n = 0;
    // findChildren is recursive, so labels inside group boxes and frames of the page are counted
    // too.
    for (QLabel *label : page->findChildren<QLabel *>()) {
        // Both conditions must hold. WA_SetPalette is true only when a palette was set on the
        // label itself, so a label that merely inherits a red palette from a parent is not
        // counted.
        n += label->testAttribute(Qt::WA_SetPalette)
            && label->palette().color(QPalette::Active, QPalette::WindowText) == QColor(170, 0, 0);
    }
    // The total is compared with the counts listed in resultCounts_data.
    return n;
}

// The result role's text colour, read from the Active group in fieldsAndResults; resultsIn and
// several page checks spell the same 170, 0, 0, so all of them must stay equal.
const QColor ResultColour(170, 0, 0);
// QWIDGETSIZE_MAX is Qt's default maximum widget size, so expecting it means the form set no cap
// at all.
constexpr int Unlimited = QWIDGETSIZE_MAX;

// What a row expects of a field or a result; -1 where it does not check.
struct Face {
    // Every member starts at -1, meaning "not checked"; fieldsAndResults tests a member only when
    // it is 0 or more, so 0 is a real expectation (for example a minimum height of exactly 0).
    int minimumWidth = -1, minimumHeight = -1, maximumWidth = -1;
    // alignment compares the whole text alignment, horizontal compares it after masking with
    // AlignHorizontal_Mask, and cell compares cellAlignment, where 0 demands a cell with no
    // alignment.
    int alignment = -1, horizontal = -1, cell = -1; // the text's, its horizontal part, the cell's
    // Booleans are stored as 0 or 1 so that -1 can still mean "not checked".
    int bold = -1, resultColour = -1, enabled = -1;
    int ownFace = -1;     // a palette and a font of its own (the result role's face)
    int plainResult = -1; // a result without the role's face: fixed height, no frame

    // Every setter returns *this so a row can chain them; a later call overwrites an earlier one.
    // Calling size with one argument also resets minimumHeight to -1, so it stops that check.
    Face &size(int width, int height = -1) { minimumWidth = width; minimumHeight = height; return *this; }
    Face &upTo(int width) { maximumWidth = width; return *this; }
    Face &aligned(int a) { alignment = a; return *this; }
    Face &horizontally(int a) { horizontal = a; return *this; }
    Face &inCell(int a) { cell = a; return *this; }
    // boldText(false) demands a face that is not bold, unlike leaving bold at -1.
    Face &boldText(bool b = true) { bold = b; return *this; }
    // Can only demand the result colour; nothing sets resultColour to 0, so no row checks for its
    // absence.
    Face &red() { resultColour = 1; return *this; }
    // Only demands that the widget is enabled; no setter asks for a disabled one.
    Face &typable() { enabled = 1; return *this; }
    // roleFace(false) demands that neither a palette nor a font was set on the widget itself;
    // roleFace(true) demands both.
    Face &roleFace(bool b) { ownFace = b; return *this; }
    // Sets 1, which fieldsAndResults tests with a greater-than-zero check.
    Face &plain() { plainResult = 1; return *this; }
};

// One page's settings that depart from its widgets' roles.
struct PageCheck {
    // Runs one group of page checks against the shared window; wrapping the pointer in a struct
    // lets it be declared a metatype and carried through a data column.
    void (*run)(VCalculator &);
};

} // namespace

// The macro specialises a template in Qt's own namespace, so it is placed at global scope between
// the two anonymous namespaces; it lets Face and PageCheck travel through QTest columns and
// QFETCH.
Q_DECLARE_METATYPE(Face)
Q_DECLARE_METATYPE(PageCheck)

namespace {

// The spectrum pages' output browser: a fixed width, any height, Consolas 9 pt
// and no sheet of its own.
void spectrumBrowser(QTextBrowser *out, int minimumWidth)
{
    // A failing check in this helper returns only from the helper, so the caller's own checks
    // after the call still run. The minimum width comes from the caller, while the 250 minimum
    // height is shared by both browsers.
    QCOMPARE(out->minimumSize(), QSize(minimumWidth, 250));
    // Both maxima are the default, so the browser can grow in either direction beyond its minimum.
    QCOMPARE(out->maximumSize(), QSize(Unlimited, Unlimited));
    QCOMPARE(out->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(out->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(out->font().family(), QStringLiteral("Consolas"));
    QCOMPARE(out->font().pointSize(), 9);
    // No sheet of its own, so the browser's look comes from its font and inherited styling alone.
    QVERIFY(out->styleSheet().isEmpty());
}

void act1(VCalculator &w)
{
    // Page 1: the page grid's wide columns; results of a fixed height.
    QCOMPARE(w.page<Ui_Act1>().gridLayout_93->horizontalSpacing(), 20);
    // Vertical spacing of the inner grid, as opposed to the horizontal spacing of the page grid
    // checked above.
    QCOMPARE(w.page<Ui_Act1>().gridLayout_4->verticalSpacing(), 13);
    // A fixed vertical policy keeps the result at its size hint even when the row has spare
    // height.
    QCOMPARE(w.page<Ui_Act1>().Label1_dps->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(w.page<Ui_Act1>().Label1_mass->minimumSize(), QSize(100, 20));
}

void anaState2(VCalculator &w)
{
    // Page 2: the wide mass fields.
    QCOMPARE((QList<int>{w.page<Ui_AnaState2>().Edit2_R1->minimumWidth(), w.page<Ui_AnaState2>().Edit2_R1->maximumWidth()}), (QList<int>{80, 140}));
    // Minimum and maximum are packed into one list, so a failure shows both bounds at once.
    // Edit2_Ma needs 110 where its neighbours need 80; all three are capped at 140.
    QCOMPARE((QList<int>{w.page<Ui_AnaState2>().Edit2_Ma->minimumWidth(), w.page<Ui_AnaState2>().Edit2_Ma->maximumWidth()}), (QList<int>{110, 140}));
    QCOMPARE((QList<int>{w.page<Ui_AnaState2>().Edit2_Mp->minimumWidth(), w.page<Ui_AnaState2>().Edit2_Mp->maximumWidth()}), (QList<int>{80, 140}));
    // The caption column stretches by 2 in this grid and by 3 in gridLayout_6, so the two grids
    // share spare width differently.
    QCOMPARE(w.page<Ui_AnaState2>().gridLayout_20->columnStretch(0), 2);
    QCOMPARE(w.page<Ui_AnaState2>().gridLayout_6->columnStretch(0), 3);
}

void attGamma3(VCalculator &w)
{
    // Page 3: the rich-text caption, the narrow count field, the indented warning, the button.
    QCOMPARE(w.page<Ui_AttGamma3>().Label3_1->textFormat(), Qt::RichText);
    QCOMPARE(w.page<Ui_AttGamma3>().Edit3_N->maximumWidth(), 60);
    // Comparing the minimum with the maximum demands a fixed width without pinning the number
    // itself.
    QCOMPARE(w.page<Ui_AttGamma3>().Edit3_mg->minimumWidth(), w.page<Ui_AttGamma3>().Edit3_mg->maximumWidth());
    // An indent of 130 pixels moves the text only when it is left-aligned, which the next line
    // checks.
    QCOMPARE(w.page<Ui_AttGamma3>().Label3_LowEnergy->indent(), 130);
    QCOMPARE(w.page<Ui_AttGamma3>().Label3_LowEnergy->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // The item in row 4, column 0 of the page grid must be left-aligned in its cell as well.
    QCOMPARE(w.page<Ui_AttGamma3>().gridLayout_95->itemAtPosition(4, 0)->alignment(), Qt::AlignLeft);
    // The exact sheet string is compared, so a sheet with the same colour but different spelling
    // or spacing fails.
    QCOMPARE(w.page<Ui_AttGamma3>().Label3_LowEnergy->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    QCOMPARE(w.page<Ui_AttGamma3>().Button3_show->minimumSize(), QSize(160, 30));
    // The button must be the first item of its column.
    QCOMPARE(w.page<Ui_AttGamma3>().verticalLayout_14->itemAt(0)->widget(), static_cast<QWidget *>(w.page<Ui_AttGamma3>().Button3_show));
    // The two column layouts sit at positions 1 and 3 of the row, so the row also holds items at
    // positions 0 and 2.
    QCOMPARE(w.page<Ui_AttGamma3>().horizontalLayout_12->itemAt(1)->layout(), static_cast<QLayout *>(w.page<Ui_AttGamma3>().verticalLayout_13));
    QCOMPARE(w.page<Ui_AttGamma3>().horizontalLayout_12->itemAt(3)->layout(), static_cast<QLayout *>(w.page<Ui_AttGamma3>().verticalLayout_14));
}

void barrier4(VCalculator &w)
{
    // Page 4: one stretch parts projectile from target over both rows.
    QSpacerItem *parting = w.page<Ui_Barrier4>().gridLayout->itemAtPosition(0, 2)->spacerItem();
    // This check comes first because otherwise the next comparison would pass if both cells were
    // empty (two null pointers).
    QVERIFY(parting);
    // itemAtPosition returns the same item for every cell a span covers, so an identical pointer
    // shows that one spacer spans rows 0 and 1.
    QCOMPARE(w.page<Ui_Barrier4>().gridLayout->itemAtPosition(1, 2)->spacerItem(), parting);
    // Only the left margin is compared; the other three are free.
    QCOMPARE(w.page<Ui_Barrier4>().gridLayout->contentsMargins().left(), 20);
    QCOMPARE(w.page<Ui_Barrier4>().gridLayout_7->horizontalSpacing(), 16);
}

void captuRat5(VCalculator &w)
{
    // Its captions stay right-aligned.
    QCOMPARE(w.page<Ui_CaptuRat5>().Label5_11->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

void chrgStat6(VCalculator &w)
{
    // The recommendation: bold 10 pt, but neither red nor centred text.
    QLabel *rec = w.page<Ui_ChrgStat6>().Label6_rec;
    // An empty sheet means the recommendation does not wear the warnings' red "color: rgb(255, 0,
    // 0);" sheet.
    QVERIFY(rec->styleSheet().isEmpty());
    QCOMPARE(rec->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(rec->font().pointSize(), 10);
    QVERIFY(rec->font().bold());
    // This is a literal fragment of the label's HTML, an empty span styled as subscript; markup
    // that displays the same but is spelled differently fails the check.
    QVERIFY(rec->text().contains("vertical-align:sub;\"></span>"));
    // The result caption stays right-aligned.
    QCOMPARE(w.page<Ui_ChrgStat6>().Label6_6->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

void clebsch7(VCalculator &w)
{
    // The result caption keeps the label's own alignment.
    QCOMPARE(w.page<Ui_Clebsch7>().Label7_7->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // Unlike the caption above, the result keeps centred text.
    QCOMPARE(w.page<Ui_Clebsch7>().Label7_C->alignment(), Qt::AlignCenter);
}

void compNucl8(VCalculator &w)
{
    // The results sit on their group box.
    QCOMPARE(w.page<Ui_CompNucl8>().Static8_speed->parentWidget(), static_cast<QWidget *>(w.page<Ui_CompNucl8>().groupBox_results));
}

void doppler13ToElem16(VCalculator &w)
{
    // The alignment a fresh QLabel has, left and vertically centred.
    const Qt::Alignment labelDefault = Qt::AlignLeft | Qt::AlignVCenter;
    // The right-aligned alignment that captions take from their role.
    const Qt::Alignment captionRole = Qt::AlignRight | Qt::AlignVCenter;

    // Labels that keep a label's own alignment instead of their role's.
    for (QLabel *l : {w.page<Ui_Doppler13>().Static13_warning, w.page<Ui_Doppler13>().Label13_error, w.page<Ui_Doppler13>().Static13_12, w.page<Ui_Doppler13>().Static13_9,
                      w.page<Ui_ElecStop14>().Static14_2, w.page<Ui_ElecStop14>().Staticl14_1, w.page<Ui_ElecStop14>().Static14_3})
        QVERIFY2(l->alignment() == labelDefault, qPrintable(l->objectName()));
    // These labels must carry the caption role's right alignment; QVERIFY2 names the failing label
    // through its object name.
    for (QLabel *l : {w.page<Ui_Doppler13>().Static13_8, w.page<Ui_Doppler13>().Static13_7, w.page<Ui_Electron15>().Staticl15_1, w.page<Ui_Elem16>().Staticl16_1, w.page<Ui_Elem16>().Static16_11})
        QVERIFY2(l->alignment() == captionRole, qPrintable(l->objectName()));
    // Both labels in this pair of checks are centred, not left- or right-aligned.
    QCOMPARE(w.page<Ui_Doppler13>().Static13_14->alignment(), Qt::AlignCenter);
    QCOMPARE(w.page<Ui_ElecStop14>().Label14_warning->alignment(), Qt::AlignCenter);

    // The speed fields step by a whole field; the others do not.
    QCOMPARE(w.page<Ui_Doppler13>().Edit13_vc->sizeIncrement(), QSize(60, 20));
    // A zero increment, the default, sets the energy field apart from the speed field above it.
    QCOMPARE(w.page<Ui_Doppler13>().Edit13_Energy->sizeIncrement(), QSize(0, 0));

    // The particle frame and the Elem results frame.
    QCOMPARE(w.page<Ui_Doppler13>().RG13_particle->frameShape(), QFrame::Panel);
    QCOMPARE(w.page<Ui_Doppler13>().RG13_particle->frameShadow(), QFrame::Sunken);
    QCOMPARE(w.page<Ui_Doppler13>().RG13_particle->minimumSize(), QSize(80, 80));
    QCOMPARE(w.page<Ui_Doppler13>().RG13_particle->sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    QCOMPARE(w.page<Ui_Elem16>().frame15_2->frameShape(), QFrame::Box);
    QCOMPARE(w.page<Ui_Elem16>().frame15_2->frameShadow(), QFrame::Sunken);
    // The margins belong to the frame's own layout, 12 on every side.
    QCOMPARE(w.page<Ui_Elem16>().frame15_2->layout()->contentsMargins(), QMargins(12, 12, 12, 12));

    // The density-table button.
    QCOMPARE(w.page<Ui_ElecStop14>().Button14_table->minimumSize(), QSize(140, 30));
    // A fixed vertical policy keeps the button at its height of 30.
    QCOMPARE(w.page<Ui_ElecStop14>().Button14_table->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    // Result widths: page 15's results are capped at 80, page 14's are not.
    QCOMPARE(w.page<Ui_ElecStop14>().Static14_R->minimumWidth(), 80);
    // The default maximum: page 14's result has a minimum width but no cap, while page 15's result
    // is capped at 80.
    QCOMPARE(w.page<Ui_ElecStop14>().Static14_R->maximumWidth(), QWIDGETSIZE_MAX);
    QCOMPARE(w.page<Ui_Electron15>().Static15_R99->minimumWidth(), 60);
    QCOMPARE(w.page<Ui_Electron15>().Static15_R99->maximumWidth(), 80);
    QCOMPARE(w.page<Ui_Elem16>().Static16_08->minimumSize(), QSize(60, 20));

    // A warning with no tags at all: its entities alone make it rich text.
    QVERIFY(!w.page<Ui_ElecStop14>().Label14_warning->text().contains(QLatin1Char('<')));
    QVERIFY(Qt::mightBeRichText(w.page<Ui_ElecStop14>().Label14_warning->text()));

    // The Elem input row: a box with its caption centred between two stretches.
    QHBoxLayout *row = w.page<Ui_Elem16>().horizontalLayout_13;
    // The exact count makes any extra item added to the row fail.
    QCOMPARE(row->count(), 4);
    // Both ends of the row must be spacers, which keeps the caption and the box centred between
    // them.
    QVERIFY(row->itemAt(0)->spacerItem() && row->itemAt(3)->spacerItem());
    QCOMPARE(row->itemAt(1)->widget(), static_cast<QWidget *>(w.page<Ui_Elem16>().Staticl16_1));
    // This is the layout item's alignment, not the label's text alignment.
    QCOMPARE(row->itemAt(1)->alignment(), Qt::AlignHCenter);
    QCOMPARE(row->itemAt(2)->widget(), static_cast<QWidget *>(w.page<Ui_Elem16>().Edit16_Z));
    // The second warning must be the third item (index 2) of its column.
    QCOMPARE(w.page<Ui_Elem16>().verticalLayout_18->indexOf(w.page<Ui_Elem16>().Label16_war2), 2);
}

void etoPos17(VCalculator &w)
{
    // Page 17: captions and results of fixed height; the captions have no cell alignment.
    QCOMPARE(w.page<Ui_EtoPos17>().Label17_1->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // An empty cell alignment lets the caption fill its whole cell.
    QCOMPARE(w.page<Ui_EtoPos17>().gridLayout_58->itemAtPosition(0, 0)->alignment(), Qt::Alignment());
    QCOMPARE(w.page<Ui_EtoPos17>().Static17_K->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // The result's width is capped at 80.
    QCOMPARE(w.page<Ui_EtoPos17>().Static17_EC->maximumWidth(), 80);
    // Page 17's result grid spaces its rows by 15.
    QCOMPARE(w.page<Ui_EtoPos17>().gridLayout_60->verticalSpacing(), 15);
}

void gammaFun23(VCalculator &w)
{
    // Page 23: the warning keeps the role's font, right-aligned; the result sits in a box.
    QCOMPARE(w.page<Ui_GammaFun23>().Label23_error->font().pointSize(), 10);
    QVERIFY(w.page<Ui_GammaFun23>().Label23_error->font().bold());
    QCOMPARE(w.page<Ui_GammaFun23>().Label23_error->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QVERIFY(w.page<Ui_GammaFun23>().Label23_error->text().contains("ERROR !"));
    // The error label sits in row 2, column 2, with a spacer in the cell above it.
    QCOMPARE(w.page<Ui_GammaFun23>().gridLayout_100->itemAtPosition(2, 2)->widget(), static_cast<QWidget *>(w.page<Ui_GammaFun23>().Label23_error));
    QVERIFY(w.page<Ui_GammaFun23>().gridLayout_100->itemAtPosition(1, 2)->spacerItem());
    QCOMPARE(w.page<Ui_GammaFun23>().gridLayout_100->horizontalSpacing(), 15);
    QCOMPARE(w.page<Ui_GammaFun23>().gridLayout_100->verticalSpacing(), 20);
    // Qt::mightBeRichText only guesses from the text, so this shows the caption is written as
    // markup.
    QVERIFY(Qt::mightBeRichText(w.page<Ui_GammaFun23>().Label23_1->text()));
    QCOMPARE(w.page<Ui_GammaFun23>().horizontalLayout_2->spacing(), 12);
    QCOMPARE(w.page<Ui_GammaFun23>().horizontalLayout_2->itemAt(0)->widget(), static_cast<QWidget *>(w.page<Ui_GammaFun23>().Label23_4));
    QCOMPARE(w.page<Ui_GammaFun23>().horizontalLayout_2->itemAt(1)->widget(), static_cast<QWidget *>(w.page<Ui_GammaFun23>().Static23_gamma));
    // The expectation is a freshly built QLabel, so it follows Qt's default alignment rather than
    // a fixed value.
    QCOMPARE(w.page<Ui_GammaFun23>().Label23_4->alignment(), QLabel().alignment());
    QCOMPARE(w.page<Ui_GammaFun23>().Static23_gamma->minimumWidth(), 80);
    // Minimum 80 and maximum 120 give the gamma result a range of widths rather than a fixed size.
    QCOMPARE(w.page<Ui_GammaFun23>().Static23_gamma->maximumWidth(), 120);
}

void fermiFun18FermiOld19(VCalculator &w)
{
    // Pages 18 and 19: results centred in their cells, captions with twice the stretch.
    QCOMPARE(w.page<Ui_FermiFun18>().gridLayout_61->itemAtPosition(1, 1)->alignment(), Qt::AlignHCenter);
    QCOMPARE(w.page<Ui_FermiFun18>().gridLayout_62->columnStretch(0), 2);
    // This grid gives its first column no stretch, unlike the other two grids checked here, which
    // give it 2.
    QCOMPARE(w.page<Ui_FermiOld19>().gridLayout_64->columnStretch(0), 0);
    QCOMPARE(w.page<Ui_FermiOld19>().gridLayout_63->columnStretch(0), 2);
    // The result sits in row 0, column 1, next to a caption in column 0 that is right-aligned in
    // its cell.
    QCOMPARE(w.page<Ui_FermiOld19>().gridLayout_63->itemAtPosition(0, 1)->widget(), static_cast<QWidget *>(w.page<Ui_FermiOld19>().Static19_M_2));
    QCOMPARE(w.page<Ui_FermiOld19>().gridLayout_63->itemAtPosition(0, 0)->alignment(), Qt::AlignRight);
    QCOMPARE(w.page<Ui_FermiOld19>().Static19_1->alignment(), QLabel().alignment());
    QCOMPARE(w.page<Ui_FermiOld19>().Static19_P->maximumWidth(), 80);
    // The Active colour must be the same dark red as ResultColour.
    QCOMPARE(w.page<Ui_FermiOld19>().Static19_P->palette().color(QPalette::Active, QPalette::WindowText), QColor(170, 0, 0));
}

void fermiKurie20to22(VCalculator &w)
{
    // Every input field of these pages has the narrow width class.
    for (QWidget *page : {w.page<Ui_FK_Energ20>().FK_Energ20, w.page<Ui_FK_EnPos21>().FK_EnPos21, w.page<Ui_FK_Momen22>().FK_Momen22}) {
        // findChildren is recursive, so every line edit on these three pages, nested ones
        // included, must keep the 45 to 60 width class; a field added later must follow it too. A
        // failing check here ends the whole helper.
        for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
            QCOMPARE(edit->minimumWidth(), 45);
            QCOMPARE(edit->maximumWidth(), 60);
        }
    }
    // Help browsers across one, five and four columns of their page grids.
    QCOMPARE(w.page<Ui_FK_Energ20>().gridLayout_172->itemAtPosition(0, 0)->widget(), static_cast<QWidget *>(w.page<Ui_FK_Energ20>().Memo20));
    // Page 20's help browser sits at row 0, column 0 and spans a single column.
    QCOMPARE(columnSpan(w.page<Ui_FK_Energ20>().gridLayout_172, w.page<Ui_FK_Energ20>().Memo20), 1);
    QCOMPARE(columnSpan(w.page<Ui_FK_EnPos21>().gridLayout_174, w.page<Ui_FK_EnPos21>().Memo21), 5);
    QCOMPARE(columnSpan(w.page<Ui_FK_Momen22>().gridLayout_176, w.page<Ui_FK_Momen22>().Memo22), 4);
    // Only page 22's help browser has its height capped.
    QCOMPARE(w.page<Ui_FK_Momen22>().Memo22->maximumHeight(), 50);
    // Page 21 keeps its tall corner spacer and its bottom block's odd margins.
    QCOMPARE(w.page<Ui_FK_EnPos21>().gridLayout_174->itemAtPosition(4, 0)->spacerItem()->sizeHint(), QSize(212, 219));
    QCOMPARE(w.page<Ui_FK_EnPos21>().gridLayout_173->contentsMargins(), QMargins(15, 0, 60, 0));
    // Page 22's matching block has no margins at all.
    QCOMPARE(w.page<Ui_FK_Momen22>().gridLayout_175->contentsMargins(), QMargins(0, 0, 0, 0));
    // Calibration groups: a wider top margin, and on page 22 a right margin of 12.
    QCOMPARE(w.page<Ui_FK_Energ20>().gridLayout_66->contentsMargins().top(), 20);
    QCOMPARE(w.page<Ui_FK_Energ20>().gridLayout_66->contentsMargins().bottom(), 12);
    QCOMPARE(w.page<Ui_FK_Momen22>().gridLayout_74->contentsMargins().right(), 12);
    QCOMPARE(w.page<Ui_FK_Momen22>().gridLayout_74->contentsMargins().top(), 20);
    // The calibration note sits in row 1, column 3 of its grid.
    QCOMPARE(w.page<Ui_FK_Energ20>().gridLayout_66->itemAtPosition(1, 3)->widget(), static_cast<QWidget *>(w.page<Ui_FK_Energ20>().Memo20_2));
    QCOMPARE(w.page<Ui_FK_Momen22>().Memo21_3->parentWidget(), static_cast<QWidget *>(w.page<Ui_FK_Momen22>().groupBox22_4));
    QCOMPARE(w.page<Ui_FK_Energ20>().Memo20_2->alignment(), Qt::AlignCenter);
    // Compared with a fresh QLabel's alignment, as on page 23.
    QCOMPARE(w.page<Ui_FK_EnPos21>().Memo21_2->alignment(), QLabel().alignment());
    // Channel groups: spacing 12 on page 21 only; its captions keep a QLabel's own alignment.
    QCOMPARE(w.page<Ui_FK_Energ20>().gridLayout_65->spacing(), 6);
    QCOMPARE(w.page<Ui_FK_EnPos21>().gridLayout_70->spacing(), 12);
    QCOMPARE(w.page<Ui_FK_EnPos21>().Label21_42->alignment(), QLabel().alignment());
    QCOMPARE(w.page<Ui_FK_Momen22>().Label22_42->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // The Z rows: boxes on pages 20 and 21, a grid on page 22.
    QCOMPARE(w.page<Ui_FK_Energ20>().horizontalLayout_5->spacing(), 12);
    // Page 21's Z field is the second item of its row.
    QCOMPARE(w.page<Ui_FK_EnPos21>().horizontalLayout->itemAt(1)->widget(), static_cast<QWidget *>(w.page<Ui_FK_EnPos21>().Edit21_Z));
    QCOMPARE(w.page<Ui_FK_Momen22>().gridLayout_116->horizontalSpacing(), 12);
    // Page 22's Z grid is nested inside another grid at row 0, column 0.
    QCOMPARE(w.page<Ui_FK_Momen22>().gridLayout_124->itemAtPosition(0, 0)->layout(), static_cast<QLayout *>(w.page<Ui_FK_Momen22>().gridLayout_116));
    // The report button and the warnings.
    QCOMPARE(w.page<Ui_FK_Momen22>().Button22_Calculate->minimumSize(), QSize(120, 30));
    // The button may grow from 120 to 140 in width.
    QCOMPARE(w.page<Ui_FK_Momen22>().Button22_Calculate->maximumWidth(), 140);
    // The warnings keep their cells: row 2, column 2 on page 20 and row 2, column 0 on page 21.
    QCOMPARE(w.page<Ui_FK_Energ20>().gridLayout_171->itemAtPosition(2, 2)->widget(), static_cast<QWidget *>(w.page<Ui_FK_Energ20>().Label20_err2));
    QCOMPARE(w.page<Ui_FK_EnPos21>().gridLayout_173->itemAtPosition(2, 0)->widget(), static_cast<QWidget *>(w.page<Ui_FK_EnPos21>().Label21_err1));
    QCOMPARE(w.page<Ui_FK_Momen22>().Label22_err1->font().pointSize(), 10);
    QVERIFY(w.page<Ui_FK_Momen22>().Label22_err1->font().bold());
    // Page 22's warning has the warning face: bold 10 pt with the red sheet.
    QCOMPARE(w.page<Ui_FK_Momen22>().Label22_err1->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
}

void gamSpeed24(VCalculator &w)
{
    // Page 24: the B(E2) block's unit column takes the spare width.
    QCOMPARE(w.page<Ui_GamSpeed24>().gridLayout_201->columnStretch(2), 1);
    // Horizontal and vertical spacing differ here (12 and 15), so they are checked separately.
    QCOMPARE(w.page<Ui_GamSpeed24>().gridLayout_202->horizontalSpacing(), 12);
    QCOMPARE(w.page<Ui_GamSpeed24>().gridLayout_202->verticalSpacing(), 15);
    QCOMPARE(w.page<Ui_GamSpeed24>().Label24_m3->minimumWidth(), 80);
    // A minimum width of 80 with centred text.
    QCOMPARE(w.page<Ui_GamSpeed24>().Label24_m3->alignment(), Qt::AlignCenter);
}

void halfLife25(VCalculator &w)
{
    // Page 25: the count fields have no minimum height; the data window's cells keep it.
    QCOMPARE(w.page<Ui_HalfLife25>().Edit25_N->minimumHeight(), 0);
    QCOMPARE(w.page<Ui_HalfLife25>().Edit25_B0->minimumWidth(), 60);
    QCOMPARE(w.page<Ui_HalfLife25>().Static25_ch1->minimumHeight(), 20);
    QCOMPARE(w.page<Ui_HalfLife25>().Label25_1->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(w.page<Ui_HalfLife25>().groupBox25_2->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // A fixed vertical policy with a minimum height of 155 keeps the data window's group at a set
    // height.
    QCOMPARE(w.page<Ui_HalfLife25>().groupBox25_2->minimumHeight(), 155);
    QCOMPARE(w.page<Ui_HalfLife25>().Label25_6->minimumHeight(), 33);
    QCOMPARE(w.page<Ui_HalfLife25>().Static25_n2->minimumWidth(), 45);
    QCOMPARE(w.page<Ui_HalfLife25>().Static25_n2->maximumWidth(), 60);
    // The cell is a framed panel in the field width class of 45 to 60.
    QCOMPARE(w.page<Ui_HalfLife25>().Static25_n2->frameShape(), QFrame::Panel);
    QCOMPARE(w.page<Ui_HalfLife25>().Label25_T->maximumWidth(), 80);
    QCOMPARE(w.page<Ui_HalfLife25>().Label25_err->minimumWidth(), 60);
    // The title is compared exactly, trailing space included, so trimming it fails the check.
    QCOMPARE(w.page<Ui_HalfLife25>().groupBox25_3->title(), QStringLiteral("Counting rate "));
    QCOMPARE(w.page<Ui_HalfLife25>().groupBox25_3->maximumWidth(), 280);
    // The counting group's grid starts with no top margin.
    QCOMPARE(w.page<Ui_HalfLife25>().gridLayout_76->contentsMargins().top(), 0);
    QCOMPARE(w.page<Ui_HalfLife25>().gridLayout_261->contentsMargins().right(), 0);
    QCOMPARE(w.page<Ui_HalfLife25>().Label25_warn->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    QVERIFY(Qt::mightBeRichText(w.page<Ui_HalfLife25>().Label25_warn->text()));
    // The visible text must read exactly this, "<=" included, while the raw text is rich text as
    // checked above.
    QCOMPARE(visibleText(w.page<Ui_HalfLife25>().Label25_warn->text()), QStringLiteral("One of (N-BO) <= 0 !"));
    // The arrow button's icon must have loaded, so the icon set in the form must be found.
    QVERIFY(!w.page<Ui_HalfLife25>().BitBtn25_down->icon().isNull());
    // The rate group and the warning stack in one column.
    QCOMPARE(w.page<Ui_HalfLife25>().verticalLayout_7->itemAt(0)->widget(), static_cast<QWidget *>(w.page<Ui_HalfLife25>().groupBox25_3));
    QCOMPARE(w.page<Ui_HalfLife25>().verticalLayout_7->itemAt(1)->widget(), static_cast<QWidget *>(w.page<Ui_HalfLife25>().Label25_warn));
}

void icck28IccTot29(VCalculator &w)
{
    // Page 28's fields use the 10-point regular face; their twins on page 29
    // keep the inherited font and the narrower width class.
    QCOMPARE(w.page<Ui_ICCK28>().Edit28_Z->font().pointSize(), 10);
    QVERIFY(!w.page<Ui_ICCK28>().Edit28_E->font().bold());
    QCOMPARE(w.page<Ui_ICCK28>().Edit28_E->maximumWidth(), 80);
    // WA_SetFont is false when no font was set on the widget itself, so page 29's field inherits
    // its font from its parents.
    QVERIFY(!w.page<Ui_ICCTot29>().Edit29_Z->testAttribute(Qt::WA_SetFont));
    QCOMPARE(w.page<Ui_ICCTot29>().Edit29_E->minimumWidth(), 45);
    QCOMPARE(w.page<Ui_ICCTot29>().Edit29_E->maximumWidth(), 60);
    QCOMPARE(w.page<Ui_ICCK28>().Label28_1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // The fourth caption keeps the right-aligned caption role, unlike the first, which is
    // left-aligned.
    QCOMPARE(w.page<Ui_ICCK28>().Label28_4->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(w.page<Ui_ICCK28>().gridLayout_204->verticalSpacing(), 20);
    QCOMPARE(w.page<Ui_ICCK28>().gridLayout_29->horizontalSpacing(), 15);
    // Page 29 builds its input block before its help browser.
    const QObjectList children = w.page<Ui_ICCTot29>().ICCTot29->children();
    QVERIFY(children.indexOf(w.page<Ui_ICCTot29>().Label29_9) < children.indexOf(w.page<Ui_ICCTot29>().Memo29));
    // The help browser still sits at row 0, column 0 of its grid.
    QCOMPARE(w.page<Ui_ICCTot29>().gridLayout_177->itemAtPosition(0, 0)->widget(), static_cast<QWidget *>(w.page<Ui_ICCTot29>().Memo29));
}

void ion30(VCalculator &w)
{
    // Page 30: the recommendation in 11 pt; the beta row has no unit.
    QCOMPARE(w.page<Ui_Ion30>().Label30_rec->font().pointSize(), 11);
    QVERIFY(w.page<Ui_Ion30>().Label30_rec->font().bold());
    // startsWith lets the rest of the recommendation vary; the spelling "Recomendation" is part of
    // the expected text.
    QVERIFY(visibleText(w.page<Ui_Ion30>().Label30_rec->text()).startsWith("Recomendation: use the Physical calculator of the DARO++ code"));
    // A null item means row 1, column 2 is empty: the beta row has no unit label.
    QVERIFY(!w.page<Ui_Ion30>().gridLayout_31->itemAtPosition(1, 2));
    // The next row does have an item in that column.
    QVERIFY(w.page<Ui_Ion30>().gridLayout_31->itemAtPosition(2, 2));
    QCOMPARE(w.page<Ui_Ion30>().Label30_V->minimumHeight(), 20);
    // Only the left margin of the grid is checked.
    QCOMPARE(w.page<Ui_Ion30>().gridLayout_31->contentsMargins().left(), 0);
}

void igftBet31(VCalculator &w)
{
    // Page 31: T1/2 with a subscript; the half-life group's nested grid.
    QCOMPARE(visibleText(w.page<Ui_IgFT_bet31>().Static31_1->text()), QStringLiteral("T1/2"));
    QVERIFY(w.page<Ui_IgFT_bet31>().Static31_1->text().contains("vertical-align:sub"));
    QCOMPARE(w.page<Ui_IgFT_bet31>().groupBox31->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    // The time group has a fixed horizontal policy with a minimum width of 245, the same as page
    // 32's time group.
    QCOMPARE(w.page<Ui_IgFT_bet31>().groupBox31->minimumWidth(), 245);
    QCOMPARE(w.page<Ui_IgFT_bet31>().gridLayout_132->contentsMargins().top(), 15);
    QCOMPARE(w.page<Ui_IgFT_bet31>().gridLayout_132->verticalSpacing(), 8);
    QCOMPARE(w.page<Ui_IgFT_bet31>().gridLayout_35->horizontalSpacing(), 17);
    // The item in row 0, column 1 is left-aligned in its cell.
    QCOMPARE(w.page<Ui_IgFT_bet31>().gridLayout_35->itemAtPosition(0, 1)->alignment(), Qt::AlignLeft);
    QCOMPARE(w.page<Ui_IgFT_bet31>().gridLayout_34->contentsMargins().left(), 20);
    QCOMPARE(w.page<Ui_IgFT_bet31>().gridLayout_34->contentsMargins().bottom(), 12);
    QCOMPARE(w.page<Ui_IgFT_bet31>().groupBox31_1->title(), QStringLiteral("Results"));
    // The warning is the second item of its column.
    QCOMPARE(w.page<Ui_IgFT_bet31>().verticalLayout_8->itemAt(1)->widget(), static_cast<QWidget *>(w.page<Ui_IgFT_bet31>().Label31_warn));
}

void igftEcB32(VCalculator &w)
{
    // The three decay-data fields of page 32 cap only their width.
    for (QLineEdit *e : {w.page<Ui_IgFT_EcB32>().Edit32_Z, w.page<Ui_IgFT_EcB32>().Edit32_P, w.page<Ui_IgFT_EcB32>().Edit32_E}) {
        QCOMPARE(e->maximumWidth(), 80);
        // With no minimum size and an Expanding policy, the layout sets each field's width, up to
        // the cap of 80.
        QCOMPARE(e->minimumSize(), QSize(0, 0));
        QCOMPARE(e->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        // Input text is centred inside each field.
        QCOMPARE(e->alignment(), Qt::AlignCenter);
    }
    QCOMPARE(w.page<Ui_IgFT_EcB32>().Edit32_time->minimumSize(), QSize(60, 20));
    // QGroupBox::alignment returns an int, hence the cast on the expectation.
    QCOMPARE(w.page<Ui_IgFT_EcB32>().groupBox31_3->alignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(w.page<Ui_IgFT_EcB32>().groupBox31_3->minimumWidth(), 245);
    QCOMPARE(w.page<Ui_IgFT_EcB32>().groupBox31_3->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(w.page<Ui_IgFT_EcB32>().Static32_1->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(w.page<Ui_IgFT_EcB32>().gridLayout_36->contentsMargins().left(), 20);
    QCOMPARE(w.page<Ui_IgFT_EcB32>().gridLayout_36->contentsMargins().bottom(), 12);
    QCOMPARE(w.page<Ui_IgFT_EcB32>().gridLayout_133->contentsMargins().top(), 15);
    // Only a right margin of 26; the other three are zero.
    QCOMPARE(w.page<Ui_IgFT_EcB32>().gridLayout_37->contentsMargins(), QMargins(0, 0, 26, 0));
    QCOMPARE(w.page<Ui_IgFT_EcB32>().gridLayout_37->horizontalSpacing(), 17);
    // The group comes first and the warning third in the column.
    QCOMPARE(w.page<Ui_IgFT_EcB32>().verticalLayout_3->indexOf(w.page<Ui_IgFT_EcB32>().groupBox31_2), 0);
    QCOMPARE(w.page<Ui_IgFT_EcB32>().verticalLayout_3->indexOf(w.page<Ui_IgFT_EcB32>().Label32_warn), 2);
}

void lightIons33to35(VCalculator &w)
{
    // Warnings and a recommendation without a text alignment of their own.
    for (QLabel *l : {w.page<Ui_LIonLoss33>().Label33_err, w.page<Ui_LIonStop34>().Label34_err, w.page<Ui_LIonLoss33>().Label33_rec})
        QCOMPARE(l->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // Page 34's recommendation is centred, unlike the three labels in the loop above.
    QCOMPARE(w.page<Ui_LIonStop34>().Label34_rec->alignment(), Qt::AlignCenter);
    QCOMPARE(w.page<Ui_LIonTran35>().Label35_rec->font().pointSize(), 10);
    // Page 35's recommendation wears the warnings' red sheet.
    QCOMPARE(w.page<Ui_LIonTran35>().Label35_rec->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    QCOMPARE(w.page<Ui_LIonLoss33>().gridLayout_206->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(w.page<Ui_LIonLoss33>().gridLayout_39->verticalSpacing(), 18);

    // Page 34 keeps two gaps of fixed height.
    auto *gap = w.page<Ui_LIonStop34>().gridLayout_178->itemAtPosition(1, 1)->spacerItem();
    // This guard returns before the spacer is used if the cell holds no spacer.
    QVERIFY(gap);
    QCOMPARE(gap->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // A fixed vertical policy with a hint of 20 by 74 keeps this gap at 74 pixels in height.
    QCOMPARE(gap->sizeHint(), QSize(20, 74));
    // The same pointer is reused for the second gap, which is checked the same way.
    gap = w.page<Ui_LIonStop34>().gridLayout_41->itemAtPosition(2, 0)->spacerItem();
    QVERIFY(gap);
    QCOMPARE(gap->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(gap->sizeHint(), QSize(20, 13));
    QCOMPARE(w.page<Ui_LIonStop34>().Static34_R->minimumSize(), QSize(80, 20));
}

void liStop36(VCalculator &w)
{
    // Page 36's help browser has no font of its own; its document sizes the text.
    QVERIFY(!w.page<Ui_LIStop36>().Memo36->testAttribute(Qt::WA_SetFont));
    // This reads the character format of the first fragment of the first block, so the check
    // depends only on how the help text's HTML opens.
    const QTextCharFormat run = w.page<Ui_LIStop36>().Memo36->document()->begin().begin().fragment().charFormat();
    QCOMPARE(run.fontPointSize(), 9.0);
    // The opening run's text colour is white.
    QCOMPARE(run.foreground().color(), QColor(Qt::white));
    QCOMPARE(w.page<Ui_LIStop36>().Label36_rec->font().pointSize(), 10);
    QCOMPARE(w.page<Ui_LIStop36>().Label36_rec->alignment(), Qt::AlignCenter);
    // The page's grids carry one-sided margins: 142 on the right here, 54 on the left below.
    QCOMPARE(w.page<Ui_LIStop36>().gridLayout_144->contentsMargins(), QMargins(0, 0, 142, 0));
    QCOMPARE(w.page<Ui_LIStop36>().gridLayout_47->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(w.page<Ui_LIStop36>().gridLayout_145->contentsMargins(), QMargins(54, 0, 0, 0));
    QCOMPARE(w.page<Ui_LIStop36>().gridLayout_144->verticalSpacing(), 18);
}

void metag38(VCalculator &w)
{
    // The help browser has a font of its own.
    QVERIFY(w.page<Ui_Metag38>().Memo38->testAttribute(Qt::WA_SetFont));
    // Page 38: the parity heading in 11 bold, and two results with a width cap.
    QCOMPARE(w.page<Ui_Metag38>().Label38_odd->font().pointSize(), 11);
    // The parity heading is bold 11 pt and centred, with no sheet of its own.
    QVERIFY(w.page<Ui_Metag38>().Label38_odd->font().bold());
    QCOMPARE(w.page<Ui_Metag38>().Label38_odd->alignment(), Qt::AlignCenter);
    QVERIFY(w.page<Ui_Metag38>().Label38_odd->styleSheet().isEmpty());
    // Both results need a width of at least 60, no minimum height, and a cap of 80.
    for (QLabel *l : {w.page<Ui_Metag38>().Label38_fiss_4, w.page<Ui_Metag38>().Label38_T}) {
        QCOMPARE(l->minimumSize(), QSize(60, 0));
        QCOMPARE(l->maximumWidth(), 80);
    }
    // Right margin 115 on one grid and left margin 60 on the other.
    QCOMPARE(w.page<Ui_Metag38>().gridLayout_147->contentsMargins(), QMargins(0, 0, 115, 0));
    QCOMPARE(w.page<Ui_Metag38>().gridLayout_146->contentsMargins(), QMargins(60, 0, 0, 0));
    QCOMPARE(w.page<Ui_Metag38>().gridLayout_146->verticalSpacing(), 20);
}

void monopole39(VCalculator &w)
{
    // Page 39: seven wide fields and results without a width cap.
    for (QLineEdit *e : {w.page<Ui_Monopole39>().Edit39_A, w.page<Ui_Monopole39>().Edit39_E, w.page<Ui_Monopole39>().Edit39_Omega, w.page<Ui_Monopole39>().Edit39_I0, w.page<Ui_Monopole39>().Edit39_I2, w.page<Ui_Monopole39>().Edit39_Alpha, w.page<Ui_Monopole39>().Edit39_T}) {
        // Each of the seven fields needs at least 80 by 20 and is capped at 100.
        QCOMPARE(e->minimumSize(), QSize(80, 20));
        QCOMPARE(e->maximumWidth(), 100);
    }
    QCOMPARE(w.page<Ui_Monopole39>().Label39_X->minimumSize(), QSize(60, 0));
    // The default maximum, so the result has no width cap.
    QCOMPARE(w.page<Ui_Monopole39>().Label39_X->maximumWidth(), QWIDGETSIZE_MAX);
    QCOMPARE(w.page<Ui_Monopole39>().gridLayout_151->contentsMargins(), QMargins(100, 0, 0, 0));
    QCOMPARE(w.page<Ui_Monopole39>().gridLayout_150->verticalSpacing(), 16);
}

void mulScatt40(VCalculator &w)
{
    // Page 40: one caption over both result rows, the units over two columns.
    QCOMPARE(w.page<Ui_MulScatt40>().gridLayout_149->itemAtPosition(1, 0)->widget(), w.page<Ui_MulScatt40>().Label40_6);
    QCOMPARE(w.page<Ui_MulScatt40>().gridLayout_149->itemAtPosition(1, 3)->widget(), w.page<Ui_MulScatt40>().Label40_8);
    // The unit labels sit in column 3 of rows 0 and 1.
    QCOMPARE(w.page<Ui_MulScatt40>().gridLayout_149->itemAtPosition(0, 3)->widget(), w.page<Ui_MulScatt40>().Label40_7);
    // The help browser sits at row 0, column 3 and the recommendation at row 6, column 1 of the
    // page grid.
    QCOMPARE(w.page<Ui_MulScatt40>().gridLayout_140->itemAtPosition(0, 3)->widget(), w.page<Ui_MulScatt40>().Memo40);
    QCOMPARE(w.page<Ui_MulScatt40>().gridLayout_140->itemAtPosition(6, 1)->widget(), w.page<Ui_MulScatt40>().Label40_rec);
    // The visible caption must read exactly this, "mg/cm2" included.
    QCOMPARE(visibleText(w.page<Ui_MulScatt40>().Label40_5->text()), QStringLiteral("Target thickness (in mg/cm2), T"));
    QVERIFY(w.page<Ui_MulScatt40>().Label40_rec->text().contains("Recomendation: use the Physical calculator of the DARO"));
    QCOMPARE(w.page<Ui_MulScatt40>().Label40_rec->font().pointSize(), 10);
    // Input captions sit at the right of their cells; result captions have no cell alignment.
    QCOMPARE(cellAlignment(w.page<Ui_MulScatt40>().Label40_1), Qt::AlignRight);
    QCOMPARE(cellAlignment(w.page<Ui_MulScatt40>().Label40_6), Qt::Alignment());
}

void negaShap41(VCalculator &w)
{
    // Page 41's spectrum output browser.
    QTextBrowser *out = w.page<Ui_NegaShap41>().Memo41_2;
    // Page 41 needs a minimum width of 350; page 45 uses the same helper with 450.
    spectrumBrowser(out, 350);
    QVERIFY(out->isEnabled());
    // The browser is centred horizontally in its cell, row 4, column 1 of the page grid.
    QCOMPARE(cellAlignment(out), Qt::AlignHCenter);
    QCOMPARE(w.page<Ui_NegaShap41>().gridLayout_141->itemAtPosition(4, 1)->widget(), out);
}

void omega42(VCalculator &w)
{
    // Input captions sit at the right of their cells; result captions have no cell alignment.
    QCOMPARE(cellAlignment(w.page<Ui_Omega42>().Label42_1), Qt::AlignRight);
    QCOMPARE(cellAlignment(w.page<Ui_Omega42>().Label42_3), Qt::Alignment());
    // Reading the property "text" takes the text of whatever widget sits at row 4, column 0
    // without a cast to its type.
    QCOMPARE(w.page<Ui_Omega42>().gridLayout_50->itemAtPosition(4, 0)->widget()->property("text").toString(),
             QStringLiteral("K /( L1 + L2)"));
}

void omegaGen43(VCalculator &w)
{
    // The caption of Omega-K on page 43 carries page 42's number.
    QCOMPARE(w.page<Ui_OmegaGen43>().gridLayout_51->itemAtPosition(0, 0)->widget(), w.page<Ui_OmegaGen43>().Label42_11);
    QCOMPARE(w.page<Ui_OmegaGen43>().Label42_11->text(), QStringLiteral("Omega-K"));
    // This confirms the label lives in page 43's widget tree.
    QVERIFY(w.page<Ui_OmegaGen43>().OmegaGen43->isAncestorOf(w.page<Ui_OmegaGen43>().Label42_11));
}

void omegaIpf44(VCalculator &w)
{
    // Result captions have no cell alignment.
    QCOMPARE(cellAlignment(w.page<Ui_OmegaIPF44>().Label44_4), Qt::Alignment());
    // Both warnings need the red sheet, a 10 pt font and inline HTML that asks for 11 pt red text.
    for (QLabel *warn : {w.page<Ui_OmegaIPF44>().Label44_warn, w.page<Ui_OmegaIPF44>().Label44_warn2}) {
        QCOMPARE(warn->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
        QCOMPARE(warn->font().pointSize(), 10);
        QVERIFY(warn->text().contains("font-size:11pt; color:#ff0000;"));
    }
    // The visible texts must read exactly these, punctuation included.
    QCOMPARE(visibleText(w.page<Ui_OmegaIPF44>().Label44_warn->text()), QStringLiteral("IPF IS NOT ENERGETICALLY POSSIBLE !!!"));
    QCOMPARE(visibleText(w.page<Ui_OmegaIPF44>().Label44_warn2->text()), QStringLiteral("THE APPLICABLE RANGE IS 4 < Z < 105"));
    // The second warning sits at row 7, column 1 of the page grid.
    QCOMPARE(w.page<Ui_OmegaIPF44>().gridLayout_154->itemAtPosition(7, 1)->widget(), w.page<Ui_OmegaIPF44>().Label44_warn2);
}

void posiShap45(VCalculator &w)
{
    QTextBrowser *out = w.page<Ui_PosiShap45>().Memo45_2;
    // The same browser settings as page 41, with a minimum width of 450.
    spectrumBrowser(out, 450);
    // Its own document: one empty, left-aligned paragraph in 'MS Shell Dlg 2'.
    QVERIFY(out->toPlainText().isEmpty());
    // A QTextDocument always holds at least one block, so an empty text still counts one; the
    // check demands exactly that one.
    QCOMPARE(out->document()->blockCount(), 1);
    const QTextBlock block = out->document()->firstBlock();
    // The first block must not be centred horizontally.
    QVERIFY(!(block.blockFormat().alignment() & Qt::AlignHCenter));
    // fontFamilies returns a QVariant, so it is turned into a string list before looking for the
    // family.
    QVERIFY(block.charFormat().fontFamilies().toStringList().contains("MS Shell Dlg 2"));
    // The browser sits at row 4, column 2 of the page grid.
    QCOMPARE(w.page<Ui_PosiShap45>().gridLayout_59->itemAtPosition(4, 2)->widget(), out);
}

void qvalues47(VCalculator &w)
{
    // Splitting on newlines and trimming each line makes the check ignore indentation and padding
    // around the caption's two lines.
    QStringList lines = visibleText(w.page<Ui_Qvalues47>().Label47_9->text()).split('\n');
    for (QString &line : lines)
        line = line.trimmed();
    // The second line ends with the less-than-or-equal sign, built from its Unicode escape.
    QCOMPARE(lines, (QStringList{"Number of particles after", QString::fromUtf8("reaction (\u22644)")}));
    // The caption must have no margin, a bold 10 pt font, and a count field beside it with a fixed
    // horizontal policy.
    QCOMPARE(w.page<Ui_Qvalues47>().Label47_9->margin(), 0);
    QCOMPARE(w.page<Ui_Qvalues47>().Label47_9->font().pointSize(), 10);
    QVERIFY(w.page<Ui_Qvalues47>().Label47_9->font().bold());
    QCOMPARE(w.page<Ui_Qvalues47>().Edit47_N->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(w.page<Ui_Qvalues47>().Edit47_N->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    // The generated member keeps its generic name "label".
    QCOMPARE(w.page<Ui_Qvalues47>().label->objectName(), QStringLiteral("label"));
    QCOMPARE(w.page<Ui_Qvalues47>().label->text(), QStringLiteral("(mass in atomic mass units)"));
    QCOMPARE(w.page<Ui_Qvalues47>().label->alignment(), Qt::AlignCenter);
    QVERIFY(!w.page<Ui_Qvalues47>().label->font().bold());
    // The caption is compared exactly, trailing space included.
    QCOMPARE(w.page<Ui_Qvalues47>().Label47_3->text(), QStringLiteral("M1 "));
    QCOMPARE(w.page<Ui_Qvalues47>().Label47_10->text(), QStringLiteral("The reaction Q-value "));
    // The Q-value caption sits at row 6, column 3 of its grid, and the recommendation at row 4,
    // column 2 of another.
    QCOMPARE(w.page<Ui_Qvalues47>().gridLayout_54->itemAtPosition(6, 3)->widget(), w.page<Ui_Qvalues47>().Label47_10);
    QCOMPARE(w.page<Ui_Qvalues47>().gridLayout_55->itemAtPosition(4, 2)->widget(), w.page<Ui_Qvalues47>().Label47_rec);
    QCOMPARE(visibleText(w.page<Ui_Qvalues47>().Label47_rec->text()),
             QStringLiteral("Recomendation: use the Kinematics calculator of the DARO++ code"));
}

void reaction48(VCalculator &w)
{
    // The second warning's visible text is the word "warn".
    QCOMPARE(visibleText(w.page<Ui_Reaction48>().Label48_warn2->text()), QStringLiteral("warn"));
    QCOMPARE(visibleText(w.page<Ui_Reaction48>().Label48_warn->text()), QStringLiteral("YOU MUST HAVE APPROXIMATELY M1 + M2 = M3 + M4 !!"));
    // Both warnings need the red sheet and a bold font.
    for (QLabel *warn : {w.page<Ui_Reaction48>().Label48_warn, w.page<Ui_Reaction48>().Label48_warn2}) {
        QCOMPARE(warn->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
        QVERIFY(warn->font().bold());
    }
    QCOMPARE(w.page<Ui_Reaction48>().gridLayout_56->itemAtPosition(3, 5)->widget(), w.page<Ui_Reaction48>().Label48_warn2);
    QCOMPARE(w.page<Ui_Reaction48>().gridLayout_80->itemAtPosition(4, 2)->widget(), w.page<Ui_Reaction48>().Label48_warn);
    // The first warning is left-aligned in its cell, row 4, column 2.
    QCOMPARE(cellAlignment(w.page<Ui_Reaction48>().Label48_warn), Qt::AlignLeft);
    QCOMPARE(w.page<Ui_Reaction48>().gridLayout_56->itemAtPosition(1, 4)->widget(), w.page<Ui_Reaction48>().Label48_8);
    QCOMPARE(w.page<Ui_Reaction48>().Label48_1->text(), QStringLiteral("M1 "));
    // The mass caption has no cell alignment, while Label48_30 is right-aligned in its cell.
    QCOMPARE(cellAlignment(w.page<Ui_Reaction48>().Label48_1), Qt::Alignment());
    QCOMPARE(cellAlignment(w.page<Ui_Reaction48>().Label48_30), Qt::AlignRight);
    QCOMPARE(w.page<Ui_Reaction48>().gridLayout_57->itemAtPosition(6, 3)->widget(), w.page<Ui_Reaction48>().Label48_rec);
    // A substring check, so the text around the calculator's name can vary.
    QVERIFY(w.page<Ui_Reaction48>().Label48_rec->text().contains("Kinematics calculator of the DARO"));
}

void recoil49(VCalculator &w)
{
    // The option group's title is compared exactly.
    QCOMPARE(w.page<Ui_Recoil49>().RadioGroup49->title(), QStringLiteral("The alternatives for recoil-energy calculation"));
    QCOMPARE(w.page<Ui_Recoil49>().verticalLayout_11->spacing(), 12);
    QCOMPARE(w.page<Ui_Recoil49>().verticalLayout_11->contentsMargins().top(), 20);
    // The list order must match the order of the items in the column layout.
    const QList<QRadioButton *> options{w.page<Ui_Recoil49>().RB49_1, w.page<Ui_Recoil49>().RB49_2, w.page<Ui_Recoil49>().RB49_3, w.page<Ui_Recoil49>().RB49_4, w.page<Ui_Recoil49>().RB49_5};
    for (int i = 0; i < options.size(); ++i) {
        QCOMPARE(w.page<Ui_Recoil49>().verticalLayout_11->itemAt(i)->widget(), options[i]);
        QCOMPARE(options[i]->parentWidget(), w.page<Ui_Recoil49>().RadioGroup49);
        // Only the first option is checked as built; optionGroups puts the default back after its
        // trial, which keeps this true.
        QCOMPARE(options[i]->isChecked(), i == 0);
    }
    QCOMPARE(w.page<Ui_Recoil49>().RB49_1->text(), QStringLiteral("photon decay (gamma, x-ray, 'soft' photon, ...)"));
    // Captions that the decay-mode slot rewrites keep the label's left alignment in a right-aligned cell.
    for (QLabel *caption : {w.page<Ui_Recoil49>().Label49_L1, w.page<Ui_Recoil49>().Label49_L2, w.page<Ui_Recoil49>().Label49_L3}) {
        QCOMPARE(caption->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(cellAlignment(caption), Qt::AlignRight);
    }
    QCOMPARE(visibleText(w.page<Ui_Recoil49>().Static49_L1->text()), QStringLiteral("E(R)"));
    QCOMPARE(visibleText(w.page<Ui_Recoil49>().Static49_L2->text()), QStringLiteral("Transition energy E(i) - E(f)"));
    // Columns 0 and 2 share spare width equally; column 1 gets none.
    QCOMPARE(w.page<Ui_Recoil49>().gridLayout_42->columnStretch(0), 2);
    QCOMPARE(w.page<Ui_Recoil49>().gridLayout_42->columnStretch(1), 0);
    QCOMPARE(w.page<Ui_Recoil49>().gridLayout_42->columnStretch(2), 2);
    // The third warning sits at row 2, column 2 and is centred.
    QCOMPARE(w.page<Ui_Recoil49>().gridLayout_42->itemAtPosition(2, 2)->widget(), w.page<Ui_Recoil49>().Label49_w3);
    QCOMPARE(w.page<Ui_Recoil49>().Label49_w3->alignment(), Qt::AlignCenter);
    // The caption grid is nested in the page grid at row 4, column 3.
    QCOMPARE(w.page<Ui_Recoil49>().gridLayout_159->itemAtPosition(4, 3)->layout(), w.page<Ui_Recoil49>().gridLayout_42);
}

void rutherf50ToTargHeat54(VCalculator &w)
{
    // The twin results: no minimum size on page 51, a minimum width of 80 on page 52.
    QCOMPARE(w.page<Ui_Screeneg51>().Label51_C->minimumSize(), QSize(0, 0));
    // The twin result on page 52 needs a minimum width of 80 but no minimum height.
    QCOMPARE(w.page<Ui_ScreenPos52>().Label52_C->minimumSize(), QSize(80, 0));
    QCOMPARE(w.page<Ui_SolidAng53>().Label53_SA->minimumSize(), QSize(80, 20));
    QCOMPARE(w.page<Ui_TargHeat54>().Label54_T->minimumSize(), QSize(80, 20));
    QCOMPARE(w.page<Ui_Screeneg51>().Label51_C->font().bold(), true);
    // Page 51's result is bold and in the same dark red as ResultColour.
    QCOMPARE(w.page<Ui_Screeneg51>().Label51_C->palette().color(QPalette::Active, QPalette::WindowText), QColor(170, 0, 0));

    // The table button has no minimum height of its own.
    QCOMPARE(w.page<Ui_TargHeat54>().Button54_table->minimumSize(), QSize(160, 0));
    QCOMPARE(w.page<Ui_TargHeat54>().Button54_table->maximumWidth(), 220);

    // The note: bold 10 pt, no colour sheet of its own, an italic dark-blue centred paragraph.
    QCOMPARE(w.page<Ui_TargHeat54>().Label54_31->font().pointSize(), 10);
    QVERIFY(w.page<Ui_TargHeat54>().Label54_31->font().bold());
    QVERIFY(w.page<Ui_TargHeat54>().Label54_31->styleSheet().isEmpty());
    // Literal fragments of the note's HTML, so equivalent markup spelled differently fails.
    QVERIFY(w.page<Ui_TargHeat54>().Label54_31->text().contains("font-style:italic; color:#00007f;"));
    QVERIFY(w.page<Ui_TargHeat54>().Label54_31->text().contains("align=\"center\""));

    // Warnings and the recommendation are red, bold and centred.
    for (QLabel *red : {w.page<Ui_TargHeat54>().Label54_warn, w.page<Ui_Rutherf50>().Label50_rec}) {
        // The warning and the recommendation both need the red sheet, a 10 pt font and centred
        // text.
        QCOMPARE(red->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
        QCOMPARE(red->font().pointSize(), 10);
        QCOMPARE(red->alignment(), Qt::AlignCenter);
    }
    // Rich text is set on this caption itself, not left for Qt to guess.
    QCOMPARE(w.page<Ui_SolidAng53>().Label53_2->textFormat(), Qt::RichText);

    // Grid spacings and margins that set these pages apart.
    QCOMPARE(w.page<Ui_Rutherf50>().gridLayout_81->horizontalSpacing(), 15);
    QCOMPARE(w.page<Ui_Rutherf50>().gridLayout_81->verticalSpacing(), 20);
    // Only a right margin of 40.
    QCOMPARE(w.page<Ui_Rutherf50>().gridLayout_81->contentsMargins(), QMargins(0, 0, 40, 0));
    QCOMPARE(w.page<Ui_Rutherf50>().gridLayout_118->columnStretch(0), 2);
    QCOMPARE(w.page<Ui_Screeneg51>().gridLayout_183->columnStretch(1), 1);
    QCOMPARE(w.page<Ui_ScreenPos52>().gridLayout_181->contentsMargins().right(), 140);
    // spacing() gives -1 unless both directions match, so 16 and 12 here mean equal horizontal and
    // vertical spacing.
    QCOMPARE(w.page<Ui_SolidAng53>().gridLayout_43->spacing(), 16);
    QCOMPARE(w.page<Ui_SolidAng53>().gridLayout_49->contentsMargins().top(), 20);
    QCOMPARE(w.page<Ui_TargHeat54>().gridLayout_91->spacing(), 12);

    // The target's grid and the beam's grid share one horizontal box.
    QCOMPARE(w.page<Ui_TargHeat54>().horizontalLayout_10->count(), 5);
    QCOMPARE(w.page<Ui_TargHeat54>().horizontalLayout_10->itemAt(1)->layout(), static_cast<QLayout *>(w.page<Ui_TargHeat54>().gridLayout_90));
    QCOMPARE(w.page<Ui_TargHeat54>().horizontalLayout_10->itemAt(3)->layout(), static_cast<QLayout *>(w.page<Ui_TargHeat54>().gridLayout_91));
    QVERIFY(w.page<Ui_TargHeat54>().horizontalLayout_10->itemAt(0)->spacerItem());
}

void solidAng53(VCalculator &w)
{
    // Each widget must be a direct child of its own group box: the second angle field, the
    // diameter field and Label53_P.
    QCOMPARE(w.page<Ui_SolidAng53>().Edit53_A2->parentWidget(), static_cast<QWidget *>(w.page<Ui_SolidAng53>().GroupBox53_2));
    QCOMPARE(w.page<Ui_SolidAng53>().Edit53_Diameter->parentWidget(), static_cast<QWidget *>(w.page<Ui_SolidAng53>().GroupBox53_3));
    QCOMPARE(w.page<Ui_SolidAng53>().Label53_P->parentWidget(), static_cast<QWidget *>(w.page<Ui_SolidAng53>().GroupBox53_1));
    // The form leaves every field enabled; only the page's calculation disables some.
    for (QLineEdit *e : {w.page<Ui_SolidAng53>().Edit53_A1, w.page<Ui_SolidAng53>().Edit53_A2, w.page<Ui_SolidAng53>().Edit53_Dist, w.page<Ui_SolidAng53>().Edit53_Diameter})
        QVERIFY(e->isEnabled());
}

void zEff57(VCalculator &w)
{
    // The number of components is narrower than the component fields.
    QCOMPARE(w.page<Ui_Z_eff57>().Edit57_N->minimumWidth(), 40);
    // The count field takes 40 to 60, while the component fields are capped at 80.
    QCOMPARE(w.page<Ui_Z_eff57>().Edit57_N->maximumWidth(), 60);
    QCOMPARE(w.page<Ui_Z_eff57>().Edit57_Z1->maximumWidth(), 80);
    // Only the horizontal part of the result's alignment is compared, and it must be left.
    QCOMPARE(w.page<Ui_Z_eff57>().Label57_Zeff->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(w.page<Ui_Z_eff57>().Label57_error->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    QCOMPARE(w.page<Ui_Z_eff57>().Label57_2->alignment(), Qt::AlignCenter);
    QVERIFY(w.page<Ui_Z_eff57>().Label57_2->font().bold());
    // Top margin 100 and bottom margin 44, none at the sides.
    QCOMPARE(w.page<Ui_Z_eff57>().gridLayout_106->contentsMargins(), QMargins(0, 100, 0, 44));
    // Page 57's grid spaces its columns by 33.
    QCOMPARE(w.page<Ui_Z_eff57>().gridLayout_83->horizontalSpacing(), 33);
}

void weighAve55(VCalculator &w)
{
    // The data window: row-number cells as wide as 80, the rows inside the group box.
    QCOMPARE(w.page<Ui_WeighAve55>().Static55_ch2->maximumWidth(), 80);
    QCOMPARE(w.page<Ui_WeighAve55>().Static55_ch2->minimumSize(), QSize(60, 20));
    QCOMPARE(w.page<Ui_WeighAve55>().Static55_ch2->frameShape(), QFrame::Panel);
    // Rows and arrow buttons are direct children of the data window's group box.
    QCOMPARE(w.page<Ui_WeighAve55>().Edit55_dx2->parentWidget(), static_cast<QWidget *>(w.page<Ui_WeighAve55>().groupBox55));
    QCOMPARE(w.page<Ui_WeighAve55>().BitBtn55_down->parentWidget(), static_cast<QWidget *>(w.page<Ui_WeighAve55>().groupBox55));
    QCOMPARE(w.page<Ui_WeighAve55>().BitBtn55_up->minimumSize(), QSize(24, 24));
    // The up arrow button needs at least 24 by 24, and its icon must have loaded.
    QVERIFY(!w.page<Ui_WeighAve55>().BitBtn55_up->icon().isNull());
    QCOMPARE(w.page<Ui_WeighAve55>().gridLayout_79->contentsMargins().top(), 20);
    // One spacing of 15 for both directions, since spacing() would otherwise give -1.
    QCOMPARE(w.page<Ui_WeighAve55>().gridLayout_79->spacing(), 15);
    QCOMPARE(w.page<Ui_WeighAve55>().Label55_warn->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    // The warning needs both the red sheet and red inline HTML.
    QVERIFY(w.page<Ui_WeighAve55>().Label55_warn->text().contains("color:#ff0000;"));
}

} // namespace

// QtTest runs the private slots in declaration order, feeding each test slot the rows of the _data
// slot with the same name.
class FormRolesTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAndResults_data();
    void fieldsAndResults();
    void resultCounts_data();
    void resultCounts();
    void warningFaces_data();
    void warningFaces();
    void optionGroups_data();
    void optionGroups();
    void roleExceptions_data();
    void roleExceptions();

private:
    // One window serves every slot and every row, so anything a row changes stays changed for the
    // rows and slots after it.
    FormWindow window;
};

// Sizes, alignments and faces of input fields and results, page by page.
void FormRolesTest::fieldsAndResults_data()
{
    // Each row names a widget found by object name, paired with the face it must have.
    QTest::addColumn<QString>("name");
    QTest::addColumn<Face>("face");
    // Registers a row titled with the widget's name and passes the same name as the first column.
    const auto row = [](const char *name, const Face &face) { QTest::newRow(name) << QString::fromLatin1(name) << face; };
    // As built, before any opening: every field is there to type in.
    for (const char *name : {"Edit5_Z", "Edit5_E", "Edit6_E", "Edit6_M", "Edit6_Z1", "Edit6_Z2", "Edit7_J1", "Edit7_J2",
                             "Edit7_J3", "Edit7_M1", "Edit7_M2", "Edit7_M3"})
        row(name, Face().size(60).upTo(80).typable());
    // Page 8's fields need 80 to 120 in width and must be enabled.
    for (const char *name : {"Edit8_M1", "Edit8_M2", "Edit8_Q", "Edit8_compound", "Edit8_E"})
        row(name, Face().size(80).upTo(120).typable());
    // Results here need a minimum size of 60 by 20, bold text and the result colour.
    for (const char *name : {"Label5_c1", "Label5_c2", "Label5_c3", "Label5_c4", "Label5_c5"})
        row(name, Face().size(60, 20).boldText().red());
    // size(60, 0) demands a minimum height of exactly 0, not "unchecked".
    row("Label6_average", Face().size(60, 0).boldText().red());
    row("Label7_C", Face().size(100, 0).boldText().red());
    for (const char *name : {"Static8_speed", "Static8_ecm", "Static8_excitation"})
        row(name, Face().size(80, 0).boldText().red());
    // horizontally checks only the horizontal part, so these results may have any vertical
    // alignment.
    for (const char *name : {"Label28_c1", "Label28_c6", "Label29_c3"})
        row(name, Face().size(100).horizontally(Qt::AlignLeft).boldText());
    for (const char *name : {"Label30_V", "Label30_Brho"})
        row(name, Face().size(80).horizontally(Qt::AlignHCenter).boldText());
    row("Label31_ft", Face().size(60).horizontally(Qt::AlignHCenter).boldText());
    // Pages 40 to 44: fields capped at 80 and centred, results bold and centred in centred cells.
    const int centred = Qt::AlignCenter;
    const Face field = Face().upTo(80).aligned(centred);
    // Rows copy this shared face with Face(result) before chaining, so each row's size call leaves
    // the shared face unchanged.
    const Face result = Face().boldText().aligned(centred).inCell(Qt::AlignHCenter);
    for (const char *name : {"Edit40_Z", "Edit40_A", "Edit40_Q", "Edit40_E", "Edit40_T", "Edit41_Z", "Edit41_E", "Edit41_N",
                             "Edit42_Z", "Edit42_E", "Edit43_Z", "Edit43_E"})
        row(name, Face(field).size(60, 20));
    // Both angle results need a minimum width of 60 and a minimum height of 0.
    row("Label40_rad", Face(result).size(60, 0));
    row("Label40_deg", Face(result).size(60, 0));
    for (const char *name : {"Label42_o1", "Label42_o2", "Label42_o3", "Label42_o4", "Label42_o5"})
        row(name, Face(result).size(120, 0));
    for (const char *name : {"Label43_o1", "Label43_o2", "Label43_o3", "Label43_o4", "Label43_o5"})
        row(name, Face(result).size(130, 0));
    // Page 44's fields have no minimum height.
    for (const char *name : {"Edit44_Z", "Edit44_A", "Edit44_E0"})
        row(name, Face(field).size(60, 0));
    // Page 44's result needs a minimum width of 100.
    row("Label44_Omega", Face(result).size(100, 0));
    // Pages 45 to 49: fields, masses and results with the cell alignment each has (0: none).
    const Face field45 = Face().size(60, 20).upTo(80).aligned(centred).inCell(0);
    const Face mass = Face().size(100, 20).upTo(120).aligned(centred).inCell(0);
    const Face result45 = Face().boldText().red();
    for (const char *name : {"Edit45_Z", "Edit45_E", "Edit45_N", "Edit46_Z", "Edit46_E", "Edit48_M1", "Edit48_M2",
                             "Edit48_M3", "Edit48_M4", "Edit48_Q", "Edit48_E", "Edit48_psi", "Edit49_1", "Edit49_2", "Edit49_3"})
        row(name, field45);
    for (const char *name : {"Static46_Rex", "Static46_R99"})
        row(name, Face(result45).size(60, 0).upTo(100).aligned(centred).inCell(Qt::AlignHCenter));
    for (const char *name : {"Edit47_1", "Edit47_2", "Edit47_3", "Edit47_4", "Edit47_5", "Edit47_6"})
        row(name, mass);
    // Overrides the shared face's inCell(0): the count field is centred horizontally in its cell.
    row("Edit47_N", Face(field45).inCell(Qt::AlignHCenter));
    // upTo(Unlimited) demands that the Q-value result has no width cap.
    row("Label47_Q", Face(result45).size(100, 20).upTo(Unlimited).aligned(centred).inCell(0));
    // Page 48's results: no minimum size, the label's own left alignment, centred by the grid.
    for (const char *name : {"Label48_E3", "Label48_theta", "Label48_E4"})
        row(name, Face(result45).size(0, 0).upTo(Unlimited).aligned(Qt::AlignLeft | Qt::AlignVCenter).inCell(Qt::AlignHCenter));
    // These results need 60 to 100 in width, centred text and no cell alignment.
    for (const char *name : {"Label49_C1", "Label49_C2"})
        row(name, Face(result45).size(60, 0).upTo(100).aligned(centred).inCell(0));
    // Pages 55 to 58: results with and without the result role's face.
    for (const char *name : {"Label56_A", "Label58_Z", "Label58_ZA"})
        row(name, Face().size(60, 20).roleFace(false).boldText(false).upTo(80).plain());
    // These two results must carry both a palette and a font of their own, and be bold.
    for (const char *name : {"Label57_Zeff", "Label55_X"})
        row(name, Face().size(60, 20).roleFace(true).boldText(true));
}

void FormRolesTest::fieldsAndResults()
{
    // The name is the object name, looked up across the whole window.
    QFETCH(QString, name);
    QFETCH(Face, face);
    // findChild searches the whole window recursively and takes the first widget with this name.
    QWidget *w = window.get().findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    auto *edit = qobject_cast<QLineEdit *>(w);
    auto *label = qobject_cast<QLabel *>(w);
    // Only line edits and labels are supported, because the alignment below is read from one of
    // the two.
    QVERIFY(edit || label);
    // Each check runs only where the row set a value of 0 or more.
    if (face.minimumWidth >= 0)
        QCOMPARE(w->minimumWidth(), face.minimumWidth);
    if (face.minimumHeight >= 0)
        QCOMPARE(w->minimumHeight(), face.minimumHeight);
    if (face.maximumWidth >= 0)
        QCOMPARE(w->maximumWidth(), face.maximumWidth);
    // The text alignment is read once and serves both the full and the horizontal check.
    const int alignment = int(edit ? edit->alignment() : label->alignment());
    if (face.alignment >= 0)
        QCOMPARE(alignment, face.alignment);
    if (face.horizontal >= 0)
        QCOMPARE(alignment & Qt::AlignHorizontal_Mask, face.horizontal);
    // cellAlignment's -1 marker becomes int -1, which no expected value of 0 or more can match.
    if (face.cell >= 0)
        QCOMPARE(int(cellAlignment(w)), face.cell);
    if (face.bold >= 0)
        QCOMPARE(w->font().bold(), bool(face.bold));
    // The Active window text colour is compared with ResultColour; the row demands a match.
    if (face.resultColour >= 0)
        QCOMPARE(w->palette().color(QPalette::Active, QPalette::WindowText) == ResultColour, bool(face.resultColour));
    if (face.enabled >= 0)
        QCOMPARE(w->isEnabled(), bool(face.enabled));
    if (face.ownFace >= 0) {
        // Both attributes must equal the row's value, so a widget with its own palette but an
        // inherited font fails either way.
        QCOMPARE(w->testAttribute(Qt::WA_SetPalette), bool(face.ownFace));
        QCOMPARE(w->testAttribute(Qt::WA_SetFont), bool(face.ownFace));
    }
    // plainResult is 1 or -1, hence the greater-than-zero test.
    if (face.plainResult > 0) {
        QVERIFY(label);
        // A plain result has a fixed vertical policy, no frame shape, and the shadow value Sunken.
        QCOMPARE(label->sizePolicy(), QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QCOMPARE(label->frameShadow(), QFrame::Sunken);
    }
}

// How many labels of a page wear the result role's face.
void FormRolesTest::resultCounts_data()
{
    // Each row names a page widget by object name, with the number of result labels it must hold.
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("results");
    // Row titles pair the page number with its name; the second value is the page's object name.
    QTest::newRow("24 GamSpeed") << "GamSpeed24" << 13;
    QTest::newRow("25 HalfLife") << "HalfLife25" << 2;
    QTest::newRow("28 ICCK") << "ICCK28" << 6;
    QTest::newRow("29 ICCTot") << "ICCTot29" << 6;
    QTest::newRow("30 Ion") << "Ion30" << 3;
    QTest::newRow("31 IgFT_bet") << "IgFT_bet31" << 2;
}

void FormRolesTest::resultCounts()
{
    QFETCH(QString, page);
    // The page is found by object name anywhere in the window.
    QWidget *p = window.get().findChild<QWidget *>(page);
    QVERIFY2(p, qPrintable(page));
    // QTEST compares the count with this row's "results" value.
    QTEST(resultsIn(p), "results");
}

// Warnings in the warning role's face: a red sheet, bold 10 pt, rich text;
// most of them centred.
void FormRolesTest::warningFaces_data()
{
    // Each row names a warning label and whether it must be centred.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("centred");
    // These seven warnings are centred.
    for (const char *name : {"Label28_warn", "Label28_warn2", "Label28_warn3", "Label29_warn", "Label29_warn2",
                             "Label29_warn3", "Label31_warn2"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // These three warnings have the same face but are not centred.
    for (const char *name : {"Label28_warn4", "Label29_warn4", "Label31_warn"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void FormRolesTest::warningFaces()
{
    QFETCH(QString, name);
    QFETCH(bool, centred);
    auto *label = window.get().findChild<QLabel *>(name);
    QVERIFY2(label, qPrintable(name));
    // Each warning must read as rich text, wear the red sheet, and be bold 10 pt.
    QVERIFY(Qt::mightBeRichText(label->text()));
    QCOMPARE(label->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    QCOMPARE(label->font().pointSize(), 10);
    QVERIFY(label->font().bold());
    // Only the AlignHCenter bit is tested, so AlignCenter also counts as centred.
    QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
}

// The radio buttons of each option group, in order: the group (a group box or
// the page) holds them, one of them is checked as the form leaves them, and
// choosing another releases it and leaves the page's other options alone.
void FormRolesTest::optionGroups_data()
{
    // Each row gives the group's object name, its title, its buttons in order, their texts, the
    // default button, and a spacing.
    QTest::addColumn<QString>("group");
    // A null title skips the check; an empty but non-null title would still be compared.
    QTest::addColumn<QString>("title"); // null: not checked
    // When texts are given there is one per button, in the same order.
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("texts"); // empty: not checked
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("spacing"); // of a projectile group's layout, which shares the group's size settings; -1 for others
    // The projectile texts shared by pages 33 to 36.
    const QStringList projectiles{"p", "d", "t", "3He", "4He"};
    // Page 1's flux unit group has two buttons, with the nA option as default.
    QTest::newRow("1 flux unit") << "groupBox1" << QString() << QStringList{"RadioButton1_nA", "RadioButton1_cm"}
                                 << QStringList() << "RadioButton1_nA" << -1;
    QTest::newRow("2 excitation energy") << "groupBox2_1" << QString()
                                         << QStringList{"RadioButton2_1", "RadioButton2_2", "RadioButton2_3"}
                                         << QStringList() << "RadioButton2_1" << -1;
    QTest::newRow("3 thickness unit") << "groupBox3_1" << QString() << QStringList{"TRadioButton3_mg", "TRadioButton3_mkm"}
                                      << QStringList() << "TRadioButton3_mg" << -1;
    // No group box: both belong to the page.
    QTest::newRow("8 compound nucleus") << "CompNucl8" << QString() << QStringList{"RadioButton8_Q", "RadioButton8_comp"}
                                        << QStringList() << "RadioButton8_Q" << -1;
    QTest::newRow("13 particle") << "RG13_particle" << QString() << QStringList{"RB13_photon", "RB13_electron"}
                                 << QStringList() << "RB13_photon" << -1;
    QTest::newRow("13 velocity") << "RG13_velocity" << QString() << QStringList{"RB13_EA", "RB13_vc"} << QStringList()
                                 << "RB13_EA" << -1;
    // The default RB25_ns is not last, so the trial checks RB25_a, the last button.
    QTest::newRow("25 time unit") << "groupBox25_1" << QString()
                                  << QStringList{"RB25_ps", "RB25_ns", "RB25_microsec", "RB25_ms", "RB25_s", "RB25_min",
                                                 "RB25_h", "RB25_d", "RB25_a"}
                                  << QStringList() << "RB25_ns" << -1;
    QTest::newRow("25 rate") << "groupBox25_3" << QString() << QStringList{"RB25_dec", "RB25_incr"} << QStringList()
                             << "RB25_dec" << -1;
    // The default RB31_s is last, so the trial checks RB31_y, the first button.
    QTest::newRow("31 time unit") << "groupBox31" << QString() << QStringList{"RB31_y", "RB31_d", "RB31_h", "RB31_m", "RB31_s"}
                                  << QStringList() << "RB31_s" << -1;
    QTest::newRow("32 time unit") << "groupBox31_3" << "Half-life of the mother nucleus"
                                  << QStringList{"RB32_y", "RB32_d", "RB32_h", "RB32_m", "RB32_s"}
                                  << QStringList{"years", "days", "hours", "minutes", "seconds"} << "RB32_s" << -1;
    // The page 33 group's layout spacing is 9 where pages 34 to 36 use 12; page 35's default is
    // "t", not "4He".
    QTest::newRow("33 projectile") << "groupBox31_4" << "Projectile"
                                   << QStringList{"RB33_p", "RB33_d", "RB33_t", "RB33_3He", "RB33_4He"} << projectiles
                                   << "RB33_4He" << 9;
    QTest::newRow("34 projectile") << "groupBox31_5" << "Projectile"
                                   << QStringList{"RB34_p", "RB34_d", "RB34_t", "RB34_3He", "RB34_4He"} << projectiles
                                   << "RB34_4He" << 12;
    QTest::newRow("35 projectile") << "groupBox31_6" << "Projectile"
                                   << QStringList{"RB35_p", "RB35_d", "RB35_t", "RB35_3He", "RB35_4He"} << projectiles
                                   << "RB35_t" << 12;
    QTest::newRow("36 projectile") << "groupBox31_7" << "Projectile"
                                   << QStringList{"RB36_p", "RB36_d", "RB36_t", "RB36_3He", "RB36_4He"} << projectiles
                                   << "RB36_4He" << 12;
    QTest::newRow("49 recoil alternative") << "RadioGroup49" << "The alternatives for recoil-energy calculation"
                                           << QStringList{"RB49_1", "RB49_2", "RB49_3", "RB49_4", "RB49_5"} << QStringList()
                                           << "RB49_1" << -1;
    // Both buttons' texts are checked for the method group.
    QTest::newRow("53 method") << "RadioGroup53" << "Method" << QStringList{"RB53_Angles", "RB53_Distance"}
                               << QStringList{"Angles", "Distance"} << "RB53_Angles" << -1;
}

void FormRolesTest::optionGroups()
{
    // All six columns of the row are fetched before any check runs.
    QFETCH(QString, group);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, texts);
    QFETCH(QString, checked);
    QFETCH(int, spacing);
    VCalculator &w = window.get();
    // The holder is found by name across the whole window and must exist.
    QWidget *holder = w.findChild<QWidget *>(group);
    QVERIFY2(holder, qPrintable(group));
    // The title is checked only when the row gives one, and then the holder must be a group box.
    if (!title.isNull()) {
        auto *box = qobject_cast<QGroupBox *>(holder);
        QVERIFY(box);
        QCOMPARE(box->title(), title);
    }
    // Only projectile groups set a spacing; they also need a minimum width of 90, fixed horizontal
    // and preferred vertical policies, and margins of 11 on every side.
    if (spacing >= 0) {
        QCOMPARE(holder->minimumWidth(), 90);
        QCOMPARE(holder->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(holder->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(holder->layout()->spacing(), spacing);
        QCOMPARE(holder->layout()->contentsMargins(), QMargins(11, 11, 11, 11));
    }
    QList<QRadioButton *> radios;
    for (int i = 0; i < buttons.size(); ++i) {
        // Each button is found by name across the whole window.
        auto *rb = w.findChild<QRadioButton *>(buttons.at(i));
        QVERIFY2(rb, qPrintable(buttons.at(i)));
        // The button's direct parent must be the holder, the widget whose other radio buttons it
        // excludes.
        QCOMPARE(rb->parentWidget(), holder);
        if (!texts.isEmpty())
            QCOMPARE(rb->text(), texts.at(i));
        // Exactly the named default is checked as the form leaves it; every other button in the
        // list is unchecked.
        QCOMPARE(rb->isChecked(), buttons.at(i) == checked);
        radios << rb;
    }
    // The page's other options, as they are before the choice.
    QWidget *page = nullptr;
    // The page is the catalogue page widget that is the holder or contains it; if several match,
    // the last one wins.
    for (const Program &p : programCatalogue) {
        QWidget *candidate = w.pageWidget(p.page);
        if (candidate == holder || candidate->isAncestorOf(holder))
            page = candidate;
    }
    // The holder must belong to some page in the catalogue.
    QVERIFY(page);
    QList<QRadioButton *> others;
    QList<bool> before;
    // Every radio button on the page outside this group is recorded with its state, nested groups
    // included.
    for (QRadioButton *rb : page->findChildren<QRadioButton *>()) {
        if (!radios.contains(rb)) {
            others << rb;
            before << rb->isChecked();
        }
    }
    // One choice at a time: checking another button releases the default
    // (set, not clicked: no calculation runs).
    QRadioButton *def = radios.at(buttons.indexOf(checked));
    // The trial picks the last button, or the first when the default is itself last; with two
    // buttons that is always the other one.
    QRadioButton *other = radios.at(def == radios.last() ? 0 : radios.size() - 1);
    // setChecked changes the state without a click, so only the group's own exclusivity acts.
    other->setChecked(true);
    // The default must have been released by the new choice.
    QVERIFY(!def->isChecked());
    int now = 0;
    for (QRadioButton *rb : radios)
        now += rb->isChecked();
    // Exactly one button of the group may be checked after the change.
    QCOMPARE(now, 1);
    // A button in another group on the page must keep its state, which shows the choice stays
    // inside its group.
    for (int i = 0; i < others.size(); ++i)
        QCOMPARE(others.at(i)->isChecked(), before.at(i));
    // Putting the default back leaves the window as built for later rows and slots; the recoil
    // page check, for instance, expects RB49_1 checked.
    def->setChecked(true);
    // Checking the default must release the trial button again.
    QVERIFY(!other->isChecked());
}

// Page by page, the settings in which a page departs from its widgets' roles:
// spacings, margins, cells, fonts, sheets and sizes of particular widgets.
void FormRolesTest::roleExceptions_data()
{
    // Each row carries one function that checks one page or a run of pages.
    QTest::addColumn<PageCheck>("check");
    // Rows are named after the pages their function checks.
    QTest::newRow("Act1") << PageCheck{&act1};
    QTest::newRow("AnaState2") << PageCheck{&anaState2};
    QTest::newRow("AttGamma3") << PageCheck{&attGamma3};
    QTest::newRow("Barrier4") << PageCheck{&barrier4};
    QTest::newRow("CaptuRat5") << PageCheck{&captuRat5};
    QTest::newRow("ChrgStat6") << PageCheck{&chrgStat6};
    QTest::newRow("Clebsch7") << PageCheck{&clebsch7};
    QTest::newRow("CompNucl8") << PageCheck{&compNucl8};
    // Pages 13 to 16 are checked together in one function.
    QTest::newRow("Doppler13 ElecStop14 Electron15 Elem16") << PageCheck{&doppler13ToElem16};
    QTest::newRow("EtoPos17") << PageCheck{&etoPos17};
    QTest::newRow("GammaFun23") << PageCheck{&gammaFun23};
    QTest::newRow("FermiFun18 FermiOld19") << PageCheck{&fermiFun18FermiOld19};
    QTest::newRow("FK_Energ20 FK_EnPos21 FK_Momen22") << PageCheck{&fermiKurie20to22};
    QTest::newRow("GamSpeed24") << PageCheck{&gamSpeed24};
    QTest::newRow("HalfLife25") << PageCheck{&halfLife25};
    QTest::newRow("ICCK28 ICCTot29") << PageCheck{&icck28IccTot29};
    QTest::newRow("Ion30") << PageCheck{&ion30};
    QTest::newRow("IgFT_bet31") << PageCheck{&igftBet31};
    QTest::newRow("IgFT_EcB32") << PageCheck{&igftEcB32};
    QTest::newRow("LIonLoss33 LIonStop34 LIonTran35") << PageCheck{&lightIons33to35};
    QTest::newRow("LIStop36") << PageCheck{&liStop36};
    QTest::newRow("Metag38") << PageCheck{&metag38};
    QTest::newRow("Monopole39") << PageCheck{&monopole39};
    QTest::newRow("MulScatt40") << PageCheck{&mulScatt40};
    QTest::newRow("NegaShap41") << PageCheck{&negaShap41};
    QTest::newRow("Omega42") << PageCheck{&omega42};
    QTest::newRow("OmegaGen43") << PageCheck{&omegaGen43};
    QTest::newRow("OmegaIPF44") << PageCheck{&omegaIpf44};
    QTest::newRow("PosiShap45") << PageCheck{&posiShap45};
    QTest::newRow("Qvalues47") << PageCheck{&qvalues47};
    QTest::newRow("Reaction48") << PageCheck{&reaction48};
    QTest::newRow("Recoil49") << PageCheck{&recoil49};
    // This row and the next both touch page 53: this one its captions and margins, the next its
    // group boxes and fields.
    QTest::newRow("Rutherf50 Screeneg51 ScreenPos52 SolidAng53 TargHeat54") << PageCheck{&rutherf50ToTargHeat54};
    QTest::newRow("SolidAng53") << PageCheck{&solidAng53};
    QTest::newRow("Z_eff57") << PageCheck{&zEff57};
    QTest::newRow("WeighAve55") << PageCheck{&weighAve55};
}

void FormRolesTest::roleExceptions()
{
    QFETCH(PageCheck, check);
    // A failing check inside the function returns only from it; because the call is the last
    // statement here, the row still ends at the first failure.
    check.run(window.get());
}

// QTEST_MAIN supplies main and creates the application object before the test object, so the
// shared window is built once a QApplication exists; the moc include is needed because a Q_OBJECT
// class is declared in this file.
QTEST_MAIN(FormRolesTest)
#include "tst_form_roles.moc"
