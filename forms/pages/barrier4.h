// Form of page 4 ("Barrier"): Coulomb and interaction barriers of colliding heavy ions.
#pragma once

#include "forms/roles.h"

// Pointers to the barrier page's widgets and layouts, assigned only by setupPage.
struct Ui_Barrier4 : form::PageForm {
    static constexpr int PageNumber = 4;

    QWidget *Barrier4;
    QGridLayout *gridLayout_96;
    QTextBrowser *Memo4;
    QGroupBox *groupBox4_1;
    QGridLayout *gridLayout;
    // Static4_1 to Static4_4 are the Z1, Z2, A1 and A2 captions of the colliding-nuclei group.
    QLabel *Static4_1;
    QLineEdit *Edit4_Z1;
    QLabel *Static4_2;
    QLineEdit *Edit4_Z2;
    QLabel *Static4_3;
    QLineEdit *Edit4_A1;
    QLabel *Static4_4;
    QLineEdit *Edit4_A2;
    QGridLayout *gridLayout_7;
    QLabel *Label4_1;
    QLabel *Label4_11;
    QLabel *Label4_2;
    QLabel *Label4_12;
    QLabel *Label4_3;
    QLabel *Label4_13;
    QLabel *Label4_4;
    QLabel *Label4_14;
    QLabel *Label4_5;
    QLabel *Label4_15;
    // The five result labels, in row order from the practical Coulomb barrier to the half-density
    // distance.
    QLabel *Label4_cb;
    QLabel *Label4_cbb;
    QLabel *Label4_ib;
    QLabel *Label4_ir;
    QLabel *Label4_hd;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
