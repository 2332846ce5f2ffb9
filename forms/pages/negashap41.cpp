/*
 * Builds page 41: a help browser that states the valid Z and energy ranges, three input fields for
 * Z, end-point energy and bin count, and an output browser below them that setupPage leaves empty.
 * Stretch cells in rows 1, 3 and 5 and in columns 0 and 2 centre the two blocks. focusStretch then
 * chains the help, the three edits and the output in that order.
 */
#include "forms/pages/negashap41.h"

using namespace form;

QWidget *Ui_NegaShap41::setupPage(PageBuilder &b)
{
    NegaShap41 = b.page("NegaShap41");
    gridLayout_141 = b.pageGrid("gridLayout_141");
    Memo41 = b.help(cell(gridLayout_141, 0, 0, 1, 3), "Memo41", 60,
        {"The shapes of allowed beta-ray (-) energy spectra, based on Behrens and Janecke's tables [be69]. The "
         "program is valid for Z = 1 to 100, and E =  2 keV to 20 MeV. The screening is not corrected for; it can "
         "usually be ignored. The spectrum normalization: total number of counts = 10,000. The energy-bin "
         "(channel) number can be chosen (1 to 200)."});
    b.vStretch(cell(gridLayout_141, 1, 1), 20, 20);
    b.hStretch(cell(gridLayout_141, 2, 0));
    b.hStretch(cell(gridLayout_141, 2, 2));
    b.vStretch(cell(gridLayout_141, 3, 1), 20, 60);
    // Row 4 has its own pair of side stretches, given 184, around the output browser; row 2 uses
    // argument-free ones.
    b.hStretch(cell(gridLayout_141, 4, 0), 184);
    b.hStretch(cell(gridLayout_141, 4, 2), 184);
    b.vStretch(cell(gridLayout_141, 5, 1), 20, 61);

    gridLayout_48 = b.grid(cell(gridLayout_141, 2, 1), "gridLayout_48");
    gridLayout_48->setHorizontalSpacing(16);
    gridLayout_48->setVerticalSpacing(20);
    gridLayout_48->setContentsMargins(-1, -1, 0, -1);
    Label41_1 = b.caption(cell(gridLayout_48, 0, 0, Right), "Label41_1", "Atomic number of daughter nucleus, Z");
    Edit41_Z = b.input(cell(gridLayout_48, 0, 1), "Edit41_Z", "50");
    Label41_2 = b.caption(cell(gridLayout_48, 1, 0, Right), "Label41_2", "End-point energy of positron spectrum (keV), Emax");
    Edit41_E = b.input(cell(gridLayout_48, 1, 1), "Edit41_E", "5000");
    Label41_3 = b.caption(cell(gridLayout_48, 2, 0, Right), "Label41_3", "Number of energy bins (channels), NB");
    // The default of 10 bins lies inside the 1 to 200 range that the help text gives.
    Edit41_N = b.input(cell(gridLayout_48, 2, 1), "Edit41_N", "10");

    // Empty until the page's calculation writes its table of channels.
    Memo41_2 = b.output(cell(gridLayout_141, 4, 1, Centre), "Memo41_2", 350);
    return NegaShap41;
}

void Ui_NegaShap41::focusStretch(FocusChain &chain) const
{
    // The output browser comes last, so focus reaches it after the three inputs.
    chain.insert(chain.end(), {Memo41, Edit41_Z, Edit41_E, Edit41_N, Memo41_2});
}
