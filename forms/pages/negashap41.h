// Form of page 41 ("NegaShap"): the shape of an allowed beta-minus energy distribution,
// written as a table into the page's output browser.
#pragma once

#include "forms/roles.h"

struct Ui_NegaShap41 : form::PageForm {
    static constexpr int PageNumber = 41;

    QWidget *NegaShap41;
    QGridLayout *gridLayout_141;
    QTextBrowser *Memo41;
    QGridLayout *gridLayout_48;
    QLabel *Label41_1;
    QLineEdit *Edit41_Z;
    QLabel *Label41_2;
    QLineEdit *Edit41_E;
    QLabel *Label41_3;
    QLineEdit *Edit41_N;
    QTextBrowser *Memo41_2;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
