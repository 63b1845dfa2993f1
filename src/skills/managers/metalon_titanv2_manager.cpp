#include "skills/managers/metalon_titanv2_manager.hpp"

#include <algorithm>

#include "frame/tolve_function.hpp"
#include "titans/v2/metalon/metalon_titanv2.hpp"
#include "titans/v2/metalon/metalon_titanv2_prefabs.hpp"
#include "titans/v2/metalon/metalon_titanv2_robo_assembly.hpp"
#include "titans/v2/titanv2_controls.hpp"

using eng::Vec2;

const char* MetalonTitanv2Manager::TemplatePath() const { return MetalonTitanv2Prefabs::kRobotPath; }

void MetalonTitanv2Manager::LoadTitanPrefabs() {
    if (titanPrefabs) return;
    MetalonTitanv2Prefabs::Load();
    titanPrefabs = MetalonTitanv2Prefabs::MetalonTitanv2TitanPrefabs;
}

// The templates are built at the first drop, not with the game scene: built at start-up they
// left a second game of the same process drawing nothing (seen in the front-end pictures'
// test), and a drop a moment later costs nothing a player sees.
void MetalonTitanv2Manager::InitInAwake() {}

void MetalonTitanv2Manager::ReleaseSkill() {
    LoadTitanPrefabs();
    Titanv2Controls::SetMainUIInGame(false);
    Titanv2Controls::CloseSelectingSkill();
    const Vec2 p = TolveFunction::GetMousePosInWorld();
    spawnTitanPos_ = {p.x, std::max(p.y, kMinDropY)};
    const Vec2 at = spawnTitanPos_;
    eng::GameObject* rigGo = MetalonTitanv2Prefabs::Create(MetalonTitanv2Prefabs::MetalonTitanRoboAssemblyPrefabs,
                                                           MetalonTitanv2Prefabs::kRoboRigPath, at);
    auto* rig = rigGo ? rigGo->GetComponent<MetalonTitanv2RoboAssembly>() : nullptr;
    eng::Handle<MetalonTitanv2Manager> self(this);
    auto drop = [self] {
        // The manager is switched off by now (the palette closed at the click); the drop is a
        // plain call on it.
        if (MetalonTitanv2Manager* m = self.get()) m->TitanV2DropBase::ReleaseSkill();
    };
    if (!rig) {
        if (rigGo) eng::Destroy(rigGo);
        drop();
        return;
    }
    // The rig holds the screen while it builds: a map cleared meanwhile hands it back.
    Titanv2Controls::TakeControl(rig);
    eng::Handle<eng::GameObject> rigHandle(rigGo);
    rig->SetUp([drop, rigHandle] {
        drop();
        if (eng::GameObject* g = rigHandle.get()) eng::Destroy(g);
    });
}

void MetalonTitanv2Manager::HandOver(eng::GameObject* titan) {
    auto* robot = titan ? titan->GetComponent<MetalonTitanv2>() : nullptr;
    if (!robot) return;
    robot->SetUI();
    robot->SetUpInAppeart();
}
