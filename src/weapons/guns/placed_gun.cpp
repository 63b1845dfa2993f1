/*
 * Turns the gun about z by the atan2 angle from its position to a target. OnEnable drops the
 * release flag first, so a reused gun holds fire until setActiveShooting is called again.
 */
#include "weapons/guns/placed_gun.hpp"

#include <cmath>

#include "frame/tolve_function.hpp"

using namespace eng;

void PlacedGun::OnEnable() {
    activeShooting_ = false;
    OnGunEnable();
    LookAtCenter();
}

void PlacedGun::LookAtCenter() {
    const Vec3 p = transform()->position();
    // A gun at (-10, -10) gets atan2(10, 10), which is 45 degrees.
    transform()->setRotation(Quat::Euler(0, 0, std::atan2(-p.y, -p.x) * kRad2Deg));
}

void PlacedGun::LookAtMousePosition() { LookAt(TolveFunction::GetMousePosInWorld()); }

void PlacedGun::LookAt(Vec2 target) {
    const Vec3 p = transform()->position();
    const float dx = target.x - p.x, dy = target.y - p.y;
    transform()->setRotation(Quat::Euler(0, 0, std::atan2(dy, dx) * kRad2Deg));
}

Vec2 PlacedGun::Right() const {
    const Vec3 r = transform()->right();
    return {r.x, r.y};
}
