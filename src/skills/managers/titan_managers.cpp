/*
 * Drops a titan from its template: the release finds the template, makes the titan at the drop
 * position, sets it up and sends the events that hide the main UI and close the palette.
 * TitanDropBase loads its template at the first release and starts the titan itself;
 * TitanV2DropBase loads at awake and leaves the setup to HandOver.
 */
#include "skills/managers/titan_managers.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "frame/camera_shake.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "frame/tolve_function.hpp"
#include "titans/titan_base.hpp"
#include "weapons/titan_stats.hpp"

using namespace eng;

namespace {

void Announce(std::string_view name, bool value) {
    EventData e;
    e.E_Bool = value;
    EventDispatcher<EventData>::DispatchEvent(name, e);
}

const Prefab* LoadQuietly(const char* path) {
    // Asking first lets a missing template come back as null, leaving the message to the caller.
    if (!path || !*path || !Resources::HasPrefab(path)) return nullptr;
    return Resources::LoadPrefab(path);
}

Vec2 SkyAbovePointer() {
    const Vec2 pointer = TolveFunction::GetMousePosInWorld();
    CameraShake* rig = CameraShake::instance();
    // Measured from the original-size view, so zooming does not change the drop height.
    const float top = rig ? rig->GetTopPosInOriginalSize().y : pointer.y;
    return {pointer.x, top + TitanDropBase::kDropAboveView};
}

}  // namespace

Vec2 TitanDropBase::GetTitanDropPosInSky() const { return SkyAbovePointer(); }

Vec2 TitanDropBase::GetTitanDropPosInMousePosition() const { return TolveFunction::GetMousePosInWorld(); }

void TitanDropBase::LoadTitanPrefabs() { titanPrefabs = LoadQuietly(TemplatePath()); }

void TitanDropBase::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    // A failed load leaves the pointer null, so the next release tries again.
    if (!titanPrefabs) LoadTitanPrefabs();
    if (!titanPrefabs) {
        Log::Warning(std::string(SkillName()) + ": not available yet (no titan template \"" + TemplatePath() + "\")");
        return;
    }
    const Vec2 at = GetTitanDropPos();
    GameObject* go = Scene::Current().Instantiate(*titanPrefabs, Vec3{at.x, at.y, 0}, Quat::identity());
    TitanBase* titan = go ? go->GetComponent<TitanBase>() : nullptr;
    if (!titan) {
        Log::Error(std::string(SkillName()) + ": the template \"" + TemplatePath() + "\" carries no titan; nothing dropped");
        // Returns before any event is sent, so the palette and main UI stay as they were.
        if (go) Destroy(go);
        return;
    }
    lastDropped_ = titan;
    TitanStats::RecordDropped(titan->kind);
    titan->SetUI();
    Announce(EventNames::SET_MAIN_UI_IN_GAME, false);
    // Closes the palette and switches this manager off.
    EventDispatcher<EventData>::DispatchEvent(EventNames::CLOSE_SELECTING_SKILL, EventData{});
    // The manager is already off here; only the local titan pointer is used.
    titan->SetUpInAppeart();
}

Vec2 TitanV2DropBase::GetTitanDropPosInSky() const { return SkyAbovePointer(); }

// An override that loads later must fill titanPrefabs before ReleaseSkill below, which does not
// load.
void TitanV2DropBase::InitInAwake() { titanPrefabs = LoadQuietly(TemplatePath()); }

void TitanV2DropBase::ReleaseSkill() {
    SkillManagerBase::ReleaseSkill();
    if (!titanPrefabs) {
        Log::Warning(std::string(SkillName()) + ": not available yet");
        return;
    }
    const Vec2 at = GetTitanDropPos();
    GameObject* go = Scene::Current().Instantiate(*titanPrefabs, Vec3{at.x, at.y, 0}, Quat::identity());
    if (!go) return;
    // The object's components are not checked here, so HandOver must cope with one that lacks its
    // titan.
    HandOver(go);
    Announce(EventNames::SET_MAIN_UI_IN_GAME, false);
    EventDispatcher<EventData>::DispatchEvent(EventNames::CLOSE_SELECTING_SKILL, EventData{});
}
