/*
 * Ties each picture of the summoned creatures to a fixed resource path and declares the table that
 * pairs paths with functions producing their sprites. A path plays two parts: Painters() uses it
 * as the key under which a picture is registered, and the prefab builders pass the same constant
 * to the sprite loader. Keeping both sides on these constants is what makes a lookup match its
 * registration.
 */
#pragma once
// The painters of the summoned creatures' pictures, by resource path.
#include <functional>
#include <map>
#include <string>

#include "engine/render/texture.hpp"

namespace summoned_art {

// Registration walks the Painters() table, not this list, so a constant added here needs an entry
// there before RegisterArt can register it. Changing a value changes the key under which the
// sprite is looked up.
constexpr const char* kShipBowl = "Texture/Creatures/MotherShipBowl";
constexpr const char* kShipTank = "Texture/Creatures/MotherShipTank";
constexpr const char* kShipLid = "Texture/Creatures/MotherShipLid";
constexpr const char* kShipHead = "Texture/Creatures/MotherShipHead";
constexpr const char* kShipGun = "Texture/Creatures/MotherShipGun";
constexpr const char* kShipEngine = "Texture/Creatures/MotherShipEngine";
constexpr const char* kKamikaze = "Texture/Creatures/KamikazeToilet";
constexpr const char* kKamikazeHead = "Texture/Creatures/KamikazeHead";
constexpr const char* kDragonBody = "Texture/Creatures/FireDragonBody";
constexpr const char* kDragonHead = "Texture/Creatures/FireDragonHead";
constexpr const char* kDragonJaw = "Texture/Creatures/FireDragonJaw";
constexpr const char* kDragonWing = "Texture/Creatures/FireDragonWing";
constexpr const char* kDragonTail = "Texture/Creatures/FireDragonTail";
constexpr const char* kDragonNeck = "Texture/Creatures/FireDragonNeck";
constexpr const char* kDragonLeg = "Texture/Creatures/FireDragonLeg";
constexpr const char* kDanceHead = "Texture/Creatures/DanceDragonHead";
constexpr const char* kDanceBody = "Texture/Creatures/DanceDragonBody";
constexpr const char* kDanceTail = "Texture/Creatures/DanceDragonTail";
constexpr const char* kPlantStem = "Texture/Creatures/MonsterPlantStem";
constexpr const char* kPlantHead = "Texture/Creatures/MonsterPlantHead";
constexpr const char* kPlantJaw = "Texture/Creatures/MonsterPlantJaw";
constexpr const char* kPlantLeaf = "Texture/Creatures/MonsterPlantLeaf";
constexpr const char* kWormSegment = "Texture/Creatures/WormSegment";
constexpr const char* kWormHead = "Texture/Creatures/WormHead";
constexpr const char* kAstroToilet = "Texture/Creatures/AstroToiletBody";
constexpr const char* kAstroHead = "Texture/Creatures/AstroToiletHead";
constexpr const char* kAstroArm = "Texture/Creatures/AstroToiletArm";
constexpr const char* kAstroHand = "Texture/Creatures/AstroToiletHand";
constexpr const char* kDuchessBody = "Texture/Creatures/AstroDuchessBody";
constexpr const char* kDuchessHead = "Texture/Creatures/AstroDuchessHead";
constexpr const char* kDuchessHand = "Texture/Creatures/AstroDuchessHand";
constexpr const char* kRedHole = "Texture/Creatures/ChaosRedHole";
constexpr const char* kGlow = "Texture/Creatures/EngineGlow";
constexpr const char* kBullet = "Texture/Creatures/AstroToiletBullet";

// Returns a reference to a read-only table, so callers iterate it without copying the functions.
// Being a std::map, it goes through the paths in sorted order, not in the order of the constants
// above.
const std::map<std::string, std::function<eng::SpritePtr()>>& Painters();

}  // namespace summoned_art
