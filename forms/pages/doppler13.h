// Form of page 13 ("Doppler").
#pragma once

#include "forms/roles.h"

struct Ui_Doppler13 {
    QWidget *Doppler13;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
