#include "frontend/front_end_screens.hpp"

#include "frontend/loading.hpp"
#include "frontend/show_text_at_mouse.hpp"
#include "frontend/transfer_scene_main.hpp"
#include "frontend/tutorial.hpp"
#include "engine/core/scene.hpp"
#include "frontend/ui_art.hpp"
#include "frontend/ui_builder.hpp"
#include "frontend/warring_show_inter_popup.hpp"

using namespace eng;

namespace {
constexpr Color kCover{0.05f, 0.06f, 0.09f, 1.0f};
constexpr Color kStartCover{0.11f, 0.13f, 0.19f, 1.0f};
constexpr Color kAccent{0.93f, 0.45f, 0.16f, 1.0f};
constexpr Color kPanelDark{0.07f, 0.09f, 0.13f, 0.94f};
constexpr Color kButtonDark{0.16f, 0.19f, 0.25f, 0.92f};
constexpr Color kSubtle{0.78f, 0.82f, 0.88f, 1.0f};
const Vec2 kCenter{0.5f, 0.5f};
const Vec2 kBottomCenter{0.5f, 0};
const Vec2 kBottomRight{1, 0};

Image* Spinner(const char* name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 pos, Color color) {
    RectTransform* rt = UiBuilder::Box(name, parent, anchor, size, pos);
    // Turns about its own centre wherever it is anchored.
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchoredPosition({pos.x + (0.5f - anchor.x) * size.x, pos.y + (0.5f - anchor.y) * size.y});
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->setSprite(UiArt::Spinner());
    img->setColor(color);
    img->raycastTarget = false;
    return img;
}
}  // namespace

void FrontEndScreens::BuildTransition(Transform* canvas) {
    RectTransform* root = UiBuilder::Fill("TransferSceneMain", canvas);
    RectTransform* cover = UiBuilder::Fill("transferImage", root->transform());
    // Catches every touch: nothing under the cover may be used while it is up.
    UiBuilder::Panel(cover, kCover, false);
    Text* label = UiBuilder::Label("loadingTmp", UiBuilder::Box("loadingBox", cover->transform(), kBottomRight, {520, 90}, {-160, 60})->transform(),
                                   "Loading...", 54, Color::white(), true);
    label->alignment = TextAnchor::MiddleRight;
    Spinner("loadingImage", cover->transform(), kBottomRight, {90, 90}, {-50, 60}, kAccent);
    root->gameObject()->AddComponent<TransferSceneMain>();
}

void FrontEndScreens::BuildLoading(Transform* canvas) {
    RectTransform* root = UiBuilder::Fill("Loading", canvas);
    RectTransform* cover = UiBuilder::Fill("StartCover", root->transform());
    UiBuilder::Panel(cover, kStartCover, false);
    UiBuilder::Label("Title", UiBuilder::Box("TitleBox", cover->transform(), kCenter, {1400, 200}, {0, 110})->transform(), "Demolish",
                     150, Color::white(), true);
    UiBuilder::Label("Subtitle", UiBuilder::Box("SubtitleBox", cover->transform(), kCenter, {1400, 70}, {0, -10})->transform(),
                     "Break the city, block by block", 44, kSubtle);
    Spinner("ImageLoading", cover->transform(), kCenter, {130, 130}, {0, -190}, kAccent);
    root->gameObject()->AddComponent<Loading>();
}

void FrontEndScreens::BuildFloatingTexts(Transform* parent) {
    RectTransform* root = UiBuilder::Fill("ShowTextAtMouse", parent);
    for (int i = 0; i < ShowTextAtMouse::kPoolCapacity; ++i) {
        RectTransform* box = UiBuilder::Box("textUI", root->transform(), kCenter, {600, 80});
        Text* t = box->gameObject()->AddComponent<Text>();
        t->fontSize = 48;
        t->fontStyle = FontStyle::Bold;
        t->alignment = TextAnchor::MiddleCenter;
        t->wrap = false;
        t->setColor(Color::white());
        t->raycastTarget = false;
    }
    root->gameObject()->AddComponent<ShowTextAtMouse>();
}

void FrontEndScreens::BuildWarningPopup(Transform* parent) {
    RectTransform* root = UiBuilder::Fill("WarringPopup", parent);
    UiBuilder::Panel(root, Color{0, 0, 0, 0.45f}, false);
    RectTransform* box = UiBuilder::Box("WarringBox", root->transform(), kCenter, {1000, 460});
    UiBuilder::Panel(box, kPanelDark);
    Text* text = UiBuilder::Label("warringText", UiBuilder::Box("warringTextBox", box->transform(), kCenter, {900, 220}, {0, 70})->transform(),
                                  "", 46, Color::white());
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 24;
    text->resizeTextMaxSize = 46;
    UiBuilder::MakeButton("confirmChangerItemButton", box->transform(), kBottomCenter, {340, 100}, {-190, 40}, kAccent, "OK", 46);
    UiBuilder::MakeButton("closeWarringButton", box->transform(), kBottomCenter, {340, 100}, {190, 40}, kButtonDark, "Close", 46);
    root->gameObject()->AddComponent<WarringShowInterPopup>()->disableOnStart = true;
}

Tutorial* FrontEndScreens::BuildTutorialPanel(Transform* parent) {
    Scene& scene = Scene::Current();
    scene.BeginBuild();
    RectTransform* root = UiBuilder::Fill("StartTutorialPanel", parent);
    RectTransform* dark = UiBuilder::Fill("darkPanel", root->transform());
    // Shades the game without catching touches: the tutorial's own buttons sit on top of it.
    UiBuilder::Panel(dark, Color{0, 0, 0, 0.6f}, false)->raycastTarget = false;
    dark->gameObject()->SetActive(false);
    for (const char* suffix : {"", "BackUp"}) {
        RectTransform* hand = UiBuilder::Box(std::string("handT") + suffix, root->transform(), kCenter, {0, 0});
        RectTransform* img = UiBuilder::Box(std::string("handImage") + suffix, hand->transform(), kCenter, {150, 150});
        img->setPivot({0.16f, 0.88f});  // the fingertip
        img->setAnchoredPosition({0, 0});
        Image* pic = img->gameObject()->AddComponent<Image>();
        pic->setSprite(UiArt::Hand());
        pic->setColor(Color{1, 0.93f, 0.84f, 1});
        pic->raycastTarget = false;
        hand->gameObject()->SetActive(false);
    }
    Tutorial* t = root->gameObject()->AddComponent<Tutorial>();
    scene.EndBuild();
    return t;
}
