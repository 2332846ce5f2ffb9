// Form of page 53 ("SolidAng"): solid angle of two rings or of a disc detector.
#pragma once

#include "forms/roles.h"

// Widget pointers of page 53, assigned by setupPage. GroupBox53_2 holds the ring-angle inputs,
// GroupBox53_3 the disc inputs and GroupBox53_1 the results. Label53_SA and Label53_P receive the
// solid angle and its share of 4π. PageNumber is readable from the type without an instance.
struct Ui_SolidAng53 : form::PageForm {
    static constexpr int PageNumber = 53;

    QWidget *SolidAng53;
    QGridLayout *gridLayout_170;
    QTextBrowser *Memo53;
    QGroupBox *RadioGroup53;
    QVBoxLayout *verticalLayout_12;
    QRadioButton *RB53_Angles;
    QRadioButton *RB53_Distance;
    QGroupBox *GroupBox53_2;
    QGridLayout *gridLayout_43;
    QLabel *Static53_3;
    QLineEdit *Edit53_A1;
    QLabel *Static53_1;
    QLabel *Static53_4;
    QLineEdit *Edit53_A2;
    QLabel *Static53_2;
    QGroupBox *GroupBox53_3;
    QGridLayout *gridLayout_46;
    QLabel *Static53_7;
    QLineEdit *Edit53_Dist;
    QLabel *Static53_5;
    QLabel *Static53_8;
    QLineEdit *Edit53_Diameter;
    QLabel *Static53_6;
    QGroupBox *GroupBox53_1;
    QGridLayout *gridLayout_49;
    QLabel *Label53_1;
    QLabel *Label53_SA;
    QLabel *Label53_3;
    QLabel *Label53_2;
    QLabel *Label53_P;
    QLabel *Label53_4;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
