// Form of page 3 ("AttGamma"): attenuation of photons in absorbers of up to three components.
#pragma once

#include "forms/roles.h"

// Pointers to the attenuation page's widgets and layouts. setupPage assigns them all, so they hold
// no value before it runs.
struct Ui_AttGamma3 : form::PageForm {
    static constexpr int PageNumber = 3;

    QWidget *AttGamma3;
    QGridLayout *gridLayout_95;
    QHBoxLayout *horizontalLayout_12;
    QVBoxLayout *verticalLayout_13;
    QGridLayout *gridLayout_69;
    // Label3_Error and Label3_LowEnergy are the two warning labels, and setupPage gives them their
    // text.
    QLabel *Label3_Error;
    QLabel *Label3_1;
    QLineEdit *Edit3_N;
    QGridLayout *gridLayout_68;
    QLineEdit *Edit3_Z1;
    QLineEdit *Edit3_F2;
    QLineEdit *Edit3_Photon;
    QLineEdit *Edit3_F3;
    QLineEdit *Edit3_F1;
    QLabel *Label3_8;
    QLabel *label_2;
    QLineEdit *Edit3_Z3;
    QLabel *label_3;
    QLineEdit *Edit3_Z2;
    QVBoxLayout *verticalLayout_14;
    QPushButton *Button3_show;
    QGroupBox *groupBox3_1;
    QGridLayout *gridLayout_123;
    QLineEdit *Edit3_mkm;
    // TRadioButton3_mg pairs with Edit3_mg, the thickness in g/cm2, and TRadioButton3_mkm pairs
    // with Edit3_mkm, the thickness in mm.
    QRadioButton *TRadioButton3_mg;
    QLabel *Label3_4;
    QLineEdit *Edit3_mg;
    QLineEdit *Edit3_density;
    QRadioButton *TRadioButton3_mkm;
    QGroupBox *groupBox3_2;
    QGridLayout *gridLayout_102;
    QLabel *Static3_2;
    // Static3_gcm2, Static3_mm and Static3_penetrate are the result labels; the other Static3
    // labels are captions and units.
    QLabel *Static3_gcm2;
    QLabel *Static3_3;
    QLabel *Static3_mm;
    QLabel *Static3_5;
    QLabel *Static3_4;
    QLabel *Static3_penetrate;
    QTextBrowser *Memo3;
    QLabel *Label3_LowEnergy;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
