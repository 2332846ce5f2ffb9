// Form of page 18 ("FermiFun"): Fermi functions from tabulated values.
#pragma once

#include "forms/roles.h"

// Every pointer here is assigned by setupPage in fermifun18.cpp; none has an initializer, so none
// may be read before that call. Static18_M and Static18_P hold the electron and positron Fermi
// functions.
struct Ui_FermiFun18 : form::PageForm {
    static constexpr int PageNumber = 18;

    QWidget *FermiFun18;
    QGridLayout *gridLayout_119;
    QTextBrowser *Memo18;
    QGridLayout *gridLayout_62;
    QLineEdit *Edit18_E;
    QLabel *Label18_2;
    QLabel *Label18_1;
    QLineEdit *Edit18_Z;
    QGridLayout *gridLayout_61;
    QLabel *Static18_P;
    QLabel *Static18_2;
    QLabel *Static18_M;
    QLabel *Static18_1;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
