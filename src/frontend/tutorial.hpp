#pragma once
// The tutorials: the first-play step (open the bombs, pick the bunker-buster, drop it) with
// stand-in copies of the palette's buttons over a dark panel, and the skill steps shown the
// first time a skill is picked, where a pointing hand acts out the touch the skill wants. Each
// step shows once (its stored key) and closes on the player's first tap, which also reaches
// the game.
#include <string>
#include <vector>
#include <string_view>

#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "frame/singleton.hpp"
#include "skills/skill_id.hpp"

class Tutorial : public Singleton<Tutorial> {
public:
    static constexpr const char* kCounterKey = "tutorialComplete";
    static constexpr int kStepCount = 6;
    // The hand's press: squash to this height, this long, after this pause.
    static constexpr float kPressScale = 0.8f;
    static constexpr float kPressSeconds = 0.15f;
    static constexpr float kPressDelay = 0.75f;

    // Every step has started once (the counter is past five).
    static bool IsCompleteAllTutorial();
    // Whether this pick of the skill is its first in this store (its key is absent); asked
    // before the pick, since some skills store their key themselves when picked.
    static bool IsFirstUse(SkillID id);
    // Stores the skill's key and starts its step, when the skill has one and the panel exists.
    static void OnSkillFirstUse(SkillID id);
    // The stored key of a skill's step; empty for skills without one.
    static std::string_view FirstTimeKey(SkillID id);

    void InitOnStartFuction() override;
    eng::Routine SetUpTutorial();

    void GBU57Tutorial();
    void CruiseMissileTutorial();
    void C4BombTutorial();
    void TeleportGateTutorial();
    void A10WarthogTutorial();
    void MeteorTutorial();
    void DisableTutorial();

    eng::Handle<eng::GameObject> handT, handImage, handTBackUp, handImageBackUp, darkPanel;
    eng::Handle<eng::Button> CaterogyExplosivesReal, CaterogyExplosivesFake;
    eng::Handle<eng::Button> GBU57SkillButtonReal, GBU57SkillButtonFake;
    eng::Handle<eng::GameObject> tagBombSkill;
    // The sample course of the cruise-missile step, in screen pixels (set with the panel).
    std::vector<eng::Vec3> missilePathPos;
    // The charge step's stand-ins: two charges, and the trigger they are set off with.
    eng::Handle<eng::GameObject> fakeBombHolder[2];
    eng::Handle<eng::Button> fakeTimeBomb;
    // The charge step's query: blocks between these heights below the camera's view.
    static constexpr float kChargeQueryBottom = -22.15f;
    static constexpr float kChargeQueryTop = -2.15f;

    // Which step is showing ("" when none), for tests and the report.
    const std::string& currentStep() const { return step_; }

private:
    void ShowDarkPanelLettingTapsThrough();
    static void CountStep();
    void HandClickAuto(eng::Transform* target, int presses = 4);
    void RandomizeHandPosition();
    void OnFakeCategory();
    void OnFakeGBU57();
    void ShowStep(const char* name);
    void ClearStandIns();
    eng::Routine WailClickMouse(void (Tutorial::*then)());
    eng::Routine PathHandLoop();
    void PlaceCharges();
    void OnFakeTrigger();
    eng::Routine KeepChargesOnTheirBlocks();
    int shownCharges_ = 0;
    eng::Vec2 chargePoints_[2]{};
    eng::Routine Click2Pos(eng::Vec3 first, eng::Vec3 second);
    eng::Routine Drag2Pos(eng::Vec3 first, eng::Vec3 second);
    void StartSkillStep(const char* name, bool click, eng::Vec2 first, eng::Vec2 second);

    std::string step_;
};
