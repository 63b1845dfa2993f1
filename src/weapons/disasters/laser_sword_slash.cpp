/*
 * Kills the tweens on the slash's transform when it is disabled.
 */
#include "weapons/disasters/laser_sword_slash.hpp"

#include "engine/tween/tweens.hpp"

void LaserSwordSlash::OnDisable() { eng::Tweens::Kill(transform(), false); }
