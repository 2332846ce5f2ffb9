// Form of page 32 ("IgFT_EcB"): log f and log ft of allowed beta+ and
// electron-capture transitions, the half-life unit chosen by option buttons.
#pragma once

#include "forms/roles.h"

struct Ui_IgFT_EcB32 : form::PageForm {
    static constexpr int PageNumber = 32;

    QWidget *IgFT_EcB32;
    QGridLayout *gridLayout_186;
    QTextBrowser *Memo32;
    QGridLayout *gridLayout_38;
    QLabel *Label32_warn2;
    QLineEdit *Edit32_E;
    QLabel *Label32_2;
    QLineEdit *Edit32_Z;
    QLabel *Label32_1;
    QLineEdit *Edit32_P;
    QLabel *Label32_3;
    QVBoxLayout *verticalLayout_3;
    QGroupBox *groupBox31_2;
    QGridLayout *gridLayout_36;
    QLabel *Label32_4;
    QLabel *Label32_f;
    QLabel *Label32_5;
    QLabel *Label32_ft;
    QLabel *Label32_warn3;
    QLabel *Label32_warn;
    QGroupBox *groupBox31_3;
    QGridLayout *gridLayout_133;
    QGridLayout *gridLayout_37;
    QLabel *Static32_1;
    QLineEdit *Edit32_time;
    QRadioButton *RB32_y;
    QRadioButton *RB32_d;
    QRadioButton *RB32_h;
    QRadioButton *RB32_m;
    QRadioButton *RB32_s;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
