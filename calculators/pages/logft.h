// What pages 31 and 32 share: the time unit their buttons select and the way
// they show log f, log ft and their two common warnings.
#pragma once

#include "calculators/physics/betadecay.h"

#include <QLabel>
#include <QRadioButton>

// The unit of the first checked button among years, days, hours and minutes;
// seconds when none of them is.
inline physics::HalfLifeUnit checkedHalfLifeUnit(const QRadioButton *years, const QRadioButton *days,
                                                 const QRadioButton *hours, const QRadioButton *minutes)
{
    using physics::HalfLifeUnit;
    if (years->isChecked())
        return HalfLifeUnit::Years;
    if (days->isChecked())
        return HalfLifeUnit::Days;
    if (hours->isChecked())
        return HalfLifeUnit::Hours;
    if (minutes->isChecked())
        return HalfLifeUnit::Minutes;
    return HalfLifeUnit::Seconds;
}

// log f and log ft with two decimals; the warnings for a branch above 100 % and
// for a log ft above 6 (the transition may not be allowed).
inline void showLogFt(const physics::LogFt &r, QLabel *logf, QLabel *logft, QLabel *branchWarning,
                      QLabel *allowedWarning)
{
    branchWarning->setVisible(r.branchAbove100);
    allowedWarning->setVisible(r.logftAbove6);
    logf->setText(QString::asprintf("%.2f", r.logf));
    logft->setText(QString::asprintf("%.2f", r.logft));
}
