// Form of page 15 ("Electron").
#pragma once

#include "forms/roles.h"

struct Ui_Electron15 {
    QWidget *Electron15;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
