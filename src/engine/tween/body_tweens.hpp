#pragma once
// Moves of a physics body through MovePosition, so a kinematic body sweeps along the way and
// pushes what it meets instead of teleporting through it. The body is the target.
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/tween.hpp"

namespace eng {

Tween DOMove(Rigidbody2D* body, Vec2 end, float duration);
Tween DOMoveX(Rigidbody2D* body, float x, float duration);
Tween DOMoveY(Rigidbody2D* body, float y, float duration);

}  // namespace eng
