/*
 * Calls creatures into the world in answer to a tap, a drag or a drawn path. Tap skills run the
 * base release, check a cool-down or the pilot panel, and then spawn; the drag skill keeps two
 * world points that serve both the arrow and the attack; the dancing dragon follows points
 * gathered by a sampling routine. Worms and piloted flyers are instantiated from prefabs, while
 * the other creatures come from the pool. Launching a flyer also hides the normal skill controls,
 * so that happens only once the flyer exists.
 */
#include "skills/managers/creature_managers.hpp"

#include <algorithm>

#include "creatures/astro_duchess.hpp"
#include "creatures/astro_toilet.hpp"
#include "creatures/dragon_dance.hpp"
#include "creatures/pilot_panel.hpp"
#include "creatures/fire_dragon.hpp"
#include "creatures/kamikaze_skibidi.hpp"
#include "creatures/monster_plant.hpp"
#include "creatures/toilet_mother_ship.hpp"
#include "creatures/worm.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "frame/in_game_display.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/bombs/charge_templates.hpp"
#include "skills/skills_toggle.hpp"
#include "world/ground/ground_layer.hpp"

using namespace eng;

namespace {
// Gives null when there is no pool manager, so callers test the result before using it.
GameObject* Take(PrefabsSkillName id, Vec2 at = {}, Quat rot = Quat(0, 0, 0, 0)) {
    PoolMgr* pools = PoolMgr::instance();
    return pools ? pools->SpawnObject(id, at, rot, true) : nullptr;
}
Camera* MainCam() {
    Camera* cam = CameraShake::mainCam();
    return cam ? cam : Camera::main();
}
Vec2 PointerPixels() { return Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition(); }
Vec2 ScreenToWorld(Vec2 p) {
    Camera* cam = MainCam();
    if (!cam) return p;
    const Vec3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
    return {w.x, w.y};
}
// Interface pieces with a RectTransform are positioned in screen pixels, others in world units.
// The depth from the conversion is dropped.
void PlaceAt(Transform* piece, Vec2 world, float angle) {
    if (!piece) return;
    Vec3 at{world.x, world.y, 0};
    if (piece->GetComponent<RectTransform>())
        if (Camera* cam = MainCam()) {
            const Vec3 s = cam->WorldToScreenPoint(at);
            at = {s.x, s.y, 0};
        }
    piece->setPosition(at);
    piece->setRotation(Quat::Euler(0, 0, angle));
}
}  // namespace

// ---- fire dragon ----

void FireDragonManager::OnEnable() {
    SkillManagerBase::OnEnable();
    // Allows the arrival lettering once for each time the skill is enabled, not once per dragon.
    canSpawnChinaLetter = true;
}

void FireDragonManager::OnDestroy() {
    SkillManagerBase::OnDestroy();
    // The count is static and would otherwise carry over to the next manager.
    FireDragon::dragonActive = 0;
}

void FireDragonManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CallDragon();
}

void FireDragonManager::CallDragon() {
    // The limit is exclusive: a live count equal to kMaxLiveBeforeRefusing still lets one more in.
    // A refused call leaves the time stamp alone, so tapping does not prolong the wait.
    if (Time::time() < lastTimeSpawnDragon + kCoolDown || FireDragon::dragonActive > kMaxLiveBeforeRefusing) return;
    lastTimeSpawnDragon = Time::time();
    SpawnChinaLetterOnScreen();
    Take(PrefabsSkillName::Dragon);
}

void FireDragonManager::SpawnChinaLetterOnScreen() {
    if (!canSpawnChinaLetter) return;
    canSpawnChinaLetter = false;
    Camera* cam = MainCam();
    CameraShake* rig = CameraShake::instance();
    if (!cam || !rig) return;
    const Vec3 c3 = cam->transform()->position();
    const Vec2 c{c3.x, c3.y};
    const Vec2 r = rig->GetCameraRightEdgePos(), t = rig->GetCameraTopEdgePos();
    // Each roll shifts the lettering by up to a tenth of its offset. With the camera at (0,0),
    // right edge x 20, top edge y 10 and both rolls 1, it appears at (5.6, 3.3), up and to the
    // right of the centre.
    const float u1 = Random::Range(0.9f, 1.1f), u2 = Random::Range(0.9f, 1.1f);
    if (PoolMgr* pools = PoolMgr::instance())
        pools->SpawnObject(PrefabsEffectName::DragonArrivalChinaLetter, {c.x + u1 * (r.x - c.x) * 0.28f, c.y + u2 * (t.y - c.y) * 0.33f},
                           Quat(0, 0, 0, 0), true);
}

// ---- worm ----

void WormManager::InitInAwake() {
    SkillManagerBase::InitInAwake();
    wormPrefabs = Resources::LoadPrefab("Object/Worm");
}

void WormManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CallWorm();
}

void WormManager::CallWorm() {
    if (Time::time() < lastTimeClick + kCoolDown) return;
    lastTimeClick = Time::time();
    // Tries again if the load in InitInAwake gave nothing.
    if (!wormPrefabs) wormPrefabs = Resources::LoadPrefab("Object/Worm");
    if (!wormPrefabs) return;
    // Worms that have gone leave empty handles; dropping them on each call keeps the list from
    // growing.
    std::erase_if(wormActive, [](const Handle<Worm>& w) { return !w; });
    GameObject* go = Instantiate(*wormPrefabs);
    Worm* worm = go ? go->GetComponent<Worm>() : nullptr;
    if (!worm) return;
    wormActive.emplace_back(worm);
    worm->AttackThis(TolveFunction::GetMousePosInWorld());
}

void WormManager::OnDestroy() {
    SkillManagerBase::OnDestroy();
    // These worms were instantiated here and not taken from the pool, so the manager destroys
    // those still alive.
    for (auto& w : wormActive)
        if (w) Destroy(w->gameObject());
    wormActive.clear();
}

// ---- mothership ----

void ToiletMotherShipManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CallToiletMotherShip();
}

void ToiletMotherShipManager::CallToiletMotherShip() {
    if (Time::time() < lastTimeSpawnToiletMotherShip + kCoolDown) return;
    // Stamped before the spawn, so the cool-down runs even when the pool yields no ship.
    lastTimeSpawnToiletMotherShip = Time::time();
    if (GameObject* go = Take(PrefabsSkillName::ToiletMotherShip))
        if (auto* ship = go->GetComponent<ToiletMotherShip>()) ship->AttackThisPos(TolveFunction::GetMousePosInWorld());
    if (Audio* a = Audio::instance()) a->PlaySound(audioEnum::ToiletMotherShipFirstTimeArrival, 1);
}

// ---- kamikaze toilets ----

void KamikazeSkibidiManager::InitInStart() {
    SkillManagerBase::InitInStart();
    // Takes at most three children, used by index in DrawPoints: tail, middle, head.
    if (Transform* display = InGameDisplay::Root())
        if (Transform* arrow = TolveFunction::FindFirstChildWithName(display, "DirectionArrow"))
            for (int i = 0; i < arrow->childCount() && i < 3; ++i) directionImages.push_back(arrow->GetChild(i));
}

void KamikazeSkibidiManager::StartDragSkillProcess() {
    SkillManagerBase::StartDragSkillProcess();
    StartRoutine(DrawPoints());
}

Routine KamikazeSkibidiManager::DrawPoints() {
    // Both points are set before the first wait, so a release before the next frame uses this
    // drag's position and not an earlier one's.
    startMousePos = currenMousePos = TolveFunction::GetMousePosInWorld();
    co_await NextFrame();
    ShowDirectionImages();
    for (;;) {
        currenMousePos = TolveFunction::GetMousePosInWorld();
        const Vec2 d = currenMousePos - startMousePos;
        const float len = d.magnitude();
        // Below the threshold the direction is zero, which avoids dividing by zero and gives an
        // angle of 0.
        const Vec2 dir = len > 1e-5f ? d * (1.0f / len) : Vec2{};
        // Only the drawn arrow is shortened. CallAttack receives currenMousePos, the full position
        // of the finger.
        const Vec2 head = len > kArrowMaxLength ? startMousePos + dir * kArrowMaxLength : currenMousePos;
        const float angle = Mathf::Atan2Deg(dir.y, dir.x);
        if (directionImages.size() > 0) PlaceAt(directionImages[0], startMousePos, angle);
        if (directionImages.size() > 1) PlaceAt(directionImages[1], (startMousePos + head) * 0.5f, angle);
        if (directionImages.size() > 2) PlaceAt(directionImages[2], head, angle);
        co_await NextFrame();
    }
}

void KamikazeSkibidiManager::ReleaseDragSkill() {
    SkillManagerBase::ReleaseDragSkill();
    CallAttack();
    // The endless DrawPoints loop is stopped before hiding, since it may still be about to show
    // the arrow.
    StopAllRoutines();
    HideDirectionImages();
}

void KamikazeSkibidiManager::CallAttack() {
    if (!hasSetDragBeginPos) return;
    if (GameObject* go = Take(PrefabsSkillName::KamikazeSkibidi))
        if (auto* k = go->GetComponent<KamikazeSkibidi>()) k->StartAttack(startMousePos, currenMousePos);
    // The extra group is a matter of chance, and each of its members gets the same two points as
    // the main attacker.
    if (TolveFunction::GetRandom(kSonChance)) SpawnSkibidiSon();
}

void KamikazeSkibidiManager::SpawnSkibidiSon() {
    for (int i = 0; i < kSons; ++i)
        if (GameObject* go = Take(PrefabsSkillName::KamikazeSkibidiSon))
            if (auto* k = go->GetComponent<KamikazeSkibidiSon>()) k->StartAttack(startMousePos, currenMousePos);
}

void KamikazeSkibidiManager::ShowDirectionImages() {
    for (Transform* t : directionImages) t->gameObject()->SetActive(true);
}
void KamikazeSkibidiManager::HideDirectionImages() {
    for (Transform* t : directionImages) t->gameObject()->SetActive(false);
}

// ---- monster plant ----

void MonsterPlantManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    CallMonsterPlant();
}

void MonsterPlantManager::CallMonsterPlant() {
    if (Time::time() < lastTimeClick + kCoolDown) return;
    lastTimeClick = Time::time();
    const float x = TolveFunction::GetMousePosInWorld().x;
    // Uses the ground height at the touched x, or the fixed surface level without a ground layer.
    // The plant starts kDepth lower: ground at 2 and a depth of 3 would put it at -1. The height
    // of the touch plays no part.
    const float g = GroundLayer::instance() ? GroundLayer::instance()->GetGroundYpos(x) : GroundLayer::kSurfaceY;
    if (GameObject* go = Take(PrefabsSkillName::MonsterPlant, {x, g - MonsterPlant::kDepth}))
        if (auto* plant = go->GetComponent<MonsterPlant>()) plant->StartAttack();
}

// ---- dancing dragon ----

void DragonDanceManager::InitInAwake() {
    SkillManagerBase::InitInAwake();
    GameObject* go = GameObject::Create("Path", transform());
    auto* line = go->AddComponent<LineRenderer>();
    // The sampled points are world positions, so the line must not follow this manager's
    // transform.
    line->useWorldSpace = true;
    line->startColor = line->endColor = lineColor;
    line->sprite = ChargeTemplates::PathLineSprite();
    line->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    line->setSortingOrder(50);
    pathLine = line;
}

// Drops an unfinished course when the skill is switched off, so neither its line nor its points
// remain.
void DragonDanceManager::OnDisable() { Reset(); }

void DragonDanceManager::HandleSkillOther() {
    HandleDrawnPathTouch(
        mouseDownPos,
        [this] {
            // Stops the previous sampler, so that one routine at a time fills pathPoints.
            StopRoutine(sampler_);
            sampler_ = StartRoutine(DrawPoints());
        },
        [this] { DragonDanceLoader(); }, [this] { Reset(); }, [this] { ReleaseSkillOther(); });
}

Routine DragonDanceManager::DrawPoints() {
    while (true) {
        const Vec2 p = PointerPixels();
        bool appended = false;
        if (Vec2::Distance(p, lastMousePos) > kSamplePixels) {
            pathPoints.push_back(ScreenToWorld(p));
            ++pathIndex;
            appended = true;
            co_await Wait(0.02f);
            RedrawLine();
        } else {
            co_await Wait(0.05f);
        }
        // p was read before the wait, so movement during the wait counts towards the next
        // comparison.
        lastMousePos = p;
        // Only a new point can end the loop; a resting finger keeps it polling.
        if (appended && pathIndex >= maxPoints) break;
    }
    sampler_ = {};
}

void DragonDanceManager::RedrawLine() {
    LineRenderer* line = pathLine.get();
    if (!line) return;
    std::vector<Vec3> pts;
    pts.reserve(pathPoints.size());
    for (Vec2 p : pathPoints) pts.push_back({p.x, p.y, 0});
    line->SetPositions(pts);
    Camera* cam = MainCam();
    // World units per pixel: the view is twice orthographicSize high, so size 5 on 1000 pixels
    // gives 0.01. It keeps the line equally wide on screen at the zoom of each redraw.
    const float perPixel = cam ? 2 * cam->orthographicSize / static_cast<float>(std::max(1, Camera::screenHeight())) : 0.05f;
    line->startWidth = line->endWidth = kLineWidthPixels * perPixel;
}

void DragonDanceManager::DragonDanceLoader() {
    // The first two points set the starting angle, so a shorter path calls no dragon.
    if (pathPoints.size() < 2) return;
    const Vec2 d = pathPoints[1] - pathPoints[0];
    const float angle = Mathf::Atan2Deg(d.y, d.x);
    if (GameObject* go = Take(PrefabsSkillName::DragonDance, pathPoints[0], Quat::Euler(0, 0, angle)))
        if (auto* dragon = go->GetComponent<DragonDance>()) dragon->LoadPath(pathPoints);
}

void DragonDanceManager::Reset() {
    StopRoutine(sampler_);
    sampler_ = {};
    pathIndex = 0;
    pathPoints = {};
    // Comes after the points are emptied, since redrawing an empty path is what removes the line
    // from the screen.
    RedrawLine();
    hasSetDragBeginPos = false;
}

// ---- piloted flyers ----

namespace {
// The template is passed by reference, so a load that succeeds here is kept in the manager's own
// field for later calls.
template <class Flyer>
Flyer* MakeFlyer(const Prefab*& tmpl, const char* path) {
    if (!tmpl) tmpl = Resources::LoadPrefab(path);
    if (!tmpl) return nullptr;
    const Vec2 p = TolveFunction::GetMousePosInWorld();
    GameObject* go = Scene::Current().Instantiate(*tmpl, Vec3{p.x, p.y, 0}, Quat::identity());
    return go ? go->GetComponent<Flyer>() : nullptr;
}
// Without a panel that can send it away, a flyer would leave the player stuck with it.
bool PanelReady(std::string_view skill) {
    if (PilotPanel::CanClose()) return true;
    Log::Debug(Log::Format("{0}: not available yet", std::string(skill)));
    return false;
}
// Hides the main in-game interface through an event carrying false, and switches the skill toggle
// off.
void PauseSkillInput() {
    EventData hide;
    hide.E_Bool = false;
    EventDispatcher<EventData>::DispatchEvent(EventNames::SET_MAIN_UI_IN_GAME, hide);
    if (SkillsToggle* toggle = SkillsToggle::instance()) toggle->gameObject()->SetActive(false);
}
}  // namespace

void AstroToiletManager::InitInAwake() {
    SkillManagerBase::InitInAwake();
    astroToiletDropPrefabs = Resources::LoadPrefab("Object/AstroToilet");
}

void AstroToiletManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    // Checked before anything is created, so a refusal leaves the scene and the interface
    // untouched.
    if (!PanelReady(SkillName())) return;
    AstroToilet* t = MakeFlyer<AstroToilet>(astroToiletDropPrefabs, "Object/AstroToilet");
    if (!t) return;
    t->SetUI();
    // Done last: if no flyer could be made, the early return above leaves the player's controls in
    // place.
    PauseSkillInput();
}

void AstroDuchessManager::InitInAwake() {
    SkillManagerBase::InitInAwake();
    astroDuchessPrefabs = Resources::LoadPrefab("Object/AstroDuchess");
}

void AstroDuchessManager::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    if (!PanelReady(SkillName())) return;
    AstroDuchess* d = MakeFlyer<AstroDuchess>(astroDuchessPrefabs, "Object/AstroDuchess");
    if (!d) return;
    d->SetUI();
    // Here the panel is shown explicitly and the camera is set to follow the flyer before the
    // skill controls are hidden.
    PilotPanel::Show();
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) cam->ChangerToCameraFollow(d->transform());
    PauseSkillInput();
}
