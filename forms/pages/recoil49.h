// Form of page 49 ("Recoil"): the recoil energy of the heavy particle in five
// kinds of decay, chosen by option buttons.
#pragma once

#include "forms/roles.h"

struct Ui_Recoil49 : form::PageForm {
    static constexpr int PageNumber = 49;

    QWidget *Recoil49;
    QGridLayout *gridLayout_159;
    QTextBrowser *Memo49;
    QGroupBox *RadioGroup49;
    QVBoxLayout *verticalLayout_11;
    QRadioButton *RB49_1;
    QRadioButton *RB49_2;
    QRadioButton *RB49_3;
    QRadioButton *RB49_4;
    QRadioButton *RB49_5;
    QGridLayout *gridLayout_82;
    QLabel *Label49_L3;
    QLabel *Label49_L2;
    QLabel *Label49_UR2;
    QLineEdit *Edit49_3;
    QLabel *Label49_UR1;
    QLabel *Label49_UR3;
    QLineEdit *Edit49_1;
    QLabel *Label49_L1;
    QLineEdit *Edit49_2;
    QGridLayout *gridLayout_42;
    QLabel *Static49_L1;
    QLabel *Label49_C1;
    QLabel *Label49_R1;
    QLabel *Static49_L2;
    QLabel *Label49_C2;
    QLabel *Label49_R2;
    QLabel *Label49_w3;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
