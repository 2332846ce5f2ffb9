// Form of page 56 ("Z_A_rel"): atomic weight A of an element Z.
#pragma once

#include "forms/roles.h"

struct Ui_Z_A_rel56 : form::PageForm {
    static constexpr int PageNumber = 56;

    QWidget *Z_A_rel56;
    QGridLayout *gridLayout_163;
    QTextBrowser *Memo56;
    QGridLayout *gridLayout_101;
    QLabel *Label56_1;
    QLineEdit *Edit56_Z;
    QLabel *Label56_2;
    QLabel *Label56_A;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
