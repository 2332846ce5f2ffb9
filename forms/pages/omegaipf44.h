// Form of page 44 ("OmegaIPF").
#pragma once

#include "forms/roles.h"

struct Ui_OmegaIPF44 {
    QWidget *OmegaIPF44;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
