/*
 * Builds and owns the report window. setupUi lays one text browser over the whole dialog through a
 * grid, and retranslateUi gives the title and an empty rich-text body. setResultText later
 * replaces that body with the report text. The constructor runs setupUi before anything else,
 * because Memo1 exists only afterwards.
 */
#include "calculators/windows/curvefitresult.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QTextBrowser>

void Ui_CurveFitResult::setupUi(QDialog *CurveFitResult)
{
    if (CurveFitResult->objectName().isEmpty())
        CurveFitResult->setObjectName(QStringLiteral("CurveFitResult"));
    CurveFitResult->resize(586, 550);
    QIcon icon;
    icon.addFile(QStringLiteral(":/V_small.png"), QSize(), QIcon::Normal, QIcon::Off);
    CurveFitResult->setWindowIcon(icon);
    gridLayout = new QGridLayout(CurveFitResult);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    Memo1 = new QTextBrowser(CurveFitResult);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    gridLayout->addWidget(Memo1, 0, 0, 1, 1);
    retranslateUi(CurveFitResult);
    QMetaObject::connectSlotsByName(CurveFitResult);
}

void Ui_CurveFitResult::retranslateUi(QDialog *CurveFitResult)
{
    CurveFitResult->setWindowTitle(QCoreApplication::translate("CurveFitResult", "Results"));
    Memo1->setHtml(QCoreApplication::translate("CurveFitResult",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:10pt; font-weight:400; "
        "font-style:normal;\">\n"
        "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
        "-qt-block-indent:0; text-indent:0px;\"><br /></p></body></html>"));
}

CurveFitResult::CurveFitResult(QWidget *parent) : QDialog(parent), ui(new Ui_CurveFitResult)
{
    ui->setupUi(this);
    // Set after setupUi, these flags replace the defaults with a dialog that has a title bar and a
    // close button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

CurveFitResult::~CurveFitResult()
{
    // ui is a raw pointer owned only here. The widgets it points to are children of the dialog and
    // are deleted with it.
    delete ui;
}

void CurveFitResult::setResultText(QString text)
{
    ui->Memo1->setText(text);
}
