// Start-up: the font size from the settings files, the application's look and
// the main window's size.
#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

// Start-up tests; init moves the working directory, HOME and XDG_CONFIG_HOME to new temporary
// directories, so the settings files a test writes are the only ones readFontSize can find, and
// cleanup restores the saved values.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fontSize_data();
    void fontSize();
    void windowSize_data();
    void windowSize();
    void look();
    void faceStandIns();

private:
    // Writes the values as an INI file at path, creating its directory first; a key such as
    // "font/size" becomes the key size in group font, and QSettings writes the file when ini is
    // destroyed.
    void writeIni(const QString &path, const QMap<QString, QVariant> &values);

    // New directories for each test function; the previous ones are removed when the next init
    // replaces these pointers.
    std::unique_ptr<QTemporaryDir> work, home;
    QString savedDir;
    QByteArray savedHome, savedConfig;
};

void StartupTest::writeIni(const QString &path, const QMap<QString, QVariant> &values)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings ini(path, QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        ini.setValue(it.key(), it.value());
}

void StartupTest::init()
{
    work = std::make_unique<QTemporaryDir>();
    home = std::make_unique<QTemporaryDir>();
    savedDir = QDir::currentPath();
    savedHome = qgetenv("HOME");
    savedConfig = qgetenv("XDG_CONFIG_HOME");
    // The local settings file is looked for in the working directory and the documents file under
    // HOME, so both now land in the test's own directories.
    QDir::setCurrent(work->path());
    qputenv("HOME", home->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home->path() + "/.config").toUtf8());
}

void StartupTest::cleanup()
{
    QDir::setCurrent(savedDir);
    qputenv("HOME", savedHome);
    qputenv("XDG_CONFIG_HOME", savedConfig);
}

using Ini = QMap<QString, QVariant>;
// Declaring the metatype lets a map of settings serve as a data column.
Q_DECLARE_METATYPE(Ini)

void StartupTest::fontSize_data()
{
    QTest::addColumn<Ini>("local");     // daropp.ini in the working directory
    QTest::addColumn<Ini>("documents"); // Documents/DAROcute/daropp.ini
    QTest::addColumn<int>("expected");

    // Default 9 with no file; with WorkInROOT 1 the local size wins, 12 over 14, and with no local
    // size the result is 9, not the documents file's 11.
    QTest::newRow("no file anywhere") << Ini{} << Ini{} << 9;
    QTest::newRow("work in root with a size") << Ini{{"Version/WorkInROOT", 1}, {"font/size", 12}}
                                              << Ini{{"font/size", 14}} << 12;
    QTest::newRow("work in root without a size") << Ini{{"Version/WorkInROOT", 1}} << Ini{{"font/size", 11}} << 9;
    QTest::newRow("documents file") << Ini{} << Ini{{"font/size", 11}} << 11;
    // WorkInROOT of 0 or a non-numeric value reads the documents file; a non-numeric size gives 0,
    // and a lowercase key is not recognised, so the default 9 applies.
    QTest::newRow("work in root 0 reads documents") << Ini{{"Version/WorkInROOT", 0}, {"font/size", 12}}
                                                    << Ini{{"font/size", 11}} << 11;
    QTest::newRow("work in root not a number") << Ini{{"Version/WorkInROOT", "yes"}, {"font/size", 12}}
                                               << Ini{{"font/size", 10}} << 10;
    QTest::newRow("size not a number") << Ini{} << Ini{{"font/size", "big"}} << 0;
    QTest::newRow("keys are case-sensitive") << Ini{{"version/workinroot", 1}, {"font/size", 12}} << Ini{} << 9;
}

void StartupTest::fontSize()
{
    QFETCH(Ini, local);
    QFETCH(Ini, documents);
    QFETCH(int, expected);
    // An empty map writes no file at all, so the rows without a file really have none.
    if (!local.isEmpty())
        writeIni(work->path() + "/daropp.ini", local);
    if (!documents.isEmpty())
        writeIni(home->path() + "/Documents/DAROcute/daropp.ini", documents);
    QCOMPARE(readFontSize(), expected);
}

void StartupTest::windowSize_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("expected");
    // The expected size is 60% of the screen, truncated: 1920 x 1080 gives 1152 x 648, and 1366 x
    // 768 gives 819.6 and 460.8, kept as 819 x 460.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1152, 648);
    QTest::newRow("1366x768 truncates") << QSize(1366, 768) << QSize(819, 460);
    QTest::newRow("offscreen 800x800") << QSize(800, 800) << QSize(480, 480);
}

void StartupTest::windowSize()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, expected);
    QCOMPARE(mainWindowSize(screen), expected);
}

void StartupTest::look()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    // With 12, the application font gets that point size at normal weight and not italic, together
    // with the organisation name and a style sheet that styles read-only line edits.
    applyApplicationLook(*app, 12);
    QCOMPARE(QApplication::font().family(), QStringLiteral("Arial"));
    QCOMPARE(QApplication::font().pointSize(), 12);
    QCOMPARE(QApplication::font().weight(), QFont::Normal);
    QVERIFY(!QApplication::font().italic());
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("HALD/TVU"));
    QVERIFY(app->styleSheet().contains("QLineEdit:read-only"));
    QVERIFY(app->styleSheet().contains("rgb(230,230,225)"));
    // Under a style sheet the application's style is a wrapper; without it, Fusion shows.
    app->setStyleSheet(QString());
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
}

// Where the application's face is missing, a face of its widths comes first
// among its stand-ins (the widths drawn on screen are not compared here).
void StartupTest::faceStandIns()
{
    const QString face = QStringLiteral("Arial");
    // Substitutions registered earlier are removed, so the list read back holds only what
    // applyApplicationLook adds.
    QFont::removeSubstitutions(face);
    applyApplicationLook(*qobject_cast<QApplication *>(QCoreApplication::instance()), 9);
    const QStringList standIns = QFont::substitutes(face);
    QVERIFY(!standIns.isEmpty());
    // Qt keeps substitutes in lower case.
    QCOMPARE(standIns.first(), QStringLiteral("liberation sans"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
