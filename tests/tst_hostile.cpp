// Every input field of every page survives hostile text, and every button
// survives being clicked afterwards: nothing crashes, hangs or trips the
// sanitizers. Mistaken numbers (negative, zero, huge) never make a page show a
// number that only an integer overflow or a clamp produces.
#include "app/catalogue.h"
#include "forms/ui_vcalculator.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

using namespace testsupport;

class HostileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPage_data();
    void everyPage();
    void mistakenNumbersShowNoClamp_data();
    void mistakenNumbersShowNoClamp();
    void page58MistakenMassNumber_data();
    void page58MistakenMassNumber();

private:
    Built built;
};

void HostileTest::initTestCase()
{
    built = buildWindow();
    built.window->show();
}

void HostileTest::everyPage_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : ProgramCodes)
        QTest::newRow(qPrintable(code)) << code;
}

void HostileTest::everyPage()
{
    QFETCH(QString, code);
    VCalculator &w = *built.window;
    open(w, code);
    QWidget *page = w.ui->tabWidget->widget(0);

    const QStringList hostile = {"", "-", "1e999", "-1e999", "nan", "inf", "0", "-0", "1e-320", "99999999999",
                                 "2147483648", "-2147483649", "1,5", "abc", QString::fromUtf8("٣"),
                                 QString(10000, QLatin1Char('9')), "1"};
    // A modal dialog that a button opens is closed as soon as it shows.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(20);

    // What the page shows, texts and which labels are shown.
    const auto shown = [page] {
        QStringList state;
        for (QLabel *label : page->findChildren<QLabel *>())
            // A hidden warning may keep the text of its last showing.
            state << label->objectName() + (label->isVisibleTo(page) ? "=" + label->text() : "(hidden)");
        for (QLineEdit *field : page->findChildren<QLineEdit *>())
            state << field->objectName() + "=" + field->text();
        return state;
    };
    // Each field's own text typed again first: a page that derives one field from
    // another (page 3's thickness in the unit not selected) rewrites the form's sample
    // there, and the page as typed is what hostile text must leave unchanged.
    const auto fields = page->findChildren<QLineEdit *>();
    for (QLineEdit *field : fields) {
        const QString original = field->text();
        field->clear();
        field->setText(original);
    }
    const QStringList before = shown();
    for (QLineEdit *field : fields) {
        const QString original = field->text();
        for (const QString &text : hostile)
            field->setText(text);
        QTest::keyClicks(field, "-1e5"); // typed, not set
        field->setText(original);
    }
    // The inputs given back, the page shows what it showed: no hostile text
    // left a trace in what the page keeps.
    QCOMPARE(shown(), before);
    for (QRadioButton *button : page->findChildren<QRadioButton *>())
        button->click();
    for (QPushButton *button : page->findChildren<QPushButton *>())
        button->click();
    // Windows that buttons opened on the way (reference tables) go again.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != &w && top->isVisible())
            top->close();
    }
}

// The limits of 32- and 64-bit integers as %d, %u, %ld, %lu write them, and as
// %g or %e write them (2.14748e+09), with the largest double: a label showing
// one of them took a value that was not a number or too large through a cast
// or a clamp.
static const QRegularExpression clampedNumber(QStringLiteral(
    "(?<![0-9.])-?(2147483647|2147483648|4294967295|4294967296|9223372036854775807|9223372036854775808|"
    "18446744073709551615)(?![0-9])"
    "|(?<![0-9.])-?(2\\.14748[0-9]*e\\+0?9|4\\.2949[67][0-9]*e\\+0?9|9\\.22337[0-9]*e\\+18|1\\.84467[0-9]*e\\+19|"
    "1\\.79769[0-9]*e\\+308)(?![0-9])"));

void HostileTest::mistakenNumbersShowNoClamp_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : ProgramCodes)
        QTest::newRow(qPrintable(code)) << code;
}

// Each field a user can type into gets each mistaken number in turn (the
// others keep their defaults), with every option of the page chosen in turn;
// no label and no other field of the page then shows a clamped number.
void HostileTest::mistakenNumbersShowNoClamp()
{
    QFETCH(QString, code);
    // Shapes of the regular expression's own rows, so that a mistyped pattern fails here.
    for (const char *clamp : {"-2147483648", "2147483647", "4294967295", "9223372036854775807", "-2.14748e+09",
                              "4.294967e+09", "-9.22337e+18", "1.79769e+308"})
        QVERIFY2(clampedNumber.match(QString::fromLatin1(clamp)).hasMatch(), clamp);
    for (const char *number : {"-214748364", "21474836470", "1.2147483648", "2.14748e+08", "44", "nan"})
        QVERIFY2(!clampedNumber.match(QString::fromLatin1(number)).hasMatch(), number);

    Built local = buildWindow();
    VCalculator &w = *local.window;
    w.show();
    open(w, code);
    QWidget *page = w.ui->tabWidget->widget(0);
    QVERIFY(page);
    const QStringList mistaken{"-5", "0", "1e9", "1e300", "-1e300"};
    QStringList found;
    const auto look = [&](const QLineEdit *typed, const QString &text, const QString &choice) {
        for (QLabel *label : page->findChildren<QLabel *>()) {
            if (label->isVisibleTo(page) && clampedNumber.match(label->text()).hasMatch())
                found << QStringLiteral("%1 \"%2\"%3: %4 = %5").arg(typed->objectName(), text, choice,
                                                                  label->objectName(), label->text());
        }
        for (QLineEdit *field : page->findChildren<QLineEdit *>()) {
            if (field != typed && clampedNumber.match(field->text()).hasMatch())
                found << QStringLiteral("%1 \"%2\"%3: %4 = %5").arg(typed->objectName(), text, choice,
                                                                  field->objectName(), field->text());
        }
        // The reports that the page's buttons write (curve fit, Fermi-Kurie tables).
        for (QPushButton *button : page->findChildren<QPushButton *>()) {
            if (button->text().isEmpty() || !button->isEnabled())
                continue; // the arrows
            const QString report = reportOf(button);
            const auto match = clampedNumber.match(report);
            if (match.hasMatch())
                found << QStringLiteral("%1 \"%2\"%3: report of %4 holds %5").arg(typed->objectName(), text, choice,
                                                                                button->objectName(), match.captured());
        }
    };
    const auto sweep = [&](const QString &choice) {
        for (QLineEdit *field : page->findChildren<QLineEdit *>()) {
            if (field->isReadOnly() || !field->isEnabled())
                continue; // no user types there
            const QString original = field->text();
            for (const QString &text : mistaken) {
                field->setText(text);
                look(field, text, choice);
            }
            field->setText(original);
        }
    };
    sweep(QString());
    for (QRadioButton *option : page->findChildren<QRadioButton *>()) {
        option->click();
        sweep(QStringLiteral(" with ") + option->objectName());
    }
    // Windows that buttons opened on the way (reference tables) go again.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != &w && top->isVisible())
            top->close();
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

// A mass number beyond the fit: Z shows "nan" where Z + 0.5 is no number or
// lies outside the int range (the fit's Z, (1 - 0.006 A^(2/3)) A / 2, worked
// out to 50 digits), and the int itself within that range, negative Z included.
void HostileTest::page58MistakenMassNumber_data()
{
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("Z");
    QTest::addColumn<QString>("ZA");
    QTest::newRow("negative: no power") << "-5" << "nan" << "nan";
    QTest::newRow("negative huge") << "-1e300" << "nan" << "nan";
    QTest::newRow("zero: Z 0, Z/A 0/0") << "0" << "0" << "nan";
    // Z = -1387476650.08, Z + 0.5 truncated toward zero.
    QTest::newRow("1e7: negative Z inside the int range") << "1e7" << "-1387476649" << "-138.748";
    // Z = -2013532521.90, the last decade inside the range.
    QTest::newRow("1.25e7: inside") << "1.25e7" << "-2013532521" << "-161.083";
    // Z = -2149722177.33, below INT_MIN.
    QTest::newRow("1.3e7: below the int range") << "1.3e7" << "nan" << "-165.363";
    QTest::newRow("1e9") << "1e9" << "nan" << "-2999.500";
    // Z = -3e497 overflows to -infinity, and so does Z/A.
    QTest::newRow("1e300: Z overflows") << "1e300" << "nan" << "-inf";
}

void HostileTest::page58MistakenMassNumber()
{
    QFETCH(QString, A);
    Built local = buildWindow();
    VCalculator &w = *local.window;
    w.show();
    open(w, "Z_per_A");
    auto *field = find<QLineEdit>(w, "Edit58_A");
    auto *z = find<QLabel>(w, "Label58_Z");
    auto *zA = find<QLabel>(w, "Label58_ZA");
    QVERIFY(field && z && zA);
    typeInto(field, A);
    QTEST(z->text(), "Z");
    QTEST(zA->text(), "ZA");
    // Back to a mass number inside the fit, the int shows again.
    typeInto(field, "208");
    QCOMPARE(z->text(), QStringLiteral("82"));
}

QTEST_MAIN(HostileTest)
#include "tst_hostile.moc"
