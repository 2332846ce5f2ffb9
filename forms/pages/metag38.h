// Form of page 38 ("Metag").
#pragma once

#include "forms/roles.h"

struct Ui_Metag38 {
    QWidget *Metag38;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
