// Form of page 5 ("CaptuRat"): capture ratios in electron-capture decay.
#pragma once

#include "forms/roles.h"

// Pointers to the capture-ratio page's widgets and layouts, which have no value until setupPage
// runs.
struct Ui_CaptuRat5 : form::PageForm {
    static constexpr int PageNumber = 5;

    QWidget *CaptuRat5;
    QGridLayout *gridLayout_97;
    QTextBrowser *Memo5;
    QGridLayout *gridLayout_11;
    QLabel *Label5_1;
    QLineEdit *Edit5_Z;
    QLabel *Label5_2;
    QLabel *Label5_3;
    QLineEdit *Edit5_E;
    QGridLayout *gridLayout_8;
    QLabel *Label5_11;
    QLabel *Label5_12;
    QLabel *Label5_13;
    QLabel *Label5_14;
    QLabel *Label5_15;
    // Label5_c1 to Label5_c5 show the five ratios in the row order of captions Label5_11 to
    // Label5_15.
    QLabel *Label5_c1;
    QLabel *Label5_c2;
    QLabel *Label5_c3;
    QLabel *Label5_c4;
    QLabel *Label5_c5;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
