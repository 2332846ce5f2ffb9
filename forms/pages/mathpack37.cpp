/*
 * Builds a placeholder page holding only a one-line help text and a red italic notice below it.
 * With no inputs or results, the focus chain gets the help text alone.
 */
#include "forms/pages/mathpack37.h"

using namespace form;

QWidget *Ui_MathPack37::setupPage(PageBuilder &b)
{
    MathPack37 = b.page("MathPack37");
    gridLayout_137 = b.pageGrid("gridLayout_137");
    Memo37 = b.help(cell(gridLayout_137, 0, 0), "Memo37", 35, {"SOME SIMPLE MATHEMATICS PROGRAMS AND FORMULAE"});
    // The page's notice; never hidden.
    Label29 = b.warning(cell(gridLayout_137, 1, 0), "Label29",
                        "<span style=\" font-size:12pt; font-style:italic; color:#ff0000;\">Under construction !</span>");
    Label29->setFont(font("MS Shell Dlg 2", 11, true));
    return MathPack37;
}

void Ui_MathPack37::focusStretch(FocusChain &chain) const
{
    chain.push_back(Memo37);
}
