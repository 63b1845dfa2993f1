// The palette's skill pictures: a template drawn from its own sprites, and every tile of every
// category showing a picture rather than letters.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "frame/tolve_function.hpp"
#include "frontend/ui_menu.hpp"
#include "game/game_scene.hpp"
#include "skills/skill_icon_art.hpp"
#include "skills/skill_scene_builder.hpp"
#include "skills/tags_skill.hpp"

using namespace eng;

namespace {

SpritePtr Square(Color c) {
    auto tex = std::make_shared<Texture>(4, 4);
    tex->Fill(Color32::From(c));
    tex->Apply();
    return Sprite::Create(tex, {0, 0, 4, 4}, {0.5f, 0.5f}, 4);  // one unit a side
}

void AddSquare(GameObject& root, const char* name, Vec3 at, Color c, int order, bool active = true, float alpha = 1) {
    GameObject* g = GameObject::Create(name, &root.transform());
    g->transform().setLocalPosition(at);
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->setSprite(Square(c));
    sr->setColor({1, 1, 1, alpha});
    sr->setSortingOrder(order);
    g->SetActive(active);
}

struct Icons : ::testing::Test {
    std::unique_ptr<Scene> scene;
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        Input::Reset();
        Time::Reset();
        Camera::SetScreenSize(1280, 720);
        scene = std::make_unique<Scene>();
        Scene::SetCurrent(scene.get());
        scene->AddSystem<InputSystem>();
        UISystem::Ensure(*scene);
    }
    void TearDown() override {
        scene->Clear();
        Scene::SetCurrent(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Tick(1.0f / 60);
    }
};

}  // namespace

TEST_F(Icons, ATemplateIsDrawnFromItsShownSpritesInTheirOrder) {
    // Red left, blue right overlapping it and drawn over it (a higher order, though earlier in
    // the hierarchy); a hidden green cover and an invisible white one must not show.
    Resources::RegisterPrefab("Test/IconFixture", [](GameObject& root) {
        AddSquare(root, "blue", {0.5f, 0, 0}, {0, 0, 1, 1}, 1);
        AddSquare(root, "red", {-0.5f, 0, 0}, {1, 0, 0, 1}, 0);
        AddSquare(root, "hidden", {0, 0, 0}, {0, 1, 0, 1}, 5, false);
        AddSquare(root, "clear", {0, 0, 0}, {1, 1, 1, 1}, 6, true, 0);
    });
    const size_t before = scene->roots().size();
    SpritePtr s = SkillIconArt::RenderTemplate("Test/IconFixture", 40);
    ASSERT_NE(s, nullptr);
    const Texture& t = *s->texture();
    auto at = [&](float u, float v) { return t.GetPixel32(static_cast<int>(u * 40), static_cast<int>(v * 40)); };
    // Two units wide, one high: fitted across, centred up and down.
    EXPECT_EQ(at(0.15f, 0.5f), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(at(0.5f, 0.5f), (Color32{0, 0, 255, 255}));  // the overlap: blue over red
    EXPECT_EQ(at(0.85f, 0.5f), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(at(0.5f, 0.1f).a, 0);
    EXPECT_EQ(at(0.5f, 0.9f).a, 0);
    // The copy drawn from is gone after the frame.
    Frames(1);
    EXPECT_EQ(scene->roots().size(), before);
    // A missing template gives nothing, so the caller draws its own picture.
    EXPECT_EQ(SkillIconArt::RenderTemplate("Test/NoSuchTemplate", 40), nullptr);
}

TEST_F(Icons, EveryTileOfEveryCategoryShowsAPictureAndNoLetters) {
    SkillIconArt::ForgetPortraits();
    GameScene::Build();
    Frames(30);  // the tutorial's set-up has shown and hidden the bombs' panel
    UIMenu::instance()->gameObject()->SetActive(false);
    const std::set<std::string> texts = {"Name", "countDownText", "adsRequest", "remainTimeUnlock", "Title"};
    const auto& cats = SkillSceneBuilder::Categories();
    int fromTemplates = 0;
    for (size_t i = 0; i < cats.size(); ++i) {
        TagsSkill::instance()->OnButtonChangerTag(static_cast<int>(i));
        // New pictures come one a frame, so opening a panel never stalls on all of them.
        auto made = [&] {
            int n = 0;
            for (SkillID id : cats[i].skills) n += SkillIconArt::HasPortrait(id);
            return n;
        };
        const int before = made();
        Frames(1);
        EXPECT_LE(made() - before, 2) << cats[i].title;  // the opening press's and the frame's
        Frames(static_cast<int>(cats[i].skills.size()));
        for (SkillID id : cats[i].skills) {
            SCOPED_TRACE(std::string(SkillIDs::Name(id)));
            Transform* button = TolveFunction::FindFirstChildWithName(scene->FindObjectOfType<TagsSkill>()->transform(),
                                                                      SkillSceneBuilder::ButtonName(id));
            ASSERT_NE(button, nullptr);
            Transform* icon = TolveFunction::FindFirstChildWithName(button, "Icon");
            ASSERT_NE(icon, nullptr);
            const SpritePtr& pic = icon->gameObject()->GetComponent<Image>()->sprite();
            ASSERT_NE(pic, nullptr);
            int solid = 0;
            for (const Color32& c : pic->texture()->pixels()) solid += c.a > 128;
            EXPECT_GT(solid, 200);
            // A skill whose template is there is drawn from it.
            bool hasTemplate = false;
            for (const std::string& p : SkillIconArt::TemplatePaths(id)) hasTemplate |= Resources::HasPrefab(p);
            if (pic->name().rfind("SkillPortrait:", 0) == 0) ++fromTemplates;
            else EXPECT_EQ(pic->name().rfind("SkillDrawn:", 0), 0u);
            if (!hasTemplate) EXPECT_EQ(pic->name().rfind("SkillDrawn:", 0), 0u);
            for (Text* t : button->gameObject()->GetComponentsInChildren<Text>(true))
                EXPECT_TRUE(texts.count(t->gameObject()->name())) << "a label \"" << t->text() << "\" on the tile";
        }
    }
    // The bombs, the jets, the vehicles are drawn from their own sprites, and the tornado from its
    // see-through funnel, lifted to be read.
    EXPECT_GT(fromTemplates, 25);
    for (SkillID id : {SkillID::GBU_57, SkillID::A10Warthog, SkillID::Tank, SkillID::UFO, SkillID::Tornado})
        EXPECT_EQ(SkillIconArt::Portrait(id, SkillIconArt::Glyph::Bomb)->name().rfind("SkillPortrait:", 0), 0u)
            << SkillIDs::Name(id);
}
