// Form of page 31 ("IgFT_bet"): log f and log ft of allowed beta- transitions.
#pragma once

#include "forms/roles.h"

// Holds one pointer per widget and layout that page 31's setupPage assigns, declared in its
// creation order. PageNumber 31 ties the struct to that page.
struct Ui_IgFT_bet31 : form::PageForm {
    static constexpr int PageNumber = 31;

    QWidget *IgFT_bet31;
    QGridLayout *gridLayout_185;
    QTextBrowser *Memo31;
    QGridLayout *gridLayout_33;
    QVBoxLayout *verticalLayout_8;
    QLineEdit *Edit31_P;
    QLineEdit *Edit31_E;
    QLineEdit *Edit31_Z;
    QLabel *Label31_3;
    QLabel *Label31_2;
    QLabel *Label31_1;
    QLabel *Label31_warn2;
    QGroupBox *groupBox31;
    QGridLayout *gridLayout_132;
    QGridLayout *gridLayout_35;
    QLabel *Static31_1;
    QLineEdit *Edit31_time;
    // RB31_y to RB31_s are the five half-life unit options, in screen order from years down to
    // seconds; only RB31_s receives the extra true argument.
    QRadioButton *RB31_y;
    QRadioButton *RB31_d;
    QRadioButton *RB31_h;
    QRadioButton *RB31_m;
    QRadioButton *RB31_s;
    QGroupBox *groupBox31_1;
    QGridLayout *gridLayout_34;
    QLabel *Label31_5;
    QLabel *Label31_f;
    QLabel *Label31_6;
    QLabel *Label31_ft;
    QLabel *Label31_warn;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
