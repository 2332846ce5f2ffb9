// The modal window that shows a computed report (curve fit, Fermi-Kurie tables) as text.
#pragma once

#include <QDialog>

class QGridLayout;
class QTextBrowser;

class Ui_CurveFitResult
{
public:
    QGridLayout *gridLayout;
    QTextBrowser *Memo1;

    void setupUi(QDialog *CurveFitResult);
    void retranslateUi(QDialog *CurveFitResult);
};

class CurveFitResult : public QDialog
{
    Q_OBJECT

public:
    explicit CurveFitResult(QWidget *parent = nullptr);
    ~CurveFitResult() override;

    // Replaces the whole text of the window.
    void setResultText(QString text);

    Ui_CurveFitResult *ui;
};
