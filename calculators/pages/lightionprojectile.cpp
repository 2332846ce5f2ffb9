/*
 * Turns four option buttons into a projectile index: the position, counted from 1, of the last one
 * checked, or 0 when none is.
 */
#include "calculators/pages/lightionprojectile.h"

#include <QAbstractButton>

#include <initializer_list>

int lightIonProjectile(const QAbstractButton *d, const QAbstractButton *t, const QAbstractButton *he3,
                       const QAbstractButton *he4)
{
    int projectile = 0;
    int index = 1;
    for (const QAbstractButton *button : {d, t, he3, he4}) {
        if (button->isChecked())
            projectile = index;
        ++index;
    }
    return projectile;
}
