// The electron-range table: densities and effective atomic numbers Z(eff) of
// absorbers, with how Z(eff) of a composite absorber is formed.
#pragma once

#include <QWidget>

#include <memory>

class QTextBrowser;
class QVBoxLayout;

class Ui_Form_c14
{
public:
    QVBoxLayout *verticalLayout;
    QTextBrowser *textBrowser;

    void setupUi(QWidget *Form_c14);
    void retranslateUi(QWidget *Form_c14);
};

// The table as a dialog-type window of its own, with a title bar and a close button.
class Form_c14 : public QWidget
{
    Q_OBJECT

public:
    explicit Form_c14(QWidget *parent = nullptr);
    ~Form_c14() override;

    std::unique_ptr<Ui_Form_c14> ui;
};
