/*
 * Builds two object trees: the skill switch with its managers, and the palette with its category
 * buttons, panels and skill buttons. The managers come from the macro skill list, the buttons from
 * Categories, and SkillID is what ties the two together. Each tree is put together between
 * BeginBuild and EndBuild, so the two calls must stay paired on any path through the builders.
 */
#include "skills/skill_scene_builder.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui_builder.hpp"
#include "skills/skill_button.hpp"
#include "skills/managers/titanv2_managers.hpp"
#include "skills/skill_manager_table.hpp"
#include "skills/skills_toggle.hpp"
#include "skills/tags_skill.hpp"

using namespace eng;

namespace {

constexpr Color kPanelColor{0.07f, 0.09f, 0.13f, 0.86f};
constexpr Color kFrameColor{1.0f, 0.86f, 0.2f, 1.0f};
constexpr Color kLockShade{0.0f, 0.0f, 0.0f, 0.62f};
// Opaque, unlike kLockShade, because it is laid over the yellow shackle to look like an opening; a
// translucent shade would let the yellow through.
constexpr Color kLockShadeSolid{0.13f, 0.13f, 0.16f, 1.0f};
constexpr Color kPadlock{0.98f, 0.8f, 0.25f, 1.0f};
constexpr Color kRemainTime{0.55f, 1.0f, 0.55f, 1.0f};
// Positions given from this corner run downwards as y falls, so kColumnTop = -170 means 170 units
// below the top edge.
const Vec2 kTopLeft{0, 1};

// The id and mode are assigned after AddComponent returns, so a manager's constructor cannot rely
// on them. disableOnStart is not touched here and keeps whatever the class gives it.
template <class M>
void AddManager(Transform* under, const char* name, SkillID id) {
    GameObject* go = GameObject::Create(name, under);
    M* m = go->AddComponent<M>();
    m->skillID = id;
    m->skillType = SkillIDs::Mode(id);
}

// One macro per family in the skill list, chosen by token pasting. They use the variable `under`
// of the function they expand in, and #M makes the class name the object name: family own with
// manager Foo becomes AddManager<Foo>(under, "Foo", id).
#define DEMOLISH_BUILD_none(M, id)
#define DEMOLISH_BUILD_own(M, id) AddManager<M>(under, #M, id);
#if DEMOLISH_HAS_BOMB_MANAGERS
#define DEMOLISH_BUILD_bomb(M, id) AddManager<M>(under, #M, id);
#else
// Expands to nothing, so the bomb classes need not be declared. Categories does not depend on this
// switch, so the palette keeps its buttons either way.
#define DEMOLISH_BUILD_bomb(M, id)
#endif
#define DEMOLISH_BUILD_titan(M, id) AddManager<M>(under, #M, id);
// M is used only as text here, never as a type, so a listed class of this family need not exist
// for the build to succeed.
#define DEMOLISH_BUILD_titanv2(M, id) Titanv2Managers::Add(under, #M, id);

void BuildManagers(Transform* under) {
// A new family name in the list needs its own DEMOLISH_BUILD_ macro, or this paste yields an
// unknown name and the build stops. The mode argument is dropped because AddManager asks
// SkillIDs::Mode for it.
#define DEMOLISH_SKILL_BUILD(v, id, mgr, mode, family) DEMOLISH_BUILD_##family(mgr, SkillID::id)
    DEMOLISH_SKILL_LIST(DEMOLISH_SKILL_BUILD)
#undef DEMOLISH_SKILL_BUILD
}

Image* AddImage(RectTransform* rt, const SpritePtr& sprite, Color color, bool raycast) {
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->setSprite(sprite);
    img->setColor(color);
    img->raycastTarget = raycast;
    return img;
}

// The frame that marks the open category or the chosen skill, hidden until then.
void AddSelectFrame(Transform* button, float size) {
    // The extra 12 units leave 6 showing on each side of the centred tile: 116 becomes 128 for a
    // skill. That is half the 12-unit gap between skill buttons.
    RectTransform* frame = UiBuilder::Box("select", button, {0.5f, 0.5f}, {size + 12, size + 12});
    AddImage(frame, SkillIconArt::Frame(), kFrameColor, false);
    frame->gameObject()->SetActive(false);
}

void BuildCategoryButton(Transform* column, const SkillSceneBuilder::Category& cat) {
    RectTransform* rt = RectTransform::Create(cat.objectName, column);
    rt->setSizeDelta({SkillSceneBuilder::kCategoryCell, SkillSceneBuilder::kCategoryCell});
    AddImage(rt, SkillIconArt::Tile(cat.glyph, cat.color), Color::white(), true);
    rt->gameObject()->AddComponent<Button>();
    AddSelectFrame(rt->transform(), SkillSceneBuilder::kCategoryCell);
}

// The lock of a locked skill: the tile dimmed under a padlock, "Watch ad" for a skill one ad
// opens for the run, the "watched/needed" count for one that needs several, and the time an
// unlock has left. The button shows what applies (see SkillButton).
void BuildLock(Transform* button, float cell) {
    RectTransform* lock = UiBuilder::Box("lockSkill", button, {0.5f, 0.5f}, {cell, cell});
    UiBuilder::Panel(lock, kLockShade)->raycastTarget = false;
    // The padlock is made of plain boxes. Around the tile's centre the shackle spans y 2 to 42 and
    // the hole 4 to 32, leaving bars 8 wide at the sides and 10 thick on top. The body spans -21
    // to 17 and is added last to cover the lower ends.
    RectTransform* shackle = UiBuilder::Box("shackle", lock->transform(), {0.5f, 0.5f}, {34, 40}, {0, 22});
    UiBuilder::Panel(shackle, kPadlock)->raycastTarget = false;
    RectTransform* hole = UiBuilder::Box("hole", shackle->transform(), {0.5f, 0.5f}, {18, 28}, {0, -4});
    UiBuilder::Panel(hole, kLockShadeSolid)->raycastTarget = false;
    RectTransform* body = UiBuilder::Box("body", lock->transform(), {0.5f, 0.5f}, {50, 38}, {0, -2});
    UiBuilder::Panel(body, kPadlock)->raycastTarget = false;
    RectTransform* foot = UiBuilder::Box("countDownTextBox", lock->transform(), {0.5f, 0}, {cell - 8, 30}, {0, 6});
    Text* watch = UiBuilder::Label("countDownText", foot->transform(), "Watch ad", 18, Color::white(), true);
    watch->raycastTarget = false;
    // The count stays up once the skill is open ("3/3"), so it is not part of the lock.
    RectTransform* ads = UiBuilder::Box("adsRequestBox", button, {0.5f, 0}, {cell - 8, 30}, {0, 6});
    Text* count = UiBuilder::Label("adsRequest", ads->transform(), "0/1", 22, Color::white(), true);
    count->raycastTarget = false;
    // Outside the lock: it stays up while an unlock lasts.
    RectTransform* remain = UiBuilder::Box("remainTimeUnlockBox", button, {1, 1}, {70, 28}, {-4, -4});
    Text* time = UiBuilder::Label("remainTimeUnlock", remain->transform(), "07:00", 18, kRemainTime, true);
    time->raycastTarget = false;
    // Only the lock starts hidden here. The ad count and the remaining time are left active with
    // placeholder texts.
    lock->gameObject()->SetActive(false);
}

void BuildSkillButton(Transform* grid, const SkillSceneBuilder::Category& cat, SkillID id) {
    const float cell = SkillSceneBuilder::kSkillCell;
    RectTransform* rt = RectTransform::Create(SkillSceneBuilder::ButtonName(id), grid);
    rt->setSizeDelta({cell, cell});
    AddImage(rt, SkillIconArt::Tile(cat.glyph, cat.color), Color::white(), true);
    rt->gameObject()->AddComponent<Button>();
    rt->gameObject()->AddComponent<SkillButton>()->skillID = id;

    const std::string name(SkillIDs::Name(id));
    // Initials and caption share the tile's height: 4 + 71.9 for the upper box and 34.8 + 6 for
    // the lower come to about 116.7 of 116, so enlarging either makes them overlap.
    RectTransform* initials = UiBuilder::Box("Initials", rt->transform(), {0.5f, 1}, {cell - 8, cell * 0.62f}, {0, -4});
    Text* big = UiBuilder::Label("Label", initials->transform(), SkillIconArt::Initials(name), 40, Color::white(), true);
    big->raycastTarget = false;
    RectTransform* caption = UiBuilder::Box("Caption", rt->transform(), {0.5f, 0}, {cell - 10, cell * 0.3f}, {0, 6});
    Text* small = UiBuilder::Label("Name", caption->transform(), name, 18, Color::white());
    // Names differ much in length, so the text may shrink from 18 down to 10 to stay on one line
    // within the caption's 106 units.
    small->resizeTextForBestFit = true;
    small->resizeTextMinSize = 10;
    small->resizeTextMaxSize = 18;
    small->wrap = false;
    // Added after the labels so that its shade covers them; the select frame follows so that it is
    // not dimmed.
    BuildLock(rt->transform(), cell);
    AddSelectFrame(rt->transform(), cell);
}

void BuildPanel(Transform* skillButtons, const SkillSceneBuilder::Category& cat, float maxHeight) {
    using B = SkillSceneBuilder;
    const int n = static_cast<int>(cat.skills.size());
    // Division rounded up: 7 skills give (7 + 3) / 4 = 2 rows, 16 give 4, and an empty category
    // gives 0.
    const int rows = (n + B::kPanelColumns - 1) / B::kPanelColumns;
    // Four rows take 4 * 116 + 3 * 12 + 2 * 16 = 532 units. The max keeps an empty category from
    // adding a negative gap, leaving just the padding.
    const float contentHeight = rows * B::kSkillCell + std::max(0, rows - 1) * B::kSkillSpacing + 2 * B::kPanelPadding;

    // As tall as its buttons need, scrolling only past the column's height.
    RectTransform* panel = RectTransform::Create(cat.objectName + "Panel", skillButtons);
    // Stretched across skillButtons and hung from its top edge, so a size delta of 0 means full
    // width and the height grows downwards. The panels all share this place, and none is hidden
    // here.
    panel->setAnchors({0, 1}, {1, 1});
    panel->setPivot({0.5f, 1});
    // With four rows this is min(830, 64 + 532) = 596, so nothing scrolls. Five rows still fit at
    // 724, while six would need 852 and be cut to 830.
    panel->setSizeDelta({0, std::min(maxHeight, B::kPanelHeader + contentHeight)});
    panel->setAnchoredPosition({0, 0});
    UiBuilder::Panel(panel, kPanelColor);
    RectTransform* header = RectTransform::Create("Header", panel->transform());
    header->setAnchors({0, 1}, {1, 1});
    header->setPivot({0.5f, 1});
    header->setSizeDelta({0, B::kPanelHeader});
    header->setAnchoredPosition({0, 0});
    UiBuilder::Label("Title", header->transform(), cat.title, 34, Color::white(), true);

    RectTransform* viewport = UiBuilder::Fill("Viewport", panel->transform());
    // Lowers the view's top edge below the header, so that the mask clips scrolled buttons before
    // they reach the title.
    viewport->setOffsetMax({0, -B::kPanelHeader});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // A clear backing so a drag anywhere in the view scrolls it.
    AddImage(viewport, nullptr, Color{0, 0, 0, 0}, true);

    RectTransform* content = RectTransform::Create("Content", viewport->transform());
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    content->setSizeDelta({0, contentHeight});
    content->setAnchoredPosition({0, 0});
    // Cell size, spacing, padding and column count must match those used for contentHeight above,
    // or the scroll range will end short of the last row or run past it.
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {B::kSkillCell, B::kSkillCell};
    grid->spacing = {B::kSkillSpacing, B::kSkillSpacing};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = B::kPanelColumns;
    grid->padding = {B::kPanelPadding, B::kPanelPadding, B::kPanelPadding, B::kPanelPadding};
    grid->childAlignment = TextAnchor::UpperCenter;
    for (SkillID id : cat.skills) BuildSkillButton(content->transform(), cat, id);

    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->setContent(content);
}

}  // namespace

// Built on the first call and kept for the whole run, so references to it stay valid. The order
// here is the order of the category buttons and of the skills in each panel. A skill left out gets
// no button, even when the skill list gives it a manager.
const std::vector<SkillSceneBuilder::Category>& SkillSceneBuilder::Categories() {
    using S = SkillID;
    using G = SkillIconArt::Glyph;
    static const std::vector<Category> cats = {
        {"CaterogyBomb", "Bombs and missiles", G::Bomb, {0.86f, 0.32f, 0.22f, 1},
         {S::GBU_57, S::AtomBomb, S::ClusterBomb, S::PizzaGrenade, S::DroneBomb, S::C4, S::CruiseMissile, S::Meteorite}},
        {"CaterogyAircraft", "Aircraft and launchers", G::Plane, {0.25f, 0.55f, 0.88f, 1},
         {S::A10Warthog, S::C130Hercules, S::AH64Apache, S::UFO, S::Hwasong12, S::K300PBastion, S::RocketArtillery}},
        {"CaterogyVehicle", "Vehicles and guns", G::Vehicle, {0.42f, 0.6f, 0.3f, 1},
         {S::Tank, S::rpg, S::ClickGun, S::LightGun, S::FireWorkBox, S::Loudspeaker, S::LaserSword}},
        {"CaterogyDisaster", "Disasters", G::Storm, {0.58f, 0.36f, 0.82f, 1},
         {S::Tornado, S::Quake, S::Volcano, S::Thunder, S::Ice, S::Fire, S::BlackHole, S::TeleportGate, S::GravityWeapon,
          S::NutOfVines, S::AcidRain, S::ShockWave, S::Magnet, S::Yo_Yo, S::Geysers, S::BallLighting}},
        {"CaterogyCreature", "Creatures", G::Creature, {0.2f, 0.66f, 0.62f, 1},
         {S::Dragon, S::Worm, S::SkibidiMotherShip, S::KamikazeSkibidi, S::MonsterPlant, S::AstroToilet, S::AstroDuchess,
          S::DragonDance}},
        {"CaterogyTitan", "Titans", G::Titan, {0.9f, 0.6f, 0.18f, 1},
         {S::TitanSpeakerMan, S::TitanCameraMan, S::TitanTVMan, S::ClockMan, S::TitanSonar, S::TitanAlien, S::TitanDrillMan,
          S::TVWomen, S::ToiletEmperor, S::TitanPC, S::DestroyedTitansDuo, S::TitanRadio, S::AstroGToilet, S::MostlySirenTitan,
          S::ErlangShen, S::Wukong}},
        {"CaterogyTitanv2", "Titans of the second age", G::Titanv2, {0.85f, 0.3f, 0.55f, 1},
         {S::MetalonTitanv2, S::CaelionTitanv2, S::NovaStrikerMkXv2, S::XF00Valkyriev2, S::TRexBerserkerXv2, S::SonarSentinelv2,
          S::ScreenlordTitanv2, S::ChronoMageTitanv2, S::OptiTitanv2, S::Krampuselv2}},
    };
    return cats;
}

// The "press" script action finds widgets by object name, so scripts that press a skill button
// depend on this form.
std::string SkillSceneBuilder::ButtonName(SkillID id) { return "Skill_" + std::string(SkillIDs::Name(id)); }

SkillsToggle* SkillSceneBuilder::BuildSkillsToggle(Transform* parent) {
    Scene& scene = Scene::Current();
    scene.BeginBuild();
    GameObject* go = GameObject::Create("SkillsToggle", parent);
    SkillsToggle* toggle = go->AddComponent<SkillsToggle>();
    BuildManagers(go->transformPtr());
    scene.EndBuild();
    return toggle;
}

TagsSkill* SkillSceneBuilder::BuildPalette(Transform* parent) {
    Scene& scene = Scene::Current();
    scene.BeginBuild();
    RectTransform* root = UiBuilder::Fill("TagsSkill", parent);

    const auto& cats = Categories();
    const float n = static_cast<float>(cats.size());
    RectTransform* column = UiBuilder::Box("tagButtons", root->transform(), kTopLeft, {kCategoryCell, kCategoryCell},
                                           {kColumnLeft, kColumnTop});
    auto* grid = column->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {kCategoryCell, kCategoryCell};
    grid->spacing = {0, kCategorySpacing};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 1;
    for (const Category& c : cats) BuildCategoryButton(column->transform(), c);

    // 4 * 116 + 3 * 12 + 2 * 16 = 532 units, just enough for the grid's columns.
    const float panelWidth = kPanelColumns * kSkillCell + (kPanelColumns - 1) * kSkillSpacing + 2 * kPanelPadding;
    // The height of the category column, which also caps the panels: 7 * 110 + 6 * 10 = 830.
    // Starting 170 below the top it ends at 1000 of the 1080 reference units; an eighth category
    // would end at 1120, off the screen.
    const float panelHeight = n * kCategoryCell + (n - 1) * kCategorySpacing;
    RectTransform* skillButtons = UiBuilder::Box("skillButtons", root->transform(), kTopLeft, {panelWidth, panelHeight},
                                                 {kColumnLeft + kCategoryCell + kPanelGap, kColumnTop});
    for (const Category& c : cats) BuildPanel(skillButtons->transform(), c, panelHeight);

    // Added last, when the category buttons and panels already exist beneath the root.
    TagsSkill* tags = root->gameObject()->AddComponent<TagsSkill>();
    scene.EndBuild();
    return tags;
}
