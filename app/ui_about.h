// The About window's form.
#pragma once

#include "app/clickablelabel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// A forward declaration is enough, since the methods take it only by reference.
struct AboutSettings;

// Holds pointers only; setupUi gives each widget a parent in the About window, which deletes them
// with itself.
class Ui_About
{
public:
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    QLabel *label_13;
    QLabel *label_11;
    QLabel *label_15;
    QLabel *label_Version;
    QLabel *label_Date;
    ClickableLabel *label_mail;
    QFrame *frame;
    QGridLayout *gridLayout;
    QLabel *label_4;
    ClickableLabel *label_Charge;
    QLabel *label_9;
    ClickableLabel *label_DARO;
    QLabel *label_10;

    void setupUi(QWidget *About, const AboutSettings &settings);
    void retranslateUi(QWidget *About, const AboutSettings &settings);
};
