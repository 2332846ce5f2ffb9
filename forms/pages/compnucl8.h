// Form of page 8 ("CompNucl"): velocity, kinetic and excitation energy of a
// compound nucleus.
#pragma once

#include "forms/roles.h"

// Raw pointers to the page-8 widgets. None has an initialiser, so each pointer is indeterminate
// until setupPage assigns it.
struct Ui_CompNucl8 : form::PageForm {
    // Matches the digit 8 in every object name the page sets up.
    static constexpr int PageNumber = 8;

    QWidget *CompNucl8;
    QGridLayout *gridLayout_104;
    QTextBrowser *Memo8;
    QGridLayout *gridLayout_12;
    // RadioButton8_Q and RadioButton8_comp sit beside Edit8_Q and Edit8_compound, the two
    // alternative inputs.
    QRadioButton *RadioButton8_Q;
    QLineEdit *Edit8_compound;
    QLabel *Label8_1;
    QLineEdit *Edit8_E;
    QLabel *Label8_4;
    QLineEdit *Edit8_M2;
    QLineEdit *Edit8_Q;
    QRadioButton *RadioButton8_comp;
    QLineEdit *Edit8_M1;
    QLabel *Label8_2;
    QGroupBox *groupBox_results;
    QGridLayout *gridLayout_2;
    QLabel *Static8_1;
    QLabel *Static8_speed;
    QLabel *Static8_4;
    QLabel *Static8_2;
    QLabel *Static8_ecm;
    QLabel *Static8_5;
    QLabel *Static8_3;
    QLabel *Static8_excitation;
    QLabel *Static8_6;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
