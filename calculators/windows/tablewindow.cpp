/*
 * Builds the shared frame of a table window. It names the window only when it is unnamed, sizes
 * it, and sets the small logo as its icon. Through the reference parameters it hands back a text
 * browser that fills a vertical layout.
 */
#include "calculators/windows/tablewindow.h"

#include <QIcon>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tablewindow {

void setupFrame(QWidget *form, const char *name, QSize size, QVBoxLayout *&verticalLayout,
                QTextBrowser *&textBrowser)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QString::fromLatin1(name));
    form->resize(size);
    QIcon icon;
    icon.addFile(QStringLiteral(":/V_small.png"), QSize(), QIcon::Normal, QIcon::Off);
    form->setWindowIcon(icon);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    textBrowser = new QTextBrowser(form);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    verticalLayout->addWidget(textBrowser);
}

} // namespace tablewindow
