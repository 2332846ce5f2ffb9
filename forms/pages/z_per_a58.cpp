/*
 * Builds page 58: a help browser on top and, centred by expanding spacers, a grid holding the A
 * input and two readouts, Z and Z/A. The readouts are created as plain labels and then restyled by
 * plainResult, which applies the same settings that page 56 gives its A readout line by line.
 */
#include "forms/pages/z_per_a58.h"

using namespace form;

namespace {
// The results of this page keep the default text colour and font, without the
// result role's red bold face.
QLabel *plainResult(QLabel *label)
{
    // Fixed vertical policy with a 20 px minimum height, and a width between 60 and 80; 16777215
    // leaves the height unbounded.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setMinimumSize(QSize(60, 20));
    label->setMaximumSize(QSize(80, 16777215));
    label->setFrameShape(QFrame::NoFrame);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

QWidget *Ui_Z_per_A58::setupPage(PageBuilder &b)
{
    Z_per_A58 = b.page("Z_per_A58");
    gridLayout_87 = b.pageGrid("gridLayout_87");
    Memo58 = b.help(cell(gridLayout_87, 0, 0, 1, 3), "Memo58", 35,
                    {"The nearest integer Z and the ratio of Z and A. The most stable mass A of an element, for a "
                     "given isobar A. A very approximate formula."});
    b.vStretch(cell(gridLayout_87, 1, 1), 20, 211);
    b.hStretch(cell(gridLayout_87, 2, 0), 370, 20);

    gridLayout_86 = b.grid(cell(gridLayout_87, 2, 1), "gridLayout_86");
    gridLayout_86->setSpacing(20);
    Label58_1 = b.caption(cell(gridLayout_86, 0, 0), "Label58_1", "<p>A</p>");
    Edit58_A = b.input(cell(gridLayout_86, 0, 1), "Edit58_A", "100");
    Label58_2 = b.caption(cell(gridLayout_86, 1, 0), "Label58_2", "<p>Z</p>");
    // plain has already registered the text setter, so plainResult changes only geometry and
    // alignment and hands back the same label.
    Label58_Z = plainResult(b.plain(cell(gridLayout_86, 1, 1), "Label58_Z", "44"));
    Label58_3 = b.caption(cell(gridLayout_86, 2, 0), "Label58_3", "<p>Z/A</p>");
    Label58_ZA = plainResult(b.plain(cell(gridLayout_86, 2, 1), "Label58_ZA", "0.435"));

    b.hStretch(cell(gridLayout_87, 2, 2), 370, 20);
    b.vStretch(cell(gridLayout_87, 3, 1), 20, 211);
    return Z_per_A58;
}

void Ui_Z_per_A58::focusStretch(FocusChain &chain) const
{
    // Edit58_A ends the window's focus chain.
    chain.insert(chain.end(), {Memo58, Edit58_A});
}
