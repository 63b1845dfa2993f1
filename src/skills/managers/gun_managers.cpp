/*
 * Lays the three arrow pieces along a drag and drops the two click-placed party weapons. Find must
 * run first to fill the piece handles; Place then only moves and turns the pieces, while Show and
 * Hide alone decide whether they are seen. PiecePoint works purely in world units, and Place
 * converts its result to the screen where needed.
 */
#include "skills/managers/gun_managers.hpp"

#include <cmath>

#include "engine/render/camera.hpp"
#include "frame/camera_shake.hpp"
#include "frame/in_game_display.hpp"
#include "frame/pool_mgr.hpp"
#include "weapons/party/loudspeaker_bomb.hpp"

using namespace eng;

void DirectionArrow::Find() {
    Transform* display = InGameDisplay::Root();
    Transform* root = display ? TolveFunction::FindFirstChildWithName(display, "DirectionArrow") : nullptr;
    if (!root) return;
    // With fewer than three children the remaining handles stay as they were, which is why the
    // other methods test each piece.
    for (int i = 0; i < 3 && i < root->childCount(); ++i) directionImages[static_cast<size_t>(i)] = root->GetChild(i);
}

void DirectionArrow::Show() {
    for (auto& t : directionImages)
        if (t) t->gameObject()->SetActive(true);
}

void DirectionArrow::Hide() {
    for (auto& t : directionImages)
        if (t) t->gameObject()->SetActive(false);
}

bool DirectionArrow::shown() const {
    for (auto& t : directionImages)
        if (t && t->gameObject()->activeSelf()) return true;
    return false;
}

// From (0, 0) to (30, 40) the length is 50, so the end is pulled back to (12, 16) and piece 0
// lands at (3.6, 4.8). A zero-length drag skips the division. The piece index must be 0 to 2.
Vec2 DirectionArrow::PiecePoint(Vec2 start, Vec2 current, int piece) {
    const Vec2 d = current - start;
    const float len = d.magnitude();
    const Vec2 end = len > kMaxLength ? start + d * (kMaxLength / len) : current;
    return start + (end - start) * kPieceAt[static_cast<size_t>(piece)];
}

void DirectionArrow::Place(Vec2 start, Vec2 current) {
    const Vec2 d = current - start;
    // A drag with almost no length gives a zero direction, and so angle 0, instead of dividing by
    // zero.
    const Vec2 dir = d.magnitude() > 0.00001f ? d / d.magnitude() : Vec2{};
    const float angle = std::atan2(dir.y, dir.x) * kRad2Deg;
    Camera* cam = CameraShake::mainCam();
    if (!cam) cam = Camera::main();
    for (int i = 0; i < 3; ++i) {
        Transform* t = directionImages[static_cast<size_t>(i)].get();
        if (!t) continue;
        const Vec2 w = PiecePoint(start, current, i);
        // The pieces are widgets of the display: laid out in screen pixels over the world point.
        Vec3 p{w.x, w.y, 0};
        if (cam && t->GetComponent<RectTransform>()) {
            p = cam->WorldToScreenPoint(p);
            p.z = 0;
        }
        t->setPosition(p);
        t->setRotation(Quat::Euler(0, 0, angle));
    }
}

void FireWorkBoxManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    if (PoolMgr* pools = PoolMgr::instance())
        pools->SpawnObject(PrefabsSkillName::FireWorkBox, TolveFunction::GetMousePosInWorld(), Quat(0, 0, 0, 0), true);
}

void LoudspeakerManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    PoolMgr* pools = PoolMgr::instance();
    GameObject* go = pools ? pools->SpawnObject(PrefabsSkillName::LoudSpeakerBomb, TolveFunction::GetMousePosInWorld(),
                                                Quat(0, 0, 0, 0), true)
                           : nullptr;
    if (auto* speaker = go ? go->GetComponent<LoudspeakerBomb>() : nullptr) speaker->SetStart();
}
