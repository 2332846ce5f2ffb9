// Form of page 49 ("Recoil").
#pragma once

#include "forms/roles.h"

struct Ui_Recoil49 {
    QWidget *Recoil49;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
