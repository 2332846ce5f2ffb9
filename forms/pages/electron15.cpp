/*
 * Builds page 15 with the shared PageBuilder: a help text on top, the Z and energy inputs with a
 * range warning in the middle, and a results group below for Brho, velocity, beta and the two
 * ranges. setupPage assigns every widget pointer of Ui_Electron15 and returns the page widget.
 * focusStretch then appends the help text and the two inputs to the chain it is given. The outer
 * grid gridLayout_115 keeps the content in column 1, with stretch cells in columns 0 and 2 and in
 * rows 1, 3 and 5.
 */
#include "forms/pages/electron15.h"

using namespace form;

namespace {

// The results keep to a narrow column: at most 80 pixels wide.
QLabel *narrow(QLabel *result)
{
    // 16777215 is Qt's QWIDGETSIZE_MAX, so only the width is capped and the height stays free.
    result->setMaximumSize(QSize(80, 16777215));
    return result;
}
} // namespace

QWidget *Ui_Electron15::setupPage(PageBuilder &b)
{
    Electron15 = b.page("Electron15");
    gridLayout_115 = b.pageGrid("gridLayout_115");
    Memo15 = b.help(cell(gridLayout_115, 0, 0, 1, 3), "Memo15", 70,
        {"Electron Brho, Speed, and extrapolated and 99-percent-stopping ranges in elements. The accuracy of R(ex) "
         "for Al and Pb is 5%; for other elements about 10-15%. R(ex) stops completely beta-ray spectra with "
         "E(max)=E. The R(99) results are good to <20%. The range calculation is based on a combination of the "
         "results of Tabata et al., NIM 103(1972)85, and on the present work. The range accuracy may be worse "
         "outside 5 < Z < 100 and 50 keV < E < 30 MeV. For Al and Pb, the low limit 5 keV.  "});
    b.vStretch(cell(gridLayout_115, 1, 1), 20, 19);
    b.hStretch(cell(gridLayout_115, 2, 0), 179, 20);

    // The absorber and the energy.
    gridLayout_25 = b.grid(cell(gridLayout_115, 2, 1), "gridLayout_25");
    gridLayout_25->setSpacing(10);
    // Only column 0, which holds the captions, has a stretch factor, so it is first to take spare
    // width.
    gridLayout_25->setColumnStretch(0, 1);
    // The energy edit is made before the Z edit that sits above it; the grid places each widget by
    // its row and column, not by call order.
    Edit15_E = b.input(cell(gridLayout_25, 1, 1), "Edit15_E", "4000");
    Staticl15_1 = b.caption(cell(gridLayout_25, 0, 0, Right), "Staticl15_1", "Absorber Z");
    Edit15_Z = b.input(cell(gridLayout_25, 0, 1), "Edit15_Z", "32");
    Static15_2 = b.caption(cell(gridLayout_25, 1, 0, Right), "Static15_2", "Electron energy (keV)");
    b.hStretch(cell(gridLayout_25, 1, 2), 40, 20);
    b.vFixed(cell(gridLayout_25, 2, 0), 20, 10);
    Label15_warning = b.warning(cell(gridLayout_25, 3, 0, 1, 3), "Label15_warning",
        "<p><span style=\" color:#ff0000;\">Warning! It could be 50 &lt; E &lt; 30 000 keV</span></p>");

    b.hStretch(cell(gridLayout_115, 2, 2), 179, 20);
    b.vStretch(cell(gridLayout_115, 3, 1), 20, 39);

    groupBox15 = b.group(cell(gridLayout_115, 4, 1), "groupBox15", "Results");
    gridLayout_24 = b.gridOn(groupBox15, "gridLayout_24");
    gridLayout_24->setHorizontalSpacing(12);
    gridLayout_24->setVerticalSpacing(15);
    // -1 keeps the style's default margin on that side; only the top margin is set, to 20 pixels.
    gridLayout_24->setContentsMargins(-1, 20, -1, -1);
    Static15_3 = b.caption(cell(gridLayout_24, 0, 0), "Static15_3", "Brho");
    Static15_Brho = narrow(b.result(cell(gridLayout_24, 0, 1), "Static15_Brho", "14.94", 60));
    Static15_10 = b.unit(cell(gridLayout_24, 0, 2), "Static15_10", "T mm");
    Static15_21 = b.caption(cell(gridLayout_24, 1, 0), "Static15_21", "Velocity");
    Static15_Velocity = narrow(b.result(cell(gridLayout_24, 1, 1), "Static15_Velocity", "29.8", 60));
    Static15_11 = b.unit(cell(gridLayout_24, 1, 2), "Static15_11", "cm/ns");
    Static15_6 = b.caption(cell(gridLayout_24, 2, 0), "Static15_6", "Beta, v/c");
    Static15_beta = narrow(b.result(cell(gridLayout_24, 2, 1), "Static15_beta", "0.9936", 60));
    Static15_4 = b.caption(cell(gridLayout_24, 3, 0), "Static15_4", "Extrapolated range R(ex)");
    Static15_R = narrow(b.result(cell(gridLayout_24, 3, 1), "Static15_R", "1747", 60));
    Static15_7 = b.unit(cell(gridLayout_24, 3, 2), "Static15_7", MgPerCm2);
    Static15_5 = b.caption(cell(gridLayout_24, 4, 0), "Static15_5", "99-percent-stopping range R(99)");
    Static15_R99 = narrow(b.result(cell(gridLayout_24, 4, 1), "Static15_R99", "2298", 60));
    Static15_8 = b.unit(cell(gridLayout_24, 4, 2), "Static15_8", MgPerCm2);

    b.hStretch(cell(gridLayout_115, 4, 2), 179, 20);
    b.vStretch(cell(gridLayout_115, 5, 1), 20, 19);
    return Electron15;
}

void Ui_Electron15::focusStretch(FocusChain &chain) const
{
    // Z comes before E here, although Edit15_E was created first.
    chain.insert(chain.end(), {Memo15, Edit15_Z, Edit15_E});
}
