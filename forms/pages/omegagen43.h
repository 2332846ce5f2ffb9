// Form of page 43 ("OmegaGen"): the electronic factors of E0 transitions from
// simplified general formulae; laid out as page 42.
#pragma once

#include "forms/roles.h"

struct Ui_OmegaGen43 : form::PageForm {
    static constexpr int PageNumber = 43;

    QWidget *OmegaGen43;
    QGridLayout *gridLayout_143;
    QTextBrowser *Memo43;
    QGridLayout *gridLayout_153;
    QLineEdit *Edit43_Z;
    QLineEdit *Edit43_E;
    QLabel *Label43_2;
    QLabel *Label43_1;
    QGridLayout *gridLayout_51;
    QLabel *Label42_11; // the caption of Omega-K on this page, despite its name
    QLabel *Label43_8;
    QLabel *Label43_4;
    QLabel *Label43_9;
    QLabel *Label43_5;
    QLabel *Label43_10;
    QLabel *Label43_6;
    QLabel *Label43_7;
    QLabel *Label43_o1;
    QLabel *Label43_o2;
    QLabel *Label43_o3;
    QLabel *Label43_o4;
    QLabel *Label43_o5;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
