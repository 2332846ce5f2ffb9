// Form of page 16 ("Elem"): binding and K X-ray energies and the K-fluorescence
// yield of an element.
#pragma once

#include "forms/roles.h"

// Every pointer here is assigned by setupPage in elem16.cpp; none has an initializer, so none may
// be read before that call. The result rows use Static16_1n for captions, Static16_0n for values
// and Static16_2n for units, with n from 1 to 8. For n = 5, the fluorescence yield, there is no
// unit member.
struct Ui_Elem16 : form::PageForm {
    static constexpr int PageNumber = 16;

    QWidget *Elem16;
    QGridLayout *gridLayout_28;
    QTextBrowser *Memo16;
    QVBoxLayout *verticalLayout_18;
    QHBoxLayout *horizontalLayout_13;
    QLabel *Staticl16_1;
    QLineEdit *Edit16_Z;
    QLabel *Label16_war1;
    QLabel *Label16_war2;
    QFrame *frame15_2;
    QGridLayout *gridLayout_26;
    QLabel *Static16_11;
    QLabel *Static16_01;
    QLabel *Static16_21;
    QLabel *Static16_12;
    QLabel *Static16_02;
    QLabel *Static16_22;
    QLabel *Static16_13;
    QLabel *Static16_03;
    QLabel *Static16_23;
    QLabel *Static16_14;
    QLabel *Static16_04;
    QLabel *Static16_24;
    QLabel *Static16_15;
    QLabel *Static16_05;
    QLabel *Static16_16;
    QLabel *Static16_06;
    QLabel *Static16_26;
    QLabel *Static16_17;
    QLabel *Static16_07;
    QLabel *Static16_27;
    QLabel *Static16_18;
    QLabel *Static16_08;
    QLabel *Static16_28;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
