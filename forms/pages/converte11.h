// Form of page 11 ("ConvertE"): electron energy, momentum and velocity units.
#pragma once

#include "forms/roles.h"

// Raw pointers to the page-11 widgets, declared in the same order setupPage creates them rather
// than grouped by block. All are indeterminate until setupPage assigns them.
struct Ui_ConvertE11 : form::PageForm {
    static constexpr int PageNumber = 11;

    QWidget *ConvertE11;
    QGridLayout *gridLayout_111;
    QGridLayout *gridLayout_107;
    QGridLayout *gridLayout_108;
    QGridLayout *gridLayout_109;
    // Each RB11_n is the unit button beside Edit11_n in the same grid row. Numbers 1-3 are energy,
    // 4-7 momentum and 8-10 velocity.
    QRadioButton *RB11_3;
    QRadioButton *RB11_2;
    QLineEdit *Edit11_1;
    QLineEdit *Edit11_3;
    QRadioButton *RB11_1;
    QLineEdit *Edit11_2;
    QLabel *label_rg11_1;
    QLineEdit *Edit11_9;
    QLineEdit *Edit11_10;
    QRadioButton *RB11_8;
    QRadioButton *RB11_9;
    QLineEdit *Edit11_8;
    QRadioButton *RB11_10;
    QLabel *label_rg11_2;
    QTextBrowser *Memo11;
    QLineEdit *Edit11_6;
    QRadioButton *RB11_4;
    QRadioButton *RB11_6;
    QRadioButton *RB11_5;
    QLineEdit *Edit11_7;
    QRadioButton *RB11_7;
    QLineEdit *Edit11_4;
    QLineEdit *Edit11_5;
    QLabel *label_rg11_3;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
