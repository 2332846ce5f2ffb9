// Form of page 19 ("FermiBeta").
#pragma once

#include "forms/roles.h"

struct Ui_FermiOld19 {
    QWidget *FermiOld19;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
