/*
 * Builds the recoil-energy page through the PageBuilder: a help text on top, a group of five
 * decay-mode options on the left, an energy and mass input grid on the right, and a results grid
 * below. Vertical stretch spacers in rows 1, 3 and 5 of the page grid keep these blocks apart.
 * setupPage assigns every widget pointer of Ui_Recoil49 and returns the page widget, so it must
 * run before any member is used. focusStretch then appends the help text, the five options and the
 * three inputs, in that order, to the caller's FocusChain.
 */
#include "forms/pages/recoil49.h"

using namespace form;

namespace {
// Captions whose text the decay-mode slot rewrites keep the label's own left alignment.
QLabel *leftAligned(QLabel *caption)
{
    // setAlignment moves the text inside the label itself, independently of the Right alignment
    // these captions are given in their grid cells.
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return caption;
}

QLabel *narrow(QLabel *result)
{
    // Caps the width at 100 px; QWIDGETSIZE_MAX leaves the height unbounded, so only the
    // horizontal size is constrained.
    result->setMaximumSize(QSize(100, QWIDGETSIZE_MAX));
    return result;
}
} // namespace

QWidget *Ui_Recoil49::setupPage(PageBuilder &b)
{
    Recoil49 = b.page("Recoil49");
    gridLayout_159 = b.pageGrid("gridLayout_159");
    Memo49 = b.help(cell(gridLayout_159, 0, 0, 1, 5), "Memo49", 70,
        {" Recoil energy of the heavy particle (atom, nucleus, heavy fission fragment) in photon, electron, alpha, "
         "and spontaneous-fission (sf) decay of atom/nucleus in rest. The transition energy in the emission of a "
         "photon,  monoenergetic electron, alpha, or sf = light-particle energy + recoil energy. Note: in the case "
         "of absorption, the transition energy = light-particle or photon energy - recoil energy. Instead of mass "
         "M, it is A good approx. To use the mass-number A."});
    b.vStretch(cell(gridLayout_159, 1, 3), 20, 60);
    // Horizontal spacers in row 2, at columns 0, 2 and 4, flank the option group and the input
    // grid and keep a fixed 60 px gap between them.
    b.hStretch(cell(gridLayout_159, 2, 0), 58);
    b.hFixed(cell(gridLayout_159, 2, 2), 60);
    b.hStretch(cell(gridLayout_159, 2, 4), 58);
    b.vStretch(cell(gridLayout_159, 3, 3), 20, 61);
    b.vStretch(cell(gridLayout_159, 5, 3), 20, 60);

    // The decay mode.
    RadioGroup49 = b.group(cell(gridLayout_159, 2, 1), "RadioGroup49", "The alternatives for recoil-energy calculation");
    verticalLayout_11 = b.vboxOn(RadioGroup49, "verticalLayout_11");
    verticalLayout_11->setSpacing(12);
    // The 20 px top margin keeps the first option clear of the group title; -1 in Qt's
    // setContentsMargins leaves that side at the style's default.
    verticalLayout_11->setContentsMargins(-1, 20, -1, -1);
    // RB49_1 is the only option created with true, so photon decay is the preselected mode that
    // the preset results belong to.
    RB49_1 = b.option(next(verticalLayout_11), "RB49_1", "photon decay (gamma, x-ray, 'soft' photon, ...)", true);
    RB49_2 = b.option(next(verticalLayout_11), "RB49_2", "beta (continuous spectrum) decay");
    RB49_3 = b.option(next(verticalLayout_11), "RB49_3", "emission of monokinetic electron");
    RB49_4 = b.option(next(verticalLayout_11), "RB49_4", "alpha decay");
    RB49_5 = b.option(next(verticalLayout_11), "RB49_5", "spontaneous fission");

    // The inputs; the third row is for the fission fragment only.
    gridLayout_82 = b.grid(cell(gridLayout_159, 2, 3), "gridLayout_82");
    gridLayout_82->setSpacing(15);
    gridLayout_82->setContentsMargins(0, 20, -1, 20);
    // The widgets are created out of row order; their rows come from the cell coordinates, and
    // their tab order from focusStretch.
    Label49_L3 = leftAligned(b.caption(cell(gridLayout_82, 2, 0, Right), "Label49_L3", "Mass of fission fragment, M2"));
    Label49_L2 = leftAligned(b.caption(cell(gridLayout_82, 1, 0, Right), "Label49_L2", "L2"));
    Label49_UR2 = b.unit(cell(gridLayout_82, 1, 2), "Label49_UR2", "a.m.u.");
    Edit49_3 = b.input(cell(gridLayout_82, 2, 1), "Edit49_3", "140");
    Label49_UR1 = b.unit(cell(gridLayout_82, 0, 2), "Label49_UR1", "MeV");
    Label49_UR3 = b.unit(cell(gridLayout_82, 2, 2), "Label49_UR3", "a.m.u.");
    Edit49_1 = b.input(cell(gridLayout_82, 0, 1), "Edit49_1", "1");
    Label49_L1 = leftAligned(b.caption(cell(gridLayout_82, 0, 0, Right), "Label49_L1", "Energy"));
    Edit49_2 = b.input(cell(gridLayout_82, 1, 1), "Edit49_2", "100");

    // The results and the note on conversion-electron transitions.
    gridLayout_42 = b.grid(cell(gridLayout_159, 4, 1, 1, 3), "gridLayout_42");
    gridLayout_42->setHorizontalSpacing(15);
    gridLayout_42->setVerticalSpacing(20);
    // Columns 0 and 2 share spare width equally while column 1 takes none, so the value column
    // keeps its own width, centred between captions and units.
    gridLayout_42->setColumnStretch(0, 2);
    gridLayout_42->setColumnStretch(2, 2);
    Static49_L1 = b.caption(cell(gridLayout_42, 0, 0), "Static49_L1", "<p align=\"right\">E(R)</p>");
    // Preset for the photon default of E = 1 MeV and M = 100: E(R) = E²/(2Mc²) = 1 / (2 × 100 ×
    // 931.494) MeV ≈ 5.368e-6 MeV = 5.368 eV.
    Label49_C1 = narrow(b.result(cell(gridLayout_42, 0, 1), "Label49_C1", "5.368", 60));
    Label49_R1 = b.unit(cell(gridLayout_42, 0, 2), "Label49_R1", "<p>eV</p>");
    Static49_L2 = b.caption(cell(gridLayout_42, 1, 0), "Static49_L2", "<p align=\"right\">Transition energy E(i) - E(f)</p>");
    // Four decimals here; the calculation writes three when the page opens.
    Label49_C2 = narrow(b.result(cell(gridLayout_42, 1, 1), "Label49_C2", "1.0000", 60));
    Label49_R2 = b.unit(cell(gridLayout_42, 1, 2), "Label49_R2", "MeV");
    // Spans the three columns of the results grid; the next line centres its text across them.
    Label49_w3 = b.plain(cell(gridLayout_42, 2, 0, 1, 3), "Label49_w3",
                         "energy in conv. -el. transition = E + E(R) + el. binding energy");
    Label49_w3->setAlignment(Qt::AlignCenter);
    return Recoil49;
}

void Ui_Recoil49::focusStretch(FocusChain &chain) const
{
    // Result labels and captions stay out of the list, and only the five options are listed, not
    // their group box.
    chain.insert(chain.end(), {Memo49, RB49_1, RB49_2, RB49_3, RB49_4, RB49_5, Edit49_1, Edit49_2, Edit49_3});
}
