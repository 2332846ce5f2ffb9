#include "calculators/pages/fermikuriereport.h"

QString fermiKurieReport(physics::KurieSpectrum spectrum, const std::vector<physics::KurieRow> &rows)
{
    // Every page's title names the beta- energy spectrum; the rule and the
    // header's indent differ between the pages.
    const bool positron = spectrum == physics::KurieSpectrum::PositronEnergy;
    const bool momentum = spectrum == physics::KurieSpectrum::ElectronMomentum;
    QString report = QStringLiteral("The Fermi-Kurie plot for an allowed beta- energy spectrum\n\n");
    report += QString(positron ? 59 : 63, QLatin1Char('-')) + QStringLiteral("\n\n");
    report += QLatin1String(momentum ? "Channel\tEnergy,KeV\tCounts\tFK\n\n" : " Channel\tEnergy,KeV\tCounts\tFK\n\n");
    report.reserve(report.size() + static_cast<qsizetype>(rows.size()) * 40);
    for (const auto &r : rows)
        report += QString::asprintf("%4d\t%8.3g\t%8.3g\t%8.3g\n", r.channel, r.energyKeV, r.counts, r.kurie);
    return report;
}
