/*
 * Takes vehicles from the object pool when a skill is released, places them near the view's edge
 * or passes them the pointer position, and plays their sounds. Most managers run the base class
 * step first and then their own launch, some of them behind a cool-down. The jet differs: a
 * routine follows the drag and moves an arrow, and the release launches the jet with the drag's
 * two end points. A missing pool, component or audio object makes the affected step do nothing.
 */
#include "skills/managers/aircraft_managers.hpp"

#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/vehicles/aircraft.hpp"
#include "weapons/vehicles/launcher_trucks.hpp"
#include "weapons/vehicles/vehicle_kit.hpp"

using namespace eng;

namespace {
// Returns null when there is no pool manager, so callers test the result before using it.
GameObject* Take(PrefabsSkillName id, Vec2 at = {}) {
    PoolMgr* pools = PoolMgr::instance();
    return pools ? pools->SpawnObject(id, at, Quat(0, 0, 0, 0), true) : nullptr;
}
void Play(audioEnum id, float delay = 0) {
    if (Audio* a = Audio::instance()) a->PlaySound(id, delay);
}
constexpr float kArrivalVoiceDelay = 1;
}  // namespace

// ---- helicopters ----

void AH64ApacheManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    StartRoutine(CallAH64Apache());
}

Routine AH64ApacheManager::CallAH64Apache() {
    // The gate is 0.2 s times 5, one second, which is as long as a wave's waits add up to: after a
    // wave at 10.0 the next can start at 11.0. The time is static, so it holds across manager
    // objects.
    if (Time::time() < lastTimeSpawnAH64Apache + delayEachPlane * createSll) co_return;
    // Stamped before the first wait, so a release during the wave already meets the gate.
    lastTimeSpawnAH64Apache = Time::time();
    launchedThisWave = 0;
    for (int i = 0; i < createSll; ++i) {
        CameraShake* rig = CameraShake::instance();
        // Read again for each helicopter, so later ones enter at the edge of wherever the camera
        // is by then.
        const ViewEdges e = ViewEdges::Current();
        const float leftX = rig ? rig->GetCameraLeftEdgePos().x : e.left.x;
        // Starts 4 to 7 units outside the left edge and 10 to 55 below the top; with the edge at
        // -20, x lies between -27 and -24.
        const Vec2 at{leftX - Random::Range(4.0f, 7.0f), e.top.y + Random::Range(-55.0f, -10.0f)};
        if (GameObject* go = Take(PrefabsSkillName::AH64Apache, at))
            if (auto* heli = go->GetComponent<AH64Apache>()) {
                heli->StartStormAttack();
                ++launchedThisWave;
            }
        co_await Wait(delayEachPlane);
    }
}

// ---- cargo plane ----

void C130HerculesManager::OnEnable() {
    SkillManagerBase::OnEnable();
    // Counts first and then compares: the first enable is silent, the second and later ones play
    // the sound.
    if (++onEnableCount >= 2) PlayEagleSound();
}

void C130HerculesManager::PlayEagleSound() { Play(audioEnum::EagleSound); }

void C130HerculesManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CallC130Hercules();
}

void C130HerculesManager::CallC130Hercules() {
    // Only the plane is held back by this; the base release step has already run.
    if (Time::time() < lastTimeSpawnC130Hercules + kCoolDown) return;
    lastTimeSpawnC130Hercules = Time::time();
    Take(PrefabsSkillName::C130Hercules);
}

// ---- launcher trucks ----

void Hwasong12Manager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CallHwasong12Truck();
}

void Hwasong12Manager::CallHwasong12Truck() {
    if (GameObject* go = Take(PrefabsSkillName::Hwasong12))
        if (auto* truck = go->GetComponent<Hwasong12>()) truck->SpawnTruck(TolveFunction::GetMousePosInWorld());
    if (!firstTimeCallHwasong12) {
        // Static, so the voice plays once per program run, whichever manager object calls the
        // truck.
        firstTimeCallHwasong12 = true;
        Play(audioEnum::Hwasong12FirstTimeArrival, kArrivalVoiceDelay);
    }
}

void K300PBastionManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CallAK300PManagerTruck();
    PlayFirstTimeCallSound();
}

void K300PBastionManager::CallAK300PManagerTruck() {
    if (GameObject* go = Take(PrefabsSkillName::K300PBastionTruck))
        if (auto* truck = go->GetComponent<K300PBastion>()) truck->SpawnTruck(TolveFunction::GetMousePosInWorld());
}

void K300PBastionManager::PlayFirstTimeCallSound() {
    if (firstTimeCallK300PBastionTruck) return;
    firstTimeCallK300PBastionTruck = true;
    Play(audioEnum::K300PBastionTruckFirstTimeArrival, kArrivalVoiceDelay);
}

// ---- saucer ----

void UFOManager::ReleaseSkill() {
    // Tested before the base release step, unlike in the other managers, so a release within 1.5 s
    // has no effect at all.
    if (!(Time::time() > lastTimeReleaseSkill + kCoolDown)) return;
    lastTimeReleaseSkill = Time::time();
    SkillManagerBase::ReleaseSkill();
    const ViewEdges e = ViewEdges::Current();
    Take(PrefabsSkillName::UFO, {e.right.x + 15, e.top.y + Random::Range(-20.0f, -15.0f)});
    Play(audioEnum::UFOFirstTimeArrival, kArrivalVoiceDelay);
}

// ---- jet ----

void A10WarthogManager::InitInStart() {
    // Collects up to three arrow pieces in child order: tail, middle, head. If the display or the
    // arrow is not found the list stays empty and the drag works without an arrow.
    SkillManagerBase::InitInStart();
    if (Transform* display = InGameDisplay::Root())
        if (Transform* arrow = TolveFunction::FindFirstChildWithName(display, "DirectionArrow"))
            for (int i = 0; i < arrow->childCount() && i < 3; ++i) directionImages.push_back(arrow->GetChild(i));
}

void A10WarthogManager::ActiveSkill() {
    // The first selection ever is remembered; the guided first run belongs to the tutorial,
    // which this game does not have yet.
    if (!hasActive && !PlayerPrefs::HasKey(kFirstTimeKey)) PlayerPrefs::SetInt(kFirstTimeKey, 1);
    SkillManagerBase::ActiveSkill();
}

void A10WarthogManager::OnEnable() {
    SkillManagerBase::OnEnable();
    // Compares before counting, so the first two enables are silent and the third is the first to
    // play.
    if (onEnableCount++ >= 2) PlayEagleSound();
}

void A10WarthogManager::PlayEagleSound() { Play(audioEnum::EagleSound); }

void A10WarthogManager::StartDragSkillProcess() {
    SkillManagerBase::StartDragSkillProcess();
    StartRoutine(DrawPoints());
}

Routine A10WarthogManager::DrawPoints() {
    // The start point stays fixed for the whole drag; CallAttack later reads both positions from
    // these fields.
    startMousePos = currenMousePos = TolveFunction::GetMousePosInWorld();
    co_await NextFrame();
    // The pieces are placed in the same step, with no wait between, so they don't show up where
    // the last drag left them.
    ShowDirectionImages();
    // Has no exit of its own; StopAllRoutines in ReleaseDragSkill ends it.
    for (;;) {
        currenMousePos = TolveFunction::GetMousePosInWorld();
        const Vec2 d = currenMousePos - startMousePos;
        const float len = d.magnitude();
        // With the pointer still on the start point there is no direction, and the zero vector
        // avoids a division by zero.
        const Vec2 dir = len > 1e-5f ? d * (1.0f / len) : Vec2{};
        // Only the drawn arrow is capped at 20 units; the jet gets the real pointer position.
        // Dragging from (0, 0) to (30, 40) is 50 long with direction (0.6, 0.8), so the head is
        // drawn at (12, 16) and the middle at (6, 8).
        const Vec2 head = len > kArrowMaxLength ? startMousePos + dir * kArrowMaxLength : currenMousePos;
        const float angle = AngleOf(dir);
        if (directionImages.size() > 0) PlaceAt(directionImages[0], startMousePos, angle);
        if (directionImages.size() > 1) PlaceAt(directionImages[1], (startMousePos + head) * 0.5f, angle);
        if (directionImages.size() > 2) PlaceAt(directionImages[2], head, angle);
        co_await NextFrame();
    }
}

void A10WarthogManager::PlaceAt(Transform* piece, Vec2 world, float angle) {
    if (!piece) return;
    Vec3 at{world.x, world.y, 0};
    // Widgets get the point converted to screen pixels. Other transforms, or widgets while there
    // is no main camera, keep the world coordinates.
    if (piece->GetComponent<RectTransform>())
        if (Camera* cam = CameraShake::mainCam()) {
            const Vec3 s = cam->WorldToScreenPoint(at);
            at = {s.x, s.y, 0};
        }
    piece->setPosition(at);
    piece->setRotation(Quat::Euler(0, 0, angle));
}

void A10WarthogManager::ReleaseDragSkill() {
    SkillManagerBase::ReleaseDragSkill();
    CallAttack();
    // Stopping comes before hiding: a drag released within its first frame would otherwise still
    // reach ShowDirectionImages and leave the arrow visible.
    StopAllRoutines();
    HideDirectionImages();
}

void A10WarthogManager::CallAttack() {
    // Without a recorded drag start no jet is launched, but ReleaseDragSkill still stops the
    // routine and hides the arrow.
    if (!hasSetDragBeginPos) return;
    if (GameObject* go = Take(PrefabsSkillName::a10Warthog))
        if (auto* jet = go->GetComponent<A10Warthog>()) jet->StartAttack(startMousePos, currenMousePos);
}

void A10WarthogManager::ShowDirectionImages() {
    for (Transform* t : directionImages) t->gameObject()->SetActive(true);
}

void A10WarthogManager::HideDirectionImages() {
    for (Transform* t : directionImages) t->gameObject()->SetActive(false);
}
