/*
 * Shows short floating texts from a pool of labels, and runs a warning popup that asks before an
 * action is carried out. A text takes a hidden label, places it, and starts a rise and a fade; the
 * end of the fade hides the label, which is what returns it to the pool. The popup holds one
 * action at a time and hands it over when the confirm button is pressed.
 */
#include "frontend/show_text_at_mouse.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "frame/audio.hpp"
#include "frame/tolve_function.hpp"
#include "frontend/warring_show_inter_popup.hpp"

using namespace eng;

// Rebuilds the pool from the direct children that carry a Text and hides them, since a hidden
// label counts as free.
void ShowTextAtMouse::InitOnAwakeFuction() {
    textUIPool.clear();
    for (Transform* child : transform()->children())
        if (Text* label = child->gameObject()->GetComponent<Text>()) {
            textUIPool.emplace_back(label);
            child->gameObject()->SetActive(false);
        }
}

// A label is free when its object is inactive. With five labels all in flight, a sixth text adds a
// copy of the first living one, and the pool stays at six afterwards. Destroyed labels are
// skipped, and null comes back only when none is left to copy or the copy fails.
Text* ShowTextAtMouse::TakeLabel() {
    for (auto& h : textUIPool)
        if (h && !h->gameObject()->activeSelf()) return h.get();
    Text* first = nullptr;
    for (auto& h : textUIPool)
        if (h) {
            first = h.get();
            break;
        }
    if (!first) {
        Log::Error("ShowTextAtMouse: there is no label to show a text with");
        return nullptr;
    }
    GameObject* copy = Instantiate(first->gameObject(), transform(), false);
    Text* label = copy ? copy->GetComponent<Text>() : nullptr;
    if (label) textUIPool.emplace_back(label);
    return label;
}

void ShowTextAtMouse::ShowText(const std::string& text) { ShowTextAt(text, Input::mousePosition()); }

void ShowTextAtMouse::ShowTextAt(const std::string& text, Vec2 screen) {
    transform()->SetAsLastSibling();
    Text* label = TakeLabel();
    if (!label) return;
    Transform* node = label->transform();
    // A label whose node is still moving gets no new text: a second rise would pull the same node
    // towards another height. The text is dropped, not queued.
    if (Tweens::IsTweening(node)) return;
    label->setText(text);
    // A copy may come from a label that was halfway through its fade, so full alpha is set here.
    label->setAlpha(1);
    label->gameObject()->SetActive(true);
    node->setPosition({screen.x, screen.y, 0});
    Handle<Text> h(label);
    // The target is read after the node was placed, so the rise starts from the new spot: a local
    // y of 200 ends at 250.
    DOLocalMoveY(node, node->localPosition().y + kRiseUnits, kSeconds).SetEase(Ease::OutExpo);
    // The label may be destroyed during the second the fade lasts, so the callback holds a handle
    // and checks it.
    DOFade(label, 0, kSeconds).SetEase(Ease::InOutSine).OnComplete([h] {
        if (!h) return;
        h->gameObject()->SetActive(false);
        h->setAlpha(1);
    });
}

void ShowTextAtMouse::HideAllText() {
    for (auto& h : textUIPool) {
        if (!h) continue;
        h->gameObject()->SetActive(false);
        // The fade runs on the label, the rise on its node: both go, or an old fade would hide
        // the label's next text halfway.
        Tweens::Kill(h->transform());
        Tweens::Kill(h.get());
        h->setAlpha(1);
    }
}

void WarringShowInterPopup::InitOnAwakeFuction() {
    auto find = [this](const char* name) -> GameObject* {
        Transform* t = TolveFunction::FindFirstChildWithName(transform(), name);
        if (!t) Log::Error(std::string("WarringShowInterPopup: the popup has no \"") + name + "\"");
        return t ? t->gameObject() : nullptr;
    };
    if (GameObject* g = find("confirmChangerItemButton")) confirmChangerItemButton = Handle<Button>(g->GetComponent<Button>());
    if (GameObject* g = find("closeWarringButton")) closeWarringButton = Handle<Button>(g->GetComponent<Button>());
    if (GameObject* g = find("warringText")) warringText = Handle<Text>(g->GetComponent<Text>());
    if (closeWarringButton) closeWarringButton->onClick.AddListener(this, [this] { OnButtonClose(); });
}

void WarringShowInterPopup::ShowWarringInterPopup(std::function<void()> action, const std::string& text) {
    if (warringText) warringText->setText(text);
    if (confirmChangerItemButton) {
        // Drops the action of an earlier call, which would otherwise run along with the new one.
        confirmChangerItemButton->onClick.RemoveAllListeners();
        // One confirmation, one action: a second press before the popup is gone does nothing.
        auto pending = std::make_shared<std::function<void()>>(std::move(action));
        Handle<WarringShowInterPopup> self(this);
        confirmChangerItemButton->onClick.AddListener(this, [self, pending] {
            // The action is moved into a local before anything else happens, so it outlives this
            // listener if the action opens the popup again and thereby removes it. The shared slot
            // is cleared explicitly because a moved-from std::function has no guaranteed state.
            std::function<void()> run = std::move(*pending);
            *pending = nullptr;
            // Hidden before the action runs; the other way round, a popup reopened by the action
            // would be closed at once.
            if (self) self->gameObject()->SetActive(false);
            if (run) run();
        });
    }
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
}

// The unconfirmed action is not run; it stays in the confirm button's listener until the next
// ShowWarringInterPopup replaces it.
void WarringShowInterPopup::OnButtonClose() {
    gameObject()->SetActive(false);
    if (Audio* audio = Audio::instance()) audio->PlayButtonAudio();
}
