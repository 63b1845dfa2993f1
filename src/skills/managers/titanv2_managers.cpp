/*
 * Turns a manager's class name into a live manager component. A table pairs each second-generation
 * class name with a function that builds that class, and a name the table lacks falls back to the
 * pending manager. Either way one new child object is made under the given parent, carrying the
 * name, the skill id and the mode derived from that id.
 */
#include "skills/managers/titanv2_managers.hpp"

#include <string>

#include "skills/managers/caelion_titanv2_manager.hpp"
#include "skills/managers/metalon_titanv2_manager.hpp"
#include "skills/managers/titan_managers.hpp"
#include "skills/managers/titanv2_sky_managers.hpp"
#include "skills/managers/trex_berserker_xv2_manager.hpp"

namespace {

template <class M>
void AddOne(eng::Transform* under, std::string_view name, SkillID id) {
    eng::GameObject* go = eng::GameObject::Create(std::string(name), under);
    M* m = go->AddComponent<M>();
    // Set after AddComponent returns, so code that runs inside that call cannot read the id or the
    // type yet.
    m->skillID = id;
    m->skillType = SkillIDs::Mode(id);
}

struct Row {
    std::string_view name;
    void (*add)(eng::Transform*, std::string_view, SkillID);
};
// One instantiation per class gives the builders a common signature, so a plain function pointer
// can stand for the type.
constexpr Row kRows[] = {
    {"MetalonTitanv2Manager", &AddOne<MetalonTitanv2Manager>},
    {"NovaStrikerMkXv2Manager", &AddOne<NovaStrikerMkXv2Manager>},
    {"XF00Valkyriev2Manager", &AddOne<XF00Valkyriev2Manager>},
    {"Krampuselv2Manager", &AddOne<Krampuselv2Manager>},
    {"OptiTitanv2Manager", &AddOne<OptiTitanv2Manager>},
    {"ScreenlordTitanv2Manager", &AddOne<ScreenlordTitanv2Manager>},
    {"SonarSentinelv2Manager", &AddOne<SonarSentinelv2Manager>},
    {"ChronoMagev2Manager", &AddOne<ChronoMagev2Manager>},
    {"CaelionTitanv2Manager", &AddOne<CaelionTitanv2Manager>},
    {"TRexBerserkerXv2Manager", &AddOne<TRexBerserkerXv2Manager>},
};

}  // namespace

void Titanv2Managers::Add(eng::Transform* under, std::string_view className, SkillID id) {
    // The match is exact, case included: a name one letter off gets the pending manager.
    for (const Row& r : kRows)
        if (r.name == className) return r.add(under, className, id);
    AddOne<TitanV2PendingManager>(under, className, id);
}
