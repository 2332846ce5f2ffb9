// Form of page 31 ("IgFT_bet").
#pragma once

#include "forms/roles.h"

struct Ui_IgFT_bet31 {
    QWidget *IgFT_bet31;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
