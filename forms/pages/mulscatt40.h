// Form of page 40 ("MultiScatt"): the RMS angle of multiple scattering.
#pragma once

#include "forms/roles.h"

// setupPage assigns every pointer here, and none is set before that call; focusStretch reads six
// of them, the help browser and the five edits.
struct Ui_MulScatt40 : form::PageForm {
    // Matches the 40 in this form's class and widget names.
    static constexpr int PageNumber = 40;

    QWidget *MulScatt40;
    QGridLayout *gridLayout_140;
    QTextBrowser *Memo40;
    QLabel *Label40_rec;
    QGridLayout *gridLayout_149;
    QLabel *Label40_8;
    QLabel *Label40_6;
    QLabel *Label40_deg;
    QLabel *Label40_7;
    QLabel *Label40_rad;
    QGridLayout *gridLayout_148;
    QLabel *Label40_1;
    QLineEdit *Edit40_T;
    QLabel *Label40_3;
    QLabel *Label40_4;
    QLabel *Label40_5;
    QLineEdit *Edit40_Z;
    QLabel *Label40_2;
    QLineEdit *Edit40_E;
    QLineEdit *Edit40_Q;
    QLineEdit *Edit40_A;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
