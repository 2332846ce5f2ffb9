/*
 * Builds the program-list form and shows it as a dialog-style window with a title and a close
 * button.
 */
#include "app/listprogram.h"

#include "app/ui_listprogram.h"

ListProgram::ListProgram(QWidget *parent) : QWidget(parent), ui(new Ui_ListProgram)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

ListProgram::~ListProgram()
{
    delete ui;
}
