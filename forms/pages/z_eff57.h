// Form of page 57 ("Z_eff"): effective Z of a composite material.
#pragma once

#include "forms/roles.h"

// Holds page 57's widgets; the Z and W fields come in five numbered pairs, one pair per component
// row of the page.
struct Ui_Z_eff57 : form::PageForm {
    static constexpr int PageNumber = 57;

    QWidget *Z_eff57;
    QGridLayout *gridLayout_162;
    QTextBrowser *Memo57;
    QGridLayout *gridLayout_106;
    // The component count; its caption puts the limit at five, one for each Z/W pair.
    QLineEdit *Edit57_N;
    QLabel *Label57_1;
    // A red warning placed under the count field; setupPage gives it the text "Error !".
    QLabel *Label57_error;
    QGridLayout *gridLayout_83;
    QLabel *Label57_2;
    QLabel *Label57_3;
    QLineEdit *Edit57_Z1;
    QLineEdit *Edit57_W1;
    QLineEdit *Edit57_Z2;
    QLineEdit *Edit57_W2;
    QLineEdit *Edit57_Z3;
    QLineEdit *Edit57_W3;
    QLineEdit *Edit57_Z4;
    QLineEdit *Edit57_W4;
    QLineEdit *Edit57_Z5;
    QLineEdit *Edit57_W5;
    QGridLayout *gridLayout_161;
    QLabel *Label57_4;
    QLabel *Label57_Zeff;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
