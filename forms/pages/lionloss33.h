// Form of page 33 ("LIonLoss"): the mean energy loss of a light ion in an
// absorber layer, with the full range and the residual energy.
#pragma once

#include "forms/roles.h"

struct Ui_LIonLoss33 : form::PageForm {
    static constexpr int PageNumber = 33;

    QWidget *LIonLoss33;
    QGridLayout *gridLayout_134;
    QTextBrowser *Memo33;
    QGridLayout *gridLayout_39;
    QLabel *Static33_1;
    QLineEdit *Edit33_Z;
    QLabel *Label33_err;
    QLabel *Static33_2;
    QLineEdit *Edit33_T;
    QLabel *Static33_3;
    QLineEdit *Edit33_E;
    QLabel *Label33_err2;
    QGridLayout *gridLayout_206;
    QLabel *Static33_4;
    QLabel *Static33_7;
    QLabel *Static33_5;
    QLabel *Static33_8;
    QLabel *Static33_6;
    QLabel *Static33_9;
    QLabel *Static33_R;
    QLabel *Static33_E;
    QLabel *Static33_Res;
    QGroupBox *groupBox31_4;
    QVBoxLayout *verticalLayout_6;
    QRadioButton *RB33_p;
    QRadioButton *RB33_d;
    QRadioButton *RB33_t;
    QRadioButton *RB33_3He;
    QRadioButton *RB33_4He;
    QLabel *Label33_rec;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
