#include "skills/skill_script_actions.hpp"

#include <nlohmann/json.hpp>
#include <string>

#include "creatures/spawn_brainrot_creatures.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/script_timeline.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "skills/skill_manager_core.hpp"
#include "skills/skills_toggle.hpp"
#include "skills/tags_skill.hpp"

using namespace eng;

namespace {

std::string StringField(const nlohmann::json& e, const char* key) {
    auto it = e.find(key);
    return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void Press(const nlohmann::json& e) {
    const std::string name = StringField(e, "press");
    GameObject* go = name.empty() ? nullptr : GameObject::Find(name);
    RectTransform* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    if (!rt) {
        Log::Error("script: \"press\" found no active widget named \"" + name + "\"");
        return;
    }
    // Positions are read as the last layout left them; lay out now in case the widget was
    // shown this frame.
    Canvas::ForceUpdateCanvases();
    if (auto* scroll = go->GetComponentInParent<ScrollRect>()) {
        scroll->ScrollIntoView(rt);
        Canvas::ForceUpdateCanvases();
    }
    const Vec2 at = rt->screenRect().center();
    const auto f = e.find("finger");
    const int finger = f != e.end() && f->is_number_integer() ? f->get<int>() : 0;
    Input::QueuePointer(finger, PointerAction::Down, at);
    Input::QueuePointer(finger, PointerAction::Up, at);
}

void ChooseSkill(const nlohmann::json& e) {
    const std::string name = StringField(e, "skill");
    const auto id = SkillIDs::FromName(name);
    if (!id) {
        Log::Error("script: \"skill\" names no skill: \"" + name + "\"");
        return;
    }
    if (TagsSkill* tags = TagsSkill::instance()) {
        tags->ChooseSkill(*id);
    } else if (SkillsToggle* toggle = SkillsToggle::instance()) {
        toggle->ActiveSkill(*id);
    } else {
        Log::Error("script: \"skill\" " + name + ": there is no skill switch");
    }
}

// Widgets come and go as the run goes on, so only the kind of value is known at load; a skill
// name is known at once.
std::string CheckPress(const nlohmann::json& e) {
    const auto& v = e.at("press");
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) return "must name a widget, as a string";
    return {};
}

std::string CheckSkill(const nlohmann::json& e) {
    const auto& v = e.at("skill");
    if (!v.is_string()) return "must name a skill, as a string";
    if (!SkillIDs::FromName(v.get_ref<const std::string&>())) return "names no skill: " + v.dump();
    return {};
}

// The map's wandering creatures act on their own (the flyer sets the city alight); a run that
// watches the city and its people alone turns them off before the map's first load ends.
void AmbientCreatures(const nlohmann::json& e) {
    SpawnBrainrotCreatures* spawner = SpawnBrainrotCreatures::instance();
    if (!spawner) {
        Log::Error("script: \"ambient_creatures\": there is no creature spawner");
        return;
    }
    spawner->maxBrainrotCreature = e.at("ambient_creatures").get<bool>() ? SpawnBrainrotCreatures::kSpawnLines : 0;
}

std::string CheckAmbientCreatures(const nlohmann::json& e) {
    return e.at("ambient_creatures").is_boolean() ? std::string() : "must be true or false";
}

}  // namespace

void SkillScriptActions::Register() {
    ScriptTimeline::RegisterAction("ambient_creatures", AmbientCreatures, CheckAmbientCreatures);
    ScriptTimeline::RegisterAction("press", Press, CheckPress);
    ScriptTimeline::RegisterAction("skill", ChooseSkill, CheckSkill);
}

void SkillScriptActions::AddReport(nlohmann::json& report) {
    nlohmann::json releases = nlohmann::json::object();
    for (int i = 1; i < SkillIDs::kCount; ++i) {
        const SkillID id = SkillIDs::At(i);
        releases[std::string(SkillIDs::Name(id))] = SkillManagerCore::ReleaseCount(id);
    }
    report["skill_releases"] = releases;
}
