// Locked skills of the palette: opened by rewarded ads, for the run or for seven days.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/ui_system.hpp"
#include "frame/main_game.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/tolve_function.hpp"
#include "frontend/ui_menu.hpp"
#include "game/game_scene.hpp"
#include "services/ad_sim_network.hpp"
#include "skills/skill_button.hpp"
#include "skills/skill_scene_builder.hpp"
#include "skills/skills_toggle.hpp"
#include "skills/tags_skill.hpp"

using namespace eng;

namespace {

constexpr int64_t kNow = 1'800'000'000;  // a fixed wall clock

struct Locks : ::testing::Test {
    std::unique_ptr<Scene> scene;
    int64_t now = kNow;
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Time::SetWallClock([this] { return now; });
        Log::Clear();
        Start(AdSimNetwork::Mode::Instant);
    }
    // A start of the game (the run's counters at zero; the store kept).
    void Start(AdSimNetwork::Mode mode) {
        if (scene) scene->Clear();
        AdSimNetwork::settings().mode = mode;
        Input::Reset();
        Time::Reset();
        Camera::SetScreenSize(1280, 720);
        MainGame::hasUseSkill = false;
        UIMenu::selectTitanv2InFirstTime = false;
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
        GameScene::Build();
        Frames(2);
        UIMenu::instance()->gameObject()->SetActive(false);
        Frames(2);
    }
    void TearDown() override {
        scene->Clear();
        Scene::SetCurrent(nullptr);
        Time::SetWallClock(nullptr);
        AdSimNetwork::settings().mode = AdSimNetwork::Mode::Instant;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Tick(1.0f / 60);
    }
    static SkillButton* Button(SkillID id) {
        for (SkillButton* b : Scene::Current().FindObjectsOfType<SkillButton>(true))
            if (b->skillID == id) return b;
        return nullptr;
    }
    // Opens the palette category holding the skill, so its buttons have looked at their locks.
    void Open(SkillID id) {
        const auto& cats = SkillSceneBuilder::Categories();
        for (size_t i = 0; i < cats.size(); ++i)
            if (std::find(cats[i].skills.begin(), cats[i].skills.end(), id) != cats[i].skills.end()) {
                if (TagsSkill::instance()->currenTagSelect != static_cast<int>(i))
                    TagsSkill::instance()->OnButtonChangerTag(static_cast<int>(i));
                Frames(1);
                return;
            }
    }
    void Choose(SkillID id) {
        TagsSkill::instance()->ChooseSkill(id);
        Frames(1);
    }
    static std::string Shown(Handle<Text>& t) { return t && t->gameObject()->activeInHierarchy() ? t->text() : "(hidden)"; }
};

}  // namespace

TEST_F(Locks, OneAdOpensATimeLockedSkillForTheRun) {
    // A failed ad changes nothing.
    Start(AdSimNetwork::Mode::Fail);
    Choose(SkillID::AtomBomb);
    EXPECT_EQ(SkillsToggle::skillID, SkillID::none);
    EXPECT_FALSE(Button(SkillID::AtomBomb)->canUse);
    EXPECT_TRUE(Button(SkillID::AtomBomb)->lockSkill->activeSelf());

    Start(AdSimNetwork::Mode::Instant);
    Choose(SkillID::AtomBomb);
    EXPECT_EQ(SkillsToggle::skillID, SkillID::AtomBomb);  // unlocked and selected at once
    EXPECT_TRUE(Button(SkillID::AtomBomb)->canUse);
    EXPECT_FALSE(Button(SkillID::AtomBomb)->lockSkill->activeSelf());
    // Skills without a row are usable from the start.
    Choose(SkillID::GBU_57);
    EXPECT_EQ(SkillsToggle::skillID, SkillID::GBU_57);
    EXPECT_TRUE(Button(SkillID::AstroDuchess)->canUse || !Button(SkillID::AstroDuchess)->buttonData);

    Start(AdSimNetwork::Mode::Instant);  // a restart locks it again
    Choose(SkillID::GBU_57);
    EXPECT_FALSE(Button(SkillID::AtomBomb)->canUse);
}

TEST_F(Locks, ThreeAdsOpenWukongForSevenDays) {
    Choose(SkillID::Wukong);
    SkillButton* b = Button(SkillID::Wukong);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Shown(b->adsRequest), "1/3");
    EXPECT_EQ(SkillsToggle::skillID, SkillID::none);
    Choose(SkillID::Wukong);
    EXPECT_EQ(Shown(b->adsRequest), "2/3");
    Choose(SkillID::Wukong);
    EXPECT_EQ(SkillsToggle::skillID, SkillID::Wukong);
    EXPECT_TRUE(b->canUse);
    EXPECT_EQ(Shown(b->adsRequest), "3/3");
    EXPECT_EQ(Shown(b->remainTimeUnlock), "07:00");
    // More ads never push the counter past what is needed.
    b->IncreateAdsInMultiAds();
    EXPECT_EQ(b->buttonData->adsWatchUnlockHasWatch, 3);

    // 37 minutes later, a new start: usable, 6 days 23 hours left.
    now += 37 * 60;
    Start(AdSimNetwork::Mode::Instant);
    Open(SkillID::Wukong);
    b = Button(SkillID::Wukong);
    EXPECT_TRUE(b->canUse);
    EXPECT_EQ(Shown(b->remainTimeUnlock), "06:23");

    // Eight days later: locked again, counter at zero.
    now += 8 * 86400;
    Start(AdSimNetwork::Mode::Instant);
    Open(SkillID::Wukong);
    b = Button(SkillID::Wukong);
    EXPECT_FALSE(b->canUse);
    EXPECT_EQ(Shown(b->adsRequest), "0/3");
}

TEST_F(Locks, AnUnlockStoredInTheFutureGrantsNoMoreThanSevenDays) {
    PlayerPrefs::SetString("Wukong_UnlockAtTotalSeconds", std::to_string(kNow + 30 * 86400));
    Start(AdSimNetwork::Mode::Instant);
    Open(SkillID::Wukong);
    SkillButton* b = Button(SkillID::Wukong);
    EXPECT_TRUE(b->canUse);
    EXPECT_LE(b->remainTimeUnlockItem, 7 * 86400);
    EXPECT_EQ(SkillButton::RemainText(b->remainTimeUnlockItem), "07:00");
    // A stored value that is not a whole number counts as none: locked.
    PlayerPrefs::SetString("Wukong_UnlockAtTotalSeconds", "soon");
    b->remainTimeUnlockItem = -1;
    b->canUse = false;
    b->SetStatusMultiAds();
    EXPECT_FALSE(b->canUse);
}

namespace {
IapMenuButton* MenuButton(SkillID id) {
    for (IapMenuButton* b : Scene::Current().FindObjectsOfType<IapMenuButton>(true))
        if (b->skillID == id) return b;
    return nullptr;
}
// The box a widget covers on the canvas.
struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
Box Covered(const Component* c) {
    Vec3 k[4];
    c->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(k);
    return {std::min(k[0].x, k[2].x), std::min(k[0].y, k[2].y), std::max(k[0].x, k[2].x), std::max(k[0].y, k[2].y)};
}
}  // namespace

TEST_F(Locks, AnUnlockEarnedInTheMenuShowsAtOnceInThePalette) {
    Choose(SkillID::Wukong);
    Choose(SkillID::Wukong);
    SkillButton* b = Button(SkillID::Wukong);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(Shown(b->adsRequest), "2/3");
    // The third ad is watched on the menu's character button.
    IapMenuButton* menuButton = MenuButton(SkillID::Wukong);
    ASSERT_NE(menuButton, nullptr);
    UIMenu::instance()->OnButtonWatchAdsCharacter(menuButton);
    Frames(1);
    EXPECT_TRUE(b->canUse);
    EXPECT_EQ(Shown(b->adsRequest), "3/3");
    EXPECT_EQ(Shown(b->remainTimeUnlock), "07:00");
}

TEST_F(Locks, TheLockTextsLeaveTheSkillsNameClear) {
    // A time lock, a count, and an opened count with its time left: none covers the name.
    Choose(SkillID::Wukong);
    Choose(SkillID::Wukong);
    Choose(SkillID::Wukong);
    Open(SkillID::Wukong);
    for (SkillID id : {SkillID::TitanCameraMan, SkillID::ClockMan, SkillID::Wukong}) {
        SkillButton* b = Button(SkillID(id));
        ASSERT_NE(b, nullptr);
        Transform* caption = TolveFunction::FindFirstChildWithName(b->transform(), "Name");
        ASSERT_NE(caption, nullptr);
        const Box name = Covered(caption->gameObject()->GetComponent<Text>());
        for (Text* t : {b->countDown.get(), b->adsRequest.get(), b->remainTimeUnlock.get()})
            if (t && t->gameObject()->activeInHierarchy())
                EXPECT_FALSE(Covered(t).Overlaps(name)) << SkillIDs::Name(id) << ": \"" << t->text() << "\" covers the name";
    }
}
