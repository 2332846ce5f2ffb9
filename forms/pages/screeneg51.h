// Form of page 51 ("ScreenCor"): screening correction in negatron decay.
#pragma once

#include "forms/roles.h"

// Widget pointers of page 51, assigned by setupPage. Edit51_Z and Edit51_E hold the inputs and
// Label51_C the correction factor. PageNumber is readable from the type.
struct Ui_Screeneg51 : form::PageForm {
    static constexpr int PageNumber = 51;

    QWidget *Screeneg51;
    QGridLayout *gridLayout_184;
    QTextBrowser *Memo51;
    QGridLayout *gridLayout_84;
    QLabel *Label51_1;
    QLineEdit *Edit51_Z;
    QLabel *Label51_2;
    QLineEdit *Edit51_E;
    QLabel *Label51_3;
    QGridLayout *gridLayout_183;
    QLabel *Label51_4;
    QLabel *Label51_C;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
