// Form of page 27 ("HIonStop"): a pointer to the sibling program.
#pragma once

#include "forms/roles.h"

struct Ui_HIonStop27 : form::PageForm {
    static constexpr int PageNumber = 27;

    QWidget *HIonStop27;
    QGridLayout *gridLayout_128;
    QLabel *Label27_rec;
    QTextBrowser *Memo27;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
