/*
 * Builds page 12, a least-squares fit of y(x) on one of four scales to a list of points. setupPage
 * puts the scale choice and a data window in a left column. The right column holds the input
 * rules, the point count, the polynomial order, two warning labels, the Calculate button and a
 * test abscissa. setupPage then returns the page. focusStretch lists the widgets roughly top to
 * bottom and must follow setupPage, whose pointers it reads.
 */
#include "forms/pages/curvefit12.h"

using namespace form;

QWidget *Ui_CurveFit12::setupPage(PageBuilder &b)
{
    CurveFit12 = b.page("CurveFit12");
    gridLayout_112 = b.pageGrid("gridLayout_112");
    Memo12 = b.help(cell(gridLayout_112, 0, 0, 1, 5), "Memo12", 70,
                    {"Program to fit an approximation to a set of a-point data values by the method of least squares. "
                     "The code represents an extension of a polynomial fitting procedure by T.E.Shoup [sh83]. The "
                     "result is: y = y(x), where y(x) is chosen to represent one of the scales: (x, y); (log x, y); "
                     "(log x, log y); (x, log y). Note that it sometimes pays to use double precision, especially in "
                     "log-log scale calculations."});
    b.vStretch(cell(gridLayout_112, 1, 1), 20, 13);
    b.hStretch(cell(gridLayout_112, 2, 0), 10, 20);
    // Two vertical boxes stand side by side between narrow stretches. Items placed with next()
    // follow call order, so reordering the calls below reorders the column.
    verticalLayout_15 = b.vbox(cell(gridLayout_112, 2, 1), "verticalLayout_15");
    b.hStretch(cell(gridLayout_112, 2, 2), 13, 20);
    verticalLayout_17 = b.vbox(cell(gridLayout_112, 2, 3), "verticalLayout_17");
    verticalLayout_17->setSpacing(20);
    b.hStretch(cell(gridLayout_112, 2, 4), 12, 20);
    b.vStretch(cell(gridLayout_112, 3, 1), 20, 19);

    // Left column: the scales, then the data window.
    RadioGroup12 = b.group(next(verticalLayout_15), "RadioGroup12", "the following functions are available for fitting");
    verticalLayout_4 = b.vboxOn(RadioGroup12, "verticalLayout_4");
    verticalLayout_4->setSpacing(15);
    verticalLayout_4->setContentsMargins(-1, 20, -1, -1);
    // The four scales are 1 (x, y), 2 (log x, y), 3 (log x, log y) and 4 (x, log y). RB12_1 is the
    // only one passed true.
    RB12_1 = b.option(next(verticalLayout_4), "RB12_1", " 1. Y = C(1) + C(2)*X + C(3)*X^2 + ...", true);
    RB12_2 = b.option(next(verticalLayout_4), "RB12_2", " 2. Y = C(1) + C(2)* log(X) + C(3)* log(X)^2 + ...");
    RB12_3 = b.option(next(verticalLayout_4), "RB12_3", " 3. Y = exp(C(1) + C(2)*log(X) + C(3)*log (X)^2 + ...)");
    RB12_4 = b.option(next(verticalLayout_4), "RB12_4", " 4. Y = exp(C(1) + C(2)*X + C(3)*X^2 + ...)");
    b.vStretch(next(verticalLayout_15), 20, 40);
    groupBox = b.group(next(verticalLayout_15), "groupBox", "Data");
    gridLayout_13 = b.gridOn(groupBox, "gridLayout_13");
    gridLayout_13->setHorizontalSpacing(12);
    gridLayout_13->setVerticalSpacing(15);
    // The data window has a header in row 0, then three point rows between the up arrow (rows 1-2)
    // and the down arrow (rows 3-4). Point 2 spans rows 2-3, so it sits between the two arrows.
    Label12_10 = b.heading(cell(gridLayout_13, 0, 1), "Label12_10", "N");
    Label12_11 = b.heading(cell(gridLayout_13, 0, 2), "Label12_11", "X");
    Label12_12 = b.heading(cell(gridLayout_13, 0, 3), "Label12_12", "Y");
    BitBtn12_up = b.arrowUp(cell(gridLayout_13, 1, 0, 2, 1), "BitBtn12_up");
    Static12_1 = b.panel(cell(gridLayout_13, 1, 1), "Static12_1", "1");
    // The default points, X 10, 20, 30 and Y 2, 5, 10, are all positive, so they meet the X>0 and
    // Y>0 rules of every scale.
    Edit12_x1 = b.input(cell(gridLayout_13, 1, 2), "Edit12_x1", "10");
    Edit12_y1 = b.input(cell(gridLayout_13, 1, 3), "Edit12_y1", "2");
    Static12_2 = b.panel(cell(gridLayout_13, 2, 1, 2, 1), "Static12_2", "2");
    Edit12_x2 = b.input(cell(gridLayout_13, 2, 2, 2, 1), "Edit12_x2", "20");
    Edit12_y2 = b.input(cell(gridLayout_13, 2, 3, 2, 1), "Edit12_y2", "5");
    BitBtn12_down = b.arrowDown(cell(gridLayout_13, 3, 0, 2, 1), "BitBtn12_down");
    Static12_3 = b.panel(cell(gridLayout_13, 4, 1), "Static12_3", "3");
    Edit12_x3 = b.input(cell(gridLayout_13, 4, 2), "Edit12_x3", "30");
    Edit12_y3 = b.input(cell(gridLayout_13, 4, 3), "Edit12_y3", "10");

    // Right column: note, count and order, warnings, the command, the test abscissa.
    verticalLayout_16 = b.vbox(next(verticalLayout_17), "verticalLayout_16");
    Memo12_2 = b.note(next(verticalLayout_16), "Memo12_2",
                      "You must have X>0 in cases 2 and 3; \nY>0 in 3 and 4 \nFor wide ranges of X and Y, 3 is recommended");
    Memo12_2->setFrameShape(QFrame::NoFrame);
    Memo12_2->setFrameShadow(QFrame::Sunken);
    Memo12_2->setAlignment(Qt::AlignCenter);
    b.vFixed(next(verticalLayout_16), 20, 30);
    gridLayout_110 = b.grid(next(verticalLayout_16), "gridLayout_110");
    gridLayout_110->setHorizontalSpacing(12);
    gridLayout_110->setVerticalSpacing(15);
    Label12_1 = b.caption(cell(gridLayout_110, 0, 0), "Label12_1",
                          "<html><head/><body><p>Number of points (max. 20), N</p></body></html>");
    // N defaults to 5 while the window shows three point rows.
    Edit12_N = b.input(cell(gridLayout_110, 0, 1), "Edit12_N", "5");
    Label12_2 = b.caption(cell(gridLayout_110, 1, 0), "Label12_2",
                          "<html><head/><body><p>Order of polynomial (&lt;N)</p></body></html>");
    // The default order 2 stays below the default N of 5, which keeps the order < N rule.
    Edit12_Order = b.input(cell(gridLayout_110, 1, 1), "Edit12_Order", "2");
    // Label12_err matches the X>0 and Y>0 rules in the note, and Label12_err2 matches the order <
    // N rule.
    Label12_err = b.warning(next(verticalLayout_16), "Label12_err",
                            "<html><head/><body><p><span style=\" color:#ff0000;\">Logarithm argument is less or "
                            "equal than zero !!!</span></p></body></html>");
    Label12_err2 = b.warning(next(verticalLayout_16), "Label12_err2",
                             "<html><head/><body><p><span style=\" color:#ff0000;\">Order of polynomial is more or "
                             "equal than N !!!</span></p></body></html>");
    b.vStretch(next(verticalLayout_17), 20, 40);
    Button12_Calculate = b.command(next(verticalLayout_17, Qt::AlignHCenter), "Button12_Calculate",
                                   "Calculate and Show Results");
    // The maximum height 16777215 is Qt's QWIDGETSIZE_MAX, so only the width is bounded, between
    // 200 and 250.
    Button12_Calculate->setMinimumSize(QSize(200, 30));
    Button12_Calculate->setMaximumSize(QSize(250, 16777215));
    b.vStretch(next(verticalLayout_17), 20, 20);
    horizontalLayout_4 = b.hbox(next(verticalLayout_17), "horizontalLayout_4");
    // The caption sits right-aligned in the box, and a fixed 80 by 20 spacer follows the field.
    Label12_test = b.caption(next(horizontalLayout_4, Qt::AlignRight), "Label12_test", "X test");
    Edit12_test = b.input(next(horizontalLayout_4), "Edit12_test", "25");
    b.hFixed(next(horizontalLayout_4), 80, 20);
    b.vStretch(next(verticalLayout_17), 20, 40);
    return CurveFit12;
}

void Ui_CurveFit12::focusStretch(FocusChain &chain) const
{
    chain.insert(chain.end(), {Memo12, RB12_1, RB12_2, RB12_3, RB12_4, Edit12_x1, Edit12_y1, Edit12_x2, Edit12_y2,
                               BitBtn12_up, BitBtn12_down, Edit12_x3, Edit12_y3, Edit12_N, Edit12_Order,
                               Button12_Calculate, Edit12_test});
}
