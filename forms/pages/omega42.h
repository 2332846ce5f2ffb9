// Form of page 42 ("Omega"): the electronic factors of E0 transitions from
// fitted tables.
#pragma once

#include "forms/roles.h"

// setupPage assigns every pointer here. The captions Label42_3 to _7, the units _8 to _10 and the
// results o1 to o5 share the result grid, and focusStretch reads only Memo42 and the two edits.
struct Ui_Omega42 : form::PageForm {
    static constexpr int PageNumber = 42;

    QWidget *Omega42;
    QGridLayout *gridLayout_142;
    QTextBrowser *Memo42;
    QGridLayout *gridLayout_152;
    QLineEdit *Edit42_Z;
    QLineEdit *Edit42_E;
    QLabel *Label42_2;
    QLabel *Label42_1;
    QGridLayout *gridLayout_50;
    QLabel *Label42_3;
    QLabel *Label42_8;
    QLabel *Label42_4;
    QLabel *Label42_9;
    QLabel *Label42_5;
    QLabel *Label42_10;
    QLabel *Label42_6;
    QLabel *Label42_7;
    // o1 to o3 hold the K, L1 and L2 factors; o4 and o5 hold the ratio strings.
    QLabel *Label42_o1;
    QLabel *Label42_o2;
    QLabel *Label42_o3;
    QLabel *Label42_o4;
    QLabel *Label42_o5;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
