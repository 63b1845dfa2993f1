#pragma once
// The templates of the summoned creatures and the piloted flyers, with their generated art and
// bone rigs: the mothership, the kamikaze toilets, the fire dragon, the dancing dragon, the
// monster plant, the worm (and its segment and head), the flying toilet and the chaos duchess.
#include <string>
#include <vector>

class SummonedCreatureTemplates {
public:
    static void Register();
    // The painters alone (Register does it too), so the pictures can be painted ahead.
    static void RegisterArt();
    // Every sprite path painted here (painted ahead with the rest of a game's art).
    static std::vector<std::string> SpritePaths();
};
