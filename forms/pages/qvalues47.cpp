/*
 * Builds page 47 from a three-line help browser, one grid that holds the whole reaction, and a
 * recommendation label under that grid. The reaction grid has two input masses, four output
 * masses, the particle count and the Q-value in MeV. setupPage stores every widget in the form and
 * returns the page. focusStretch adds only the help browser to the chain.
 */
#include "forms/pages/qvalues47.h"

using namespace form;

QWidget *Ui_Qvalues47::setupPage(PageBuilder &b)
{
    // One Width shared by the six mass fields; the particle-count field is built without it.
    constexpr Width Mass{100, 120};

    Qvalues47 = b.page("Qvalues47");
    gridLayout_55 = b.pageGrid("gridLayout_55");
    Memo47 = b.help(cell(gridLayout_55, 0, 0, 1, 3), "Memo47", 70,
                    {"Nuclear reaction Q-values from given masses.", "Hint: to avoid confusion, use atomic masses only.",
                     "The reaction is: M1 + M2 = M3 + M4 + ..."});
    b.vStretch(cell(gridLayout_55, 1, 1), 20, 40);
    b.hStretch(cell(gridLayout_55, 2, 0), 77);
    b.hStretch(cell(gridLayout_55, 2, 2), 77);
    b.vStretch(cell(gridLayout_55, 3, 1), 20, 61);
    b.vStretch(cell(gridLayout_55, 5, 1), 20, 62);

    // The whole reaction: input masses at the left, output masses in the middle,
    // the number of particles after the reaction at the right, the Q-value below.
    gridLayout_54 = b.grid(cell(gridLayout_55, 2, 1), "gridLayout_54");
    gridLayout_54->setHorizontalSpacing(16);
    gridLayout_54->setVerticalSpacing(20);
    // Stretch columns 2 and 5 separate the input masses, the output masses and the count in column
    // 6.
    b.hStretch(cell(gridLayout_54, 0, 2));
    b.hStretch(cell(gridLayout_54, 0, 5));
    // A fixed spacer in row 5 leaves a gap between M6 in row 4 and the Q-value in row 6.
    b.vFixed(cell(gridLayout_54, 5, 4), 20, 80);
    Label47_5 = b.caption(cell(gridLayout_54, 1, 3), "Label47_5", "M3 ");
    Label47_9 = b.heading(cell(gridLayout_54, 0, 6), "Label47_9", "Number of particles after <br> reaction (&le;4)");
    // Sets the QLabel margin to 0 px for the two-line heading.
    Label47_9->setMargin(0);
    Label47_3 = b.caption(cell(gridLayout_54, 1, 0), "Label47_3", "M1 ");
    Label47_2 = b.heading(cell(gridLayout_54, 0, 4), "Label47_2", "Output");
    Label47_1 = b.heading(cell(gridLayout_54, 0, 1), "Label47_1", "Input");
    Edit47_1 = b.input(cell(gridLayout_54, 1, 1), "Edit47_1", "99.907477", Mass);
    Label47_4 = b.caption(cell(gridLayout_54, 2, 0), "Label47_4", "M2 ");
    Edit47_2 = b.input(cell(gridLayout_54, 2, 1), "Edit47_2", "15.994915", Mass);
    Edit47_3 = b.input(cell(gridLayout_54, 1, 4), "Edit47_3", "12.000000", Mass);
    Label47_6 = b.caption(cell(gridLayout_54, 2, 3), "Label47_6", "M4 ");
    Edit47_4 = b.input(cell(gridLayout_54, 2, 4), "Edit47_4", "103.905424", Mass);
    Edit47_N = b.input(cell(gridLayout_54, 1, 6, Centre), "Edit47_N", "2");
    // The fixed horizontal policy keeps the count field at its size hint, even if column 6 grows;
    // the field is centred in its cell.
    Edit47_N->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label = b.plain(cell(gridLayout_54, 3, 1), "label", "(mass in atomic mass units)");
    label->setAlignment(Qt::AlignCenter);
    Label47_7 = b.caption(cell(gridLayout_54, 3, 3), "Label47_7", "M5 ");
    // M5 and M6 default to 0, which fits the count of 2 in Edit47_N.
    Edit47_5 = b.input(cell(gridLayout_54, 3, 4), "Edit47_5", "0", Mass);
    Label47_8 = b.caption(cell(gridLayout_54, 4, 3), "Label47_8", "M6 ");
    Edit47_6 = b.input(cell(gridLayout_54, 4, 4), "Edit47_6", "0", Mass);
    // The placeholder matches the default masses: (99.907477 + 15.994915) − (12.000000 +
    // 103.905424) = −0.003032 u, and −0.003032 × 931.494 MeV/u ≈ −2.8243 MeV.
    Label47_Q = b.result(cell(gridLayout_54, 6, 4), "Label47_Q", "-2.8243", 100, 20);
    Label47_12 = b.unit(cell(gridLayout_54, 6, 5), "Label47_12", "<p>MeV</p>");
    // The caption spans columns 2 and 3 of row 6 and ends beside the result in column 4.
    Label47_10 = b.caption(cell(gridLayout_54, 6, 2, 1, 2), "Label47_10", "The reaction Q-value ");

    Label47_rec = b.recommendation(cell(gridLayout_55, 4, 0, 1, 3), "Label47_rec", RecommendKinematicsCalculator);
    return Qvalues47;
}

void Ui_Qvalues47::focusStretch(FocusChain &chain) const
{
    // The seven fields stay out of the window's chain and keep their creation order.
    chain.push_back(Memo47);
}
