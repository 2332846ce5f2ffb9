// Writing results: the page's printf format, or one blank for a value the page
// cannot give (a result that has no finite value).
#pragma once

#include <QLabel>
#include <QString>

#include <cmath>
#include <initializer_list>
#include <utility>

inline QString resultText(const char *format, double value)
{
    return std::isfinite(value) ? QString::asprintf(format, value) : QStringLiteral(" ");
}

// Each value into its label with the one format, in the order given.
inline void writeResults(const char *format, std::initializer_list<std::pair<QLabel *, double>> results)
{
    for (const auto &[label, value] : results)
        label->setText(QString::asprintf(format, value));
}
