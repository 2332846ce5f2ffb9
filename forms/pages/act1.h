// Form of page 1 ("Act"): activity produced in a thin-target irradiation.
#pragma once

#include "forms/roles.h"

// Holds a pointer to every widget and layout of the page. setupPage assigns them all and nothing
// here initialises them, so they are meaningful only after it has run.
struct Ui_Act1 : form::PageForm {
    // Compile-time page number, the same digit that ends the form's name.
    static constexpr int PageNumber = 1;

    QWidget *Act1;
    QGridLayout *gridLayout_93;
    QTextBrowser *Memo1;
    QGridLayout *gridLayout_4;
    QLabel *Label1_8;
    QLineEdit *Edit1_thick;
    QLabel *Label1_6;
    QLabel *Label1_3;
    QLineEdit *Edit1_M1;
    QLabel *Label1_4;
    QLineEdit *Edit1_M2;
    QLabel *Label1_5;
    QLineEdit *Edit1_CS;
    QLabel *Label1_7;
    QLabel *Label1_10;
    QLineEdit *Edit1_Halflife;
    QLabel *Label1_11;
    QLabel *Label1_14;
    QLineEdit *Edit1_Irradiation;
    QLabel *Label1_15;
    QGroupBox *groupBox1;
    QGridLayout *gridLayout_67;
    QRadioButton *RadioButton1_nA;
    QLineEdit *Edit1_flux;
    QRadioButton *RadioButton1_cm;
    QGroupBox *groupBox1_2;
    QGridLayout *gridLayout_19;
    QLabel *Label2;
    // Label1_dps, Label1_microCi and Label1_mass are the three result labels; the other QLabel
    // members are captions and units.
    QLabel *Label1_microCi;
    QLabel *Label1_23;
    QLabel *Label1_21;
    QLabel *Label1_20;
    QLabel *Label1_mass;
    QLabel *Label1_24;
    QLabel *Label1_dps;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
