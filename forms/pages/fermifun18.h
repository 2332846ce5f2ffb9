// Form of page 18 ("FermiFun").
#pragma once

#include "forms/roles.h"

struct Ui_FermiFun18 {
    QWidget *FermiFun18;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
