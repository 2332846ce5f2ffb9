// Form of page 21 ("FK_EnPos").
#pragma once

#include "forms/roles.h"

struct Ui_FK_EnPos21 {
    QWidget *FK_EnPos21;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
