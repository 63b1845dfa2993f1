/*
 * Builds the front end's screens in code: the scene transition cover, the opening screen, floating
 * texts, the warning popup, the tutorial panel and the menu's rating and character widgets. Each
 * builder hangs a tree of UiBuilder boxes under the transform it is given. Except for the menu
 * extras, the controlling component goes on the screen's root after its children, so a lookup made
 * while it is being added already finds them. Sizes and offsets are canvas units, but the
 * tutorial's missile path is in screen coordinates.
 */
#include "frontend/front_end_screens.hpp"

#include "frontend/loading.hpp"
#include "frontend/show_text_at_mouse.hpp"
#include "frontend/transfer_scene_main.hpp"
#include "frontend/tutorial.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include <cmath>
#include "frame/ui_art.hpp"
#include "frontend/ui_menu.hpp"
#include "skills/lock_skill_data.hpp"
#include "skills/skill_icon_art.hpp"
#include "frame/ui_builder.hpp"
#include "frontend/warring_show_inter_popup.hpp"

using namespace eng;

namespace {
constexpr Color kCover{0.05f, 0.06f, 0.09f, 1.0f};
constexpr Color kStartCover{0.11f, 0.13f, 0.19f, 1.0f};
constexpr Color kAccent{0.93f, 0.45f, 0.16f, 1.0f};
constexpr Color kPanelDark{0.07f, 0.09f, 0.13f, 1.0f};
constexpr Color kButtonDark{0.16f, 0.19f, 0.25f, 0.92f};
constexpr Color kSubtle{0.78f, 0.82f, 0.88f, 1.0f};
// Anchors are fractions of the parent with y running upwards. Box uses the same value as the
// pivot, so offsets from kBottomRight go inwards with negative x and positive y.
const Vec2 kCenter{0.5f, 0.5f};
const Vec2 kBottomCenter{0.5f, 0};
const Vec2 kBottomRight{1, 0};

Image* Spinner(const char* name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 pos, Color color) {
    RectTransform* rt = UiBuilder::Box(name, parent, anchor, size, pos);
    // Turns about its own centre wherever it is anchored.
    rt->setPivot({0.5f, 0.5f});
    // Box placed the rectangle by its anchor corner, so moving the pivot to the centre needs an
    // offset of half the size to keep it in the same place. For anchor {1, 0}, size {90, 90} and
    // pos {-50, 60} this gives {-95, 105}, which leaves the right edge at -50 and the bottom at
    // 60. A centred anchor needs no shift.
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
    // Right alignment ends the text beside the spinner. The label box stops 160 units from the
    // right edge and the spinner covers 140 to 50, so 20 units separate them whatever the text's
    // length.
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
    // Centred 190 below the middle, the spinner reaches up to -125, which leaves 80 units below
    // the subtitle box, whose bottom is at -45.
    Spinner("ImageLoading", cover->transform(), kCenter, {130, 130}, {0, -190}, kAccent);
    root->gameObject()->AddComponent<Loading>();
}

void FrontEndScreens::BuildFloatingTexts(Transform* parent) {
    RectTransform* root = UiBuilder::Fill("ShowTextAtMouse", parent);
    // The whole pool is created up front, one box per slot, before the component that uses it is
    // added.
    for (int i = 0; i < ShowTextAtMouse::kPoolCapacity; ++i) {
        RectTransform* box = UiBuilder::Box("textUI", root->transform(), kCenter, {600, 80});
        // The text sits on the box itself, not on a child as Label would make it, so each pool
        // entry is a single object to move and recolour.
        Text* t = box->gameObject()->AddComponent<Text>();
        t->fontSize = 48;
        t->fontStyle = FontStyle::Bold;
        t->alignment = TextAnchor::MiddleCenter;
        // A long message stays on one line and may run past the 600 unit box instead of breaking
        // into rows that its height of 80 cannot hold.
        t->wrap = false;
        t->setColor(Color::white());
        t->raycastTarget = false;
    }
    root->gameObject()->AddComponent<ShowTextAtMouse>();
}

void FrontEndScreens::BuildWarningPopup(Transform* parent) {
    RectTransform* root = UiBuilder::Fill("WarringPopup", parent);
    // The dimmer keeps its touch target, unlike the tutorial's dark panel, so touches outside the
    // box do not reach the widgets beneath.
    UiBuilder::Panel(root, Color{0, 0, 0, 0.45f}, false);
    RectTransform* box = UiBuilder::Box("WarringBox", root->transform(), kCenter, {1000, 460});
    UiBuilder::Panel(box, kPanelDark);
    Text* text = UiBuilder::Label("warringText", UiBuilder::Box("warringTextBox", box->transform(), kCenter, {900, 220}, {0, 70})->transform(),
                                  "", 46, Color::white());
    // The message is filled in later and its length varies, so the font shrinks from 46 to as
    // little as 24 to fit the 900 by 220 box.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 24;
    text->resizeTextMaxSize = 46;
    // Two buttons 340 wide centred at -190 and 190 span -360 to -20 and 20 to 360, leaving 40
    // units between them.
    UiBuilder::MakeButton("confirmChangerItemButton", box->transform(), kBottomCenter, {340, 100}, {-190, 40}, kAccent, "OK", 46);
    UiBuilder::MakeButton("closeWarringButton", box->transform(), kBottomCenter, {340, 100}, {190, 40}, kButtonDark, "Close", 46);
    // The flag is set once AddComponent has returned, so code that runs during the add itself
    // still sees the default.
    root->gameObject()->AddComponent<WarringShowInterPopup>()->disableOnStart = true;
}

Tutorial* FrontEndScreens::BuildTutorialPanel(Transform* parent) {
    Scene& scene = Scene::Current();
    // BeginBuild and EndBuild bracket the whole construction, including the path points filled in
    // after the component is added. An early return between them would leave the build open.
    scene.BeginBuild();
    RectTransform* root = UiBuilder::Fill("StartTutorialPanel", parent);
    RectTransform* dark = UiBuilder::Fill("darkPanel", root->transform());
    // Shades the game without catching touches: the tutorial's own buttons sit on top of it.
    UiBuilder::Panel(dark, Color{0, 0, 0, 0.6f}, false)->raycastTarget = false;
    dark->gameObject()->SetActive(false);
    // Two identical hands are made, the second with "BackUp" appended to both of its names, and
    // both start hidden.
    for (const char* suffix : {"", "BackUp"}) {
        // The hand is a point of zero size that carries the picture, so positioning it positions
        // the fingertip.
        RectTransform* hand = UiBuilder::Box(std::string("handT") + suffix, root->transform(), kCenter, {0, 0});
        RectTransform* img = UiBuilder::Box(std::string("handImage") + suffix, hand->transform(), kCenter, {150, 150});
        img->setPivot({0.16f, 0.88f});  // the fingertip
        // Setting the position again after the pivot change puts the fingertip exactly on the
        // parent point. In a 150 unit picture that spot is 24 units from the left and 132 from the
        // bottom, so scaling or turning the hand keeps the tip in place.
        img->setAnchoredPosition({0, 0});
        Image* pic = img->gameObject()->AddComponent<Image>();
        pic->setSprite(UiArt::Hand());
        pic->setColor(Color{1, 0.93f, 0.84f, 1});
        pic->raycastTarget = false;
        hand->gameObject()->SetActive(false);
    }
    // The charge step's stand-in charges: a red box with a timer face.
    for (int i = 0; i < 2; ++i) {
        RectTransform* bomb = UiBuilder::Box("C4Bomb" + std::to_string(i + 1), root->transform(), kCenter, {70, 56});
        // At 70 by 56 the corner radius is capped at 28, half the height, so the short sides come
        // out fully round.
        UiBuilder::Panel(bomb, Color{0.82f, 0.12f, 0.1f, 1})->raycastTarget = false;
        RectTransform* face = UiBuilder::Box("Timer", bomb->transform(), kCenter, {50, 26});
        UiBuilder::Panel(face, Color{0.05f, 0.05f, 0.05f, 1}, false)->raycastTarget = false;
        UiBuilder::Label("Time", face->transform(), "0:05", 20, Color{1, 0.3f, 0.25f, 1}, true);
        bomb->gameObject()->SetActive(false);
    }
    Tutorial* t = root->gameObject()->AddComponent<Tutorial>();
    // A gentle arc over the middle of the screen, left third to right third.
    const float w = static_cast<float>(Camera::screenWidth()), h = static_cast<float>(Camera::screenHeight());
    for (int i = 0; i < 6; ++i) {
        // Dividing by 5 makes the six points run from 0 to 1 inclusive. On a 1920 by 1080 screen
        // the path starts at (576, 540), passes about (883, 725) at i = 2 and ends at (1344, 540),
        // since the sine is zero at both ends.
        const float f = i / 5.0f;
        t->missilePathPos.push_back({w * (0.3f + 0.4f * f), h * (0.5f + 0.18f * std::sin(f * kPi)), 0});
    }
    scene.EndBuild();
    return t;
}

void FrontEndScreens::BuildMenuExtras(Transform* menuRoot) {
    const Vec2 topRight{1, 1}, bottom{0.5f, 0}, top{0.5f, 1};
    // Left of the display's hide and settings buttons, clear of its row of game buttons.
    Button* rate = UiBuilder::MakeButton("RateButton", menuRoot, topRight, {260, 110}, {-330, -40}, kButtonDark, "", 0);
    // The icon hangs from the button's left edge and the caption box from its right, which is why
    // MakeButton was given an empty label.
    RectTransform* starIcon = UiBuilder::Box("Icon", rate->transform(), {0, 0.5f}, {70, 70}, {24, 0});
    Image* si = starIcon->gameObject()->AddComponent<Image>();
    si->setSprite(UiArt::Star());
    si->setColor(Color{1, 0.8f, 0.2f, 1});
    si->raycastTarget = false;
    RectTransform* rateText = UiBuilder::Box("LabelBox", rate->transform(), {1, 0.5f}, {160, 100}, {-14, 0});
    UiBuilder::Label("Label", rateText->transform(), "Rate", 44, Color::white(), true);

    // The characters that rewarded ads open for a week, with their "watched/needed" count.
    RectTransform* row = UiBuilder::Box("CharacterButtons", menuRoot, bottom, {1300, 150}, {0, 24});
    // The order here fixes the button numbers: the first entry becomes IapMenuButton1.
    const SkillID characters[] = {SkillID::Wukong, SkillID::ErlangShen, SkillID::TitanDrillMan};
    const float cell = 410, gap = 35;
    for (int i = 0; i < 3; ++i) {
        // Three cells of 410 and two gaps of 35 fill the 1300 unit row exactly, with centres at
        // -445, 0 and 445. Another character, or a different cell or gap, means changing the row
        // width here and in the Box call together.
        const float x = -1300 / 2.0f + cell / 2 + i * (cell + gap);
        const std::string name(SkillIDs::Name(characters[i]));
        Button* b = UiBuilder::MakeButton("IapMenuButton" + std::to_string(i + 1), row->transform(), kCenter, {cell, 150}, {x, 0},
                                          kPanelDark, "", 0);
        RectTransform* icon = UiBuilder::Box("Icon", b->transform(), {0, 0.5f}, {120, 120}, {15, 0});
        Image* img = icon->gameObject()->AddComponent<Image>();
        img->setSprite(SkillIconArt::Backdrop(Color{0.9f, 0.6f, 0.18f, 1}));
        // The pictures and the price panel give up their touch targets so that a tap on them
        // reaches the button.
        img->raycastTarget = false;
        // The character's own picture, as its palette tile shows it.
        RectTransform* portrait = UiBuilder::Box("Portrait", icon->transform(), {0.5f, 0.5f}, {104, 104});
        Image* pic = portrait->gameObject()->AddComponent<Image>();
        pic->preserveAspect = true;
        pic->raycastTarget = false;
        // The painter shares an object with the portrait's Image, and the skill ID it is given is
        // what differs between the three buttons.
        auto* painter = portrait->gameObject()->AddComponent<SkillIconImage>();
        painter->skillID = characters[i];
        painter->glyph = SkillIconArt::Glyph::Titan;
        // The name box covers 143 to 398 of the 410 unit cell, clear of the icon, which ends at
        // 135. A wider box would run under the picture.
        RectTransform* nameBox = UiBuilder::Box("NameBox", b->transform(), {1, 1}, {255, 70}, {-12, -10});
        Text* label = UiBuilder::Label("Name", nameBox->transform(), name, 40, Color::white(), true);
        // Names differ in length and may not wrap, so the font shrinks to as little as 20 to keep
        // them on one line.
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = 20;
        label->resizeTextMaxSize = 40;
        label->wrap = false;
        RectTransform* priceBox = UiBuilder::Box("PriceBox", b->transform(), {1, 0}, {255, 60}, {-12, 12});
        UiBuilder::Panel(priceBox, kAccent)->raycastTarget = false;
        UiBuilder::Label("price", priceBox->transform(), "0/0", 36, Color::white(), true);
        b->gameObject()->AddComponent<IapMenuButton>()->skillID = characters[i];
    }

    RectTransform* panel = UiBuilder::Fill("RatePanel", menuRoot);
    // This full-screen dimmer keeps its touch target, so the menu behind the rating box cannot be
    // pressed while the panel is up.
    UiBuilder::Panel(panel, Color{0, 0, 0, 0.55f}, false);
    RectTransform* box = UiBuilder::Box("RateBox", panel->transform(), kCenter, {980, 560});
    UiBuilder::Panel(box, kPanelDark);
    UiBuilder::Label("Title", UiBuilder::Box("TitleBox", box->transform(), top, {900, 100}, {0, -30})->transform(), "Enjoying the game?", 60,
                     Color::white(), true);
    // The title box takes the space from 30 to 130 below the top edge and this one starts at 130,
    // so the two stack without overlap.
    UiBuilder::Label("Subtitle", UiBuilder::Box("SubtitleBox", box->transform(), top, {900, 60}, {0, -130})->transform(),
                     "Tap a star to rate it", 38, kSubtle);
    RectTransform* stars = UiBuilder::Box("StarGroup", box->transform(), kCenter, {800, 140}, {0, 0});
    for (int i = 0; i < 5; ++i) {
        // The centres run -320, -160, 0, 160 and 320. With stars 140 wide that leaves gaps of 20
        // and keeps the row within the 800 unit group.
        RectTransform* star = UiBuilder::Box("Star" + std::to_string(i + 1), stars->transform(), kCenter, {140, 140},
                                             {-320.0f + i * 160, 0});
        Image* unlit = star->gameObject()->AddComponent<Image>();
        unlit->setSprite(UiArt::Star());
        unlit->setColor(Color{0.3f, 0.33f, 0.4f, 1});
        // The first child is the lit star.
        RectTransform* on = UiBuilder::Box("On", star->transform(), kCenter, {140, 140});
        Image* lit = on->gameObject()->AddComponent<Image>();
        lit->setSprite(UiArt::Star());
        lit->setColor(Color{1, 0.8f, 0.2f, 1});
        lit->raycastTarget = false;
        on->gameObject()->SetActive(false);
        // The button is on the star itself, whose unlit image receives the tap even when the lit
        // one is drawn over it.
        star->gameObject()->AddComponent<Button>();
    }
    // Both buttons use the box's bottom centre as anchor and pivot, so their lower edges sit 40
    // units above its bottom.
    UiBuilder::MakeButton("ConfirmRateButton", box->transform(), bottom, {340, 100}, {-190, 40}, kAccent, "Rate", 46);
    UiBuilder::MakeButton("CloseRateUsButton", box->transform(), bottom, {340, 100}, {190, 40}, kButtonDark, "Later", 46);
}
