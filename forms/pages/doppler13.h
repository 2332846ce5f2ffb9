// Form of page 13 ("Doppler"): the Doppler shift of a photon or conversion
// electron from a moving emitter, and the thermal broadening of a photon line.
#pragma once

#include "forms/roles.h"

// Raw pointers to the page-13 widgets in creation order, each indeterminate until setupPage
// assigns it.
struct Ui_Doppler13 : form::PageForm {
    static constexpr int PageNumber = 13;

    QWidget *Doppler13;
    QGridLayout *gridLayout_113;
    QTextBrowser *Memo13;
    QGroupBox *GB13_4;
    QGridLayout *gridLayout_18;
    QGroupBox *RG13_velocity;
    QGridLayout *gridLayout_14;
    QRadioButton *RB13_EA;
    QLineEdit *Edit13_EA;
    QLabel *Static13_15;
    QLineEdit *Edit13_AA;
    QRadioButton *RB13_vc;
    QLineEdit *Edit13_vc;
    // RG13_particle is a QFrame, not a group box, yet like RG13_velocity it holds one pair of
    // option buttons.
    QFrame *RG13_particle;
    QVBoxLayout *verticalLayout;
    QRadioButton *RB13_photon;
    QRadioButton *RB13_electron;
    QGridLayout *gridLayout_17;
    QLabel *Static13_6;
    // Static13_deltaE and Static13_full are the shift results in keV, and Static13_deltaE2 is the
    // broadening result in eV.
    QLabel *Static13_deltaE;
    QLabel *Static13_4;
    QLabel *Static_Text2;
    QLabel *Static13_full;
    QLabel *Static13_5;
    QGridLayout *gridLayout_15;
    QLabel *Static13_2;
    QLineEdit *Edit13_angle;
    QLabel *Static13_3;
    QLineEdit *Edit13_Energy;
    // Static13_warning and Label13_error are the two red warnings shown beside the shift results.
    QLabel *Static13_warning;
    QLabel *Label13_error;
    QGroupBox *GB13_1;
    QGridLayout *gridLayout_21;
    QLabel *Static13_10;
    QLineEdit *Edit13_A;
    QLabel *Static13_8;
    QLabel *Static13_7;
    QLabel *Static13_12;
    QLineEdit *Edit13_T;
    QLineEdit *Edit13_Energy2;
    QLabel *Static13_deltaE2;
    QLabel *Static13_14;
    QLabel *Static13_9;
    QLabel *Static13_11;

    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
