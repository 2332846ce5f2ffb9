#include "calculators/pages/fields.h"

#include <QLineEdit>

#include <cmath>

double readNumber(const QString &text)
{
    const double value = text.toDouble();
    return std::isfinite(value) ? value : 0.0; // toDouble() accepts "nan", "inf" and overflows to inf
}

double readNumber(const QLineEdit *field)
{
    return readNumber(field->text());
}

int readInteger(const QLineEdit *field)
{
    return field->text().toInt();
}
