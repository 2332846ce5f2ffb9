// Form of page 52 ("ScreenPos"): screening correction in positron decay.
#pragma once

#include "forms/roles.h"

// Widget pointers of page 52, assigned by setupPage. Edit52_Z and Edit52_E hold the inputs and
// Label52_C the correction factor. PageNumber is readable from the type.
struct Ui_ScreenPos52 : form::PageForm {
    static constexpr int PageNumber = 52;

    QWidget *ScreenPos52;
    QGridLayout *gridLayout_182;
    QTextBrowser *Memo52;
    QGridLayout *gridLayout_85;
    QLabel *Label52_1;
    QLineEdit *Edit52_Z;
    QLabel *Label52_2;
    QLineEdit *Edit52_E;
    QLabel *Label52_3;
    QGridLayout *gridLayout_181;
    QLabel *Label52_4;
    QLabel *Label52_C;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
