// Form of page 29 ("ICCTot"): total internal-conversion coefficients.
#pragma once

#include "forms/roles.h"

// Holds one pointer per widget and layout that page 29's setupPage creates and assigns. The input
// widgets come first here, following the build order in setupPage rather than the screen order.
struct Ui_ICCTot29 : form::PageForm {
    static constexpr int PageNumber = 29;

    QWidget *ICCTot29;
    QGridLayout *gridLayout_177;
    QGridLayout *gridLayout_30;
    QLabel *Label29_9;
    QLabel *Label29_warn4;
    QLineEdit *Edit29_Z;
    QLineEdit *Edit29_E;
    QLabel *Label29_warn3;
    QLabel *Label29_1;
    QLabel *Label29_2;
    QTextBrowser *Memo29;
    QGridLayout *gridLayout_130;
    QLabel *Label29_4;
    // Label29_c1 to Label29_c6 are the E1 to M3 values, and Label29_3 to Label29_8 are their
    // captions. Caption k pairs with value k minus 2; for example, Label29_5 (E3) pairs with
    // Label29_c3.
    QLabel *Label29_c2;
    QLabel *Label29_3;
    QLabel *Label29_8;
    QLabel *Label29_6;
    QLabel *Label29_5;
    QLabel *Label29_c5;
    QLabel *Label29_c1;
    QLabel *Label29_c3;
    QLabel *Label29_c6;
    QLabel *Label29_c4;
    QLabel *Label29_7;
    QLabel *Label29_warn2;
    QLabel *Label29_warn;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
