/*
 * Passes requests from titans to the control panel, the camera and the event dispatcher, and skips
 * those whose singleton does not exist. The panel keeps the pilot and the button bindings; the one
 * state held here is the pair of scripted sticks. An owner takes control, binds its buttons and
 * reads its sticks, and ReleaseControl undoes all of this in one call.
 */
#include "titans/v2/titanv2_controls.hpp"

#include "frame/camera_touch_event.hpp"
#include "frame/control_titan_ui.hpp"
#include "frame/event_data.hpp"
#include "frame/event_dispatcher.hpp"
#include "frame/event_names.hpp"
#include "frame/main_game.hpp"
#include "world/main_map.hpp"

using eng::Vec2;
using Button = ControlTitanUI::PanelButton;

void Titanv2Controls::TakeControl(const eng::Object* owner) {
    if (ControlTitanUI* ui = ControlTitanUI::Get()) ui->SetPilot(owner);
}

bool Titanv2Controls::HasControl(const eng::Object* owner) {
    ControlTitanUI* ui = ControlTitanUI::Get();
    return ui && ui->IsPilot(owner);
}

// Bindings go before the pilot test, so an owner that has already lost the screen still drops its
// buttons. Once the pilot is cleared a repeated call stops at that test, which lets a titan
// release on leaving and again on destruction.
void Titanv2Controls::ReleaseControl(const eng::Object* owner) {
    ControlTitanUI* ui = ControlTitanUI::Get();
    if (!ui) return;
    ui->Unbind(owner);
    // A newer titan (or creature) has the screen: it is not ours to hand back.
    if (!ui->IsPilot(owner)) return;
    ui->ClearPilot(owner);
    ui->HideControlTitanUIPanel();
    SetMainUIInGame(true);
    SetSkillsToggleActive(true);
    CameraDrag();
}

Vec2 Titanv2Controls::MoveStick(const eng::Object* owner) {
    // A held stick wins over both the panel and the pilot test.
    if (heldMove_) return *heldMove_;
    ControlTitanUI* ui = ControlTitanUI::Get();
    return ui && ui->IsPilot(owner) ? ui->MoveDirection() : Vec2{};
}
Vec2 Titanv2Controls::AttackStick(const eng::Object* owner) {
    if (heldAttack_) return *heldAttack_;
    ControlTitanUI* ui = ControlTitanUI::Get();
    return ui && ui->IsPilot(owner) ? ui->AttackDirection() : Vec2{};
}
// Holding (0, 0) still counts as held: the panel is ignored until ReleaseSticks empties both
// values.
void Titanv2Controls::HoldSticks(Vec2 move, Vec2 attack) {
    heldMove_ = move;
    heldAttack_ = attack;
}
void Titanv2Controls::ReleaseSticks() {
    heldMove_.reset();
    heldAttack_.reset();
}

void Titanv2Controls::ShowPanel() {
    if (ControlTitanUI* ui = ControlTitanUI::Get()) ui->ShowControlTitanUIPanel();
}
void Titanv2Controls::HidePanel() {
    if (ControlTitanUI* ui = ControlTitanUI::Get()) ui->HideControlTitanUIPanel();
}
// The flags go by position. Titanv2Base passes true, true, false, false, true: sticks and close
// button on, form and special off.
void Titanv2Controls::OnOffControlButtons(bool move, bool attack, bool form, bool special, bool close) {
    if (ControlTitanUI* ui = ControlTitanUI::Get()) ui->OnOffControlButtons(move, attack, form, special, close);
}
void Titanv2Controls::HideAllControlButton() {
    if (ControlTitanUI* ui = ControlTitanUI::Get()) ui->HideAllControlButton();
}
void Titanv2Controls::BindClose(const eng::Object* owner, std::function<void()> fn) {
    if (ControlTitanUI* ui = ControlTitanUI::Get()) ui->Bind(Button::Close, owner, std::move(fn));
}
void Titanv2Controls::BindForm(const eng::Object* owner, std::function<void()> fn) {
    if (ControlTitanUI* ui = ControlTitanUI::Get()) ui->Bind(Button::ChangerForm, owner, std::move(fn));
}
void Titanv2Controls::BindSpecial(const eng::Object* owner, std::function<void()> fn) {
    if (ControlTitanUI* ui = ControlTitanUI::Get()) ui->Bind(Button::Special, owner, std::move(fn));
}
// Unlike ReleaseControl this leaves the pilot, panel and camera alone, which a form change relies
// on to keep the screen for the next form.
void Titanv2Controls::Unbind(const eng::Object* owner) {
    if (ControlTitanUI* ui = ControlTitanUI::Get()) ui->Unbind(owner);
}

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

// fn is copied into both lists, so it can run twice if both events fire, and it has to bear that.
// It is added just to the singletons that exist at the time of the call.
void Titanv2Controls::OnMapCleared(const eng::Object* owner, std::function<void()> fn) {
    if (MainMap* map = MainMap::instance()) map->onClearMapAction.AddListener(owner, fn);
    if (MainGame* game = MainGame::instance()) game->onLoadMapAction.AddListener(owner, fn);
}
