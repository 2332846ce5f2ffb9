/*
 * Builds the solid-angle page: a help text, an option group choosing between the ring (Angles) and
 * disc (Distance) geometry, a group with two polar-angle inputs, and a group with distance and
 * diameter inputs. Below them a results group shows the solid angle in msrad and as a percentage
 * of 4π. Both input groups are built side by side in row 2, and nothing here hides or disables
 * either of them. spaced gives the option layout and the three group grids the same spacing and
 * top margin. setupPage assigns every member and returns the page widget; focusStretch appends the
 * help text, both options and the four inputs.
 */
#include "forms/pages/solidang53.h"

using namespace form;

namespace {
// The group boxes of this page keep their titles clear of the first row.
void spaced(QLayout *layout)
{
    // For a grid, setSpacing sets both directions; the -1 entries leave the left, right and bottom
    // margins at the style default.
    layout->setSpacing(16);
    layout->setContentsMargins(-1, 20, -1, -1);
}
} // namespace

QWidget *Ui_SolidAng53::setupPage(PageBuilder &b)
{
    SolidAng53 = b.page("SolidAng53");
    gridLayout_170 = b.pageGrid("gridLayout_170");
    Memo53 = b.help(cell(gridLayout_170, 0, 0, 1, 7), "Memo53", 40,
        {"The solid angle subtended by two concentric rings having polar angles A1 and A2, or by a circular "
         "detector (diameter = D) at distance R from a point source."});
    b.vStretch(cell(gridLayout_170, 1, 3), 20, 91);
    b.hStretch(cell(gridLayout_170, 2, 0), 85, 20);

    // The geometry: rings or disc detector.
    RadioGroup53 = b.group(cell(gridLayout_170, 2, 1), "RadioGroup53", "Method");
    verticalLayout_12 = b.vboxOn(RadioGroup53, "verticalLayout_12");
    spaced(verticalLayout_12);
    // RB53_Angles is the option created with true; the preset results below match the ring
    // geometry with A1 = 45 and A2 = 30.
    RB53_Angles = b.option(next(verticalLayout_12), "RB53_Angles", "Angles", true);
    RB53_Distance = b.option(next(verticalLayout_12), "RB53_Distance", "Distance");

    // Fixed 80 px gaps at columns 2 and 4 separate the three groups, and only the outer columns 0
    // and 6 stretch.
    b.hFixed(cell(gridLayout_170, 2, 2), 80, 20);
    GroupBox53_2 = b.group(cell(gridLayout_170, 2, 3), "GroupBox53_2", "Polar Angles");
    gridLayout_43 = b.gridOn(GroupBox53_2, "gridLayout_43");
    spaced(gridLayout_43);
    Static53_3 = b.caption(cell(gridLayout_43, 0, 0), "Static53_3", "A1 (max)");
    Edit53_A1 = b.input(cell(gridLayout_43, 0, 1), "Edit53_A1", "45");
    Static53_1 = b.unit(cell(gridLayout_43, 0, 2), "Static53_1", "deg");
    Static53_4 = b.caption(cell(gridLayout_43, 1, 0), "Static53_4", "A2 (min)");
    Edit53_A2 = b.input(cell(gridLayout_43, 1, 1), "Edit53_A2", "30");
    Static53_2 = b.unit(cell(gridLayout_43, 1, 2), "Static53_2", "deg");

    b.hFixed(cell(gridLayout_170, 2, 4), 80, 20);
    GroupBox53_3 = b.group(cell(gridLayout_170, 2, 5), "GroupBox53_3", "Detector distances");
    gridLayout_46 = b.gridOn(GroupBox53_3, "gridLayout_46");
    spaced(gridLayout_46);
    Static53_7 = b.caption(cell(gridLayout_46, 0, 0), "Static53_7", "Distance");
    Edit53_Dist = b.input(cell(gridLayout_46, 0, 1), "Edit53_Dist", "20");
    Static53_5 = b.unit(cell(gridLayout_46, 0, 2), "Static53_5", "mm");
    Static53_8 = b.caption(cell(gridLayout_46, 1, 0), "Static53_8", "Diameter");
    Edit53_Diameter = b.input(cell(gridLayout_46, 1, 1), "Edit53_Diameter", "10");
    Static53_6 = b.unit(cell(gridLayout_46, 1, 2), "Static53_6", "mm");

    b.hStretch(cell(gridLayout_170, 2, 6), 55, 20);
    b.vStretch(cell(gridLayout_170, 3, 3), 20, 92);

    // The results, shared by both geometries.
    GroupBox53_1 = b.group(cell(gridLayout_170, 4, 3), "GroupBox53_1", "Solid Angle - Results");
    gridLayout_49 = b.gridOn(GroupBox53_1, "gridLayout_49");
    spaced(gridLayout_49);
    Label53_1 = b.caption(cell(gridLayout_49, 0, 0, Right), "Label53_1", "Solid Angle");
    // Preset for the ring defaults: 2π(cos 30° − cos 45°) = 2π × 0.158919 ≈ 0.998505 sr, shown as
    // 998.51 msrad.
    Label53_SA = b.result(cell(gridLayout_49, 0, 1, Centre), "Label53_SA", "998.51", 80, 20);
    Label53_3 = b.unit(cell(gridLayout_49, 0, 2), "Label53_3", "<p>msrad</p>");
    Label53_2 = b.caption(cell(gridLayout_49, 1, 0, Right), "Label53_2", "&Omega; / 4&pi;");
    // The caption holds HTML entities but no tags, which Qt's automatic detection need not treat
    // as rich text; forcing RichText makes them render as Ω and π.
    Label53_2->setTextFormat(Qt::RichText);
    // Ω/4π = 0.158919 / 2 ≈ 0.0795, preset as 7.95 %.
    Label53_P = b.result(cell(gridLayout_49, 1, 1, Centre), "Label53_P", "7.95", 80, 20);
    Label53_4 = b.unit(cell(gridLayout_49, 1, 2), "Label53_4", "<p>%</p>");

    b.vStretch(cell(gridLayout_170, 5, 3), 20, 91);
    return SolidAng53;
}

void Ui_SolidAng53::focusStretch(FocusChain &chain) const
{
    // Tab order goes from the options to the angle group and then to the disc group, left to right
    // as the groups stand.
    chain.insert(chain.end(),
                 {Memo53, RB53_Angles, RB53_Distance, Edit53_A1, Edit53_A2, Edit53_Dist, Edit53_Diameter});
}
