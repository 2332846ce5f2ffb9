// The program-list window: number, name, availability and a one-line
// description of each of the handbook's programs, for reading only.
#pragma once

#include <QWidget>

class Ui_ListProgram;

class ListProgram : public QWidget
{
    Q_OBJECT

public:
    explicit ListProgram(QWidget *parent = nullptr);
    ~ListProgram() override;

    Ui_ListProgram *ui;
};
