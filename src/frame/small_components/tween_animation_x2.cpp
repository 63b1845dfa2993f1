/*
 * Kills the tweens tied to this component when it is disabled.
 */
#include "frame/small_components/tween_animation_x2.hpp"

#include "engine/tween/tweens.hpp"

void TweenAnimationX2::OnDisable() { eng::Tweens::Kill(this, false); }
