#pragma once
// How a first-generation titan turns a weapon toward the attack stick.
//
//   HeadAxisAngle(stick, facingLeft)  the head-axis rule (rocket mount, fire-breathing head and
//       the later titans that aim the same way): atan2 of the stick in degrees, +180 when the
//       titan is mirrored; facing right it is held to [-40, 40]; facing left (180, 320) becomes
//       320 and (30, 180) becomes 30, anything else stays (a stick pointing straight back,
//       180 after the shift, is left alone).
//   ChestAngle(stick, facingLeft)     the chest/hand rule of the laser titans: atan2 in
//       (-180, 180]; facing right held to [-40, 40]; facing left (-140, 0) becomes -140 and
//       (0, 140) becomes 140, anything else stays.
//   TurnToward(node, deg, t)          eases the node's world rotation toward deg about z by the
//       fraction t (frame time x headMoveSpeed), as the titans' head turning does.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace titan_aim {

float HeadAxisAngle(eng::Vec2 stick, bool facingLeft);
float ChestAngle(eng::Vec2 stick, bool facingLeft);
void TurnToward(eng::Transform* node, float deg, float t);
// True when the node is mirrored along x in the world (the titan faces left).
bool FacesLeft(const eng::Transform* node);

}  // namespace titan_aim
