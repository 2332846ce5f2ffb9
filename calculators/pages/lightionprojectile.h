// The projectile that the option buttons of a light-ion page (pages 33 to 36) choose.
#pragma once

class QAbstractButton;

// The projectile's index into physics::LIonProjectiles (0 p, 1 d, 2 t, 3 3He,
// 4 4He) from the page's buttons d, t, 3He and 4He: they are asked in this order
// and the last checked one wins; none checked means protons, so the p button is
// never read.
int lightIonProjectile(const QAbstractButton *d, const QAbstractButton *t, const QAbstractButton *he3,
                       const QAbstractButton *he4);
