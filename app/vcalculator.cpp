#include "app/vcalculator.h"

#include "app/about.h"
#include "app/catalogue.h"
#include "app/listprogram.h"
#include "forms/ui_vcalculator.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

QLineEdit *Edit11_list[10] = {};
QRadioButton *RB11_list[10] = {};

VCalculator::VCalculator(QWidget *parent)
    : QMainWindow(parent), ui(new Ui_VCalculator)
{
    ui->setupUi(this);
    about = new About();
    listProgram = new ListProgram();

    // The launcher: one button per program. The pages are built as they are
    // first opened, so the tab widget starts empty.
    auto *launcher = new QVBoxLayout();
    for (const Program &program : programCatalogue) {
        auto *button = new QPushButton(QString::fromLatin1(program.code));
        connect(button, &QPushButton::clicked, this, program.open);
        launcher->addWidget(button);
    }
    ui->scrollContents->setLayout(launcher);
    statusBar()->showMessage(QStringLiteral("Page: -"));
}

VCalculator::~VCalculator()
{
    // Page 11's lists go with the window whose fields they hold.
    if (Edit11_list[0] && Edit11_list[0]->window() == this) {
        std::fill(std::begin(Edit11_list), std::end(Edit11_list), nullptr);
        std::fill(std::begin(RB11_list), std::end(RB11_list), nullptr);
    }
    // The two windows have no parent; they go with the main window.
    delete listProgram;
    delete about;
    delete ui;
}

void VCalculator::closeEvent(QCloseEvent *event)
{
    if (about)
        about->close();
    if (listProgram)
        listProgram->close();
    QMainWindow::closeEvent(event);
}

void VCalculator::on_actionList_program_triggered()
{
    listProgram->show();
}

void VCalculator::on_actionAbout_triggered()
{
    about->show();
}

form::PageForm &VCalculator::pageForm(int pageNumber)
{
    const bool built = ui->isBuilt(pageNumber);
    form::PageForm &form = ui->page(pageNumber);
    // Page 11's conversion reads its fields through the two lists: they are
    // there as soon as the page is, whatever first asked for it.
    if (!built && pageNumber == 11)
        fillPage11Lists();
    return form;
}

QWidget *VCalculator::pageWidget(int pageNumber)
{
    pageForm(pageNumber);
    return ui->pageWidget(pageNumber);
}

bool VCalculator::isPageBuilt(int pageNumber) const
{
    return ui->isBuilt(pageNumber);
}

void VCalculator::fillPage11Lists()
{
    QWidget *page11 = ui->pageWidget(11);
    for (int k = 0; k < 10; ++k) {
        Edit11_list[k] = page11->findChild<QLineEdit *>(QStringLiteral("Edit11_%1").arg(k + 1));
        RB11_list[k] = page11->findChild<QRadioButton *>(QStringLiteral("RB11_%1").arg(k + 1));
    }
}

void VCalculator::openProgram(int position)
{
    const Program &program = programCatalogue.at(static_cast<std::size_t>(position));
    QWidget *page = pageWidget(program.page);
    // A page is never in the tab widget twice: an open page moves to the front.
    if (const int old = ui->tabWidget->indexOf(page); old >= 0)
        ui->tabWidget->removeTab(old);
    ui->tabWidget->insertTab(0, page, QString::fromLatin1(program.code));
    ui->tabWidget->setCurrentIndex(0);
    for (const char *name : program.hidden) {
        if (!name)
            break;
        if (QWidget *w = page->findChild<QWidget *>(QString::fromLatin1(name)))
            w->hide();
    }
    if (program.page == 11)
        fillPage11Lists();
    if (program.firstRun)
        (this->*program.firstRun)();
}

void VCalculator::addTab()
{
}

void VCalculator::on_tabWidget_tabCloseRequested(int index)
{
    ui->tabWidget->removeTab(index);
}

void VCalculator::on_tabWidget_tabBarClicked(int index)
{
    showPageIndicator(index);
}

void VCalculator::on_tabWidget_currentChanged(int index)
{
    showPageIndicator(index);
}

void VCalculator::showPageIndicator(int index)
{
    const QString title = index >= 0 ? ui->tabWidget->tabText(index) : QString();
    // One arg() call with both strings, so a title holding "%1" is never substituted again.
    statusBar()->showMessage(tr("Page: %1 (%2)").arg(QString::number(pageNumberOfCode(title)), title));
}
