// Form of page 34 ("LIonStop"): range and stopping power of a light ion in a
// solid element, and its ranges in silicon, germanium and NE plastic.
#pragma once

#include "forms/roles.h"

struct Ui_LIonStop34 : form::PageForm {
    static constexpr int PageNumber = 34;

    QWidget *LIonStop34;
    QGridLayout *gridLayout_178;
    QTextBrowser *Memo34;
    QGridLayout *gridLayout_40;
    QLabel *Static34_1;
    QLineEdit *Edit34_Z;
    QLabel *Label34_err;
    QLabel *Static34_2;
    QLineEdit *Edit34_E;
    QLabel *Label34_err2;
    QGridLayout *gridLayout_41;
    QLabel *Static34_3;
    QLabel *Static34_R;
    QLabel *Static34_8;
    QLabel *Static34_4;
    QLabel *Static34_dE;
    QLabel *Static34_9;
    QLabel *Static34_5;
    QLabel *Static34_R14;
    QLabel *Static34_10;
    QLabel *Static34_6;
    QLabel *Static34_R32;
    QLabel *Static34_11;
    QLabel *Static34_7;
    QLabel *Static34_RNe;
    QLabel *Static34_12;
    QLabel *Label34_rec;
    QGroupBox *groupBox31_5;
    QGridLayout *gridLayout_135;
    QRadioButton *RB34_p;
    QRadioButton *RB34_d;
    QRadioButton *RB34_t;
    QRadioButton *RB34_3He;
    QRadioButton *RB34_4He;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
