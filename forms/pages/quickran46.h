// Form of page 46 ("QuickRan"): quick electron ranges for any absorber Z.
#pragma once

#include "forms/roles.h"

// setupPage assigns every pointer. The Static46_ labels are the captions, units and two results,
// and focusStretch reads only Memo46 and the edits.
struct Ui_QuickRan46 : form::PageForm {
    static constexpr int PageNumber = 46;

    QWidget *QuickRan46;
    QGridLayout *gridLayout_156;
    QTextBrowser *Memo46;
    QGridLayout *gridLayout_52;
    QLabel *Static46_1;
    QLineEdit *Edit46_Z;
    QLabel *Static46_2;
    QLineEdit *Edit46_E;
    QGridLayout *gridLayout_53;
    QLabel *Static46_3;
    QLabel *Static46_5;
    QLabel *Static46_4;
    QLabel *Static46_6;
    // Rex and R99 are the two result labels, and setupPage caps the width of each.
    QLabel *Static46_Rex;
    QLabel *Static46_R99;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
