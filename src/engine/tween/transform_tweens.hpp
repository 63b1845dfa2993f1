#pragma once
// Tweens of a Transform: moves, rotations, scales, paths, shakes, punches and jumps. Each tween's
// target is the transform, so Tweens::Kill(transform) stops them and they die with it.
// A null transform gives an inactive tween (and a warning).
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"

namespace eng {

Tween DOMove(Transform* t, Vec3 end, float duration);
Tween DOMoveX(Transform* t, float x, float duration);
Tween DOMoveY(Transform* t, float y, float duration);
Tween DOMoveZ(Transform* t, float z, float duration);
Tween DOLocalMove(Transform* t, Vec3 end, float duration);
Tween DOLocalMoveX(Transform* t, float x, float duration);
Tween DOLocalMoveY(Transform* t, float y, float duration);
Tween DOLocalMoveZ(Transform* t, float z, float duration);
// Moves by an offset, adding only its own change each frame, so several can run at once.
Tween DOBlendableMoveBy(Transform* t, Vec3 by, float duration);
Tween DOBlendableLocalMoveBy(Transform* t, Vec3 by, float duration);

// World or local rotation to the given Euler angles (degrees).
Tween DORotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);

// Local scale.
Tween DOScale(Transform* t, float uniform, float duration);
Tween DOScale(Transform* t, Vec3 end, float duration);
Tween DOScaleX(Transform* t, float x, float duration);
Tween DOScaleY(Transform* t, float y, float duration);
Tween DOScaleZ(Transform* t, float z, float duration);

// From the current position through the waypoints (world or local).
Tween DOPath(Transform* t, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear,
             int resolution = 10);
Tween DOLocalPath(Transform* t, std::vector<Vec3> waypoints, float duration,
                  PathType type = PathType::Linear, int resolution = 10);

// Shakes of the local position, rotation (degrees) and scale, back to the start at the end.
// vibrato: swings per second; randomness: degrees (0..180) by which each swing may deviate
// from the opposite of the last. A single strength shakes in the game's plane: x and y for
// position and scale, z for rotation. Shakes and punches default to the Linear ease (their
// swings are their shape); random swings are drawn from eng::Random when the tween starts.
Tween DOShakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);

// A punch toward the given offset that springs back; elasticity 0..1 is how far each swing
// goes back past the start.
Tween DOPunchPosition(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1,
                      bool snapping = false);
Tween DOPunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// To end with numJumps hops jumpPower high.
Tween DOJump(Transform* t, Vec3 end, float jumpPower, int numJumps, float duration);
Tween DOLocalJump(Transform* t, Vec3 end, float jumpPower, int numJumps, float duration);

}  // namespace eng
