// The photon-attenuation table: densities of elements and materials, and the
// compositions by weight and densities of common compounds.
#pragma once

#include <QWidget>

#include <memory>

class QTextBrowser;
class QVBoxLayout;

class Ui_Form_c3
{
public:
    QVBoxLayout *verticalLayout;
    QTextBrowser *textBrowser;

    void setupUi(QWidget *Form_c3);
    void retranslateUi(QWidget *Form_c3);
};

// The table as a dialog-type window of its own, with a title bar and a close button.
class Form_c3 : public QWidget
{
    Q_OBJECT

public:
    explicit Form_c3(QWidget *parent = nullptr);
    ~Form_c3() override;

    std::unique_ptr<Ui_Form_c3> ui;
};
