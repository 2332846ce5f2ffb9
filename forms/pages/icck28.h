// Form of page 28 ("ICCK"): K-shell internal-conversion coefficients.
#pragma once

#include "forms/roles.h"

// Holds one pointer for each widget and layout that setupPage creates on page 28. setupPage
// assigns every one of them, and focusStretch reads three: Memo28, Edit28_Z and Edit28_E.
struct Ui_ICCK28 : form::PageForm {
    static constexpr int PageNumber = 28;

    QWidget *ICCK28;
    QGridLayout *gridLayout_129;
    QTextBrowser *Memo28;
    QGridLayout *gridLayout_29;
    // Label28_c1 to Label28_c6 hold the E1, E2, E3, M1, M2 and M3 results in that order. Their
    // declaration order here does not follow it.
    QLabel *Label28_c6;
    QLabel *Label28_warn3;
    QLabel *Label28_c4;
    QLabel *Label28_4;
    QLabel *Label28_c3;
    QLabel *Label28_3;
    QLabel *Label28_5;
    QLabel *Label28_7;
    QLabel *Label28_c5;
    QLabel *Label28_c1;
    QLabel *Label28_6;
    QLabel *Label28_c2;
    QLabel *Label28_8;
    QLabel *Label28_warn;
    QGridLayout *gridLayout_204;
    QLineEdit *Edit28_E;
    QLabel *Label28_1;
    QLabel *Label28_2;
    QLineEdit *Edit28_Z;
    QLabel *Label28_warn4;
    QLabel *Label28_9;
    QLabel *Label28_warn2;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
