// Form of page 57 ("Z_eff").
#pragma once

#include "forms/roles.h"

struct Ui_Z_eff57 {
    QWidget *Z_eff57;

    QWidget *setupPage(form::PageBuilder &b);
    void focusStretch(form::FocusChain &chain) const;
};
