// Form of page 36 ("LIStop"): simple ranges and stopping powers of a light
// ion in an absorber element, and its ranges in silicon and germanium.
#pragma once

#include "forms/roles.h"

struct Ui_LIStop36 : form::PageForm {
    static constexpr int PageNumber = 36;

    QWidget *LIStop36;
    QGridLayout *gridLayout_180;
    QTextBrowser *Memo36;
    QGridLayout *gridLayout_144;
    QLabel *Static36_1;
    QLabel *Static36_2;
    QLineEdit *Edit36_E;
    QLineEdit *Edit36_Z;
    QGridLayout *gridLayout_47;
    QLabel *Static36_R;
    QLabel *Static36_10;
    QLabel *Static36_15;
    QLabel *Static36_11;
    QLabel *Static36_14;
    QLabel *Static36_dE;
    QGridLayout *gridLayout_145;
    QLabel *Static36_12;
    QLabel *Static36_16;
    QLabel *Static36_13;
    QLabel *Static36_17;
    QLabel *Static36_R14;
    QLabel *Static36_R32;
    QGroupBox *groupBox31_7;
    QGridLayout *gridLayout_92;
    QRadioButton *RB36_p;
    QRadioButton *RB36_d;
    QRadioButton *RB36_t;
    QRadioButton *RB36_3He;
    QRadioButton *RB36_4He;
    QLabel *Label36_rec;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
