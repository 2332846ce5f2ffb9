// Form of page 15 ("Electron"): magnetic rigidity, speed and ranges of an
// electron in an element.
#pragma once

#include "forms/roles.h"

// Every pointer here is assigned by setupPage in electron15.cpp; none has an initializer, so none
// may be read before that call. The result labels Static15_Brho, Static15_Velocity, Static15_beta,
// Static15_R and Static15_R99 are capped at 80 pixels wide there.
struct Ui_Electron15 : form::PageForm {
    static constexpr int PageNumber = 15;

    QWidget *Electron15;
    QGridLayout *gridLayout_115;
    QTextBrowser *Memo15;
    QGridLayout *gridLayout_25;
    QLineEdit *Edit15_E;
    QLabel *Staticl15_1;
    QLineEdit *Edit15_Z;
    QLabel *Static15_2;
    QLabel *Label15_warning;
    QGroupBox *groupBox15;
    QGridLayout *gridLayout_24;
    QLabel *Static15_3;
    QLabel *Static15_Brho;
    QLabel *Static15_10;
    QLabel *Static15_21;
    QLabel *Static15_Velocity;
    QLabel *Static15_11;
    QLabel *Static15_6;
    QLabel *Static15_beta;
    QLabel *Static15_4;
    QLabel *Static15_R;
    QLabel *Static15_7;
    QLabel *Static15_5;
    QLabel *Static15_R99;
    QLabel *Static15_8;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
