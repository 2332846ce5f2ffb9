// Form of page 37 ("MathPack"): a placeholder page.
#pragma once

#include "forms/roles.h"

// Holds the page, its grid, the help browser and the notice label, which are the only widgets
// setupPage places.
struct Ui_MathPack37 : form::PageForm {
    static constexpr int PageNumber = 37;

    QWidget *MathPack37;
    QGridLayout *gridLayout_137;
    QTextBrowser *Memo37;
    QLabel *Label29;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
