#include "titans/v2/titanv2_controls.hpp"

#include "frame/camera_touch_event.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "titans/control_titan_ui.hpp"

using eng::Vec2;

Vec2 Titanv2Controls::MoveStick() { return heldMove_.value_or(Vec2{}); }
Vec2 Titanv2Controls::AttackStick() { return heldAttack_.value_or(Vec2{}); }
void Titanv2Controls::HoldSticks(Vec2 move, Vec2 attack) {
    heldMove_ = move;
    heldAttack_ = attack;
}
void Titanv2Controls::ReleaseSticks() {
    heldMove_.reset();
    heldAttack_.reset();
}

void Titanv2Controls::ShowPanel() {
    if (ControlTitanUI* ui = ControlTitanUI::instance()) ui->ShowControlTitanUIPanel();
}
void Titanv2Controls::HidePanel() {
    if (ControlTitanUI* ui = ControlTitanUI::instance()) ui->HideControlTitanUIPanel();
}
void Titanv2Controls::OnOffControlButtons(bool, bool, bool, bool, bool) {}
void Titanv2Controls::HideAllControlButton() {}
void Titanv2Controls::BindClose(const eng::Object*, std::function<void()>) {}
void Titanv2Controls::Unbind(const eng::Object*) {}
void Titanv2Controls::BindForm(const eng::Object*, std::function<void()>) {}
void Titanv2Controls::BindSpecial(const eng::Object*, std::function<void()>) {}

void Titanv2Controls::CameraFollow(eng::Transform* target) {
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) cam->ChangerToCameraFollow(target);
}
void Titanv2Controls::CameraDrag() {
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) cam->ChangerToCameraDrag();
}

void Titanv2Controls::SetMainUIInGame(bool show) {
    EventData e;
    e.E_Bool = show;
    EventDispatcher<EventData>::DispatchEvent(EventNames::SET_MAIN_UI_IN_GAME, e);
}
void Titanv2Controls::SetSkillsToggleActive(bool active) {
    EventData e;
    e.E_Bool = active;
    EventDispatcher<EventData>::DispatchEvent(EventNames::SET_SKILLS_TOGGLE_ACTIVE, e);
}
void Titanv2Controls::CloseSelectingSkill() {
    EventDispatcher<EventData>::DispatchEvent(EventNames::CLOSE_SELECTING_SKILL, EventData());
}
