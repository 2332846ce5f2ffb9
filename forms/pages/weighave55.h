// Form of page 55 ("WeighAve"): weighted average of values with uncertainties.
#pragma once

#include "forms/roles.h"

// Holds the widgets of page 55 as members for the PageForm interface; the pointers receive their
// widgets when setupPage builds the page, which happens when the page is first needed.
struct Ui_WeighAve55 : form::PageForm {
    // Compile-time number of this page, matching the 55 in the widget names below.
    static constexpr int PageNumber = 55;

    QWidget *WeighAve55;
    QGridLayout *gridLayout_165;
    QTextBrowser *Memo55;
    QGridLayout *gridLayout_164;
    QLabel *Label55_1;
    QLineEdit *Edit55_N;
    QGroupBox *groupBox55;
    QGridLayout *gridLayout_79;
    QLabel *Label55_2;
    QLabel *Label55_3;
    QLabel *Label55_4;
    QPushButton *BitBtn55_up;
    QLabel *Static55_ch1;
    QLineEdit *Edit55_x1;
    QLineEdit *Edit55_dx1;
    QPushButton *BitBtn55_down;
    QLabel *Static55_ch2;
    QLineEdit *Edit55_x2;
    QLineEdit *Edit55_dx2;
    QLabel *Static55_ch3;
    QLineEdit *Edit55_x3;
    QLineEdit *Edit55_dx3;
    QLabel *Label55_warn;
    QGridLayout *gridLayout_99;
    QLabel *Label55_10;
    QLabel *Label55_11;
    QLabel *Label55_12;
    QLabel *Label55_X;
    QLabel *Label55_Error;
    QLabel *Label55_ErrorP;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
