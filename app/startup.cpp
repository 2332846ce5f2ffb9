/*
 * Reads the font size from an INI setting and sets the application-wide font, organisation name,
 * style and style sheet. It also derives the main window's size from the screen's.
 */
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
    // Opens the file afresh on each call; a missing file or key gives the fallback, and text that
    // is not a number gives 0.
    return QSettings(file, QSettings::IniFormat).value(key, fallback).toInt();
}
} // namespace

int readFontSize()
{
    const QString local = QDir::currentPath() + QStringLiteral("/daropp.ini");
    // The working-directory file decides the location: its font size is used only when its
    // WorkInROOT is non-zero.
    if (readInt(local, QStringLiteral("Version/WorkInROOT"), 0) != 0)
        return readInt(local, QStringLiteral("font/size"), DefaultFontSize);

    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return DefaultFontSize; // no Documents folder at all: the built-in size
    // Only the first Documents location is used.
    return readInt(documents.first() + QStringLiteral("/DAROcute/") + QStringLiteral("daropp.ini"),
                   QStringLiteral("font/size"), DefaultFontSize);
}

void applyApplicationLook(QApplication &app, int fontPointSize)
{
    QFont font(QStringLiteral("Arial"), fontPointSize, QFont::Normal, false);
    QApplication::setFont(font);
    QCoreApplication::setOrganizationName(QStringLiteral("HALD/TVU"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFile sheet(QStringLiteral(":/w_Main/mainstyle.qss"));
    // If the resource fails to open, readAll returns nothing and the application style sheet is
    // empty.
    sheet.open(QFile::ReadOnly);
    app.setStyleSheet(QString::fromLatin1(sheet.readAll()));
}

QSize mainWindowSize(const QSize &screen)
{
    // For a 1366 by 768 screen this gives 819 by 460, since 819.6 and 460.8 are truncated.
    return {static_cast<int>(screen.width() * 0.6), static_cast<int>(screen.height() * 0.6)};
}
