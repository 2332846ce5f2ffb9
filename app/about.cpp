/*
 * Reads the About window's link and credit strings from the program's settings and builds the form
 * with them. It then sets the version and date and wires the three clickable labels to slots. Two
 * slots open the URL shown as their label's text; the mail slot builds a mailto URL from the
 * settings' address and the version label.
 */
#include "app/about.h"

#include "app/ui_about.h"

#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

AboutSettings AboutSettings::read()
{
    // Placeholders until the program's settings name the real addresses and people.
    const QSettings s;
    // Looks the key up under the "About/" group, for example "mailAddress" as "About/mailAddress",
    // and returns the fallback text when the key is absent.
    const auto value = [&s](const char *key, const char *fallback) {
        return s.value(QStringLiteral("About/") + QLatin1String(key), QString::fromUtf8(fallback)).toString();
    };
    // The seven values initialise the fields in declaration order, so this list must follow the
    // struct's field order.
    return {value("handbookUrl", "https://handbook.example.org/record"),
            value("daroUrl", "https://daro.example.org/"),
            value("mailAddress", "maintainer@example.org"),
            value("porter", "the DARO authors"),
            value("publisher", "its publisher"),
            value("qtAuthor", "the Qt port's author"),
            value("maintainer", "the maintainer")};
}

About::About(QWidget *parent) : QWidget(parent), ui(new Ui_About), settings(AboutSettings::read())
{
    // retranslateUi, called inside setupUi, empties the version and date labels, so they are
    // filled only after this call.
    ui->setupUi(this, settings);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui->label_Version->setText(QStringLiteral("Version 3.2.4"));
    ui->label_Date->setText(QStringLiteral("01-Jul-2023"));
    connect(ui->label_DARO, &ClickableLabel::clicked, this, &About::CmDARO);
    connect(ui->label_Charge, &ClickableLabel::clicked, this, &About::CmCharge);
    connect(ui->label_mail, &ClickableLabel::clicked, this, &About::CmMail);
}

About::~About()
{
    delete ui;
}

void About::CmDARO()
{
    QDesktopServices::openUrl(QUrl(ui->label_DARO->text(), QUrl::TolerantMode));
}

void About::CmCharge()
{
    QDesktopServices::openUrl(QUrl(ui->label_Charge->text(), QUrl::TolerantMode));
}

void About::CmMail()
{
    // With the version text "Version 3.2.4" the URL is "mailto:", then the address, then
    // "?subject=VastrelHandbook Version 3.2.4".
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + settings.mailAddress + QStringLiteral("?subject=")
                                       + QStringLiteral("VastrelHandbook ") + ui->label_Version->text(),
                                   QUrl::TolerantMode));
}
