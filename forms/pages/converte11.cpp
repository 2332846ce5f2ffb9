/*
 * Builds page 11, which converts the kinetic energy or momentum of an electron, given in one unit,
 * into every other energy, momentum and velocity unit. The page grid holds three blocks, for
 * energy, momentum and velocity. Each block has a heading over rows that pair a field with its
 * unit button. setupPage creates the blocks first, then fills them and returns the page.
 * focusStretch lists each button before its field, from 1 to 10, and must run after setupPage.
 */
#include "forms/pages/converte11.h"

using namespace form;

QWidget *Ui_ConvertE11::setupPage(PageBuilder &b)
{
    ConvertE11 = b.page("ConvertE11");
    gridLayout_111 = b.pageGrid("gridLayout_111");
    b.vStretch(cell(gridLayout_111, 1, 2), 20, 32);
    b.hStretch(cell(gridLayout_111, 2, 0), 69, 20);
    // Energy spans rows 2-3 over columns 1-2, momentum spans rows 3-4 in column 4, and velocity
    // sits in row 5 over columns 1-2, so the momentum block is offset lower and to the right.
    gridLayout_107 = b.grid(cell(gridLayout_111, 2, 1, 2, 2), "gridLayout_107"); // energy units
    b.hStretch(cell(gridLayout_111, 3, 3), 69, 20);
    gridLayout_108 = b.grid(cell(gridLayout_111, 3, 4, 2, 1), "gridLayout_108"); // momentum units
    b.hStretch(cell(gridLayout_111, 3, 5), 69, 20);
    b.vStretch(cell(gridLayout_111, 4, 1), 20, 31);
    gridLayout_109 = b.grid(cell(gridLayout_111, 5, 1, 1, 2), "gridLayout_109"); // velocity units
    b.vStretch(cell(gridLayout_111, 6, 1), 20, 32);
    // Spacing is set once for all three blocks so their rows space alike.
    for (QGridLayout *block : {gridLayout_107, gridLayout_108, gridLayout_109}) {
        block->setHorizontalSpacing(15);
        block->setVerticalSpacing(20);
    }

    // The ten unit buttons are children of the page: one exclusive set.
    const Width unitField{80, 100};
    RB11_3 = b.option(cell(gridLayout_107, 3, 1), "RB11_3", " mc^2 (=511  keV)");
    RB11_2 = b.option(cell(gridLayout_107, 2, 1), "RB11_2", " MeV");
    // All defaults describe one electron whose kinetic energy is mc^2: 511 keV = 0.511 MeV = 1
    // mc^2.
    Edit11_1 = b.input(cell(gridLayout_107, 1, 0), "Edit11_1", "511", unitField);
    Edit11_3 = b.input(cell(gridLayout_107, 3, 0), "Edit11_3", "1", unitField);
    RB11_1 = b.option(cell(gridLayout_107, 1, 1), "RB11_1", " keV", true);
    Edit11_2 = b.input(cell(gridLayout_107, 2, 0), "Edit11_2", "0.511", unitField);
    label_rg11_1 = b.heading(cell(gridLayout_107, 0, 0, 1, 2), "label_rg11_1", "Electron energy");
    // Each heading is set to left alignment after it is created, so the heading's own alignment
    // does not hold here.
    label_rg11_1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Velocity defaults follow from the energy: beta = pc/(T + mc^2) = 1.732/2 = 0.866, which is
    // 2.598e+08 m/s or 25.98 cm/ns.
    Edit11_9 = b.input(cell(gridLayout_109, 2, 0), "Edit11_9", "25.98", unitField);
    Edit11_10 = b.input(cell(gridLayout_109, 3, 0), "Edit11_10", "0.866", unitField);
    RB11_8 = b.option(cell(gridLayout_109, 1, 1), "RB11_8", "m/s");
    RB11_9 = b.option(cell(gridLayout_109, 2, 1), "RB11_9", "cm/ns");
    Edit11_8 = b.input(cell(gridLayout_109, 1, 0), "Edit11_8", "2.598e+08", unitField);
    RB11_10 = b.option(cell(gridLayout_109, 3, 1), "RB11_10", "v/c (beta)");
    label_rg11_2 = b.heading(cell(gridLayout_109, 0, 0, 1, 2), "label_rg11_2", "Velocity");
    label_rg11_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Memo11 = b.help(cell(gridLayout_111, 0, 0, 1, 6), "Memo11", 60,
                    {"Program to convert the kinetic energy or momentum (brho) of electron in given units, to energy "
                     "and momentum in several units. ",
                     "The conversion is based on relativistic formulae. The velocity of the electron is also "
                     "calculated."});
    // Momentum defaults: pc = sqrt(T^2 + 2T mc^2) = sqrt(3) mc^2, giving 1.732 mc and 0.8851
    // MeV/c. Then Brho = 0.8851/299.79 T m, about 2.952 T mm, which is 2952 Gauss-cm.
    Edit11_6 = b.input(cell(gridLayout_108, 3, 0), "Edit11_6", "1.732", unitField);
    RB11_4 = b.option(cell(gridLayout_108, 1, 1), "RB11_4", "T mm");
    RB11_6 = b.option(cell(gridLayout_108, 3, 1), "RB11_6", "mc (=511 keV/c)");
    RB11_5 = b.option(cell(gridLayout_108, 2, 1), "RB11_5", "Gauss-cm");
    Edit11_7 = b.input(cell(gridLayout_108, 4, 0), "Edit11_7", "0.8851", unitField);
    RB11_7 = b.option(cell(gridLayout_108, 4, 1), "RB11_7", "MeV/c");
    Edit11_4 = b.input(cell(gridLayout_108, 1, 0), "Edit11_4", "2.952", unitField);
    Edit11_5 = b.input(cell(gridLayout_108, 2, 0), "Edit11_5", "2952", unitField);
    label_rg11_3 = b.heading(cell(gridLayout_108, 0, 0, 1, 2), "label_rg11_3", "Electron momentum or Brho");
    label_rg11_3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return ConvertE11;
}

void Ui_ConvertE11::focusStretch(FocusChain &chain) const
{
    chain.insert(chain.end(), {Memo11, RB11_1, Edit11_1, RB11_2, Edit11_2, RB11_3, Edit11_3, RB11_4, Edit11_4,
                               RB11_5, Edit11_5, RB11_6, Edit11_6, RB11_7, Edit11_7, RB11_8, Edit11_8, RB11_9,
                               Edit11_9, RB11_10, Edit11_10});
}
