// Form of page 26 ("HIonLoss"): a pointer to the sibling program.
#pragma once

#include "forms/roles.h"

struct Ui_HIonLoss26 {
    QWidget *HIonLoss26;
    QVBoxLayout *verticalLayout_19;
    QTextBrowser *Memo26;
    QLabel *Label26_rec;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
