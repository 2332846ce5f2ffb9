// Form of page 17 ("EtoPos"): electron-capture to positron-emission ratios.
#pragma once

#include "forms/roles.h"

// Every pointer here is assigned by setupPage in etopos17.cpp; none has an initializer, so none
// may be read before that call. Static17_K and Static17_EC hold the two ratios.
struct Ui_EtoPos17 : form::PageForm {
    static constexpr int PageNumber = 17;

    QWidget *EtoPos17;
    QGridLayout *gridLayout_117;
    QTextBrowser *Memo17;
    QGridLayout *gridLayout_58;
    QLabel *Label17_1;
    QLineEdit *Edit17_Z;
    QLabel *Label17_2;
    QLineEdit *Edit17_E;
    QGridLayout *gridLayout_60;
    QLabel *Static17_1;
    QLabel *Static17_K;
    QLabel *Static17_2;
    QLabel *Static17_EC;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
