// Form of page 23 ("GammaFun"): the modulus of the gamma function of x + iy.
#pragma once

#include "forms/roles.h"

struct Ui_GammaFun23 : form::PageForm {
    static constexpr int PageNumber = 23;

    QWidget *GammaFun23;
    QGridLayout *gridLayout_125;
    QTextBrowser *Memo23;
    QGridLayout *gridLayout_100;
    QLineEdit *Edit23_Y;
    QLabel *Label23_3;
    QLineEdit *Edit23_X;
    QLabel *Label23_1;
    QLabel *Label23_error;
    QHBoxLayout *horizontalLayout_2;
    QLabel *Label23_4;
    QLabel *Static23_gamma;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
