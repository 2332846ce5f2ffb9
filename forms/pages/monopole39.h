// Form of page 39 ("Monopole"): competing E0 and E2 transitions from a 0+
// state, with the Bohr-Mottelson single-particle values.
#pragma once

#include "forms/roles.h"

// Fields are declared in the order setupPage creates them, not in grid-row order.
struct Ui_Monopole39 : form::PageForm {
    static constexpr int PageNumber = 39;

    // The page widget that setupPage returns.
    QWidget *Monopole39;
    QGridLayout *gridLayout_139;
    QTextBrowser *Memo39;
    // Holds the seven inputs and their captions in rows 0 to 6.
    QGridLayout *gridLayout_150;
    QLineEdit *Edit39_I2;
    QLabel *Label39_5;
    QLabel *Label39_1;
    QLabel *Label39_6;
    QLineEdit *Edit39_E;
    QLineEdit *Edit39_I0;
    QLabel *Label39_3;
    QLabel *Label39_7;
    QLineEdit *Edit39_T;
    QLabel *Label39_2;
    QLineEdit *Edit39_Omega;
    QLabel *Label39_4;
    QLineEdit *Edit39_Alpha;
    QLineEdit *Edit39_A;
    // Holds the five results, their captions and the one unit label, which is for B(E2).
    QGridLayout *gridLayout_151;
    QLabel *Label39_8;
    QLabel *Label39_9;
    QLabel *Label39_14;
    QLabel *Label39_12;
    QLabel *Label39_13;
    QLabel *Label39_10;
    QLabel *Label39_X;
    QLabel *Label39_B;
    QLabel *Label39_R;
    QLabel *Label39_RB;
    QLabel *Label39_XB;

    // Creates every widget field above, so call it before focusStretch.
    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
