// Form of page 58 ("Z_per_A"): most stable Z of an isobar A, and Z/A.
#pragma once

#include "forms/roles.h"

struct Ui_Z_per_A58 : form::PageForm {
    static constexpr int PageNumber = 58;

    QWidget *Z_per_A58;
    QGridLayout *gridLayout_87;
    QTextBrowser *Memo58;
    QGridLayout *gridLayout_86;
    QLabel *Label58_1;
    QLineEdit *Edit58_A;
    QLabel *Label58_2;
    QLabel *Label58_Z;
    QLabel *Label58_3;
    QLabel *Label58_ZA;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
