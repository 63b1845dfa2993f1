/*
 * Builds ragdoll people, their cages and the population of a map, and paints the pictures they
 * use. Register hands Resources the painters and prefab builders, so it has to run before the
 * names used here can be loaded. BuildPerson turns the kParts table into hinged bodies, and
 * PartSize takes picture sizes from the same table, so a change there reaches both. BuildMapPeople
 * reads a map's JSON list and instantiates the registered prefabs, under the map root or in the
 * holder of a cage made by BuildCage.
 */
#include "world/human/human_templates.hpp"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/constant_force2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/tag_and_layer.hpp"
#include "world/art/art_canvas.hpp"
#include "world/blocks/block_templates.hpp"
#include "world/cage/human_cage.hpp"
#include "world/human/human_control.hpp"
#include "world/human/human_in_chair.hpp"
#include "world/human/human_part.hpp"

using namespace eng;

namespace {
// The body is laid out at a height of about 2.9 and drawn at this scale.
constexpr float kS = 0.9f;
constexpr float kDensity = 1.0f;
constexpr float kFriction = 0.8f;

// One jointed part; the head has no row because BuildPerson makes it as the root. A row must come
// after its parent's row, since the parent is looked up among the bodies already built, and an
// empty parent means the head. Centre and anchor together place the joint: Mid_Body has its centre
// at -0.93 and its anchor at 0.19, so the joint is at -0.74, next to the lower edge of Up_Body at
// -0.745.
struct PartDef {
    const char* name;
    BodyType type;
    Vec2 size;    // unscaled
    Vec2 centre;  // standing, relative to the head
    const char* parent;
    Vec2 anchor;  // in the part's own space, unscaled
    float limMin, limMax;  // the part's angle relative to its parent, degrees
};

// Faces the -x side: a new person walks left.
const PartDef kParts[] = {
    {"Up_Body", BodyType::upBody, {0.5f, 0.45f}, {0, -0.52f}, "", {0, 0.225f}, -15, 15},
    {"Mid_Body", BodyType::midBody, {0.48f, 0.38f}, {0, -0.93f}, "Up_Body", {0, 0.19f}, -10, 10},
    {"Low_Body", BodyType::lowBody, {0.48f, 0.32f}, {0, -1.28f}, "Mid_Body", {0, 0.16f}, -10, 10},
    {"Up_Leg1", BodyType::upLeg, {0.2f, 0.55f}, {0, -1.70f}, "Low_Body", {0, 0.275f}, -50, 50},
    {"Up_Leg2", BodyType::upLeg, {0.2f, 0.55f}, {0, -1.70f}, "Low_Body", {0, 0.275f}, -50, 50},
    {"Mid_leg1", BodyType::midLeg, {0.18f, 0.55f}, {0, -2.24f}, "Up_Leg1", {0, 0.275f}, 0, 80},
    {"Mid_leg2", BodyType::midLeg, {0.18f, 0.55f}, {0, -2.24f}, "Up_Leg2", {0, 0.275f}, 0, 80},
    {"Foot1", BodyType::foot, {0.34f, 0.14f}, {-0.08f, -2.58f}, "Mid_leg1", {0.08f, 0.07f}, -20, 20},
    {"Foot2", BodyType::foot, {0.34f, 0.14f}, {-0.08f, -2.58f}, "Mid_leg2", {0.08f, 0.07f}, -20, 20},
    {"Up_Arm1", BodyType::upArm, {0.15f, 0.48f}, {0, -0.74f}, "Up_Body", {0, 0.24f}, -70, 70},
    {"Up_Arm2", BodyType::upArm, {0.15f, 0.48f}, {0, -0.74f}, "Up_Body", {0, 0.24f}, -70, 70},
    {"Low_Arm1", BodyType::lowArm, {0.13f, 0.45f}, {0, -1.2f}, "Up_Arm1", {0, 0.225f}, -90, 0},
    {"Low_Arm2", BodyType::lowArm, {0.13f, 0.45f}, {0, -1.2f}, "Up_Arm2", {0, 0.225f}, -90, 0},
};
constexpr float kHeadRadius = 0.26f;
// Lower edge of the standing feet: centre -2.58 less half the height of 0.14. It has to follow any
// change to the Foot rows, because StandHeight is worked out from it.
constexpr float kFeetBottom = -2.65f;

// Walking numbers of the template (forces in newtons, torques in newton-metres).
constexpr float kHeadLift = 12.0f;
constexpr float kSeatedHeadLift = 6.0f;
constexpr float kFootForce1 = -3.0f, kFootForce2 = -0.5f;
constexpr float kUpLegForce1 = 3.0f, kUpLegForce2 = -3.0f;
constexpr float kMidLegForce1 = -1.0f, kMidLegForce2 = 0.3f;

// ---- skins ----

struct Skin {
    const char* path;  // folder and skin name
    Color skin, shirt, trousers, shoes, hair;
    // When set, PaintPart uses the hair colour for a hat with a darker brim.
    bool hat;
};
Color C(int r, int g, int b) { return Color(r / 255.f, g / 255.f, b / 255.f, 1); }
const Skin kSkins[] = {
    {"Texture/Human/Zunder/Worker", C(240, 200, 160), C(240, 120, 30), C(40, 50, 90), C(30, 30, 30), C(250, 210, 30), true},
    {"Texture/Human/People/Clerk", C(200, 150, 110), C(50, 110, 200), C(60, 80, 140), C(90, 55, 30), C(25, 20, 20), false},
    {"Texture/Human/People/Cook", C(120, 80, 55), C(200, 40, 50), C(30, 30, 35), C(20, 20, 20), C(40, 25, 15), false},
    {"Texture/Human/People/Student", C(235, 190, 150), C(60, 150, 80), C(110, 110, 115), C(200, 200, 205), C(225, 190, 90), false},
};

// Scales the colour channels and keeps alpha, so a shaded area stays as opaque as its base.
Color Dark(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// Shapes are placed as fractions of the canvas with y running upwards, and later shapes cover
// earlier ones, so the order inside a case matters. The picture must face -x like the body, which
// is why the eye and mouth lie in the left half of the head.
void PaintPart(ArtCanvas& c, BodyType t, const Skin& s) {
    const float w = c.w(), h = c.h();
    switch (t) {
        case BodyType::head:
            c.Ellipse(w / 2, h / 2, w * 0.46f, h * 0.46f, s.skin);
            if (s.hat) {
                c.Ellipse(w / 2, h * 0.68f, w * 0.5f, h * 0.3f, s.hair);
                c.Rect(0, h * 0.62f, w, h * 0.7f, Dark(s.hair, 0.8f));
            } else {
                c.Ellipse(w * 0.56f, h * 0.7f, w * 0.44f, h * 0.27f, s.hair);
            }
            c.Ellipse(w * 0.25f, h * 0.52f, w * 0.07f, h * 0.07f, C(20, 20, 30));
            c.Rect(w * 0.12f, h * 0.26f, w * 0.3f, h * 0.3f, Dark(s.skin, 0.6f));
            c.Ellipse(w * 0.6f, h * 0.48f, w * 0.08f, h * 0.1f, Dark(s.skin, 0.85f));
            break;
        case BodyType::upBody:
            c.RoundRect(0, 0, w, h, 0.08f, s.shirt);
            c.Polygon({{w * 0.3f, h}, {w * 0.5f, h * 0.7f}, {w * 0.7f, h}}, s.skin);
            c.HorizontalShade(0, 0, w, h, 1.1f, 0.8f);
            break;
        case BodyType::midBody:
            c.Rect(0, 0, w, h, s.shirt);
            c.Rect(w * 0.46f, 0, w * 0.54f, h, Dark(s.shirt, 0.8f));
            c.HorizontalShade(0, 0, w, h, 1.1f, 0.8f);
            break;
        case BodyType::lowBody:
            c.RoundRect(0, 0, w, h, 0.06f, s.trousers);
            c.Rect(0, h * 0.72f, w, h * 0.9f, C(40, 30, 20));
            c.Rect(w * 0.42f, h * 0.72f, w * 0.58f, h * 0.9f, C(200, 180, 60));
            break;
        case BodyType::upLeg:
            c.RoundRect(0, 0, w, h, 0.06f, s.trousers);
            c.HorizontalShade(0, 0, w, h, 1.1f, 0.8f);
            break;
        case BodyType::midLeg:
            c.RoundRect(0, 0, w, h, 0.05f, Dark(s.trousers, 0.92f));
            c.HorizontalShade(0, 0, w, h, 1.1f, 0.8f);
            break;
        case BodyType::foot:
            c.RoundRect(0, 0, w, h, 0.06f, s.shoes);
            c.Rect(0, 0, w, h * 0.25f, Dark(s.shoes, 0.6f));
            break;
        case BodyType::upArm:
            c.RoundRect(0, 0, w, h, 0.06f, Dark(s.shirt, 0.9f));
            break;
        case BodyType::lowArm:
            // The sleeve starts a quarter of the way up and leaves the lower end for the hand.
            c.RoundRect(0, h * 0.25f, w, h, 0.05f, Dark(s.shirt, 0.85f));
            c.Ellipse(w / 2, h * 0.14f, w * 0.55f, h * 0.15f, s.skin);
            break;
    }
}

// The last piece of a sprite path. Some names differ from the enumerators, such as LowLeg for
// midLeg and Hand for lowArm, so they can't be derived from the type.
const char* SkinSpriteName(BodyType t) {
    switch (t) {
        case BodyType::head: return "Head";
        case BodyType::upBody: return "UpBody";
        case BodyType::midBody: return "MidBody";
        case BodyType::lowBody: return "LowBody";
        case BodyType::upLeg: return "UpLeg";
        case BodyType::midLeg: return "LowLeg";
        case BodyType::foot: return "Foot";
        case BodyType::upArm: return "Arm";
        case BodyType::lowArm: return "Hand";
    }
    return "";
}

// The head picture is slightly larger than its collider: the diameter is 0.26 * 2 * 0.9 = 0.468,
// drawn about 0.505 wide and 0.524 high. Other types take the first row that matches, so the two
// rows of a limb pair must keep the same size or the second one gets a picture that doesn't fit
// its box.
Vec2 PartSize(BodyType t) {
    if (t == BodyType::head) return {kHeadRadius * 2 * kS * 1.08f, kHeadRadius * 2 * kS * 1.12f};
    for (const PartDef& d : kParts)
        if (d.type == t) return d.size * kS;
    return {0.2f, 0.2f};
}

// Registering, loading and listing the pictures all build the path here, which keeps the three in
// step.
std::string SkinPath(const Skin& s, BodyType type) { return std::string(s.path) + "/" + SkinSpriteName(type); }

constexpr const char* kCageBarsPath = "Texture/Human/CageBars";

void RegisterSkins() {
    for (const Skin& s : kSkins)
        for (int t = 0; t < kBodyTypeCount; ++t) {
            const auto type = static_cast<BodyType>(t);
            const std::string path = SkinPath(s, type);
            // The painter may run after this loop has ended. It can keep a pointer to the skin
            // because kSkins lives as long as the program, while the path is a local string and
            // has to be copied in.
            const Skin* skin = &s;
            Resources::RegisterSprite(path, [skin, type, path] {
                ArtCanvas c(PartSize(type), ArtSeed(path));
                PaintPart(c, type, *skin);
                return c.ToSprite(SkinSpriteName(type), FilterMode::Bilinear);
            });
        }
}

// ---- the ragdoll ----

GameObject* Node(const char* name, Transform* parent, Vec2 local, int layer) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().setLocalPosition(Vec3(local));
    go->setLayer(layer);
    return go;
}

void PartLooks(GameObject* part, BodyType t, int order) {
    GameObject* sp = Node("mainSprite", part->transformPtr(), {}, part->layer());
    auto* sr = sp->AddComponent<SpriteRenderer>();
    // Each part starts in skin 1, so a new body matches from head to foot before another skin is
    // chosen.
    sr->setSprite(Resources::LoadSprite(SkinPath(kSkins[1], t)));
    sr->setSortingLayerName(TagAndLayer::HumanSortingLayer);
    sr->setSortingOrder(order);
    Node("burnEffectPos", part->transformPtr(), {}, part->layer());
}

Rigidbody2D* PartBody(GameObject* go) {
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Dynamic);
    // Mass comes from collider area times density, so resizing a part also changes how strongly
    // the fixed walking forces move it. Up_Body, for example, is 0.45 by 0.405 after scaling,
    // which gives about 0.18 at density 1.
    rb->setUseAutoMass(true);
    return rb;
}

// Draw order: far arm and leg behind the body, near ones in front.
int OrderOf(const PartDef& d) {
    // The trailing digit of the name picks the side: 2 is far, 1 is near, and the trunk has none.
    // The head is given 4 by BuildPerson, which puts it over the trunk at 3 and behind the near
    // limbs at 6.
    const std::string n = d.name;
    if (n.back() == '2') return 1;
    if (n.back() == '1') return 6;
    return 3;
}

// The root is the head, and the other parts are its direct children in the transform tree; the
// hinges alone form the skeleton. Seated bends the legs and weakens the lift, while walks only
// decides dontWalk.
void BuildPerson(GameObject& root, bool seated, bool walks) {
    const int layer = Layers::NameToLayer(TagAndLayer::humanLayerMask);
    root.setLayer(layer);
    PartBody(&root);
    auto* headCol = root.AddComponent<CircleCollider2D>();
    headCol->setRadius(kHeadRadius * kS);
    headCol->setDensity(kDensity);
    PartLooks(&root, BodyType::head, 4);
    auto* head = root.AddComponent<HumanHead>();
    head->bodyType = BodyType::head;
    auto* lift = root.AddComponent<ConstantForce2D>();
    lift->force = {0, kHeadLift};

    // Bodies built so far, by part name. The head goes in first, so front() is the parent for rows
    // that name none.
    std::vector<std::pair<std::string, Rigidbody2D*>> bodies{{"", root.GetComponent<Rigidbody2D>()}};
    auto bodyOf = [&](const char* n) -> Rigidbody2D* {
        for (auto& [name, rb] : bodies)
            if (name == n) return rb;
        return nullptr;
    };
    // Seated: thighs forward along -x from the hip, shins down from the knee.
    const Vec2 hip{0, -1.44f};
    for (const PartDef& d : kParts) {
        Vec2 centre = d.centre;
        float angle = 0;
        if (seated) {
            const std::string n = d.name;
            const Vec2 knee = hip + Vec2{-0.55f, 0};
            // Turning the thigh by -90 moves its anchor from (0, 0.275) to (0.275, 0), which meets
            // the hip when the centre is 0.275 in front of it. The knee is then at (-0.55, -1.44),
            // the shin hangs from there to -1.99, and the foot centre follows at -2.06.
            if (n.rfind("Up_Leg", 0) == 0) centre = hip + Vec2{-0.275f, 0}, angle = -90;
            else if (n.rfind("Mid_leg", 0) == 0) centre = knee + Vec2{0, -0.275f};
            else if (n.rfind("Foot", 0) == 0) centre = knee + Vec2{-0.08f, -0.55f - 0.07f};
        }
        GameObject* go = Node(d.name, root.transformPtr(), centre * kS, layer);
        go->transform().setLocalEulerAngles({0, 0, angle});
        Rigidbody2D* rb = PartBody(go);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->setSize(d.size * kS);
        box->setDensity(kDensity);
        box->setFriction(kFriction);
        PartLooks(go, d.type, OrderOf(d));
        HumanPart* part = d.type == BodyType::foot ? go->AddComponent<FootPart>() : go->AddComponent<HumanPart>();
        part->bodyType = d.type;
        part->maxHealth = 100;
        auto* hinge = go->AddComponent<HingeJoint2D>();
        hinge->setConnectedBody(d.parent[0] ? bodyOf(d.parent) : bodies.front().second);
        hinge->setAnchor(d.anchor * kS);
        // Negating a range swaps its ends, so the maximum is passed first below: a shin with 0 to
        // 80 gets -80 to 0.
        hinge->setUseLimits(true);
        // The joint measures the parent against the part: the part's range, turned round.
        hinge->setLimits({-d.limMax, -d.limMin});
        const std::string n = d.name;
        // These six parts are the ones HumanControl has force handles for besides the head. They
        // are matched by a case-sensitive prefix, so a renamed row would be left without its force
        // component.
        if (n.rfind("Up_Leg", 0) == 0 || n.rfind("Mid_leg", 0) == 0 || n.rfind("Foot", 0) == 0)
            go->AddComponent<ConstantForce2D>();
        bodies.emplace_back(d.name, rb);
    }
    auto* control = root.AddComponent<HumanControl>();
    control->headForce = {0, kHeadLift};
    control->footForce1 = kFootForce1;
    control->footForce2 = kFootForce2;
    control->upLegForce1 = kUpLegForce1;
    control->upLegForce2 = kUpLegForce2;
    control->midLegForce1 = kMidLegForce1;
    control->midLegForce2 = kMidLegForce2;
    control->dontWalk = !walks;
    if (seated) {
        // Feet pulled down would drag the hanging shins, and the person, off the seat; half the
        // lift keeps the back straight while the seat carries the weight (and its friction holds).
        control->footForce1 = control->footForce2 = 0;
        control->headForce = {0, kSeatedHeadLift};
        // The lift is held both by the force component and by the control, so both have to change
        // together.
        lift->force = control->headForce;
    }
}

// ---- the people list of a map ----

struct ListedPerson {
    Vec2 floor;
    bool right = false;
};

// Reads entries one at a time and skips those without a numeric x and y, so {"x": 2} is dropped
// while its neighbours are kept. A missing list arrives as null and gives an empty result.
std::vector<ListedPerson> People(const nlohmann::json& list) {
    std::vector<ListedPerson> out;
    if (!list.is_array()) return out;
    for (const auto& p : list) {
        if (!p.is_object() || !p.value("x", nlohmann::json()).is_number() || !p.value("y", nlohmann::json()).is_number())
            continue;
        const float x = p["x"].get<float>(), y = p["y"].get<float>();
        // A number can be valid JSON and still have no finite float value, such as 1e300.
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        out.push_back({{x, y}, p.value("right", false)});
    }
    return out;
}

GameObject* PlacePerson(Transform* parent, const ListedPerson& p) {
    const Prefab* person = Resources::LoadPrefab("Human/Person");
    if (!person) return nullptr;
    GameObject* go = Scene::Current().Instantiate(*person, parent);
    // The listed point is on the floor but the root is the head, so a floor at y = 2 puts the root
    // at 4.395. This is a world position, so the parent's own place doesn't shift it.
    go->transform().setPosition({p.floor.x, p.floor.y + HumanTemplates::StandHeight(), 0});
    // The body is laid out facing -x, so facing right is left to the control as a turn at the
    // start.
    if (p.right) go->GetComponent<HumanControl>()->flipInStart = true;
    return go;
}

}  // namespace

// A cage: the wall box finds the blocks around it; bars and a floor keep the people in.
GameObject* HumanTemplates::BuildCage(Transform* parent, Vec2 floor, Vec2 size, bool forCars) {
    const int layer = Layers::NameToLayer(TagAndLayer::humanCage);
    GameObject* cage = Node(forCars ? "VehicleCage" : "HumanCage", parent, {}, layer);
    cage->transform().setPosition({floor.x, floor.y, 0});
    // The box reaches below the floor point to overlap what the cage stands on. With a height of
    // 3.5 it is 3.65 high and centred at 1.675, so it spans -0.15 to 3.5.
    GameObject* wall = Node("wallOfCage", cage->transformPtr(), {0, size.y / 2 - HumanTemplates::kCageWallBelowFloor / 2}, layer);
    auto* box = wall->AddComponent<BoxCollider2D>();
    box->setSize({size.x, size.y + HumanTemplates::kCageWallBelowFloor});
    // A trigger detects overlaps without pushing anything, so holding the people is up to the bars
    // and the floor.
    box->setIsTrigger(true);
    for (int side : {-1, 1}) {
        GameObject* bar = Node("bar", wall->transformPtr(), {side * size.x / 2, 0}, layer);
        bar->AddComponent<BoxCollider2D>()->setSize({0.12f, size.y});
        auto* sr = bar->AddComponent<SpriteRenderer>();
        sr->setSprite(Resources::LoadSprite(kCageBarsPath));
        sr->drawMode = SpriteDrawMode::Sliced;
        sr->setSize({0.12f, size.y});
        sr->setSortingLayerName(TagAndLayer::HumanSortingLayer);
        sr->setSortingOrder(8);
    }
    // The offset is relative to the wall's centre and brings the top of the bar level with the
    // floor point. For a height of 3.5 it is -1.725, which puts the centre at 1.675 - 1.725 =
    // -0.05, and the bar is 0.1 thick.
    GameObject* floorBar = Node("floor", wall->transformPtr(), {0, -size.y / 2 + HumanTemplates::kCageWallBelowFloor / 2 - 0.05f}, layer);
    floorBar->AddComponent<BoxCollider2D>()->setSize({size.x, 0.1f});
    GameObject* front = Node("bars", wall->transformPtr(), {}, layer);
    auto* sr = front->AddComponent<SpriteRenderer>();
    sr->setSprite(Resources::LoadSprite(kCageBarsPath));
    sr->drawMode = SpriteDrawMode::Tiled;
    sr->setSize(size);
    sr->setSortingLayerName(TagAndLayer::HumanSortingLayer);
    sr->setSortingOrder(8);
    // Must stay the last child added to the cage, because BuildMapPeople fetches the holder with
    // children().back().
    Node(forCars ? "VehicleHolder" : "HumanHolder", cage->transformPtr(), {}, 0);
    if (forCars) cage->AddComponent<VehicleCage>();
    else cage->AddComponent<HumanCage>();
    return cage;
}

namespace {
void BuildMapPeople(GameObject& root, int mapNumber) {
    const std::optional<std::string> text = Resources::LoadText(HumanTemplates::PeopleListPath(mapNumber));
    if (!text) return;
    // With exceptions turned off, a syntax error gives a discarded value, which is tested next. A
    // map with no list at all has already returned without a warning.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warning("The people list of map " + std::to_string(mapNumber) + " is not readable; the map has no people");
        return;
    }
    for (const ListedPerson& p : People(j.value("people", nlohmann::json())))
        PlacePerson(root.transformPtr(), p);
    for (const ListedPerson& p : People(j.value("seated", nlohmann::json()))) {
        const Prefab* seated = Resources::LoadPrefab("Human/SeatedPerson");
        // Every entry uses this same prefab, so there is no point in trying the rest.
        if (!seated) break;
        GameObject* go = Scene::Current().Instantiate(*seated, root.transformPtr());
        // The root of this prefab stands at the floor and has the seat height built in, so
        // StandHeight isn't added as it is for a standing person.
        go->transform().setPosition({p.floor.x, p.floor.y, 0});
    }
    const nlohmann::json cages = j.value("cages", nlohmann::json::array());
    for (const auto& c : cages.is_array() ? cages : nlohmann::json::array()) {
        if (!c.is_object()) continue;
        // Missing values give a cage 3 wide and 3.5 high at the origin.
        const Vec2 floor{c.value("x", 0.0f), c.value("y", 0.0f)}, size{c.value("w", 3.0f), c.value("h", 3.5f)};
        const std::string car = c.value("car", std::string());
        GameObject* cage = HumanTemplates::BuildCage(root.transformPtr(), floor, size, !car.empty());
        Transform* holder = cage->transform().children().back();
        // A cage holds either a car or people: once a car is named, the cage's people list isn't
        // read. The car is raised by half its height to rest on the floor, and if its prefab is
        // missing the cage stays empty.
        if (!car.empty()) {
            const Prefab* p = Resources::LoadPrefab("Blocks/" + car);
            if (!p) continue;
            GameObject* go = Scene::Current().Instantiate(*p, holder);
            go->transform().setPosition({floor.x, floor.y + c.value("carHalfHeight", 1.6f), 0});
            continue;
        }
        for (const ListedPerson& p : People(c.value("people", nlohmann::json()))) PlacePerson(holder, p);
    }
}
}  // namespace

// 2.65 * 0.9 + 0.01 = 2.395. The extra hundredth starts the feet just above the floor instead of
// touching it.
float HumanTemplates::StandHeight() { return -kFeetBottom * kS + 0.01f; }

std::vector<std::string> HumanTemplates::SpritePaths() {
    std::vector<std::string> paths;
    for (const Skin& s : kSkins)
        for (int t = 0; t < kBodyTypeCount; ++t) paths.push_back(SkinPath(s, static_cast<BodyType>(t)));
    paths.emplace_back(kCageBarsPath);
    return paths;
}

void HumanTemplates::Register() {
    RegisterSkins();
    Resources::RegisterSprite(kCageBarsPath, [] {
        ArtCanvas c({0.5f, 0.5f}, ArtSeed("CageBars"));
        // An upright bar in the middle of a 0.5 square and a fainter rail along its top, so that
        // copies side by side join into a grille when BuildCage tiles the front.
        c.Rect(0.2f, 0, 0.3f, 0.5f, Color(0.25f, 0.25f, 0.28f, 0.9f));
        c.Rect(0, 0.45f, 0.5f, 0.5f, Color(0.25f, 0.25f, 0.28f, 0.6f));
        return c.ToSprite("CageBars", FilterMode::Bilinear);
    });
    Resources::RegisterPrefab("Human/Person", [](GameObject& root) { BuildPerson(root, false, true); }, "Human");
    Resources::RegisterPrefab(
        "Human/SeatedPerson",
        [](GameObject& root) {
            root.AddComponent<HumanInChair>();
            // HumanInChair::Start finds the person by the name "Human", so the two must agree.
            GameObject* person = GameObject::Create("Human", root.transformPtr());
            BuildPerson(*person, true, false);
            // On the front of the seat of a chair standing on the floor, so the shins hang clear
            // of the seat.
            person->transform().setLocalPosition({-0.3f, 1.44f * kS + BlockTemplates::kChairSeatHeight + 0.1f, 0});
        },
        "HumanInChair");
    // Each builder keeps its own copy of the map number and reads the list when it runs, not while
    // registering.
    for (int k = 1; k <= kMapCount; ++k)
        Resources::RegisterPrefab("Human/HumanInMap/HumanInMap" + std::to_string(k),
                                  [k](GameObject& root) { BuildMapPeople(root, k); }, "HumanInMap" + std::to_string(k));
}
