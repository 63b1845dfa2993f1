#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/sprite_tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "engine/ui/image.hpp"
#include "tween_fixture.hpp"

using namespace eng;

TEST_F(TweenFixture, SpriteFadeKeepsTheTintAndDiesWithTheRenderer) {
    GameObject* go = scene.CreateGameObject("sprite");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setColor({1, 0.5f, 0.25f, 1});
    DOFade(sr, 0, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(sr->color().a, 0.5f, 1e-3f);
    EXPECT_EQ(sr->color().g, 0.5f);
    sr->setColor({0, 1, 0, sr->color().a});  // another owner re-tints during the fade
    Frames(30);
    EXPECT_EQ(sr->color(), (Color{0, 1, 0, 0}));

    // The renderer, not its object, is the target: killing by it stops the tween, and a
    // destroyed renderer on a living object is never touched again.
    Tween burn = DOColor(sr, Color::black(), 1);
    EXPECT_TRUE(Tweens::IsTweening(sr));
    EXPECT_FALSE(Tweens::IsTweening(go));
    Frames(10);
    scene.Destroy(sr);
    Frames(60);
    EXPECT_FALSE(burn.IsActive());
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenFixture, GraphicColourTweenOnUnscaledTime) {
    GameObject* go = scene.CreateGameObject("image");
    auto* img = go->AddComponent<Image>();
    img->setColor(Color::white());
    DOColor(img, Color::red(), 0.5f).SetUpdate(true).SetEase(Ease::Linear);
    Time::setTimeScale(0);
    Frames(15);
    EXPECT_NEAR(img->color().g, 0.5f, 1e-3f);
    Frames(15);
    EXPECT_EQ(img->color(), Color::red());
}
