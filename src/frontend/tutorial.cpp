/*
 * Runs the tutorial panel, one step at a time. InitOnStartFuction finds the panel's parts by name,
 * and SetUpTutorial then makes hidden copies of the palette's buttons and of the charge trigger. A
 * step adds to the stored counter, calls ShowStep to end whatever was showing, and starts routines
 * or tweens that move the hand and wait for a tap. Taps on the copies go to listeners here, which
 * pass them on to TagsSkill or to the real trigger of C4Manager. DisableTutorial is the common end
 * of the steps, and step_ holds the name of the running one, which the clean-up reads.
 */
#include "frontend/tutorial.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "frame/camera_shake.hpp"
#include "frame/tolve_function.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/tag_and_layer.hpp"
#include "skills/managers/charge_and_path_managers.hpp"
#include "skills/tags_skill.hpp"

using namespace eng;

namespace {
// The palette's names for the bombs category, the bunker-buster button and the bombs panel;
// the first of each list that exists is used.
constexpr const char* kCategoryNames[] = {"CaterogyExplosives", "CaterogyBomb"};
constexpr const char* kGBU57Names[] = {"GBU57SkillButton", "Skill_GBU_57"};
constexpr const char* kBombPanelNames[] = {"tag_bomb_skill_bt", "CaterogyBombPanel"};

// Hidden objects too: the palette's panels are closed when the set-up runs.
template <size_t N>
Transform* FindAny(Transform* from, const char* const (&names)[N]) {
    // The search starts at the topmost parent because the palette's buttons may sit outside the
    // tutorial's own branch. Names are tried in list order, so the first name wins even if a later
    // one stands higher in the tree.
    Transform* root = TolveFunction::GetBigestParent(from);
    for (const char* n : names)
        if (Transform* t = TolveFunction::FindFirstChildWithName(root, n)) return t;
    return nullptr;
}

// A stand-in copy of a button over the dark panel: same place, size and look, none of its
// behaviour (its listeners and skill stay with the real one).
Button* CloneButton(Transform* original, Transform* parent) {
    auto* src = original->gameObject()->GetComponent<RectTransform>();
    if (!src) return nullptr;
    // The size and place are read from the original just below, so pending layout has to be
    // applied first or the copy would take old values.
    Canvas::ForceUpdateCanvases();
    RectTransform* rt = RectTransform::Create(original->gameObject()->name(), parent);
    // With both anchors on one point, the size delta is the full size, so the measured width and
    // height can be written straight in, even when the original stretches with its parent.
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->setPivot(src->pivot());
    rt->setSizeDelta({src->rect().width, src->rect().height});
    // The parent's scale is divided out so the copy shows at the original's size: an original at
    // scale 2 under a parent at scale 4 gets a local scale of 0.5. A parent scaled to zero would
    // mean dividing by zero, so the scale is then left alone.
    const Vec3 from = original->lossyScale(), to = parent->lossyScale();
    if (to.x != 0 && to.y != 0) rt->transform()->setLocalScale({from.x / to.x, from.y / to.y, 1});
    // The position is that of the pivot, so it covers the same area only because the pivot was
    // copied above.
    rt->transform()->setPosition(original->position());
    if (auto* img = original->gameObject()->GetComponent<Image>()) {
        Image* copy = rt->gameObject()->AddComponent<Image>();
        copy->setSprite(img->sprite());
        copy->setColor(img->color());
        copy->type = img->type;
        copy->border = img->border;
        copy->preserveAspect = img->preserveAspect;
    }
    // The children are instantiated whole, so what they draw comes along; only the button's own
    // object is rebuilt piece by piece, with a new Button that has no listeners yet.
    for (Transform* child : original->children()) Instantiate(child->gameObject(), rt->transform(), false);
    return rt->gameObject()->AddComponent<Button>();
}

const Vec3 kChargeHandOffset{0.5f, -0.25f, 0};

// Depth is dropped so that offsets added to the result stay on the z = 0 plane. Without a main
// camera the world origin stands in.
Vec3 CameraPos() {
    Camera* cam = CameraShake::mainCam();
    if (!cam) return {};
    const Vec3 p = cam->transform()->position();
    return {p.x, p.y, 0};
}

void PlaceAtWorld(Transform* ui, Vec3 world) { RectTransformUtility::SetWorldPosition(ui, world); }
// The world point under the middle of a widget, wherever its pivot is (a corner-pivoted button
// would put a hand aimed at its position off its face).
Vec3 MiddleInWorld(const Transform* ui) {
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle: corners at (100,
    // 40) and (180, 100) give (140, 70). Something without a RectTransform falls back to its plain
    // position.
    if (const auto* rt = ui->GetComponent<RectTransform>()) {
        Vec3 k[4];
        rt->GetWorldCorners(k);
        return RectTransformUtility::UIToWorldPoint({(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2, 0});
    }
    return RectTransformUtility::GetWorldPosition(ui);
}
}  // namespace

// With kStepCount at 6 the test is "more than 5": five counted starts give false, the sixth gives
// true. The counter holds only a total, not which steps ran.
bool Tutorial::IsCompleteAllTutorial() { return PlayerPrefs::GetInt(kCounterKey, 0) > kStepCount - 1; }

// Saves at once, so the count survives the game being closed in the middle of a step. The save
// also writes other pending values, such as the first-use key that OnSkillFirstUse sets just
// before it starts a step.
void Tutorial::CountStep() {
    PlayerPrefs::SetInt(kCounterKey, PlayerPrefs::GetInt(kCounterKey, 0) + 1);
    PlayerPrefs::Save();
}

std::string_view Tutorial::FirstTimeKey(SkillID id) {
    switch (id) {
        case SkillID::CruiseMissile: return "CruiseMissileActiveFirstTime";
        case SkillID::C4: return "C4ActiveFirstTime";
        case SkillID::TeleportGate: return "TeleportActiveFirstTime";
        case SkillID::A10Warthog: return "A10WarthogActiveFirstTime";
        case SkillID::Meteorite: return "MeteoriteActiveFirstTime";
        default: return {};
    }
}

// Only the presence of the key matters, not its value. A skill with no step has an empty key and
// is never reported as a first use.
bool Tutorial::IsFirstUse(SkillID id) {
    const std::string_view key = FirstTimeKey(id);
    return !key.empty() && !PlayerPrefs::HasKey(key);
}

// Does not ask IsFirstUse itself: called twice for the same skill, it shows the step twice, so the
// caller has to check first.
void Tutorial::OnSkillFirstUse(SkillID id) {
    Tutorial* t = instance();
    if (!t) return;
    // The step is chosen before anything is stored, so a skill without one leaves through the
    // default case with no key written.
    void (Tutorial::*step)() = nullptr;
    switch (id) {
        case SkillID::TeleportGate: step = &Tutorial::TeleportGateTutorial; break;
        case SkillID::A10Warthog: step = &Tutorial::A10WarthogTutorial; break;
        case SkillID::Meteorite: step = &Tutorial::MeteorTutorial; break;
        case SkillID::CruiseMissile: step = &Tutorial::CruiseMissileTutorial; break;
        case SkillID::C4: step = &Tutorial::C4BombTutorial; break;
        default: return;
    }
    // Stored only when the step shows, so a run without the panel leaves it for a later one.
    PlayerPrefs::SetInt(FirstTimeKey(id), 1);
    (t->*step)();
}

void Tutorial::InitOnStartFuction() {
    Transform* root = transform();
    // A missing part is logged and left as an empty handle rather than stopping the set-up, which
    // is why the steps test each handle before using it.
    auto find = [root](const char* name) -> Handle<GameObject> {
        Transform* t = TolveFunction::FindFirstChildWithName(root, name);
        if (!t) Log::Error(std::string("Tutorial: the tutorial panel has no \"") + name + "\"");
        return t ? Handle<GameObject>(t->gameObject()) : Handle<GameObject>();
    };
    handT = find("handT");
    handImage = find("handImage");
    handTBackUp = find("handTBackUp");
    handImageBackUp = find("handImageBackUp");
    darkPanel = find("darkPanel");
    // The names count from 1 and the array from 0, so "C4Bomb1" goes to slot 0 and "C4Bomb2" to
    // slot 1. A missing one leaves its slot empty without a log entry.
    for (int i = 0; i < 2; ++i)
        if (Transform* t = TolveFunction::FindFirstChildWithName(root, "C4Bomb" + std::to_string(i + 1))) fakeBombHolder[i] = t->gameObject();
}

// Works in stages because the bunker-buster button can only be measured while its panel is open:
// copy the category, open the panel, wait, copy the button, close the panel. The charge trigger
// comes last.
Routine Tutorial::SetUpTutorial() {
    co_await Wait(0.02f);
    // The copies become children of the dark panel, so they are drawn over it and can be seen only
    // while it is active. If it was not found they go under the tutorial itself.
    Transform* under = darkPanel ? darkPanel->transformPtr() : transform();
    if (Transform* real = FindAny(transform(), kCategoryNames)) {
        CaterogyExplosivesReal = Handle<Button>(real->gameObject()->GetComponent<Button>());
        if (Button* fake = CloneButton(real, under)) {
            CaterogyExplosivesFake = Handle<Button>(fake);
            fake->gameObject()->SetActive(false);
            fake->onClick.AddListener(this, [this] { OnFakeCategory(); });
        }
    } else {
        Log::Error("Tutorial: the palette has no bombs category");
    }
    if (Transform* panel = FindAny(transform(), kBombPanelNames)) {
        tagBombSkill = panel->gameObject();
        panel->gameObject()->SetActive(true);  // so the bunker-buster button has its place
    }
    // Gives the panel opened above time to settle before its button is measured; it must stay open
    // until the copy has been made.
    co_await Wait(0.05f);
    Canvas::ForceUpdateCanvases();
    if (Transform* real = FindAny(transform(), kGBU57Names)) {
        GBU57SkillButtonReal = Handle<Button>(real->gameObject()->GetComponent<Button>());
        if (Button* fake = CloneButton(real, under)) {
            GBU57SkillButtonFake = Handle<Button>(fake);
            fake->gameObject()->SetActive(false);
            fake->onClick.AddListener(this, [this] { OnFakeGBU57(); });
        }
    } else {
        Log::Error("Tutorial: the palette has no bunker-buster button");
    }
    if (tagBombSkill) tagBombSkill->SetActive(false);
    // The charge step's trigger: the real one's look, where the real one shows.
    Transform* top = TolveFunction::GetBigestParent(transform());
    if (Transform* trigger = TolveFunction::FindFirstChildWithName(top, "TriggerC4Button")) {
        // The trigger is normally hidden, so it is switched on just for the copying and its former
        // state is put back afterwards.
        const bool was = trigger->gameObject()->activeSelf();
        trigger->gameObject()->SetActive(true);
        if (Button* fake = CloneButton(trigger, under)) {
            fakeTimeBomb = Handle<Button>(fake);
            // Replaces the place that CloneButton took from the trigger with that of the skill's
            // own button; size and look still come from the trigger.
            if (Transform* slot = TolveFunction::FindFirstChildWithName(top, "C4SkillButton")) fake->transform()->setPosition(slot->position());
            fake->gameObject()->SetActive(false);
            fake->onClick.AddListener(this, [this] { OnFakeTrigger(); });
        }
        trigger->gameObject()->SetActive(was);
    }
    // Hidden until a step starts; the set-up itself must finish first, so it is not stopped.
    if (step_.empty()) gameObject()->SetActive(false);
}

// Common start of every step. Routines stop first, so an old hand loop or tap wait cannot act on
// the new step.
void Tutorial::ShowStep(const char* name) {
    StopAllRoutines();
    // A step cut short by the next one leaves none of its stand-ins behind.
    ClearStandIns();
    // The name may change only after ClearStandIns has run, because that reads the old name to
    // decide whether a missile line has to be removed.
    step_ = name;
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
}

// Driven by taps on the copies rather than by a routine: OnFakeCategory follows this method, then
// OnFakeGBU57, and only then does a free tap close the step.
void Tutorial::GBU57Tutorial() {
    CountStep();
    ShowStep("GBU57");
    if (darkPanel) darkPanel->SetActive(true);
    if (handTBackUp) handTBackUp->SetActive(false);
    // Without the copy or the hand there is nothing to show, so the step ends here, though
    // CountStep has already counted it.
    if (!CaterogyExplosivesFake || !handT) {
        DisableTutorial();
        return;
    }
    CaterogyExplosivesFake->gameObject()->SetActive(true);
    handT->SetActive(true);
    PlaceAtWorld(handT->transformPtr(), RectTransformUtility::GetWorldPosition(CaterogyExplosivesFake->transform()) + Vec3{1.2f, 0, 0});
    HandClickAuto(handT->transformPtr());
}

void Tutorial::OnFakeCategory() {
    if (TagsSkill* tags = TagsSkill::instance()) {
        // The tab is chosen by the real category's place among its siblings, so the result depends
        // on the order of the palette's category buttons. Index 1 is used when the real button was
        // not found.
        const int index = CaterogyExplosivesReal ? CaterogyExplosivesReal->transform()->GetSiblingIndex() : 1;
        tags->OnButtonChangerTag(index);
    }
    if (CaterogyExplosivesFake) CaterogyExplosivesFake->gameObject()->SetActive(false);
    if (!GBU57SkillButtonFake || !handT) {
        DisableTutorial();
        return;
    }
    GBU57SkillButtonFake->gameObject()->SetActive(true);
    PlaceAtWorld(handT->transformPtr(), RectTransformUtility::GetWorldPosition(GBU57SkillButtonFake->transform()) + Vec3{1.2f, 0, 0});
    HandClickAuto(handT->transformPtr());
}

void Tutorial::OnFakeGBU57() {
    if (TagsSkill* tags = TagsSkill::instance())
        if (GBU57SkillButtonReal) tags->OnButtonSelectSkill(GBU57SkillButtonReal.get());
    if (GBU57SkillButtonFake) GBU57SkillButtonFake->gameObject()->SetActive(false);
    if (darkPanel) darkPanel->SetActive(false);
    // Only the position changes. The press tween started in OnFakeCategory keeps running on the
    // hand, so it goes on tapping at the new spot.
    RandomizeHandPosition();
    // The tap on the stand-in is this frame's: the close waits for the next one.
    StartRoutine(WailClickMouse(&Tutorial::DisableTutorial));
}

void Tutorial::RandomizeHandPosition() {
    if (!handT) return;
    // A distance and a separate coin toss for the side keep the hand away from the middle of the
    // view. With the camera at (10, 4), a draw of 2.5 to the left and 1.0 upwards puts it at (7.5,
    // 5).
    const float x = Random::Range(2.2f, 3.3f) * (Random::Range(0, 2) == 0 ? -1.0f : 1.0f);
    const float y = Random::Range(0.5f, 1.2f) * (Random::Range(0, 2) == 0 ? -1.0f : 1.0f);
    PlaceAtWorld(handT->transformPtr(), CameraPos() + Vec3{x, y, 0});
}

// Skips the current frame, so the press that started the wait is not taken for the next one, then
// checks every frame. Both methods passed in here call StopAllRoutines, which ends this routine as
// well, so no work may be added after that call.
Routine Tutorial::WailClickMouse(void (Tutorial::*then)()) {
    co_await NextFrame();
    while (!Input::GetMouseButtonDown(0)) co_await NextFrame();
    (this->*then)();
}

// Plays a round of presses and starts itself again when the round completes. Each loop is one leg,
// down or up, so the default of 4 makes two full presses and ends at full height; a round takes
// 0.75 + 4 × 0.15 = 1.35 s. Killing the old tween and resetting the scale first keeps repeated
// calls from stacking.
void Tutorial::HandClickAuto(Transform* target, int presses) {
    if (!target) return;
    Tweens::Kill(target);
    target->setLocalScale({1, 1, 1});
    // The completion may come after the tutorial or the hand has been destroyed, so the callback
    // holds handles and tests both.
    Handle<Tutorial> self(this);
    Handle<GameObject> go(target->gameObject());
    DOScaleY(target, kPressScale, kPressSeconds)
        .SetDelay(kPressDelay)
        .SetEase(Ease::InOutSine)
        .SetLoops(presses, LoopType::Yoyo)
        .OnComplete([self, go, presses] {
            if (self && go) self->HandClickAuto(go->transformPtr(), presses);
        });
}

// The two points are offsets from the camera's middle in world units. For the offsets {-20, -4}
// and {10, 10} with the camera at (5, 0), the hand works between (-15, -4) and (15, 10). They are
// worked out once, so they stay put in the world if the camera moves later.
void Tutorial::StartSkillStep(const char* name, bool click, Vec2 first, Vec2 second) {
    CountStep();
    ShowStep(name);
    ShowDarkPanelLettingTapsThrough();
    if (handTBackUp) handTBackUp->SetActive(false);
    if (!handT) {
        DisableTutorial();
        return;
    }
    const Vec3 c = CameraPos();
    const Vec3 a{c.x + first.x, c.y + first.y, 0};
    const Vec3 b{c.x + second.x, c.y + second.y, 0};
    // The hand's routine loops without an end of its own; the tap wait started beside it ends both
    // through DisableTutorial.
    StartRoutine(click ? Click2Pos(a, b) : Drag2Pos(a, b));
    StartRoutine(WailClickMouse(&Tutorial::DisableTutorial));
}

void Tutorial::ShowDarkPanelLettingTapsThrough() {
    if (!darkPanel) return;
    // The dim shows what the step is about; the closing tap goes through it to the skill.
    darkPanel->SetActive(true);
    if (auto* img = darkPanel->GetComponent<Image>()) img->raycastTarget = false;
}

// The flag picks the gesture: true taps at the first point and then at the second, false presses
// at the first and drags to the second.
void Tutorial::TeleportGateTutorial() { StartSkillStep("TeleportGate", true, {-20, -4}, {10, 10}); }
void Tutorial::A10WarthogTutorial() { StartSkillStep("A10Warthog", false, {5, 10}, {-10, -3}); }
void Tutorial::MeteorTutorial() { StartSkillStep("Meteorite", false, {-8, 15}, {15, -3}); }

// One cycle lasts 2.7 + 0.7 + 2.7 + 0.9 = 7 s. The handle is tested after each wait because the
// raw pointers taken here would dangle if the hand were destroyed meanwhile.
Routine Tutorial::Click2Pos(Vec3 first, Vec3 second) {
    Transform* hand = handT ? handT->transformPtr() : nullptr;
    // The picture is squashed while its parent object moves, so killing the press tween does not
    // touch the move. Without a picture the hand takes both tweens.
    Transform* image = handImage ? handImage->transformPtr() : hand;
    while (hand && handT) {
        handT->SetActive(true);
        PlaceAtWorld(hand, first);
        HandClickAuto(image, 4);
        // Exactly two press rounds of 1.35 s each, so the hand moves off at full height.
        co_await Wait(2.7f);
        if (!handT) co_return;
        // Converted again in each cycle, since the point on the screen that matches a world point
        // changes with the camera.
        const Vec3 ui = RectTransformUtility::WorldToUIPoint(second);
        const Vec3 back = hand->position();
        DOMove(hand, ui, 0.7f).SetEase(Ease::InOutSine);
        co_await Wait(0.7f);
        if (!handT) co_return;
        HandClickAuto(image, 4);
        co_await Wait(2.7f);
        if (!handT) co_return;
        // The way back takes 0.17 + 0.4 = 0.57 s, which leaves about a third of a second of rest
        // in the wait below before the cycle starts over.
        DOMove(hand, back, 0.4f).SetDelay(0.17f);
        co_await Wait(0.9f);  // 4.3 s after the move began
    }
}

// One cycle lasts 1.0 + 0.3 + 0.4 + 0.9 = 2.6 s. HandClickAuto is not used here because it would
// lift the finger again; a single tween without loops leaves the picture pressed until it is
// released below.
Routine Tutorial::Drag2Pos(Vec3 first, Vec3 second) {
    Transform* hand = handT ? handT->transformPtr() : nullptr;
    Transform* image = handImage ? handImage->transformPtr() : hand;
    while (hand && handT && image) {
        handT->SetActive(true);
        PlaceAtWorld(hand, first);
        Tweens::Kill(image);
        image->setLocalScale({1, 1, 1});
        // One press, held down for the drag.
        DOScaleY(image, kPressScale, kPressSeconds).SetDelay(kPressDelay).SetEase(Ease::InOutSine);
        // The press ends after 0.75 + 0.15 = 0.9 s, so the finger is down before the drag begins.
        co_await Wait(1.0f);
        if (!handT) co_return;
        const Vec3 back = hand->position();
        DOMove(hand, RectTransformUtility::WorldToUIPoint(second), 0.7f).SetEase(Ease::InOutSine);
        co_await Wait(0.3f);
        // The release starts 0.3 s into the 0.7 s move, and the next wait covers the rest of that
        // move.
        DOScaleY(image, 1, 0.07f);
        co_await Wait(0.4f);
        if (!handT) co_return;
        DOMove(hand, back, 0.5f).SetEase(Ease::OutCirc);
        co_await Wait(0.9f);  // 1.6 s after the move began
    }
}

void Tutorial::CruiseMissileTutorial() {
    CountStep();
    ShowStep("CruiseMissile");
    ShowDarkPanelLettingTapsThrough();
    if (handTBackUp) handTBackUp->SetActive(false);
    // The line belongs to the manager, not to the panel. ClearStandIns removes it again, but only
    // while step_ is exactly "CruiseMissile".
    if (CruiseMissileManager* m = CruiseMissileManager::instance()) m->DrawPathLine(missilePathPos);
    // A course with no points has nowhere to put the hand.
    if (!missilePathPos.empty() && handT) StartRoutine(PathHandLoop());
    else if (handT) handT->SetActive(false);
    StartRoutine(WailClickMouse(&Tutorial::DisableTutorial));
}

// Needs a live hand and at least one point, which CruiseMissileTutorial checks before starting it;
// the first line and front() below rely on that.
Routine Tutorial::PathHandLoop() {
    Transform* hand = handT->transformPtr();
    // The hand is put on the first point directly, so the tween gets only those after it. With a
    // single point this is empty and the hand just rests there.
    const std::vector<Vec3> rest(missilePathPos.begin() + 1, missilePathPos.end());
    while (handT) {
        handT->SetActive(true);
        Tweens::Kill(hand);
        // These points are already in screen pixels, so they are set as they are, without
        // PlaceAtWorld.
        hand->setPosition(missilePathPos.front());
        if (!rest.empty()) DOPath(hand, rest, 4.0f, PathType::Linear, 10).SetEase(Ease::OutSine).SetDelay(1.0f);
        // Matches the 1 s delay plus the 4 s of travel, so each run finishes before the hand jumps
        // back.
        co_await Wait(5.0f);
    }
}

void Tutorial::C4BombTutorial() {
    CountStep();
    ShowStep("C4");
    if (handT) handT->SetActive(false);
    if (handTBackUp) handTBackUp->SetActive(false);
    const Vec3 c = CameraPos();
    const Vec2 c2{c.x, c.y};
    CameraShake* rig = CameraShake::instance();
    // Without the camera rig, 30 units to each side of the middle are searched.
    const float left = rig ? rig->GetLeftPosButOriginalSize().x : c.x - 30;
    const float right = rig ? rig->GetRightPosButOriginalSize().x : c.x + 30;
    const int mask = TagAndLayer::GetBuildingBlockLayer();
    std::vector<Vec2> charges;
    for (Collider2D* col : Physics2D::OverlapAreaAll({left, kChargeQueryBottom}, {right, kChargeQueryTop}, mask)) {
        const Vec3 p = col->transform()->position();
        const float d = (Vec2{p.x, p.y} - c2).magnitude();
        // The block must be clear of the middle yet not too far off: one offset by (6, -8) is 10
        // away and is taken, one at (3, -4) is 5 away and is passed over. The first match in the
        // query's order is used, not the nearest.
        if (d > 7 && d < 20) {
            charges.push_back({p.x, p.y});
            break;
        }
    }
    if (!charges.empty())
        for (Collider2D* col : Physics2D::OverlapCircleAll(charges[0], 10, mask)) {
            const Vec3 p = col->transform()->position();
            // The circle also returns the first block itself; the minimum distance of 4 rules it
            // out and keeps the two charges apart.
            if ((Vec2{p.x, p.y} - charges[0]).magnitude() > 4) {
                charges.push_back({p.x, p.y});
                break;
            }
        }
    if (charges.empty()) {
        // Nowhere near to put a charge: the step is over (it still counts).
        DisableTutorial();
        return;
    }
    // Over the world while the charges are placed: the placing tap belongs to the tutorial,
    // so exactly the shown charges are set.
    if (darkPanel) {
        darkPanel->SetActive(true);
        if (auto* img = darkPanel->GetComponent<Image>()) img->raycastTarget = true;
    }
    Handle<GameObject> hands[2] = {handT, handTBackUp};
    Handle<GameObject> images[2] = {handImage, handImageBackUp};
    // Each search above adds at most one entry, so this is 1 or 2 and stays within the two-element
    // arrays that the later loops index with it.
    shownCharges_ = static_cast<int>(charges.size());
    for (int i = 0; i < shownCharges_; ++i) {
        chargePoints_[i] = charges[i];
        if (fakeBombHolder[i]) fakeBombHolder[i]->SetActive(true);
        if (!hands[i]) continue;
        hands[i]->SetActive(true);
        hands[i]->transform().SetAsLastSibling();
        if (images[i]) HandClickAuto(images[i]->transformPtr());
    }
    StartRoutine(KeepChargesOnTheirBlocks());
    StartRoutine(WailClickMouse(&Tutorial::PlaceCharges));
}

Routine Tutorial::KeepChargesOnTheirBlocks() {
    // The stand-ins are on the screen, their blocks in the world: they follow the camera.
    Handle<GameObject> hands[2] = {handT, handTBackUp};
    // Has no end of its own: StopAllRoutines, called by PlaceCharges, DisableTutorial or the next
    // ShowStep, stops it.
    while (true) {
        for (int i = 0; i < shownCharges_; ++i) {
            const Vec3 p{chargePoints_[i].x, chargePoints_[i].y, 0};
            if (fakeBombHolder[i]) PlaceAtWorld(fakeBombHolder[i]->transformPtr(), p);
            if (hands[i]) PlaceAtWorld(hands[i]->transformPtr(), p + kChargeHandOffset);
        }
        co_await NextFrame();
    }
}

void Tutorial::PlaceCharges() {
    StopAllRoutines();  // the stand-ins stop following their blocks
    C4Manager* c4 = C4Manager::instance();
    for (int i = 0; i < shownCharges_; ++i) {
        // Where the hand points.
        const Vec3 at = Vec3{chargePoints_[i].x, chargePoints_[i].y, 0} + kChargeHandOffset;
        if (c4) c4->SetTimeBomb({at.x, at.y});
        if (fakeBombHolder[i]) fakeBombHolder[i]->SetActive(false);
    }
    if (handTBackUp) handTBackUp->SetActive(false);
    // The placing tap was the tutorial's; from here the game is the player's again, with the
    // stand-in trigger on top.
    if (darkPanel)
        if (auto* img = darkPanel->GetComponent<Image>()) img->raycastTarget = false;
    // With no trigger or hand to show, the step ends now; charges already handed to the manager
    // stay set.
    if (!fakeTimeBomb || !handT) {
        DisableTutorial();
        return;
    }
    fakeTimeBomb->gameObject()->SetActive(true);
    PlaceAtWorld(handT->transformPtr(), MiddleInWorld(fakeTimeBomb->transform()) + Vec3{0.25f, -0.12f, 0});
    HandClickAuto(handImage ? handImage->transformPtr() : handT->transformPtr());
}

void Tutorial::OnFakeTrigger() {
    // Invoking the real button's event runs the listeners it already has, so the charges go off
    // just as with a tap on the real trigger.
    if (C4Manager* c4 = C4Manager::instance())
        if (Button* real = c4->TriggerC4Button.get()) real->onClick.Invoke();
    DisableTutorial();
}

// Shared by ShowStep and DisableTutorial, and harmless when nothing is showing. It leaves the
// hands and step_ alone: the callers deal with those, and must change step_ only afterwards.
void Tutorial::ClearStandIns() {
    if (step_ == "CruiseMissile")
        if (CruiseMissileManager* m = CruiseMissileManager::instance()) m->ClearPathLine();
    for (auto& h : fakeBombHolder)
        if (h) h->SetActive(false);
    if (fakeTimeBomb) fakeTimeBomb->gameObject()->SetActive(false);
    if (CaterogyExplosivesFake) CaterogyExplosivesFake->gameObject()->SetActive(false);
    if (GBU57SkillButtonFake) GBU57SkillButtonFake->gameObject()->SetActive(false);
    if (darkPanel) {
        darkPanel->SetActive(false);
        if (auto* img = darkPanel->GetComponent<Image>()) img->raycastTarget = false;
    }
    // At zero, the loops over the charges have nothing to go through.
    shownCharges_ = 0;
}

// Can be called at any point of a step, and also when a step finds its parts missing. Routines
// stop first so none of them shows a hand again after it has been hidden.
void Tutorial::DisableTutorial() {
    StopAllRoutines();
    ClearStandIns();
    // Both hands and both their pictures go back to full size: a step closed mid-press must
    // not leave the next step's hand squashed.
    for (Handle<GameObject>* h : {&handT, &handImage, &handTBackUp, &handImageBackUp}) {
        if (!*h) continue;
        // Also ends the press loop of HandClickAuto, which would otherwise keep starting itself
        // again on a hidden hand.
        Tweens::Kill((*h)->transformPtr());
        (*h)->transform().setLocalScale({1, 1, 1});
    }
    if (handT) handT->SetActive(false);
    if (handTBackUp) handTBackUp->SetActive(false);
    if (CaterogyExplosivesFake) CaterogyExplosivesFake->gameObject()->SetActive(false);
    if (GBU57SkillButtonFake) GBU57SkillButtonFake->gameObject()->SetActive(false);
    // Cleared after ClearStandIns has read it. An empty name is also what SetUpTutorial takes as
    // leave to hide the panel.
    step_.clear();
    gameObject()->SetActive(false);
}
