// Form of page 54 ("TargHeat"): upper limit of a target foil's temperature under an ion beam.
#pragma once

#include "forms/roles.h"

// Widget pointers of page 54, assigned by setupPage. gridLayout_90 holds the target inputs,
// gridLayout_91 the beam inputs and the R2 < R1 warning, and gridLayout_89 the three results.
// Label54_heats, Label54_TM and Label54_T receive the power and the conduction-limited and
// radiation-limited temperatures. Button54_table is the page's command button. PageNumber is
// readable from the type without an instance.
struct Ui_TargHeat54 : form::PageForm {
    static constexpr int PageNumber = 54;

    QWidget *TargHeat54;
    QGridLayout *gridLayout_166;
    QTextBrowser *Memo54;
    QHBoxLayout *horizontalLayout_10;
    QGridLayout *gridLayout_90;
    QLabel *Label54_1;
    QLineEdit *Edit54_D;
    QLabel *Label54_11;
    QLabel *Label54_2;
    QLineEdit *Edit54_RHO;
    QLabel *Label54_12;
    QLabel *Label54_3;
    QLineEdit *Edit54_S;
    QLabel *Label54_13;
    QLabel *Label54_8;
    QLineEdit *Edit54_K;
    QLabel *Label54_18;
    QGridLayout *gridLayout_91;
    QLineEdit *Edit54_R1;
    QLabel *Label54_17;
    QLabel *Label54_7;
    QLabel *Label54_14;
    QLabel *Label54_6;
    QLabel *Label54_4;
    QLineEdit *Edit54_I;
    QLineEdit *Edit54_E;
    QLabel *Label54_5;
    QLabel *Label54_15;
    QLineEdit *Edit54_R2;
    QLabel *Label54_16;
    QLabel *Label54_warn;
    QGridLayout *gridLayout_89;
    QLabel *Label54_21;
    QLabel *Label54_22;
    QLabel *Label54_23;
    QLabel *Label54_24;
    QLabel *Label54_25;
    QLabel *Label54_26;
    QLabel *Label54_heats;
    QLabel *Label54_TM;
    QLabel *Label54_T;
    QPushButton *Button54_table;
    QLabel *Label54_31;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
