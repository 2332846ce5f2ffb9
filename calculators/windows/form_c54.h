// The target-heating table: density, heat conductivity, melting point and
// emissivity of target and window materials.
#pragma once

#include <QWidget>

#include <memory>

class QTextBrowser;
class QVBoxLayout;

class Ui_Form_c54
{
public:
    QVBoxLayout *verticalLayout;
    QTextBrowser *textBrowser;

    void setupUi(QWidget *Form_c54);
    void retranslateUi(QWidget *Form_c54);
};

// The table as a dialog-type window of its own, with a title bar and a close button.
class Form_c54 : public QWidget
{
    Q_OBJECT

public:
    explicit Form_c54(QWidget *parent = nullptr);
    ~Form_c54() override;

    std::unique_ptr<Ui_Form_c54> ui;
};
