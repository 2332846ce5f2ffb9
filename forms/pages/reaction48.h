// Form of page 48 ("Reaction"): non-relativistic kinematics of a two-body reaction.
#pragma once

#include "forms/roles.h"

// Widget pointers of page 48; the declaration gives them no value, so they mean something only
// after setupPage has assigned them.
struct Ui_Reaction48 : form::PageForm {
    // As a static constexpr member, Ui_Reaction48::PageNumber can be read from the type without an
    // instance, even in a constant expression.
    static constexpr int PageNumber = 48;

    QWidget *Reaction48;
    QGridLayout *gridLayout_57;
    QTextBrowser *Memo48;
    QGridLayout *gridLayout_56;
    QLabel *Label48_1;
    QLineEdit *Edit48_M1;
    QLabel *Label48_Q;
    QLineEdit *Edit48_Q;
    QLabel *Label48_2;
    QLineEdit *Edit48_M2;
    QLabel *Label48_8;
    QLineEdit *Edit48_E;
    QLabel *Label48_3;
    QLineEdit *Edit48_M3;
    QLabel *Label48_9;
    QLineEdit *Edit48_psi;
    QLabel *Label48_4;
    QLineEdit *Edit48_M4;
    QLabel *Label48_warn2;
    QGridLayout *gridLayout_80;
    QLabel *Label48_theta;
    QLabel *Label48_E4;
    QLabel *Label48_22;
    QLabel *Label48_30;
    QLabel *Label48_32;
    QLabel *Label48_31;
    QLabel *Label48_20;
    QLabel *Label48_E3;
    QLabel *Label48_warn;
    QLabel *Label48_21;
    QLabel *Label48_rec;

    // Both override members of form::PageForm; setupPage takes the builder by reference and
    // returns a QWidget pointer.
    QWidget *setupPage(form::PageBuilder &b) override;
    void focusStretch(form::FocusChain &chain) const override;
};
