// Form of page 8 ("CompNucl").
#pragma once

#include "forms/roles.h"

struct Ui_CompNucl8 {
    QWidget *CompNucl8;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
