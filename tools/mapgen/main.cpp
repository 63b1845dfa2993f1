// Writes the five built-in maps (content/Data/MapJson/map1..5.json) and, on request, a contact
// sheet of every generated block picture.
//   mapgen [--out DIR] [--sheet FILE.png] [--preview mapN OUT.png]
//   mapgen --stress N FILE.json   a benchmark city of exactly N blocks (not a menu map)
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "city_builder.hpp"
#include "engine/resources/resources.hpp"
#include "world/art/block_art.hpp"
#include "world/rubblon_data.hpp"

using N = NodeID;

namespace {

// Ground level for the whole tool: the first storey of each frame, the street rows and the default
// bottom of a stack start here, and the preview paints its earth strip from it.
constexpr float kG = CityBuilder::kGroundY;

// Where people can go, collected while a city is laid out: the free width of each room, the
// chairs, and the streets.
struct Room {
    // left and right are the inner faces of the walls, not the column centre lines. headroom has
    // already been lowered for a lamp, so it can be less than the storey height.
    float left, right, floor, headroom;
    bool ground;
    int building;
};
struct Chair {
    eng::Vec2 at;  // bottom centre
    // Carries the number of the building last started when the chair was placed. A chair in a
    // suburb garden therefore counts as part of the house to its left.
    int building;
};
struct Lane {
    float left, right;
};
// Shared between the layout functions, which append to it, and PeopleList, which reads it after
// the plan has run. Clear has to run before each map, or rooms of the previous city would receive
// people; it also sets the building count back to 0 and wantGarage back to true.
struct PlacesForPeople {
    std::vector<Room> rooms;
    std::vector<Chair> chairs;
    int building = 0;  // the building being laid out
    std::vector<Lane> streets;
    std::vector<Lane> garages;  // streets left empty for a caged car
    bool wantGarage = true;
    void Clear() { *this = {}; }
} gPlaces;

// column makes the inner uprights, facade the two outer ones, and slab is laid on its side as a
// floor, so its length also sets the width of a bay. lampChance is the share of bays that get a
// lamp, tested once for each bay where the lamp fits.
struct Style {
    N column, facade, slab;
    std::vector<N> furniture;
    N lamp = N::None;
    float lampChance = 0;
};

// Fills a surface from left to right with kinds that fit, leaving small gaps; a table or a low
// cabinet may carry a small thing on top.
void FillRow(CityBuilder& b, float xa, float xb, float y, float headroom, const std::function<std::string(float)>& partnerAt,
             const std::vector<N>& kinds, float density = 0.85f) {
    // x is the left edge of the next piece, while Stand takes the centre and the bottom, hence the
    // x + f.x / 2 below.
    float x = xa + b.Rand(0.05f, 0.4f);
    // Misses add up over the whole row and are not reset by a success. A miss leaves x where it
    // is, so another kind is tried in the same place, and the sixth one ends the row even if room
    // is left.
    int misses = 0;
    while (x < xb && misses < 6) {
        N k = kinds[b.Pick(int(kinds.size()))];
        eng::Vec2 f = CityBuilder::Footprint(k);
        if (x + f.x > xb || f.y > headroom) {
            ++misses;
            continue;
        }
        // A draw above the density leaves a gap of half the piece's width, so a lower density
        // gives a thinner row: 0.6 on roofs against 0.85 in rooms.
        if (b.Rand(0, 1) > density) {
            x += f.x * 0.5f;
            continue;
        }
        std::string name = b.Stand(k, x + f.x / 2, y, partnerAt(x + f.x / 2));
        // Recorded in gPlaces and not in the builder, so the entry stays even when the builder
        // passed in is a copy that gets thrown away.
        if (k == N::WoodenChairs) gPlaces.chairs.push_back({{x + f.x / 2, y}, gPlaces.building});
        if (k == N::WoodenTable || k == N::WoodenCabinet4 || k == N::WoodenCabinet1 || k == N::FilingCabinet) {
            static const std::vector<N> tops = {N::TV, N::Bottle1, N::Bottle3, N::Bottle5, N::Bottle7, N::FlowerVase1,
                                                N::FlowerVase2, N::FlowerVase4, N::CactusPots1, N::Bottle9, N::MagnifyingGlass};
            N t = tops[b.Pick(int(tops.size()))];
            eng::Vec2 tf = CityBuilder::Footprint(t);
            // The top piece must be narrower than its base and clear the headroom. The shift is at
            // most a fifth of the spare width, so it cannot overhang: a top 1 wide on a base 2
            // wide moves by up to 0.2, with 0.5 free on each side. The base's name is passed on as
            // its partner.
            if (tf.x < f.x && f.y + tf.y <= headroom) b.Stand(t, x + f.x / 2 + b.Rand(-0.2f, 0.2f) * (f.x - tf.x), y + f.y, name);
        }
        x += f.x + b.Rand(0.1f, 0.5f);
    }
}

// left and right are the outer faces of the walls, for placing the next thing beside it. The roof
// holds the top slabs and their bays, which Roof uses to find what a piece stands on.
struct Building {
    float left = 0, right = 0;
    CityBuilder::Floor roof;
};

// A frame building: columns at every bay edge, lying slabs across each bay, furniture inside.
constexpr float kMaxRoofY = 30.0f;

// x0 is the centre line of the first column, so the outer face lies further left by half the wider
// of column and facade. Needs at least one bay and one storey, since Roof reads the first and last
// entries of the result.
Building Frame(CityBuilder& b, float x0, int bays, int storeys, const Style& s) {
    // Raised before anything is placed, so this building's rooms and chairs share one number that
    // PeopleList can match.
    ++gPlaces.building;
    eng::Vec2 col = CityBuilder::Footprint(s.column), slab = CityBuilder::Footprint(s.slab, true);
    eng::Vec2 fac = CityBuilder::Footprint(s.facade);
    float span = slab.x, colH = col.y;
    int panes = int(std::lround(colH / fac.y));
    // Facade pieces are used when a whole number of them equals the column height. With a column
    // of 6, pieces of 2 give 3 and fit; pieces of 2.5 round to 2, reach 5, and the outer edges
    // fall back to columns. Otherwise the slab would not lie level on inner and outer uprights.
    bool stacked = panes >= 1 && std::fabs(panes * fac.y - colH) < 1e-3f;
    std::vector<std::string> below;  // slabs under this storey
    float y = kG;
    for (int st = 0; st < storeys; ++st) {
        // Keep every roof inside the view the game frames at its widest zoom (its top edge
        // is near y = 37), so no part of the city is out of reach of the camera.
        if (st > 0 && y + colH + slab.y > kMaxRoofY) break;
        std::vector<std::string> tops;  // the piece each slab rests on
        for (int i = 0; i <= bays; ++i) {
            float x = x0 + i * span;
            // There is one column more than there are slabs, so the last column shares the last
            // slab: with 3 bays, columns 0 to 3 stand on slabs 0, 1, 2 and 2. An empty partner is
            // used at ground level.
            std::string partner = below.empty() ? "" : below[std::min(i, bays - 1)];
            bool outer = (i == 0 || i == bays);
            if (outer && stacked && s.facade != s.column) {
                float py = y;
                for (int p = 0; p < panes; ++p) {
                    // Each pane becomes the partner of the next one up, and the topmost ends up in
                    // tops for the slab to rest on.
                    partner = b.Stand(s.facade, x, py, partner);
                    py += fac.y;
                }
                tops.push_back(partner);
            } else {
                tops.push_back(b.Stand(s.column, x, y, partner));
            }
        }
        std::vector<std::string> slabs;
        // Slab i is centred in its bay and partnered with the upright on its left, tops[i].
        // Neighbouring slabs meet over the centre line of the column between them.
        for (int i = 0; i < bays; ++i) slabs.push_back(b.Stand(s.slab, x0 + (i + 0.5f) * span, y + colH, tops[i], true));
        // The wider of the two uprights is taken for both sides of each bay, so furniture stays
        // clear of the walls whether a column or a facade stands there.
        float colW = std::max(col.x, fac.x);
        for (int i = 0; i < bays; ++i) {
            // The small margin keeps the tallest furniture from touching the slab above.
            float headroom = colH - 0.01f;
            float cx = x0 + (i + 0.5f) * span;
            float clear = span - colW - 0.1f;
            // The width test comes first, so no number is drawn for a lamp that cannot fit.
            // Changing the order would shift the later draws and with them the rest of the city.
            if (s.lamp != N::None && CityBuilder::Footprint(s.lamp).x < clear && b.Rand(0, 1) < s.lampChance) {
                b.Hang(s.lamp, cx, y + colH, slabs[i]);
                // The lamp lowers the limit for the whole bay, not just beneath it, for the
                // furniture and for the room recorded below.
                headroom -= CityBuilder::Footprint(s.lamp).y + 0.05f;
            }
            std::string floorPartner = below.empty() ? "" : below[i];
            FillRow(b, x0 + i * span + colW / 2 + 0.05f, x0 + (i + 1) * span - colW / 2 - 0.05f, y, headroom,
                    [&](float) { return floorPartner; }, s.furniture);
            gPlaces.rooms.push_back({x0 + i * span + colW / 2, x0 + (i + 1) * span - colW / 2, y, headroom, st == 0, gPlaces.building});
        }
        below = slabs;
        // The next storey stands on top of the slabs just laid, so one storey takes up the column
        // height plus the slab thickness.
        y += colH + slab.y;
    }
    Building out;
    out.left = x0 - std::max(col.x, fac.x) / 2;
    out.right = x0 + bays * span + std::max(col.x, fac.x) / 2;
    out.roof.y = y;
    out.roof.slabs = below;
    for (int i = 0; i < bays; ++i) {
        out.roof.bayLeft.push_back(x0 + i * span);
        out.roof.bayRight.push_back(x0 + (i + 1) * span);
    }
    return out;
}

// Scatters pieces over the top slabs with the thinner density of 0.6, keeping 0.2 away from the
// outer column lines.
void Roof(CityBuilder& b, const Building& bd, const std::vector<N>& kinds) {
    const auto& r = bd.roof;
    auto partnerAt = [&](float x) {
        // A centre exactly on the line between two bays goes to the left one, the first match. The
        // fallback to the last slab covers an x that rounding has put outside each bay.
        for (size_t i = 0; i < r.slabs.size(); ++i)
            if (x >= r.bayLeft[i] && x <= r.bayRight[i]) return r.slabs[i];
        return r.slabs.back();
    };
    FillRow(b, r.bayLeft.front() + 0.2f, r.bayRight.back() - 0.2f, r.y, 9, partnerAt, kinds, 0.6f);
}

// A pile of one kind: `count` high.
void Stack(CityBuilder& b, N kind, float cx, int count, float bottom = kG, std::string partner = "") {
    float y = bottom;
    for (int i = 0; i < count; ++i) {
        // Each piece is partnered with the one beneath it; the first takes the partner passed in,
        // which is empty for a pile on the ground.
        partner = b.Stand(kind, cx, y, partner);
        y += CityBuilder::Footprint(kind).y;
    }
}

// Street level between buildings: cars, canisters, crates.
float Street(CityBuilder& b, float x, float width, const std::vector<N>& kinds) {
    // The first car street between two buildings holds a caged car instead.
    if (gPlaces.wantGarage && width >= 9 && kinds.front() == N::Sedan) {
        // Cleared at the first match, so a map has at most one garage until Clear sets the flag
        // again.
        gPlaces.wantGarage = false;
        gPlaces.garages.push_back({x, x + width});
        // The row is laid out in a copy that is then dropped, and SyncDraws is given the copy to
        // bring b's draws in line with it. What follows the street then comes out as if it had
        // been filled. kinds must hold no chairs here, as FillRow would still record them in
        // gPlaces.
        CityBuilder skipped = b;
        FillRow(skipped, x, x + width, kG, 9, [](float) { return std::string(); }, kinds, 0.9f);
        b.SyncDraws(skipped);
        return x + width;
    }
    gPlaces.streets.push_back({x, x + width});
    FillRow(b, x, x + width, kG, 9, [](float) { return std::string(); }, kinds, 0.9f);
    return x + width;
}

const std::vector<N> kHome = {N::WoodenTable, N::WoodenChairs, N::WoodenBed, N::WoodenCabinet1, N::WoodenCabinet2,
                              N::WoodenCabinet4, N::WoodenCabinet5, N::Refrigerator, N::WashingMachine, N::Oven,
                              N::ClothesBasket, N::FlowerBasket, N::WoodenDoor, N::Gas, N::CactusPots2, N::FlowerVase3};
const std::vector<N> kOffice = {N::WoodenTable, N::WoodenChairs, N::FilingCabinet, N::TechnocomCompute, N::WoodenCabinet6,
                                N::WoodenCabinet7, N::Refrigerator, N::TelevisionWall, N::WallDashboard, N::ComputerTree,
                                N::CactusPots3, N::WallPaintings, N::Petro};
const std::vector<N> kTall = {N::WoodenCabinet3, N::TeslaEmit, N::Teleprompter, N::WoodenCabinet6, N::FilingCabinet,
                              N::ComputerTree, N::WoodenTable, N::WoodenChairs, N::Refrigerator, N::Can};
// Pick chooses by position, so a kind listed twice, like ActivationSwitch, has two of the twenty
// places.
const std::vector<N> kFactory = {N::CentrifugalFurnace, N::VilaEngine, N::Conveyor, N::ElevatorMotor, N::IndustrialGasCylinders,
                                 N::FusionReactor, N::MiniEngine, N::ElectricChargeRemover, N::ElectrictTower, N::ActivationSwitch,
                                 N::Can, N::Gas, N::Petro, N::SteelBlock, N::WoodenBox, N::TeslaEmit, N::RocketEngineV2,
                                 N::TankWheel, N::BlackBox, N::ActivationSwitch};
const std::vector<N> kRoof = {N::AirConditioner, N::BrickBlock, N::WoodenBox, N::ElectrictTower, N::Can, N::CactusPots1,
                              N::FlowerBasket, N::SteelBlock};
// Sedan has to stay first: Street recognises a car street by the front of its list, and without it
// no garage would be set aside.
const std::vector<N> kCars = {N::Sedan, N::TurquoiseSedan, N::YellowSedan, N::RedPickupTruck, N::GreenPickupTruck,
                              N::YellowPickupTruck, N::PoliceCar, N::Gas, N::Petro, N::WoodenBox, N::Can};

// The styles copy their furniture lists when they are built, in the order written, so the lists
// must stay above them in this file.
const Style kBrick{N::BrickWall, N::BrickWall, N::StoneWall, kHome, N::Light, 0.4f};
// Column and facade differ here, so Frame tries to stack glass at the two outer edges. Where both
// are the same kind, as in kBrick, a single column stands there instead.
const Style kStone{N::StoneWall, N::Glass, N::BrickWall, kHome, N::LEDLight, 0.3f};
const Style kWood{N::WoodenWall, N::WoodenWall, N::WoodenWall, kHome, N::Light, 0.5f};
const Style kConcrete{N::ConcretePillar, N::Glass, N::ConcretePillar, kOffice, N::LEDLight, 0.5f};
const Style kGlassTower{N::RedIronPillar, N::TemperedGlass, N::GrayIronPillar, kTall, N::LEDLight, 0.4f};
const Style kSteelHall{N::GrayIronPillar, N::GrayIronPillar, N::RedIronPillar, kFactory, N::LEDLight, 0.3f};
const Style kEliteTower{N::EliteRedIron, N::EliteRedIron, N::EliteRedIron, kTall, N::Light, 0.3f};

void MapOldTown(CityBuilder& b) {
    float x = -60;
    const Style* styles[] = {&kBrick, &kStone, &kWood, &kBrick, &kStone, &kBrick, &kWood, &kStone};
    for (int i = 0; i < 8; ++i) {
        // Pick(n) gives 0 to n - 1, so this makes 2 or 3 bays and 3 to 5 storeys.
        Building bd = Frame(b, x, 2 + b.Pick(2), 3 + b.Pick(3), *styles[i]);
        Roof(b, bd, kRoof);
        // Frame takes a column's centre line, so the step after the street covers the gap and also
        // part of the next building's wall to the left of that line.
        x = Street(b, bd.right + 0.5f, 9 + b.Rand(0, 4), kCars) + 0.5f + 0.64f;
    }
    Stack(b, N::BrickBlock, x + 2, 3);
    Stack(b, N::WoodenBox, x + 4.5f, 2);
}

void MapDowntown(CityBuilder& b) {
    float x = -90;
    const Style* styles[] = {&kConcrete, &kGlassTower, &kEliteTower, &kConcrete, &kGlassTower, &kStone,
                             &kGlassTower, &kConcrete, &kEliteTower, &kGlassTower, &kConcrete, &kBrick};
    for (int i = 0; i < 12; ++i) {
        const Style& s = *styles[i];  // the densest map: tall blocks of offices
        bool tall = CityBuilder::Footprint(s.column).y > 5;
        // Styles with columns above 5 ask for 6 to 8 storeys and the others for 9 to 12. Frame may
        // stop earlier at kMaxRoofY, so these are upper bounds.
        Building bd = Frame(b, x, 3 + b.Pick(2), tall ? 6 + b.Pick(3) : 9 + b.Pick(4), s);
        Roof(b, bd, kRoof);
        x = Street(b, bd.right + 0.5f, 9 + b.Rand(0, 3), kCars) + 1.2f;
    }
}

void MapHarbour(CityBuilder& b) {
    // The quay ends at x = -12 and starts again at x = 22: the map's terrain holds the water
    // between (TerrainInMap3).
    float x = -170;
    for (int i = 0; i < 3; ++i) {
        // The two outer buildings are steel halls of 2 storeys, with a concrete block of 3 between
        // them.
        Building bd = Frame(b, x, 3, 2 + i % 2, i == 1 ? kConcrete : kSteelHall);
        Roof(b, bd, kRoof);
        x = bd.right + 1;
    }
    x = Street(b, x, 36, {N::TurquoiseTruck, N::GreenTruck, N::RedTruck}) + 1;
    N boxes[] = {N::TurquoiseContainer, N::GreenContainer, N::PurpleContainer};
    // A container takes 14.6 of each 15 step, and the last must end left of -13, one unit short of
    // the water. From x = -28 it would end at -13.4 and is placed; from x = -27 it would end at
    // -12.4 and the loop stops.
    while (x + 14.6f < -13) {
        float cx = x + 7.3f;
        int h = 1 + b.Pick(3);
        std::string partner;
        float y = kG;
        for (int k = 0; k < h; ++k) {
            partner = b.Stand(boxes[b.Pick(3)], cx, y, partner);
            // One fixed step serves all three colours, so they can be mixed freely in a pile. It
            // has to match the height of each kind listed in boxes.
            y += 6.8f;
        }
        x += 15;
    }
    // across the water: a fuel depot and the harbour office
    x = 22;
    for (int i = 0; i < 3; ++i) Stack(b, N::Can, x + 1.1f + i * 2.3f, 1 + b.Pick(2));
    x += 7.5f;
    x = Street(b, x, 12, {N::Gas, N::Petro, N::IndustrialGasCylinders, N::Can, N::Gas}) + 1;
    Building office = Frame(b, x + 0.32f, 4, 5, kBrick);
    Roof(b, office, {N::ElectrictTower, N::SignalingDevice, N::AirConditioner});
    x = office.right + 1;
    office = Frame(b, x + 0.32f, 3, 4, kStone);
    Roof(b, office, kRoof);
    x = office.right + 1;
    Building tower = Frame(b, x + 0.2f, 3, 4, kGlassTower);
    Roof(b, tower, {N::AntiAircraftGuns, N::Propeller});
    // The only street here whose list starts with Sedan, and wide enough, so it becomes the
    // garage. No building follows on its right.
    x = Street(b, tower.right + 1, 14, kCars);
}

void MapIndustrial(CityBuilder& b) {
    float x = -80;
    for (int i = 0; i < 5; ++i) {
        Building bd = Frame(b, x + 0.2f, 3 + b.Pick(2), 2 + b.Pick(2), kSteelHall);
        Roof(b, bd, {N::ElectrictTower, N::AirConditioner, N::SignalingDevice, N::Propeller, N::SteelBlock});
        x = bd.right + 1;
        // a test stand between the halls
        if (i % 2 == 0) {
            // Halls 0, 2 and 4 are followed by an engine standing alone and halls 1 and 3 by a
            // street, so this map records few places for walkers.
            b.Stand(N::RocketEngine, x + 2.5f, kG, "");
            x += 6;
        } else {
            x = Street(b, x, 10, {N::Gas, N::Petro, N::IndustrialGasCylinders, N::SteelBlock, N::WoodenBox, N::Can}) + 1;
        }
        Stack(b, N::SteelBlock, x + 0.75f, 2 + b.Pick(3));
        x += 2.5f;
    }
    Building office = Frame(b, x + 0.18f, 4, 6, kConcrete);
    Roof(b, office, kRoof);
    // This list starts with RedPickupTruck, and the other street list in this map with Gas, so
    // Street fills them all and the map gets no garage.
    x = Street(b, office.right + 1, 18, {N::RedPickupTruck, N::GreenTruck, N::PoliceCar, N::Gas});
}

void MapSuburb(CityBuilder& b) {
    float x = -50;
    const std::vector<N> garden = {N::CactusPots1, N::CactusPots2, N::CactusPots3, N::FlowerBasket, N::FlowerVase4,
                                   N::WoodenBox, N::WoodenChairs, N::Gas};
    for (int i = 0; i < 10; ++i) {
        // Houses 1, 4 and 7 are brick and the other seven are wood.
        const Style& s = (i % 3 == 1) ? kBrick : kWood;
        Building bd = Frame(b, x + 0.32f, 2 + b.Pick(2), 2 + b.Pick(2), s);
        Roof(b, bd, {N::BrickBlock, N::WoodenBox, N::AirConditioner, N::FlowerBasket});
        // Gardens go through Street too, so walkers can be put in them as well as in the car
        // streets.
        x = Street(b, bd.right + 0.5f, 5, garden) + 0.5f;
        // A width of 9 is the least Street accepts for a garage; a narrower strip would leave the
        // suburb without its caged car.
        x = Street(b, x, 9, kCars) + 0.5f;
    }
    b.Stand(N::WoodenStairLong, x + 3, kG, "");
}

// A long downtown of exactly `count` blocks for the scale benchmarks: office towers and streets
// until the next tower would not fit in the count, then piles of boxes for the rest.
SaveData StressCity(int count, std::vector<std::string>& faults) {
    // The seed depends on the count alone, so each size has its own city, and the benchmark for
    // one size can be repeated.
    CityBuilder b(0x5EED5000ull + static_cast<uint64_t>(count));
    const Style* styles[] = {&kConcrete, &kGlassTower, &kBrick, &kStone, &kEliteTower};
    // Tall enough that 4,000 blocks stay inside the world's reach.
    float x = -600;
    for (int i = 0;; ++i) {
        // The tower is tried on a copy of the whole builder, because its number of blocks is known
        // only once tower, roof and street are laid out. Copying back on success carries over both
        // the blocks and the draws.
        CityBuilder trial = b;
        const Style& s = *styles[i % 5];
        Building bd = Frame(trial, x, 3, 8 + trial.Pick(4), s);
        Roof(trial, bd, kRoof);
        const float next = Street(trial, bd.right + 0.5f, 6 + trial.Rand(0, 3), kCars) + 1.2f;
        // Landing exactly on the count is accepted. A count smaller than the first tower leaves b
        // empty, and the city is made of boxes alone.
        if (static_cast<int>(trial.data().jsonBlocks.size()) > count) break;
        b = trial;
        x = next;
    }
    while (static_cast<int>(b.data().jsonBlocks.size()) < count) {
        const int left = count - static_cast<int>(b.data().jsonBlocks.size());
        const float w = CityBuilder::Footprint(N::WoodenBox).x;
        // Piles are at most 6 high and the last takes what remains, so the total is met exactly:
        // 15 left over gives piles of 6, 6 and 3.
        Stack(b, N::WoodenBox, x + w / 2 + 0.3f, std::min(left, 6));
        x += w + 0.6f;
    }
    faults = b.Check();
    return b.data();
}

// The people of a map: walkers in rooms and streets, people on some chairs, one or two cages
// of people on ground floors, and a caged car parked against a building.
nlohmann::json PeopleList(CityBuilder& b, const CityBuilder& city, int inRooms, int inStreets, int seated, int cages) {
    nlohmann::json out = {{"people", nlohmann::json::array()}, {"seated", nlohmann::json::array()},
                          {"cages", nlohmann::json::array()}};
    auto person = [&](float x, float y) { return nlohmann::json{{"x", x}, {"y", y}, {"right", b.Rand(0, 1) < 0.5f}}; };
    constexpr float kPersonHeight = 2.5f;
    std::vector<Room> rooms;
    // Leaves rooms more than 2.8 high and more than 2 wide. A lamp can rule a room out, since
    // headroom is already reduced for it.
    for (const Room& r : gPlaces.rooms)
        if (r.headroom > kPersonHeight + 0.3f && r.right - r.left > 2.0f) rooms.push_back(r);
    // Shared by the two loops below, so a room receives either one cage or one walker.
    std::vector<bool> used(rooms.size(), false);
    // A person in a building keeps its welded blocks moving, and a cage opens once they move:
    // cages go in buildings nobody walks or sits in.
    std::vector<int> cagedBuildings;
    // c counts cages placed and tries counts draws, so a map without enough free ground rooms ends
    // after 200 tries instead of looping forever. Cages must be placed before the walkers, who
    // have to avoid those buildings.
    for (int c = 0, tries = 0; c < cages && tries < 200 && !rooms.empty(); ++tries) {
        const int i = b.Pick(int(rooms.size()));
        if (used[i] || !rooms[i].ground) continue;
        used[i] = true;
        cagedBuildings.push_back(rooms[i].building);
        const Room& r = rooms[i];
        const float w = r.right - r.left, h = std::min(r.headroom, 3.4f);
        nlohmann::json cage = {{"x", (r.left + r.right) / 2}, {"y", r.floor}, {"w", w}, {"h", h}, {"people", nlohmann::json::array()}};
        // A cage wider than 3 holds two people, at a third and two thirds of its width: at 4.5
        // wide they stand 1.5 and 3 from the left wall. A narrower one holds one person in the
        // middle.
        const int n = w > 3 ? 2 : 1;
        for (int k = 0; k < n; ++k) cage["people"].push_back(person(r.left + w * (k + 1) / (n + 1), r.floor));
        out["cages"].push_back(cage);
        ++c;
    }
    auto caged = [&](int building) { return std::find(cagedBuildings.begin(), cagedBuildings.end(), building) != cagedBuildings.end(); };
    for (int p = 0, tries = 0; p < inRooms && tries < 400 && !rooms.empty(); ++tries) {
        const int i = b.Pick(int(rooms.size()));
        // Skips the whole building of a cage, not just its room.
        if (used[i] || caged(rooms[i].building)) continue;
        used[i] = true;
        const Room& r = rooms[i];
        out["people"].push_back(person(b.Rand(r.left + 0.5f, r.right - 0.5f), r.floor));
        ++p;
    }
    for (int s = 0, k = 0; s < seated && k < int(gPlaces.chairs.size()); ++k) {
        const Chair& c = gPlaces.chairs[size_t(k) * 7 % gPlaces.chairs.size()];
        // A chair passed over here uses up a step of k but not of s, so another chair is looked
        // for in its place.
        if (caged(c.building)) continue;
        out["seated"].push_back({{"x", c.at.x}, {"y", c.at.y}});
        ++s;
    }
    for (int s = 0; s < inStreets && !gPlaces.streets.empty(); ++s) {
        // Walkers are dealt out to the streets in turn, so six walkers over two streets make three
        // each.
        const Lane& l = gPlaces.streets[size_t(s) % gPlaces.streets.size()];
        out["people"].push_back(person(b.Rand(l.left + 0.5f, l.right - 0.5f), kG));
    }
    // The caged car stands in a street of its own; its wall reaches into the buildings on
    // both sides (the one a street at the city's end has), measured from their outer walls:
    // a wall that only comes near a building watches nothing and keeps its car for good.
    constexpr float kWallIntoBuildings = 0.3f, kCageHeight = 4.0f;
    for (const Lane& g : gPlaces.garages) {
        // The side is -1 for left and 1 for right, and a result of NaN means there is no edge to
        // reach. The wall then ends at the lane's own end.
        const float l = city.NeighbourEdge(g.left, -1, kG + kCageHeight);
        const float r = city.NeighbourEdge(g.right, 1, kG + kCageHeight);
        const float x0 = std::isnan(l) ? g.left : l - kWallIntoBuildings;
        const float x1 = std::isnan(r) ? g.right : r + kWallIntoBuildings;
        // With building edges at 10 and 20 the walls run from 9.7 to 20.3, which gives x = 15 and
        // w = 10.6.
        out["cages"].push_back({{"x", (x0 + x1) / 2},
                                {"y", kG},
                                {"w", x1 - x0},
                                {"h", kCageHeight},
                                {"car", "PoliceCar"},
                                {"carHalfHeight", CityBuilder::Footprint(N::PoliceCar).y / 2}});
    }
    return out;
}

bool WriteSheet(const std::string& file) {
    // Registers the pictures before the list of entries is read for the sheet's size.
    RegisterBlockArt();
    const auto& entries = BlockArt::Entries();
    constexpr int kCell = 150, kCols = 12;
    // Rounds up so that a part-filled last row is kept: 25 pictures in 12 columns need 3 rows.
    int rows = int(entries.size() + kCols - 1) / kCols;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kCols * kCell, rows * kCell, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return false;
    auto* px = static_cast<uint8_t*>(sheet->pixels);
    for (int y = 0; y < sheet->h; ++y)
        for (int x = 0; x < sheet->w; ++x) {
            // checker so transparency shows
            uint8_t v = ((x / 10 + y / 10) % 2) ? 200 : 235;
            if (x % kCell == 0 || y % kCell == 0) v = 90;
            // Rows are stepped by pitch, as SDL may pad a row beyond width times 4. RGBA32 puts
            // the bytes in the order red, green, blue, alpha on any machine.
            uint8_t* p = px + y * sheet->pitch + x * 4;
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    for (size_t i = 0; i < entries.size(); ++i) {
        auto s = eng::Resources::LoadSprite(entries[i].path);
        // A picture that fails to load leaves its cell empty, and the others keep their positions.
        if (!s) continue;
        const auto& tex = *s->texture();
        // One factor for both directions keeps the proportions and leaves 4 pixels on the tighter
        // sides. A texture of 284 by 142 gets 0.5 and is drawn 142 by 71; a small one is enlarged.
        float k = std::min(float(kCell - 8) / tex.width(), float(kCell - 8) / tex.height());
        int dw = std::max(1, int(tex.width() * k)), dh = std::max(1, int(tex.height() * k));
        int ox = int(i % kCols) * kCell + (kCell - dw) / 2, oy = int(i / kCols) * kCell + (kCell - dh) / 2;
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x) {
                // our textures are bottom row first; the sheet is top row first
                eng::Color32 c = tex.GetPixel32(int(x / k), tex.height() - 1 - int(y / k));
                uint8_t* p = px + (oy + y) * sheet->pitch + (ox + x) * 4;
                float a = c.a / 255.f;
                // Blends the picture over the checker by its alpha. The sheet's own alpha stays at
                // 255.
                p[0] = uint8_t(c.r * a + p[0] * (1 - a));
                p[1] = uint8_t(c.g * a + p[1] * (1 - a));
                p[2] = uint8_t(c.b * a + p[2] * (1 - a));
            }
    }
    bool ok = IMG_SavePNG(sheet, file.c_str()) == 0;
    SDL_FreeSurface(sheet);
    std::printf("sheet: %zu sprites -> %s\n", entries.size(), file.c_str());
    return ok;
}

// A flat picture of a written map: each block's box in its picture's average colour.
bool WritePreview(const std::string& file, const SaveData& d) {
    RegisterBlockArt();
    float x0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& j : d.jsonBlocks) {
        // A block with any turn about z is treated as lying, so its width and height are swapped.
        // pos is its centre, hence the halves.
        eng::Vec2 f = CityBuilder::Footprint(*ParseNodeID(j.iD), j.rot.z != 0);
        x0 = std::min(x0, j.pos.x - f.x / 2), x1 = std::max(x1, j.pos.x + f.x / 2), y1 = std::max(y1, j.pos.y + f.y / 2);
    }
    // Eight pixels to a unit, with the lower edge of the measured range two units under the
    // ground.
    const float k = 8, y0 = kG - 2;
    int W = int((x1 - x0 + 4) * k), H = int((y1 - y0 + 4) * k);
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    if (!img) return false;
    SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 200, 225, 245, 255));
    // SDL counts rows downwards, so heights are taken away from H. The strip covers the bottom
    // four units, which is 32 pixels.
    SDL_Rect ground{0, H - int((kG - y0 + 2) * k), W, int((kG - y0 + 2) * k)};
    SDL_FillRect(img, &ground, SDL_MapRGBA(img->format, 110, 90, 60, 255));
    for (const auto& j : d.jsonBlocks) {
        NodeID id = *ParseNodeID(j.iD);
        eng::Vec2 f = CityBuilder::Footprint(id, j.rot.z != 0);
        auto s = eng::Resources::LoadSprite(RubblonData::IconPath(id));
        float r = 0, g = 0, bl = 0, n = 0;
        // Nearly transparent pixels are left out, or the empty border of a picture would distort
        // its colour.
        for (const auto& c : s->texture()->pixels())
            if (c.a > 60) r += c.r, g += c.g, bl += c.b, ++n;
        // Keeps the division valid for a picture with no pixel above the limit, which comes out
        // black.
        n = std::max(n, 1.0f);
        // One pixel is taken off each size so that touching blocks stay distinguishable: a block 2
        // by 1 is drawn 15 by 7. The lower limit of 1 keeps thin blocks visible.
        SDL_Rect box{int((j.pos.x - f.x / 2 - x0 + 2) * k), H - int((j.pos.y + f.y / 2 - y0 + 2) * k) , std::max(1, int(f.x * k) - 1), std::max(1, int(f.y * k) - 1)};
        SDL_FillRect(img, &box, SDL_MapRGBA(img->format, uint8_t(r / n), uint8_t(g / n), uint8_t(bl / n), 255));
    }
    bool ok = IMG_SavePNG(img, file.c_str()) == 0;
    SDL_FreeSurface(img);
    return ok;
}

}  // namespace

// Returns 0 on success, 1 when writing fails or a city has faults, and 2 for bad arguments. An
// option without its values falls through to the usage text.
int main(int argc, char** argv) {
    std::filesystem::path out = std::filesystem::path(DEMOLISH_CONTENT_DIR) / "Data" / "MapJson";
    std::string sheet;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--sheet" && i + 1 < argc) sheet = argv[++i];
        else if (a == "--stress" && i + 2 < argc) {
            const int count = std::atoi(argv[i + 1]);
            // atoi gives 0 for text that is not a number, so that is refused here too.
            if (count < 1) {
                std::fprintf(stderr, "mapgen: --stress wants a block count above 0\n");
                return 2;
            }
            std::vector<std::string> faults;
            SaveData d = StressCity(count, faults);
            for (const auto& f : faults) std::fprintf(stderr, "stress%d: %s\n", count, f.c_str());
            const std::filesystem::path file = argv[i + 2];
            // A bare file name has an empty parent path, which is replaced by the current
            // directory.
            if (!d.SaveMap(file.parent_path().empty() ? "." : file.parent_path(), file.filename().string())) return 1;
            std::printf("%s: %zu blocks\n", file.string().c_str(), d.jsonBlocks.size());
            // The file is written even when Check found faults; the exit code reports them.
            return faults.empty() ? 0 : 1;
        }
        else if (a == "--preview" && i + 2 < argc) {
            // --preview MAP.json OUT.png
            auto d = SaveData::FromJson(eng::Resources::LoadText("Data/MapJson/" + std::string(argv[i + 1])).value_or(""));
            return WritePreview(argv[i + 2], d) ? 0 : 1;
        }
        else {
            std::fprintf(stderr, "usage: mapgen [--out DIR] [--sheet FILE.png] [--stress N FILE.json]\n");
            return 2;
        }
    }
    // Asking for a sheet replaces the maps: none are written in that run.
    if (!sheet.empty()) return WriteSheet(sheet) ? 0 : 1;

    using Plan = void (*)(CityBuilder&);
    // The position in this list fixes the map number, and with it the seeds and file names.
    const Plan plans[] = {MapOldTown, MapDowntown, MapHarbour, MapIndustrial, MapSuburb};
    int bad = 0;
    for (int k = 1; k <= 5; ++k) {
        CityBuilder b(0x5EED0000ull + k);
        // Has to come before the plan, which fills gPlaces, and PeopleList reads it before the
        // next round clears it.
        gPlaces.Clear();
        plans[k - 1](b);
        for (const auto& f : b.Check()) {
            std::fprintf(stderr, "map%d: %s\n", k, f.c_str());
            // Faults are counted but do not stop the run, so the remaining maps are still written
            // and checked.
            ++bad;
        }
        if (!b.data().SaveMap(out, "map" + std::to_string(k) + ".json")) return 1;
        // People of the map, from their own draws so the city above stays as it was.
        CityBuilder pb(0xBEEF0000ull + k);
        // The densest map keeps its people mostly in the streets: a person in a building keeps it awake.
        const nlohmann::json people = k == 2 ? PeopleList(pb, b, 1, 2, 1, 1) : PeopleList(pb, b, 3, 6, 2, 1);
        // The people go beside the map directory, not into it: maps in Data/MapJson put them in
        // Data/People.
        const std::filesystem::path peopleDir = out.parent_path() / "People";
        std::filesystem::create_directories(peopleDir);
        // Binary mode keeps line ends the same on Windows as elsewhere.
        std::FILE* f = std::fopen((peopleDir / ("map" + std::to_string(k) + ".json")).string().c_str(), "wb");
        if (!f) return 1;
        const std::string text = people.dump(1);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        std::printf("map%d: %zu blocks\n", k, b.data().jsonBlocks.size());
    }
    return bad ? 1 : 0;
}
