/*
 * Builds page 45: a help browser, a three-field input grid for Z, end-point energy and bin count,
 * and an output browser in row 4. The output browser spans columns 1 and 2 and starts with a
 * fixed-pitch empty document. setupPage fills the form's fields and passes b.text a lambda that
 * writes that document. focusStretch chains the help, the three edits and, last, the output.
 */
#include "forms/pages/posishap45.h"

using namespace form;

namespace {
// The output browser's own empty document: a fixed-pitch body and one empty paragraph.
constexpr const char *EmptyTable =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
    "p, li { white-space: pre-wrap; }\n"
    "</style></head><body style=\" font-family:'Consolas','MS Shell Dlg 2'; font-size:9pt; font-weight:400; "
    "font-style:normal;\">\n"
    "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
    "-qt-block-indent:0; text-indent:0px; font-family:'MS Shell Dlg 2';\"><br /></p></body></html>";
} // namespace

QWidget *Ui_PosiShap45::setupPage(PageBuilder &b)
{
    PosiShap45 = b.page("PosiShap45");
    gridLayout_59 = b.pageGrid("gridLayout_59");
    Memo45 = b.help(cell(gridLayout_59, 0, 0, 1, 4), "Memo45", 70,
        {"The shapes of allowed positron energy spectra for Z= 1 to 100 on the basis of Behrens and Janecke's "
         "tables [be69]. If Z > 50, the shapes are approximately correct at E < 50 keV. For Z < 26 and Z < 13, the "
         "shapes are reproduced quite well above about 20 and 10 keV, respectively. The program gives shapes "
         "without and with screening corrections. Spectrum normalization: the total number of counts = 10,000. "
         "The energy-bin (channel) number can be chosen (1 to 200)."});
    b.vStretch(cell(gridLayout_59, 1, 1), 20, 57);
    b.hStretch(cell(gridLayout_59, 2, 0));
    b.hStretch(cell(gridLayout_59, 2, 3));
    // Rows 1, 3 and 5 are stretches; row 3's spans columns 1 and 2, the same columns as the blocks
    // it separates.
    b.vStretch(cell(gridLayout_59, 3, 1, 1, 2), 20, 58);
    // hPreferred cells of 184 flank the output browser in row 4, instead of the plain side
    // stretches used in row 2.
    b.hPreferred(cell(gridLayout_59, 4, 0), 184);
    b.hPreferred(cell(gridLayout_59, 4, 3), 184);
    b.vStretch(cell(gridLayout_59, 5, 1), 20, 57);

    // Holds the table of channels once the page has computed it.
    Memo45_2 = b.output(cell(gridLayout_59, 4, 1, 1, 2), "Memo45_2", 450);
    // The lambda copies Memo45_2's pointer at this point, so this call must come after its
    // assignment above; tr passes the HTML through the translation lookup before setHtml.
    b.text([w = Memo45_2] { w->setHtml(tr(EmptyTable)); });

    // The input grid is built after the output browser; its cell in row 2, not the creation order,
    // puts it above the output.
    gridLayout_169 = b.grid(cell(gridLayout_59, 2, 1, 1, 2), "gridLayout_169");
    gridLayout_169->setHorizontalSpacing(16);
    gridLayout_169->setVerticalSpacing(20);
    gridLayout_169->setContentsMargins(-1, -1, 0, -1);
    Label45_1 = b.caption(cell(gridLayout_169, 0, 0, Right), "Label45_1", "Atomic number of daughter nucleus, Z");
    Edit45_Z = b.input(cell(gridLayout_169, 0, 1), "Edit45_Z", "80");
    Label45_2 = b.caption(cell(gridLayout_169, 1, 0, Right), "Label45_2", "End-point energy of positron spectrum (keV), Emax");
    Edit45_E = b.input(cell(gridLayout_169, 1, 1), "Edit45_E", "300");
    Label45_3 = b.caption(cell(gridLayout_169, 2, 0, Right), "Label45_3", "Number of energy bins (channels), NB");
    // The default of 10 bins lies inside the 1 to 200 range that the help names.
    Edit45_N = b.input(cell(gridLayout_169, 2, 1), "Edit45_N", "10");
    return PosiShap45;
}

void Ui_PosiShap45::focusStretch(FocusChain &chain) const
{
    chain.insert(chain.end(), {Memo45, Edit45_Z, Edit45_E, Edit45_N, Memo45_2});
}
