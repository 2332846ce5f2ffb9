/*
 * Builds page 32, the beta+ and electron-capture counterpart of page 31. It has a help browser and
 * an input grid for Z, branch fraction and total capture energy. It also has a results box with
 * log f, log ft and two warnings, and a half-life group with a value edit and five unit options. A
 * local helper resets the size policy and minimum size of the three input edits after the builder
 * creates them. Widgets go into explicit grid cells, except in the results box, where next() call
 * order sets their position. focusStretch lists the help browser, the inputs, the half-life edit
 * and the unit options in screen order.
 */
#include "forms/pages/igft_ecb32.h"

using namespace form;

namespace {
// The three decay-data fields only cap their width; they keep the line
// edit's own size policy and no minimum size.
QLineEdit *widthCapOnly(QLineEdit *edit)
{
    // The width is Expanding and the height Fixed. The LineEdit control type tells the style to
    // space the widget as a line edit.
    edit->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    // QSize(0, 0) drops any minimum, so the edit can shrink to whatever the layout gives it. The
    // edit is returned so the call can wrap b.input directly.
    edit->setMinimumSize(QSize(0, 0));
    return edit;
}
} // namespace

QWidget *Ui_IgFT_EcB32::setupPage(PageBuilder &b)
{
    IgFT_EcB32 = b.page("IgFT_EcB32");
    gridLayout_186 = b.pageGrid("gridLayout_186");
    Memo32 = b.help(cell(gridLayout_186, 0, 0, 1, 6), "Memo32", 80,
        {"Log(f) and Log(ft) values for allowed beta (+) and electron-capture (combination, if energetically "
         "possible) transitions. Log(f) agrees with Gove and Martin [ndt 10 (1971) 206] generally to a few "
         "percent, or some units in the second decimal place, for 10 <= Z <= 95 and 10 keV <= E <= 10 MeV. The "
         "accuracy is even better for the input Z values, Z = 10, 20,.. ..,90. For 6 <= Z < 10, the log(f) "
         "values are good to 5 percent."});
    // The vertical stretches in row 1 sit under the help browser, across columns 1 and 2 and in
    // column 4.
    b.vStretch(cell(gridLayout_186, 1, 1, 1, 2), 20, 21);
    b.vStretch(cell(gridLayout_186, 1, 4), 20, 21);

    // The inputs: the units stand in the captions.
    gridLayout_38 = b.grid(cell(gridLayout_186, 2, 1, 2, 2), "gridLayout_38");
    gridLayout_38->setHorizontalSpacing(12);
    gridLayout_38->setVerticalSpacing(18);
    // The P warning spans both columns of row 3, under Z in row 0, P in row 1 and E in row 2.
    Label32_warn2 = b.warning(cell(gridLayout_38, 3, 0, 1, 2), "Label32_warn2",
                              "<span style=\" color:#ff0000;\">P &lt;= 100%</span>");
    // widthCapOnly runs on the edit that b.input returns, so its policy and minimum replace
    // whatever the builder set. The Z, P and E edits all get it; the half-life edit does not.
    Edit32_E = widthCapOnly(b.input(cell(gridLayout_38, 2, 1), "Edit32_E", "3238.3"));
    Label32_2 = b.caption(cell(gridLayout_38, 1, 0, Right), "Label32_2", "Fraction of total (beta+ and EC) branch (percents), P");
    Edit32_Z = widthCapOnly(b.input(cell(gridLayout_38, 0, 1), "Edit32_Z", "9"));
    Label32_1 = b.caption(cell(gridLayout_38, 0, 0, Right), "Label32_1", "Atomic number of daughter nucleus, Z");
    Edit32_P = widthCapOnly(b.input(cell(gridLayout_38, 1, 1), "Edit32_P", "99.1"));
    Label32_3 = b.caption(cell(gridLayout_38, 2, 0, Right), "Label32_3", "Total electron capture energy (keV), Emax");

    // The horizontal stretches are at the right edge (row 2, column 5), flanking the inputs (row
    // 3, columns 0 and 3), and left of the results (row 5, column 0). Row 4 adds vertical space
    // between the inputs and the results.
    b.hStretch(cell(gridLayout_186, 2, 5), 163, 20);
    b.hStretch(cell(gridLayout_186, 3, 0), 145, 20);
    b.hStretch(cell(gridLayout_186, 3, 3), 45, 20);
    b.vStretch(cell(gridLayout_186, 4, 1), 20, 21);
    b.hStretch(cell(gridLayout_186, 5, 0), 106, 20);

    // The results block: the results and, below them, two warnings.
    verticalLayout_3 = b.vbox(cell(gridLayout_186, 5, 1, 2, 2), "verticalLayout_3");
    groupBox31_2 = b.group(next(verticalLayout_3), "groupBox31_2", "Results");
    gridLayout_36 = b.gridOn(groupBox31_2, "gridLayout_36");
    gridLayout_36->setSpacing(12);
    gridLayout_36->setContentsMargins(20, 20, -1, 12);
    Label32_4 = b.caption(cell(gridLayout_36, 0, 0), "Label32_4", "For allowed transition, Log f(EC + beta+)");
    Label32_f = b.result(cell(gridLayout_36, 0, 1), "Label32_f", "1.98", 80);
    Label32_5 = b.caption(cell(gridLayout_36, 1, 0), "Label32_5", "Log ft");
    Label32_ft = b.result(cell(gridLayout_36, 1, 1), "Label32_ft", "3.22", 80);
    // The log f accuracy warning is appended after the group, so it sits directly under the
    // results. The log ft warning follows below it.
    Label32_warn3 = b.warning(next(verticalLayout_3), "Label32_warn3",
                              "<span style=\" color:#ff0000;\">The Log f value may not be accurate</span>");
    Label32_warn = b.warning(next(verticalLayout_3), "Label32_warn",
                             "<span style=\" color:#ff0000;\">if Log ft is &gt; 6, then the transition may not be allowed</span>");

    // A wide horizontal stretch fills row 6 from column 3, and a vertical one in row 7 pads the
    // bottom.
    b.hStretch(cell(gridLayout_186, 6, 3, 1, 3), 565, 20);
    b.vStretch(cell(gridLayout_186, 7, 2), 20, 21);

    // The half-life and its unit.
    groupBox31_3 = b.group(cell(gridLayout_186, 2, 4, 3, 1), "groupBox31_3", "Half-life of the mother nucleus");
    groupBox31_3->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    groupBox31_3->setMinimumWidth(245);
    // QGroupBox::setAlignment aligns the group's title, not its contents.
    groupBox31_3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout_133 = b.gridOn(groupBox31_3, "gridLayout_133");
    gridLayout_133->setHorizontalSpacing(6);
    gridLayout_133->setVerticalSpacing(8);
    gridLayout_133->setContentsMargins(-1, 15, -1, -1);
    gridLayout_37 = b.grid(cell(gridLayout_133, 0, 0), "gridLayout_37");
    gridLayout_37->setHorizontalSpacing(17);
    gridLayout_37->setVerticalSpacing(6);
    // Only the right margin is set, to 26, which keeps the edit clear of the group's right edge;
    // the other sides keep the style default.
    gridLayout_37->setContentsMargins(-1, -1, 26, -1);
    // The caption is a bare fragment with a sub tag rather than page 31's full HTML document.
    // Either is shown as rich text.
    Static32_1 = b.caption(cell(gridLayout_37, 0, 0, Right), "Static32_1", "T<sub>1/2</sub>");
    Static32_1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Edit32_time = b.input(cell(gridLayout_37, 0, 1), "Edit32_time", "17.3");
    // One option per row from years down to seconds; only seconds receives the extra true
    // argument.
    RB32_y = b.option(cell(gridLayout_133, 1, 0, Centre), "RB32_y", "years");
    RB32_d = b.option(cell(gridLayout_133, 2, 0, Centre), "RB32_d", "days");
    RB32_h = b.option(cell(gridLayout_133, 3, 0, Centre), "RB32_h", "hours");
    RB32_m = b.option(cell(gridLayout_133, 4, 0, Centre), "RB32_m", "minutes");
    RB32_s = b.option(cell(gridLayout_133, 5, 0, Centre), "RB32_s", "seconds", true);
    return IgFT_EcB32;
}

void Ui_IgFT_EcB32::focusStretch(FocusChain &chain) const
{
    // The order follows the screen: help, Z, P, E, half-life, then the unit options. The result
    // labels are omitted.
    chain.insert(chain.end(), {Memo32, Edit32_Z, Edit32_P, Edit32_E, Edit32_time, RB32_y, RB32_d, RB32_h, RB32_m, RB32_s});
}
