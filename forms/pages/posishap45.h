// Form of page 45 ("PosiShap"): the shape of an allowed positron energy distribution,
// written as a table into the page's output browser.
#pragma once

#include "forms/roles.h"

struct Ui_PosiShap45 : form::PageForm {
    static constexpr int PageNumber = 45;

    QWidget *PosiShap45;
    QGridLayout *gridLayout_59;
    QTextBrowser *Memo45;
    QTextBrowser *Memo45_2;
    QGridLayout *gridLayout_169;
    QLabel *Label45_1;
    QLineEdit *Edit45_Z;
    QLabel *Label45_2;
    QLineEdit *Edit45_E;
    QLabel *Label45_3;
    QLineEdit *Edit45_N;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
