// Form of page 32 ("IgFT_EcB").
#pragma once

#include "forms/roles.h"

struct Ui_IgFT_EcB32 {
    QWidget *IgFT_EcB32;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
