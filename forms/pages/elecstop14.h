// Form of page 14 ("ElecStop"): ranges and stopping power of monokinetic
// electrons in an absorber of given Z and density.
#pragma once

#include "forms/roles.h"

// Pointers to the page's widgets and layouts. Edit14_E, Edit14_density and Edit14_Z are its only
// line edits, and Button14_table is its only button. None of the pointers has an initializer, so
// each is indeterminate until something assigns it.
struct Ui_ElecStop14 : form::PageForm {
    static constexpr int PageNumber = 14;

    QWidget *ElecStop14;
    QGridLayout *gridLayout_114;
    QTextBrowser *Memo14;
    QGridLayout *gridLayout_23;
    QLabel *Label14_warning;
    QLineEdit *Edit14_E;
    QLabel *Static14_2;
    QLabel *Staticl14_1;
    QLineEdit *Edit14_density;
    QLineEdit *Edit14_Z;
    QLabel *Static14_3;
    QPushButton *Button14_table;
    QGroupBox *groupBox14;
    QGridLayout *gridLayout_22;
    QLabel *Static14_4;
    QLabel *Static14_R;
    QLabel *Static14_7;
    QLabel *Static14_Rmm;
    QLabel *Static14_10;
    QLabel *Static14_5;
    QLabel *Static14_R99;
    QLabel *Static14_8;
    QLabel *Static14_R99mm;
    QLabel *Static14_11;
    QLabel *Static14_6;
    QLabel *Static14_dE;
    QLabel *Static14_9;

    // Both hooks are declared override, so a signature that drifts from form::PageForm fails to
    // compile.
    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
