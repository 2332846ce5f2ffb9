// Writing results in the page's printf format. Each call says what a value with
// no finite value shows: resultAsPrinted writes "nan" or "inf" as printf does,
// resultOrBlank writes one blank. The page decides; the name shows its choice.
#pragma once

#include <QLabel>
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <cstdarg>
#include <initializer_list>
#include <utility>

// The values in the page's format, exactly as QString::asprintf writes them
// (the compiler checks the format against the values).
inline QString resultAsPrinted(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
inline QString resultAsPrinted(const char *format, ...)
{
    va_list values;
    va_start(values, format);
    QString text = QString::vasprintf(format, values);
    va_end(values);
    return text;
}

// The value in the page's format, or one blank where it has no finite value.
inline QString resultOrBlank(const char *format, double value)
{
    return std::isfinite(value) ? resultAsPrinted(format, value) : QStringLiteral(" ");
}

// Each value into its label with the one format, as printed ("nan"/"inf" included).
inline void writeResultsAsPrinted(const char *format, std::initializer_list<std::pair<QLabel *, double>> results)
{
    for (const auto &[label, value] : results)
        label->setText(resultAsPrinted(format, value));
}
