// Form of page 19 ("FermiBeta"): the traditional Fermi functions.
#pragma once

#include "forms/roles.h"

// Every pointer here is assigned by setupPage in fermiold19.cpp; none has an initializer, so none
// may be read before that call. Static19_M_2 and Static19_P hold F(-) and F(+).
struct Ui_FermiOld19 : form::PageForm {
    static constexpr int PageNumber = 19;

    QWidget *FermiOld19;
    QGridLayout *gridLayout_120;
    QTextBrowser *Memo19;
    QGridLayout *gridLayout_64;
    QLineEdit *Edit19_E;
    QLabel *Label19_2;
    QLabel *Label19_1;
    QLineEdit *Edit19_Z;
    QGridLayout *gridLayout_63;
    QLabel *Static19_2;
    QLabel *Static19_P;
    QLabel *Static19_M_2;
    QLabel *Static19_1;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
