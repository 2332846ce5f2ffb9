// The program-list window's form.
#pragma once

#include <QTextBrowser>
#include <QVBoxLayout>

class Ui_ListProgram
{
public:
    QVBoxLayout *verticalLayout;
    // The only content widget; ListProgram's public ui pointer gives other code access to it.
    QTextBrowser *textBrowser;

    void setupUi(QWidget *ListProgram);
    void retranslateUi(QWidget *ListProgram);
};
