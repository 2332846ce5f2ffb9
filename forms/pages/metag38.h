// Form of page 38 ("Metag"): fissility and spontaneous-fission half-life of
// shape isomers, with the nucleus's parity class below the inputs.
#pragma once

#include "forms/roles.h"

struct Ui_Metag38 : form::PageForm {
    static constexpr int PageNumber = 38;

    QWidget *Metag38;
    QGridLayout *gridLayout_138;
    QTextBrowser *Memo38;
    QGridLayout *gridLayout_147;
    QLabel *Label38_2;
    QLineEdit *Edit38_Z;
    QLineEdit *Edit38_A;
    QLabel *Label38_1;
    QLabel *Label38_odd;
    QGridLayout *gridLayout_146;
    QLabel *Label38_3;
    QLabel *Label38_5;
    QLabel *Label38_9;
    QLabel *Label38_fiss_4;
    QLabel *Label38_T;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
