// Form of page 44 ("OmegaIPF"): the electronic factor of internal pair
// formation in E0 transitions, with two warnings.
#pragma once

#include "forms/roles.h"

struct Ui_OmegaIPF44 : form::PageForm {
    static constexpr int PageNumber = 44;

    QWidget *OmegaIPF44;
    QGridLayout *gridLayout_154;
    QTextBrowser *Memo44;
    QGridLayout *gridLayout_167;
    QLabel *Label44_1;
    QLineEdit *Edit44_Z;
    QLabel *Label44_2;
    QLineEdit *Edit44_A;
    QLabel *Label44_3;
    QLineEdit *Edit44_E0;
    QGridLayout *gridLayout_168;
    QLabel *Label44_4;
    QLabel *Label44_5;
    QLabel *Label44_Omega;
    QLabel *Label44_warn;
    QLabel *Label44_warn2;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
