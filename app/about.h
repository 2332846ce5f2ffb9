// The About window: name, version and date of the handbook, credits, and three
// links (the handbook's record, the sibling program's page, a mail to the maintainer).
#pragma once

#include <QString>
#include <QWidget>

class Ui_About;

// The About window's links and credit names: settings of the program, read
// from the "About" group of its settings, with placeholder defaults.
struct AboutSettings {
    QString handbookUrl;
    QString daroUrl;
    QString mailAddress;
    QString porter;      // who ported the handbook to Windows within the sibling program
    QString publisher;   // publisher of the printed handbook
    QString qtAuthor;    // who made the program a cross-platform Qt application
    QString maintainer;  // who maintains it

    static AboutSettings read();
};

class About : public QWidget
{
    Q_OBJECT

public:
    explicit About(QWidget *parent = nullptr);
    ~About() override;

    Ui_About *ui;

public slots:
    void CmDARO();
    void CmCharge();
    void CmMail();

private:
    AboutSettings settings;
};
