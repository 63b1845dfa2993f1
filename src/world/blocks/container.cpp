/*
 * Damage of 20 or less stays silent; above that, one of two steel sounds plays.
 */
#include "world/blocks/container.hpp"

#include "frame/tolve_function.hpp"

void Container::SoundGetDamage(float damage) {
    if (damage <= kClangDamage) return;
    PlayBlockSound(TolveFunction::TrueOrFasle() ? audioEnum::SteelHit1 : audioEnum::SteelHit2);
}
