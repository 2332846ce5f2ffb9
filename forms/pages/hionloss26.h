// Form of page 26 ("HIonLoss"): a pointer to the sibling program.
#pragma once

#include "forms/roles.h"

struct Ui_HIonLoss26 : form::PageForm {
    static constexpr int PageNumber = 26;

    QWidget *HIonLoss26;
    QVBoxLayout *verticalLayout_19;
    QTextBrowser *Memo26;
    QLabel *Label26_rec;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
