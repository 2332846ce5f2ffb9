// Form of page 35 ("LIonTran").
#pragma once

#include "forms/roles.h"

struct Ui_LIonTran35 {
    QWidget *LIonTran35;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
