// Form of page 35 ("LIonTran"): the energy a light ion deposits in a silicon
// detector and the energy of the transmitted particle.
#pragma once

#include "forms/roles.h"

struct Ui_LIonTran35 : form::PageForm {
    static constexpr int PageNumber = 35;

    QWidget *LIonTran35;
    QGridLayout *gridLayout_179;
    QTextBrowser *Memo35;
    QGroupBox *groupBox31_6;
    QGridLayout *gridLayout_136;
    QRadioButton *RB35_p;
    QRadioButton *RB35_d;
    QRadioButton *RB35_t;
    QRadioButton *RB35_3He;
    QRadioButton *RB35_4He;
    QGridLayout *gridLayout_44;
    QLabel *Static35_1;
    QLineEdit *Edit35_E;
    QLabel *Static35_3;
    QLabel *Static35_2;
    QLineEdit *Edit35_T;
    QLabel *Static35_4;
    QGridLayout *gridLayout_45;
    QLabel *Static35_W;
    QLabel *Static35_D;
    QLabel *Static35_T;
    QLabel *Static35_7;
    QLabel *Static35_5;
    QLabel *Static35_8;
    QLabel *Static35_6;
    QLabel *Label35_rec;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
