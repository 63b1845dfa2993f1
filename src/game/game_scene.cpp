/*
 * Builds the two scenes of the program, the game and the map authoring screen, and hooks them into
 * the application. RegisterGame installs the hooks; at start they call GameScene::Build or
 * GameScene::BuildAuthoring, and at the end AddReport. Build first registers art and templates,
 * then sets the function hooks and event listeners through which lower layers reach the display,
 * and only then creates the objects between BeginBuild and EndBuild. The screens are trees of
 * named children, and the components find their parts by those names. Hooks, listeners and the
 * sound flag are static and outlive a scene, so a repeated build must replace them rather than add
 * to them.
 */
#include "game/game_scene.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "creatures/brainrot_creature_art.hpp"
#include "creatures/brainrot_creature_templates.hpp"
#include "creatures/pilot_panel.hpp"
#include "creatures/summoned_creature_templates.hpp"
#include "creatures/creature_stats.hpp"
#include "creatures/spawn_brainrot_creatures.hpp"
#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "frame/audio.hpp"
#include "frame/audio_enum.hpp"
#include "frame/effects/effect_templates.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "frame/game_config2.hpp"
#include "frame/in_game_display.hpp"
#include "frame/camera_shake.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/control_titan_ui.hpp"
#include "titans/titan_templates.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/sounds/game_sounds.hpp"
#include "frame/tag_and_layer.hpp"
#include "frontend/front_end_screens.hpp"
#include "frontend/setting_main.hpp"
#include "frontend/tutorial.hpp"
#include "frame/ui_art.hpp"
#include "frame/ui_builder.hpp"
#include "frontend/ui_main.hpp"
#include "frontend/ui_menu.hpp"
#include "game/auto_play_map.hpp"
#include "frontend/set_block_panel.hpp"
#include "engine/input/input.hpp"
#include "engine/storage/data_dir.hpp"
#include "frame/tolve_function.hpp"
#include "services/ad_manager.hpp"
#include "services/ad_network_client.hpp"
#include "services/native_ads.hpp"
#include "services/ad_sim_network.hpp"
#include "services/analytics_events.hpp"
#include "services/check_ip_location.hpp"
#include "services/remote_configs.hpp"
#include "skills/skill_scene_builder.hpp"
#include "skills/skill_button.hpp"
#include "skills/skills_toggle.hpp"
#include "skills/tags_skill.hpp"
#include "skills/skill_script_actions.hpp"
#include "titans/v2/metalon/metalon_templates.hpp"
#include "titans/v2/nova/nova_templates.hpp"
#include "titans/v2/valkyrie/valkyrie_templates.hpp"
#include "titans/v2/krampusel/krampusel_templates.hpp"
#include "titans/v2/opti/opti_templates.hpp"
#include "titans/v2/screenlord/screenlord_templates.hpp"
#include "titans/v2/sonar/sonar_templates.hpp"
#include "titans/v2/chrono/chrono_templates.hpp"
#include "titans/v2/caelion/caelion_templates.hpp"
#include "titans/v2/trex/trex_templates.hpp"
#include "weapons/bombs/bomb_templates.hpp"
#include "weapons/disasters/disaster_templates.hpp"
#include "weapons/field/field_templates.hpp"
#include "weapons/vehicles/vehicle_templates.hpp"
#include "weapons/placed_weapon_templates.hpp"
#include "weapons/titan_stats.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/art/block_art.hpp"
#include "world/blocks/block_templates.hpp"
#include "world/debris/break_part_templates.hpp"
#include "world/build/authoring_notice.hpp"
#include "world/build/linking_block_manager.hpp"
#include "world/build/map_editor_ui.hpp"
#include "world/build/save_map_manager.hpp"
#include "world/build/set_block_mode.hpp"
#include "world/devices/click_on_toggle_building_block.hpp"
#include "world/dig_in_ground.hpp"
#include "world/fire/burning_object_loop_main.hpp"
#include "world/ground/terrain_templates.hpp"
#include "world/human/human_templates.hpp"
#include "world/map/map_report.hpp"
#include "world/main_map.hpp"
#include "world/scenery/sun.hpp"
#include "world/vines/vines_spear_auto_manager.hpp"

using namespace eng;

namespace {
// The sounds were registered and begun by PrepareAhead: building the scene leaves them be.
bool g_soundsAhead = false;

// The front end's palette.
constexpr Color kPanelDark{0.07f, 0.09f, 0.13f, 0.88f};
// Panels over other panels: nothing behind may show through their text.
constexpr Color kPanelSolid{0.07f, 0.09f, 0.13f, 1.0f};
// At 0.45 alpha the world stays visible behind the full-screen panels that use it.
constexpr Color kScreenDim{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color kMapButton{0.93f, 0.45f, 0.16f, 1.0f};
constexpr Color kButtonDark{0.16f, 0.19f, 0.25f, 0.92f};
constexpr Color kButtonAccent{0.22f, 0.55f, 0.86f, 1.0f};
constexpr Color kLockShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kSubtle{0.78f, 0.82f, 0.88f, 1.0f};
// Shared by the attack circle and the three arrow pieces; translucent, so the target shows through
// the aim.
constexpr Color kAimRed{1.0f, 0.25f, 0.2f, 0.55f};

// Anchors run from (0, 0) at the bottom left to (1, 1) at the top right with y upward, so offsets
// from a top or right edge are negative: {-40, -40} from kTopRight is 40 units inside both edges.
const Vec2 kCenter{0.5f, 0.5f};
const Vec2 kTopLeft{0, 1};
const Vec2 kTopRight{1, 1};
const Vec2 kTopCenter{0.5f, 1};
const Vec2 kBottomCenter{0.5f, 0};

// The holder carries the depth, the shake and the touch component, while the camera is a child at
// the holder's origin. Code that moves the view should move the holder, or the two positions add
// up.
void BuildCameraRig() {
    GameObject* holder = GameObject::Create("CameraHolder");
    holder->transform().setPosition({0, 0, GameScene::kCameraDepth});
    GameObject* camGo = GameObject::Create("Main Camera", holder->transformPtr());
    Camera* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = SettingMain::cameraSize;
    holder->AddComponent<CameraShake>();
    holder->AddComponent<CameraTouchEvent>();
}

// The object names are a contract: UIMain and the skill code look children up by them, so renaming
// one here breaks that lookup without a compile error.
void BuildInGameDisplay(Transform* canvas) {
    RectTransform* root = UiBuilder::Fill("UIMain", canvas);

    RectTransform* panel = UiBuilder::Fill("InGamePanel", root->transform());
    // The four buttons are 220 wide and start 240 apart, at 40, 280, 520 and 760, which leaves
    // gaps of 20.
    UiBuilder::MakeButton("ResetMapButton", panel->transform(), kTopLeft, {220, 100}, {40, -40}, kButtonDark, "Reset", 44);
    UiBuilder::MakeButton("HomeButton", panel->transform(), kTopLeft, {220, 100}, {280, -40}, kButtonDark, "Home", 44);
    UiBuilder::MakeButton("setUpBlockButton", panel->transform(), kTopLeft, {220, 100}, {520, -40}, kButtonDark, "Build", 44);
    UiBuilder::MakeButton("ChangerMapButton", panel->transform(), kTopLeft, {220, 100}, {760, -40}, kButtonDark, "Maps", 44);
    // Not in the list it hides: the way to bring the controls back stays on screen.
    Button* hide = UiBuilder::MakeButton("HideUIButton", panel->transform(), kTopRight, {120, 120}, {-180, -40}, kButtonDark, "", 0);
    UiBuilder::Label("On", UiBuilder::Box("OnBox", hide->transform(), kCenter, {110, 110})->transform(), "Hide", 30, Color::white(), true)
        ->gameObject()->setName("On");
    UiBuilder::Label("Off", UiBuilder::Box("OffBox", hide->transform(), kCenter, {110, 110})->transform(), "Show", 30, Color::white(), true)
        ->gameObject()->setName("Off");

    // The map change panel: the five maps, with their locks.
    RectTransform* changer = UiBuilder::Fill("ChangerMapPanel", root->transform());
    UiBuilder::Panel(changer, kScreenDim, false);
    RectTransform* changerBox = UiBuilder::Box("ChangerMapBox", changer->transform(), kCenter, {1300, 460});
    UiBuilder::Panel(changerBox, kPanelDark);
    UiBuilder::Label("Title", UiBuilder::Box("ChangerTitleBox", changerBox->transform(), kTopCenter, {1200, 100}, {0, -30})->transform(),
                     "Change map", 64, Color::white(), true);
    constexpr float kMapCell = 190, kMapGap = 34;
    // Five cells of 190 and four gaps of 34 make 950 + 136 = 1086, which fits the box of 1300.
    const float mapsWidth = UIMenu::kMapCount * kMapCell + (UIMenu::kMapCount - 1) * kMapGap;
    RectTransform* maps = UiBuilder::Box("MapContentInGame", changerBox->transform(), kBottomCenter, {mapsWidth, kMapCell}, {0, 120});
    for (int i = 0; i < UIMenu::kMapCount; ++i) {
        // Cell centres measured from the middle of the row: the first is at -543 + 95 = -448, each
        // next one 224 further, so the third is at 0 and the last at 448.
        const float x = -mapsWidth / 2 + kMapCell / 2 + i * (kMapCell + kMapGap);
        Button* b = UiBuilder::MakeButton("InGameMap" + std::to_string(i + 1), maps->transform(), kCenter, {kMapCell, kMapCell}, {x, 0},
                                          kMapButton, std::to_string(i + 1), 100);
        RectTransform* lock = UiBuilder::Box("lock", b->transform(), kCenter, {kMapCell, kMapCell});
        // The shade covers the whole button; as it takes no raycast, a press on a locked map still
        // reaches the button below.
        UiBuilder::Panel(lock, kLockShade)->raycastTarget = false;
        UiBuilder::Label("Text", lock->transform(), "locked", 36, Color::white(), true);
    }
    UiBuilder::MakeButton("CloseChangerMapButton", changerBox->transform(), kBottomCenter, {300, 80}, {0, 24}, kButtonDark, "Close", 40);
    // A child of InGamePanel, so hiding that panel takes the palette with it.
    SkillSceneBuilder::BuildPalette(panel->transform());

    UiBuilder::Label("skillNameTmp", UiBuilder::Box("skillNameBox", root->transform(), kTopCenter, {1200, 120}, {0, -170})->transform(),
                     "", 72, Color::white(), true);

    RectTransform* circle = UiBuilder::Box("attackCircle", root->transform(), kCenter, {140, 140});
    Image* disc = circle->gameObject()->AddComponent<Image>();
    disc->setSprite(UiArt::Disc());
    disc->setColor(kAimRed);
    // The marker lies where the player aims, so it must not catch the touch itself.
    disc->raycastTarget = false;

    // A box without size: it only gives the three pieces a common origin at the centre.
    RectTransform* arrow = UiBuilder::Box("DirectionArrow", root->transform(), kCenter, {0, 0});
    // Tail, shaft and head, laid along the aim by the skill; each points along its +x.
    const struct {
        const char* name;
        const SpritePtr& art;
        Vec2 size;
    } pieces[] = {{"tail", UiArt::ArrowTail(), {110, 56}}, {"middle", UiArt::ArrowShaft(), {150, 56}},
                  {"head", UiArt::ArrowHead(), {110, 56}}};
    for (const auto& piece : pieces) {
        Image* img = UiBuilder::Box(piece.name, arrow->transform(), kCenter, piece.size)->gameObject()->AddComponent<Image>();
        img->setSprite(piece.art);
        img->setColor(kAimRed);
        img->raycastTarget = false;
    }

    // The detonator stands in the bottom right corner, clear of the palette's column and of the
    // panels it opens, however tall; it is built where it will show so nothing jumps.
    {
        const Vec2 corner{1, 0}, size{300, 120}, pos{-40, 40};
        UiBuilder::Box("C4SkillButton", root->transform(), corner, size, pos);
        Button* detonate = UiBuilder::MakeButton("TriggerC4Button", root->transform(), corner, size, pos, kMapButton, "Detonate", 48);
        // One line that shrinks to fit, from 48 down to 10, instead of breaking in two when the
        // label outgrows the button.
        if (Text* label = detonate->gameObject()->GetComponentInChildren<Text>(true)) {
            label->wrap = false;
            label->resizeTextForBestFit = true;
            label->resizeTextMinSize = 10;
            label->resizeTextMaxSize = 48;
        }
    }

    // The full-screen native ad: picture, headline, text, call to action, and a way out.
    RectTransform* native = UiBuilder::Fill("NativeOpen", root->transform());
    UiBuilder::Panel(native, kScreenDim, false);
    RectTransform* card = UiBuilder::Box("NativeCard", native->transform(), kCenter, {1000, 560});
    UiBuilder::Panel(card, {kPanelDark.r, kPanelDark.g, kPanelDark.b, 1});  // the ad is read, not seen through
    UiBuilder::Label("NativeAdvertiser", UiBuilder::Box("NativeTagBox", card->transform(), kTopLeft, {300, 50}, {24, -16})->transform(),
                     "Ad", 30, kMapButton, true);
    RectTransform* pic = UiBuilder::Box("NativeImage", card->transform(), kTopCenter, {320, 160}, {0, -80});
    pic->gameObject()->AddComponent<Image>()->preserveAspect = true;
    UiBuilder::Label("NativeHeadline", UiBuilder::Box("NativeHeadlineBox", card->transform(), kCenter, {940, 80}, {0, -30})->transform(),
                     "", 50, Color::white(), true);
    UiBuilder::Label("NativeBody", UiBuilder::Box("NativeBodyBox", card->transform(), kCenter, {940, 70}, {0, -110})->transform(), "",
                     34, kSubtle);
    // A label from the start, so each ad's own call to action has a text to go in.
    Button* cta = UiBuilder::MakeButton("NativeCtaButton", card->transform(), kBottomCenter, {340, 90}, {-190, 30}, kButtonAccent,
                                        "Learn more", 40);
    // The button's label gets a name of its own, distinct from the button's, so the lookup of
    // NativeCta below finds the text.
    if (Text* t = cta->gameObject()->GetComponentInChildren<Text>()) t->gameObject()->setName("NativeCta");
    UiBuilder::MakeButton("CloseNativeOpenButton", card->transform(), kBottomCenter, {340, 90}, {190, 30}, kButtonDark, "Close", 40);
    {
        // The card shows the ad of the "NativeOpen" slot, filled when it shows or when the ad comes.
        auto* item = card->gameObject()->AddComponent<NativeAdsItem>();
        item->ids = AdNetworkClient::kNativeOpenSlot;
        // Searches below the card only, so an equal name elsewhere on the canvas cannot be picked.
        // A child not found gives null and leaves that field of the item as it was.
        auto find = [card](const char* name) -> GameObject* {
            Transform* t = TolveFunction::FindFirstChildWithName(card->transform(), name);
            return t ? t->gameObject() : nullptr;
        };
        if (GameObject* g = find("NativeImage")) item->img = g->GetComponent<Image>();
        if (GameObject* g = find("NativeHeadline")) item->headline = g->GetComponent<Text>();
        if (GameObject* g = find("NativeBody")) item->description = g->GetComponent<Text>();
        if (GameObject* g = find("NativeCta")) item->ctaText = g->GetComponent<Text>();
        if (GameObject* g = find("NativeAdvertiser")) item->adText = g->GetComponent<Text>();
        RectTransform* choices = UiBuilder::Box("NativeChoices", card->transform(), {1, 1}, {40, 40}, {-16, -16});
        Image* logo = choices->gameObject()->AddComponent<Image>();
        // The mark stands in the card's top right corner and lets presses through.
        logo->raycastTarget = false;
        logo->setColor({1, 1, 1, 0.9f});
        item->adChoiseIcon = logo;
    }

    RectTransform* popup = UiBuilder::Box("warringShowInterPopup", root->transform(), kCenter, {900, 220});
    UiBuilder::Panel(popup, kPanelDark);
    UiBuilder::Label("Text", popup->transform(), "An ad is about to show", 48, Color::white());
    FrontEndScreens::BuildWarningPopup(root->transform());
    FrontEndScreens::BuildFloatingTexts(root->transform());

    // Added after the whole tree, so the children are there whenever the component looks for them.
    root->gameObject()->AddComponent<UIMain>();
}

// The background, the panel and the extras share one root with the UIMenu component, so ShowMenu
// and HideMenu switch the whole screen by one object.
void BuildMenu(Transform* canvas) {
    RectTransform* root = UiBuilder::Fill("UIMenu", canvas);
    UiBuilder::Panel(UiBuilder::Fill("MenuBackground", root->transform()), kScreenDim, false);
    RectTransform* panel = UiBuilder::Box("MenuPanel", root->transform(), kCenter, {1300, 700}, {0, 10});
    UiBuilder::Panel(panel, kPanelDark);
    UiBuilder::Label("Title", UiBuilder::Box("TitleBox", panel->transform(), kTopCenter, {1200, 150}, {0, -24})->transform(),
                     "Demolish", 120, Color::white(), true);
    UiBuilder::Label("Subtitle", UiBuilder::Box("SubtitleBox", panel->transform(), kTopCenter, {1200, 60}, {0, -172})->transform(),
                     "Choose a map", 44, kSubtle);

    // Two columns of wide map cards in a list that scrolls: the menu sizes the cells to the
    // list's width once the screen has settled, keeping this shape.
    constexpr Vec2 kCard{560, 110};
    constexpr float kGap = 24;
    RectTransform* list = UiBuilder::Box("mapList", panel->transform(), kTopCenter, {1240, 444}, {0, -236});
    GridLayoutGroup* grid = UiBuilder::ScrollingGrid(list, "mapInMenuHolder", kCard, kGap, kGap, UIMenu::kMapListColumns);
    Transform* holder = grid->transform();
    // A starting height only: 2 * (110 + 24) + 24 = 292. UIMenu::SizeMapList replaces it with one
    // counted from the real rows.
    grid->GetComponent<RectTransform>()->setSizeDelta({0, 2 * (kCard.y + kGap) + kGap});
    for (int i = 0; i < UIMenu::kMapCount; ++i) {
        // The names count from 1 because UIMenu::InitListMapButton searches for StartMap followed
        // by index + 1.
        Button* b = UiBuilder::MakeButton("StartMap" + std::to_string(i + 1), holder, kCenter, kCard, {0, 0},
                                          kMapButton, "Map " + std::to_string(i + 1), 64);
        RectTransform* lock = UiBuilder::Fill("lock", b->transform());
        UiBuilder::Panel(lock, kLockShade)->raycastTarget = false;
        UiBuilder::Label("Text", lock->transform(), "locked", 40, Color::white(), true);
    }
    // The extras come before the component, since UIMenu looks for its parts below this same root.
    FrontEndScreens::BuildMenuExtras(root->transform());
    root->gameObject()->AddComponent<UIMenu>();
}

// The gear is a sibling of SettingPanel, not a child, so it stays on screen while the panel is
// off.
void BuildSettings(Transform* canvas) {
    RectTransform* root = UiBuilder::Fill("SettingMain", canvas);
    Button* gear = UiBuilder::MakeButton("SettingButton", root->transform(), kTopRight, {120, 120}, {-40, -40}, kButtonDark, "", 0);
    RectTransform* icon = UiBuilder::Box("Icon", gear->transform(), kCenter, {84, 84});
    Image* gearImg = icon->gameObject()->AddComponent<Image>();
    gearImg->setSprite(UiArt::Gear());
    gearImg->raycastTarget = false;

    RectTransform* panel = UiBuilder::Fill("SettingPanel", root->transform());
    UiBuilder::Panel(panel, kScreenDim, false);
    RectTransform* box = UiBuilder::Box("SettingBox", panel->transform(), kCenter, {960, 620});
    UiBuilder::Panel(box, kPanelSolid);
    UiBuilder::Label("Title", UiBuilder::Box("TitleBox", box->transform(), kTopCenter, {900, 110}, {0, -30})->transform(),
                     "Settings", 72, Color::white(), true);
    UiBuilder::Label("ZoomLabel", UiBuilder::Box("ZoomLabelBox", box->transform(), kTopCenter, {800, 60}, {0, -160})->transform(),
                     "Camera zoom", 42, kSubtle);
    UiBuilder::MakeSlider("CameraZoomSlider", box->transform(), kTopCenter, {760, 36}, {0, -240}, kButtonDark, kButtonAccent);
    UiBuilder::Label("VolumeLabel", UiBuilder::Box("VolumeLabelBox", box->transform(), kTopCenter, {800, 60}, {0, -310})->transform(),
                     "Sound volume", 42, kSubtle);
    UiBuilder::MakeSlider("SoundVolumeSlider", box->transform(), kTopCenter, {760, 36}, {0, -390}, kButtonDark, kButtonAccent);
    UiBuilder::MakeButton("CloseSettingButton", box->transform(), kBottomCenter, {320, 100}, {0, 40}, kButtonAccent, "Save", 46);
    // Starts closed. Only the panel is switched off; the root stays active, and with it the
    // SettingMain component added next.
    panel->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<SettingMain>();
}

// The pilot's panel: the move stick low on the left, the attack stick low on the right with the
// form and special buttons above it, the close button in the top right corner.
void BuildStick(const char* name, Transform* holder, Vec2 anchor, Vec2 pos) {
    // Both sticks share these sizes, so the move and attack sides look alike; only name, anchor
    // and offset differ.
    constexpr float kRing = 300, kKnob = 130;
    RectTransform* ring = UiBuilder::Box(name, holder, anchor, {kRing, kRing}, pos);
    Image* back = ring->gameObject()->AddComponent<Image>();
    back->setSprite(UiArt::Disc());
    back->setColor({1, 1, 1, 0.18f});
    RectTransform* knob = UiBuilder::Box("knob", ring->transform(), {0.5f, 0.5f}, {kKnob, kKnob});
    knob->setPivot({0.5f, 0.5f});
    Image* k = knob->gameObject()->AddComponent<Image>();
    k->setSprite(UiArt::Disc());
    k->setColor({1, 1, 1, 0.7f});
    // The Joystick sits on the ring. A knob that took raycasts would catch the touch in the
    // middle, just where a drag begins.
    k->raycastTarget = false;
    ring->gameObject()->AddComponent<Joystick>()->setHandle(knob);
}

// Names come from the constants of ControlTitanUI, the same ones RegisterGame gives to the script
// action for the sticks, so a rename has one place.
void BuildTitanPanel(Transform* canvas) {
    RectTransform* root = UiBuilder::Fill("ControlTitanUI", canvas);
    Transform* holder = UiBuilder::Fill(ControlTitanUI::kButtonsHolder, root->transform())->transform();
    BuildStick(ControlTitanUI::kMoveJoystick, holder, {0, 0}, {120, 110});
    BuildStick(ControlTitanUI::kAttackJoystick, holder, {1, 0}, {-120, 110});
    // The attack stick reaches up to 110 + 300 = 410, so buttons at 450 clear it by 40. Form and
    // Special are 200 wide and 220 apart, leaving 20 between them.
    UiBuilder::MakeButton(ControlTitanUI::kChangerFormButton, holder, {1, 0}, {200, 90}, {-170, 450}, kButtonDark, "Form", 40);
    UiBuilder::MakeButton(ControlTitanUI::kSpecialSkillButton, holder, {1, 0}, {200, 90}, {-390, 450}, kButtonDark, "Special",
                          40);
    UiBuilder::MakeButton(ControlTitanUI::kCloseButton, holder, {1, 1}, {120, 120}, {-200, -40}, kButtonAccent, "X", 60);
    root->gameObject()->AddComponent<ControlTitanUI>();
}

// The piloted flyers reach the pilot's panel through these.
void WirePilotPanel() {
    // Cleared first, so no function set by an earlier build stays behind. The functions below look
    // the panel up at each call instead of keeping a pointer, so they follow a rebuilt scene and
    // do nothing while no panel exists.
    PilotPanel::Clear();
    PilotPanel::show = [] {
        if (ControlTitanUI* ui = ControlTitanUI::instance()) ui->ShowControlTitanUIPanel();
    };
    PilotPanel::hide = [] {
        if (ControlTitanUI* ui = ControlTitanUI::instance()) ui->HideControlTitanUIPanel();
    };
    PilotPanel::onOff = [](bool move, bool attack, bool form, bool special, bool close) {
        if (ControlTitanUI* ui = ControlTitanUI::instance()) ui->OnOffControlButtons(move, attack, form, special, close);
    };
    // Without a panel a stick reads as the zero vector, the same as a stick at rest.
    PilotPanel::moveStick = [] {
        ControlTitanUI* ui = ControlTitanUI::instance();
        return ui ? ui->MoveDirection() : Vec2{};
    };
    PilotPanel::attackStick = [] {
        ControlTitanUI* ui = ControlTitanUI::instance();
        return ui ? ui->AttackDirection() : Vec2{};
    };
    // The owner goes along with the function so that unbind can later drop what that owner bound.
    PilotPanel::bindClose = [](const Object* owner, std::function<void()> fn) {
        if (ControlTitanUI* ui = ControlTitanUI::instance()) ui->Bind(ControlTitanUI::PanelButton::Close, owner, std::move(fn));
    };
    PilotPanel::unbind = [](const Object* owner) {
        if (ControlTitanUI* ui = ControlTitanUI::instance()) ui->Unbind(owner);
    };
    PilotPanel::setPilot = [](const Object* owner) {
        if (ControlTitanUI* ui = ControlTitanUI::instance()) ui->SetPilot(owner);
    };
    PilotPanel::clearPilot = [](const Object* owner) {
        if (ControlTitanUI* ui = ControlTitanUI::instance()) ui->ClearPilot(owner);
    };
    // False when there is no panel, so no owner takes itself for the pilot.
    PilotPanel::isPilot = [](const Object* owner) {
        ControlTitanUI* ui = ControlTitanUI::instance();
        return ui && ui->IsPilot(owner);
    };
}

// Tries int, then float, and takes the rest as a string. A new alternative in PrefValue needs its
// own branch, because std::get throws when the variant holds something else.
nlohmann::json PrefJson(const PrefValue& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return *f;
    return std::get<std::string>(v);
}

}  // namespace

void GameScene::PrepareAhead() {
    // Calls after the first return here. Build and BuildAuthoring read the same flag and register
    // the sounds themselves only when this did not run.
    if (g_soundsAhead) return;
    // Registered once for the run: registering a clip again would drop what was made ahead.
    RegisterGameSounds();
    g_soundsAhead = true;
    // Begun only after registration, because the clips are made by the registered generators.
    Resources::BeginLoadingClips(GameSoundPaths());
}

// Map numbers count from 1: 1 to 5 start that map at once, 0 or less shows the menu, and a larger
// number logs an error and shows the menu. Templates and hooks come before any object, so
// components find them ready from their first step.
void GameScene::Build(int mapNumber) {
    TagAndLayer::RegisterLayersAndSortingLayers();
    RegisterBlockArt();
    if (!g_soundsAhead) RegisterGameSounds();  // generators only: each clip is made when first loaded
    TerrainTemplates::Register();
    RegisterBlockTemplates();
    RegisterBreakPartTemplates();
    HumanTemplates::Register();
    // Painted while the rest is built: painted when first needed, debris came in the middle of a
    // blast's frame, several kinds at once (12 ms of one frame on map 3), and people's skins in
    // the frame a city first appears.
    BrainrotCreatureTemplates::Register();
    // Collects the paths of all four groups first, so the loader gets them in one batch.
    std::vector<std::string> ahead = BreakPartTemplates::SpritePaths();
    for (std::string& p : HumanTemplates::SpritePaths()) ahead.push_back(std::move(p));
    // The wandering creatures come a moment after every map load: not painted in that frame.
    for (std::string& p : BrainrotCreatureArt::SpritePaths()) ahead.push_back(std::move(p));
    // The summoned creatures' pictures too: painted at a first summon, they cost that frame
    // some 30 ms.
    SummonedCreatureTemplates::RegisterArt();
    for (std::string& p : SummonedCreatureTemplates::SpritePaths()) ahead.push_back(std::move(p));
    // Paired with FinishLoadingSprites near the end of this function; the registering and building
    // in between go on while the pictures are painted.
    Resources::BeginLoadingSprites(ahead);
    RegisterEffectTemplates();
    BombTemplates::Register();
    DisasterTemplates::Register();
    Sun::RegisterArt();
    FieldTemplates::Register();
    VehicleTemplates::Register();
    MetalonTemplates::Register();
    NovaTemplates::Register();
    ValkyrieTemplates::Register();
    KrampuselTemplates::Register();
    OptiTemplates::Register();
    ScreenlordTemplates::Register();
    SonarTemplates::Register();
    ChronoTemplates::Register();
    CaelionTemplates::Register();
    TRexTemplates::Register();
    PlacedWeaponTemplates::Register();
    TitanTemplates::Register();
    SummonedCreatureTemplates::Register();
    SetBlockPanel::RegisterTemplates();
    // The skill buttons and the menu ask for ads through this function and need not know the ad
    // services. Without an ad manager the answer is an immediate false, so a caller waiting for it
    // is not left hanging.
    SkillButton::requestRewardedAd = [](std::function<void(bool)> done) {
        AdManager* ads = AdManager::Exists() ? AdManager::Instance() : nullptr;
        if (!ads) {
            if (done) done(false);
            return;
        }
        ads->ShowReward(done);
    };
    // A new game starts with this run's ad counters at zero; stored unlocks still count.
    LockSkillData::Shared().Reset();
    // These totals are static and go into AddReport; clearing them here makes the report cover
    // this game alone.
    TitanStats::Reset();
    CreatureStats::Reset();
    // A function-local static is initialised once per process, so the listener is added once
    // however often the scene is built. onUnlockCharacter is static too and keeps its listeners;
    // adding one per build would refresh the buttons several times for each ad.
    static const bool listening = [] {
        UIMenu::onUnlockCharacter.AddListener([] { SkillButton::RefreshAllMultiAds(); });
        return true;
    }();
    (void)listening;
    WirePilotPanel();
    // Lets the building mode hide and show the skill switch without knowing its class;
    // BuildAuthoring sets it to null, as its scene has no switch.
    SetBlockMode::setSkillSwitchActive = [](bool on) {
        if (SkillsToggle* toggle = SkillsToggle::instance()) toggle->gameObject()->SetActive(on);
    };
    // The play controller's steps on the floors above it, in its order.
    MainGame::steps.showBanner = [] {
        // Exists is asked before Instance, so a scene without ads passes this step quietly.
        if (AdManager::Exists())
            if (AdManager* ads = AdManager::Instance()) ads->ShowBanner();
    };
    // Build sets UIMenu::startsWithMap further down, and it must be set before this step runs,
    // because InitMenu chooses by it whether to show the tutorial and the cover.
    MainGame::steps.initMenu = [] {
        if (UIMenu* menu = UIMenu::instance()) menu->InitMenu();
    };
    MainGame::steps.initSettings = [] {
        if (SettingMain* settings = SettingMain::instance()) settings->InitSettingPanel();
    };
    MainGame::steps.refreshGround = [] {
        if (DigInGround* ground = DigInGround::instance()) ground->RefreshGround();
    };
    MainGame::steps.startMapLoad = [](int mapIndex) {
        MainMap* map = MainMap::instance();
        if (map) {
            // The old border goes off before the load starts, so it does not stand around the new
            // map.
            map->DisableMapBorder();
            map->StartLoadMapAuto(mapIndex);
        }
    };
    MainGame::steps.showMapBorder = [] {
        if (MainMap* map = MainMap::instance()) {
            // Positioned before it is switched on, so it does not appear at the place it had for
            // the previous map.
            map->SetMapBorderPosition();
            map->ActiveMapBorder();
        }
    };
    // Null while no UIMain exists, so callers have to test what they get.
    InGameDisplay::root = []() -> Transform* {
        UIMain* ui = UIMain::instance();
        return ui ? ui->transform() : nullptr;
    };
    // The switch asks and reports first uses through these two, which keeps it free of the
    // tutorial's types.
    SkillsToggle::isFirstUse = [](SkillID id) { return Tutorial::IsFirstUse(id); };
    SkillsToggle::onFirstUse = [](SkillID id) { Tutorial::OnSkillFirstUse(id); };
    // What the floors below the display announce reaches it here. Each build of the scene
    // wires the listeners again (a test may have cleared the bus), never twice over.
    {
        using Bus = EventDispatcher<EventData>;
        // Remembers each name with its listener id across builds. A second build removes the five
        // old listeners and adds five, so one event still gets one answer. The names are views, so
        // they must refer to text that lives for the whole run, as constants do.
        static std::vector<std::pair<std::string_view, Bus::ListenerId>> upward;
        for (const auto& [name, id] : upward) Bus::RemoveListener(name, id);
        upward.clear();
        // Every listener has to be added through this helper; one added straight to the bus would
        // not be in the list and would stay on after a rebuild.
        auto listen = [](std::string_view name, Bus::Callback fn) { upward.emplace_back(name, Bus::AddListener(name, std::move(fn))); };
        // Here E_Bool tells whether to show or hide; SHOW_SKILL_NAME below carries its text in
        // E_String.
        listen(EventNames::SET_MAIN_UI_IN_GAME, [](const EventData& e) {
            if (UIMain* ui = UIMain::instance()) ui->SetActiveMainUIInGame(e.E_Bool);
        });
        listen(EventNames::SET_SKILLS_TOGGLE_ACTIVE, [](const EventData& e) {
            if (SkillsToggle* toggle = SkillsToggle::instance()) toggle->gameObject()->SetActive(e.E_Bool);
        });
        listen(EventNames::CLOSE_SELECTING_SKILL, [](const EventData&) {
            if (TagsSkill* tags = TagsSkill::instance()) tags->CloseSelectingSkill();
        });
        listen(EventNames::SHOW_SKILL_NAME, [](const EventData& e) {
            if (UIMain* ui = UIMain::instance()) ui->ShowSkillName(e.E_String);
        });
        listen(EventNames::SHOW_NATIVE_OPEN, [](const EventData&) {
            if (UIMain* ui = UIMain::instance()) ui->ShowNativeOpen();
        });
    }

    Scene& scene = Scene::Current();
    // Everything created from here to EndBuild belongs to one build, so components may rely on
    // objects that are created later in it.
    scene.BeginBuild();

    BuildCameraRig();
    GameObject::Create("PoolMgr")->AddComponent<PoolMgr>();
    GameObject::Create("Audio")->AddComponent<Audio>();
    GameObject::Create("GameConfig2")->AddComponent<GameConfig2>();

    // The services share one object. AdManager reaches the client through networkClient, and
    // AddReport reads the ad counts the same way.
    GameObject* services = GameObject::Create("Services");
    services->AddComponent<AdSimNetwork>();
    services->AddComponent<AdNetworkClient>();
    services->AddComponent<AdManager>();
    services->AddComponent<RemoteConfigs>();
    services->AddComponent<AnalyticsEvents>();
    services->AddComponent<CheckIpLocation>();

    // The map texts take a frame's worth of parsing each: done here, before the first frame.
    GameObject::Create("MainMap")->AddComponent<MainMap>()->PreloadBuiltInMaps();
    GameObject::Create("DigInGround")->AddComponent<DigInGround>();
    GameObject::Create("BurningObjectLoopMain")->AddComponent<BurningObjectLoopMain>();
    GameObject::Create("ClickOnToggleBuildingBlock")->AddComponent<ClickOnToggleBuildingBlock>();
    Sun::Create();
    GameObject::Create("VinesSpearAutoManager")->AddComponent<VinesSpearAutoManager>();
    SkillSceneBuilder::BuildSkillsToggle();
    GameObject::Create("SpawnBrainrotCreatures")->AddComponent<SpawnBrainrotCreatures>();

    // Later siblings draw on top: the display, then the menu over it, the settings over all.
    Canvas* canvas = Canvas::Create("Canvas");
    // The pilot's panel and the building panel come after the display and so lie over it, but
    // under the menu and the settings.
    BuildInGameDisplay(canvas->transform());
    BuildTitanPanel(canvas->transform());
    SetBlockPanel::Build(canvas->transform());
    BuildMenu(canvas->transform());
    BuildSettings(canvas->transform());
    const bool startsWithMap = mapNumber > 0 && mapNumber <= UIMenu::kMapCount;
    // Assigned in both cases, because the flag is static and would otherwise keep the value of an
    // earlier build.
    UIMenu::startsWithMap = startsWithMap;
    // Built after the settings, so the cover lies over every screen made so far; the loading
    // screen, when there is one, comes above even that.
    FrontEndScreens::BuildTransition(canvas->transform());
    // A start straight into a map (the command line) has no loading wait.
    if (!startsWithMap) FrontEndScreens::BuildLoading(canvas->transform());

    // Stands after the objects its steps reach for: the menu, the settings, the ground and the
    // map.
    GameObject::Create("MainGame")->AddComponent<MainGame>();

    // With five built-in maps, 6 is refused here and no AutoPlayMap is made, so the menu, its
    // cover and the loading screen appear as in a plain start.
    if (mapNumber > UIMenu::kMapCount) {
        Log::Error(Log::Format("There is no built-in map {0}; the menu is shown instead", mapNumber));
    } else if (mapNumber > 0) {
        // From the command line's count to the code's index: map 3 is index 2. AddComponent
        // returns the new component, so the index is set before its Start runs.
        GameObject::Create("AutoPlayMap")->AddComponent<AutoPlayMap>()->mapIndex = mapNumber - 1;
    }

    // Ends the loading begun above, so the pictures collected there are ready when the scene
    // starts.
    Resources::FinishLoadingSprites();
    scene.EndBuild();
}

namespace {

// Ctrl+S saves, as the Save button does.
class AuthoringKeys final : public Component {
public:
    // Either Ctrl key may be held, but S counts only in the frame it goes down, so holding both
    // keys saves once.
    void Update() override {
        const bool ctrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
        if (ctrl && Input::GetKeyDown(KeyCode::S))
            if (SaveMapManager* save = SaveMapManager::instance()) save->SaveMap();
    }
};

}  // namespace

// The map editor's screen: sixteen tools (bound, not yet doing anything) in two rows along the
// bottom left, the material palette above them; clear of the block palette's column.
static void BuildMapEditorScreen(Transform* parent) {
    RectTransform* screen = UiBuilder::Box("MapEditorUI", parent, {0, 0}, {1210, 330}, {30, 24});
    RectTransform* panel = UiBuilder::Fill("MapEditorPanel", screen->transform());
    panel->gameObject()->SetActive(false);  // the screen shows it as it starts
    // Paired by position with MapEditorUI::kButtonNames, whose size drives the loop below: a tool
    // added or moved in one list must be added or moved in the other at the same place.
    static constexpr const char* kLabels[] = {"Quit",  "Select", "Move",     "Zoom in",  "Zoom out",   "Material",
                                              "Land",  "Building", "Erase",  "New map",  "Rotate right", "Load map",
                                              "Rotate left", "Save", "Copy", "Play"};
    constexpr Color kTool{0.16f, 0.19f, 0.25f, 0.75f};
    for (size_t i = 0; i < MapEditorUI::kButtonNames.size(); ++i) {
        // Eight tools to a row, the first row on top: index 0 is at (0, 66), index 7 at (1057, 66)
        // and index 8 at (0, 0). The last column ends at 1057 + 145 = 1202, inside the screen's
        // 1210.
        const float x = static_cast<float>(i % 8) * 151, y = static_cast<float>(1 - static_cast<int>(i / 8)) * 66;
        UiBuilder::MakeButton(std::string(MapEditorUI::kButtonNames[i]), panel->transform(), {0, 0}, {145, 58}, {x, y}, kTool,
                              kLabels[i], 24);
    }
    // Wide enough for eight cells of 100 with seven gaps of 10, that is 870. The upper tool row
    // ends at 66 + 58 = 124, so a board at 140 clears it by 16.
    RectTransform* board = UiBuilder::Box("materialBoard", panel->transform(), {0, 0}, {8 * 100 + 7 * 10, 100}, {0, 140});
    GridLayoutGroup* grid = board->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    // One fixed row: further materials extend it sideways and never down onto the tools.
    grid->constraint = GridConstraint::FixedRowCount;
    grid->constraintCount = 1;
    // Goes on the screen and not on the panel, because the panel starts inactive and could not
    // switch itself on.
    screen->gameObject()->AddComponent<MapEditorUI>();
}

// Registers only what placing blocks needs and creates no menu, services, skills or MainGame. Code
// shared with the game scene must therefore cope with those instances being null here.
void GameScene::BuildAuthoring(int slot) {
    TagAndLayer::RegisterLayersAndSortingLayers();
    RegisterBlockArt();
    if (!g_soundsAhead) RegisterGameSounds();
    TerrainTemplates::Register();
    RegisterBlockTemplates();
    RegisterBreakPartTemplates();
    RegisterEffectTemplates();
    SetBlockPanel::RegisterTemplates();
    LinkingBlockManager::RegisterTemplates();
    // A game scene built earlier may have left its function here; null tells the building mode
    // that there is no skill switch.
    SetBlockMode::setSkillSwitchActive = nullptr;

    Scene& scene = Scene::Current();
    scene.BeginBuild();
    BuildCameraRig();
    GameObject::Create("PoolMgr")->AddComponent<PoolMgr>();
    GameObject::Create("Audio")->AddComponent<Audio>();

    GameObject* holder = GameObject::Create("mapHolder");
    SaveMapManager* save = holder->AddComponent<SaveMapManager>();
    // Slot and folder are set before LoadMap runs at the end of this function.
    save->slot = slot;
    // An empty data directory falls back to the current one.
    save->folder = DataDir::Path().empty() ? std::filesystem::path(".") : std::filesystem::path(DataDir::Path());
    GameObject::Create("AuthoringKeys")->AddComponent<AuthoringKeys>();

    Canvas* canvas = Canvas::Create("Canvas");
    RectTransform* root = UiBuilder::Fill("AuthoringUI", canvas->transform());
    Button* blocks = UiBuilder::MakeButton("setUpBlockButton", root->transform(), kTopLeft, {220, 100}, {40, -40}, kButtonDark,
                                           "Blocks", 44);
    Button* link = UiBuilder::MakeButton("LinkingButton", root->transform(), kTopLeft, {220, 100}, {280, -40}, kButtonAccent,
                                         "Link", 44);
    UiBuilder::Label("BlockCount", UiBuilder::Box("BlockCountBox", link->transform(), kBottomCenter, {220, 60}, {0, -70})->transform(),
                     "0", 40, Color::white(), true)
        ->gameObject()
        ->setName("BlockCount");
    Button* saveButton = UiBuilder::MakeButton("SaveButton", root->transform(), kTopLeft, {220, 100}, {520, -40}, kMapButton,
                                               "Save", 44);
    UiBuilder::Label("SlotLabel", UiBuilder::Box("SlotBox", root->transform(), kTopLeft, {700, 80}, {780, -50})->transform(),
                     "Map slot " + std::to_string(slot), 40, kSubtle);
    // Sits on the Link button itself, after the BlockCount label has been made below that button.
    link->gameObject()->AddComponent<LinkingBlockManager>();
    // Looks the manager up at each press and goes through the same SaveMap as Ctrl+S, so both ways
    // save alike.
    saveButton->onClick.AddListener([] {
        if (SaveMapManager* s = SaveMapManager::instance()) s->SaveMap();
    });
    BuildMapEditorScreen(root->transform());
    // Build returns the object that carries SetBlockMode. In this scene its paintParent is
    // mapHolder, the object SaveMapManager sits on, so painted blocks are gathered under the map
    // being edited.
    GameObject* modeGo = SetBlockPanel::Build(canvas->transform());
    SetBlockMode* mode = modeGo->GetComponent<SetBlockMode>();
    mode->authoring = true;
    mode->paintParent = holder->transformPtr();
    blocks->onClick.AddListener([] {
        if (SetBlockMode* m = SetBlockMode::instance()) m->StartMode();
    });
    // Over everything else, below the buttons: what a refused link or a save set aside says.
    RectTransform* noticeBox = UiBuilder::Box("AuthoringNotice", canvas->transform(), kTopCenter, {1500, 130}, {0, -230});
    UiBuilder::Panel(noticeBox, kPanelSolid);
    Text* message = UiBuilder::Label("Message", noticeBox->transform(), "", 36, Color::white(), true);
    // The text is handed over directly, so the notice does not depend on the label's name.
    noticeBox->gameObject()->AddComponent<AuthoringNotice>()->message = message;
    scene.EndBuild();
    // Loaded last, after EndBuild, when the templates, the panels and the notice are all in place.
    save->LoadMap(slot);
}

// Adds to the caller's report and keeps what other keys hold. The store, pools, sound_ids and ads
// keys are written even when their source is absent, as empty objects, so a reader need not test
// for them.
void GameScene::AddReport(nlohmann::json& report) {
    nlohmann::json store = nlohmann::json::object();
    for (const auto& [key, value] : PlayerPrefs::Keys()) store[key] = PrefJson(value);
    report["store"] = store;

    nlohmann::json pools = nlohmann::json::object();
    if (PoolMgr* pm = PoolMgr::instance())
        for (const auto& [name, s] : pm->PoolStats())
            pools[name] = {{"created", s.created}, {"active", s.active}, {"waiting", s.waiting}};
    report["pools"] = pools;

    nlohmann::json sounds = nlohmann::json::object();
    if (Audio* audio = Audio::instance())
        for (size_t i = 0; i < kSoundCount; ++i) {
            auto id = static_cast<audioEnum>(i);
            // A sound without info is left out, while a known sound that was not played appears
            // with 0.
            if (AudioClipInfo* info = audio->Info(id)) sounds[std::string(AudioEnumName(id))] = info->timesPlayed;
        }
    report["sound_ids"] = sounds;
    MapReport::Add(report);
    WeaponStats::AddReport(report);
    TitanStats::AddReport(report);
    CreatureStats::AddReport(report);
    report["analytics_events"] = AnalyticsEvents::eventsLogged();
    nlohmann::json ads = nlohmann::json::object();
    // The manager may be missing and may have no client; in both cases the ads stay an empty
    // object. It is the normal result in the authoring scene.
    if (AdManager::Exists())
        if (AdNetworkClient* client = AdManager::Instance()->networkClient)
            for (const auto& [kind, c] : client->Counts())
                ads[kind] = {{"loaded", c.loaded}, {"shown", c.shown}, {"failed", c.failed}, {"rewarded", c.rewarded}};
    report["ads"] = ads;
    // A pair: first is the locked count, second the unlocked.
    const auto locks = SkillButton::LockCounts();
    report["locks"] = {{"locked", locks.first}, {"unlocked", locks.second}};
    const SetBlockMode::Stats& building = SetBlockMode::stats();
    report["building_mode"] = {{"opened", building.opened}, {"painted", building.painted}, {"dragged", building.dragged}};
}

// Has to run before the application reads its hooks. Nothing is built here; the scene comes later,
// when the start hook is called.
void RegisterGame() {
    SkillScriptActions::Register();
    Joystick::RegisterScriptAction({ControlTitanUI::kMoveJoystick, ControlTitanUI::kAttackJoystick});
    AppHooks hooks;
    // True lets the run go on. Without a map file there is nothing to check; with one,
    // CheckMapFile decides and fills in the error.
    hooks.check = [](const AppOptions& o, std::string& error) {
        return o.mapFile.empty() || MainMap::CheckMapFile(o.mapFile, error);
    };
    // Starts the sounds before the scene is built; the flag it sets keeps the build from
    // registering them a second time.
    hooks.early = [](const AppOptions&) { GameScene::PrepareAhead(); };
    hooks.start = [](Scene& scene, const AppOptions& o) {
        (void)scene;
        // Set before the build, because the RemoteConfigs component is created in it. The ad mode
        // and the map file below are set ahead for the same reason.
        RemoteConfigs::commandLineUrl = o.remoteConfigUrl;
        // Headless runs get every ad answer at once, so scripts stay short and runs repeat.
        AdSimNetwork::settings().mode = o.headless ? AdSimNetwork::Mode::Instant : AdSimNetwork::Mode::Sim;
        // A mode named on the command line is applied last and so overrides the choice made from
        // headless.
        if (!o.ads.empty()) AdSimNetwork::ParseMode(o.ads, AdSimNetwork::settings().mode);
        // A map file takes every load's place, so playing "the first map" plays the file,
        // through the same steps as a built-in map.
        MainMap::customMapFile = o.mapFile;
        // Editing wins over playing: with a slot above 0, the map number is ignored. Otherwise a
        // map file is played as number 1, which Build turns into index 0 and starts without the
        // menu's cover.
        if (o.editMap > 0) GameScene::BuildAuthoring(o.editMap);
        else GameScene::Build(o.mapFile.empty() ? o.map : 1);
    };
    // Game state first, then the script actions' own part, both into the same object.
    hooks.report = [](nlohmann::json& r) {
        GameScene::AddReport(r);
        SkillScriptActions::AddReport(r);
    };
    // Handed over only when all the hooks are filled in; the local object is moved from and not
    // used again.
    SetAppHooks(std::move(hooks));
}
