#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleFactory>

namespace {
constexpr int DefaultFontSize = 9;

int readInt(const QString &file, const QString &key, int fallback)
{
    return QSettings(file, QSettings::IniFormat).value(key, fallback).toInt();
}

void substituteFormFaces()
{
    // The form is laid out for Windows faces. Where "Arial", the application's
    // face, is missing, the platform's default sans face takes its place, and on
    // a Linux desktop that is usually DejaVu Sans, some 13 % wider: long
    // captions then squeeze the input fields beside them. Liberation Sans has
    // Arial's widths (scripts/setup.sh installs it); where it is missing too,
    // the platform's default stays. "MS Shell Dlg 2" (results, headings, help
    // and reference tables) keeps the default: nothing set in it is cut there,
    // and the reference tables, whose columns are aligned with blanks, line up
    // in DejaVu Sans but not in Arial's widths.
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
}
} // namespace

int readFontSize()
{
    const QString local = QDir::currentPath() + QStringLiteral("/daropp.ini");
    if (readInt(local, QStringLiteral("Version/WorkInROOT"), 0) != 0)
        return readInt(local, QStringLiteral("font/size"), DefaultFontSize);

    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return DefaultFontSize; // no Documents folder at all: the built-in size
    return readInt(documents.first() + QStringLiteral("/DAROcute/") + QStringLiteral("daropp.ini"),
                   QStringLiteral("font/size"), DefaultFontSize);
}

void applyApplicationLook(QApplication &app, int fontPointSize)
{
    substituteFormFaces();
    QFont font(QStringLiteral("Arial"), fontPointSize, QFont::Normal, false);
    QApplication::setFont(font);
    QCoreApplication::setOrganizationName(QStringLiteral("HALD/TVU"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFile sheet(QStringLiteral(":/w_Main/mainstyle.qss"));
    sheet.open(QFile::ReadOnly);
    app.setStyleSheet(QString::fromLatin1(sheet.readAll()));
}

QSize mainWindowSize(const QSize &screen)
{
    return {static_cast<int>(screen.width() * 0.6), static_cast<int>(screen.height() * 0.6)};
}
