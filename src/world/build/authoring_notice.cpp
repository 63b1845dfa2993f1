/*
 * Hides itself on awake and is switched on by Display, which also restarts the countdown that
 * Update runs down before hiding it again.
 */
#include "world/build/authoring_notice.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void AuthoringNotice::InitOnAwakeFuction() {
    if (!message)
        if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "Message"))
            message = t->gameObject()->GetComponent<Text>();
    gameObject()->SetActive(false);
}

void AuthoringNotice::Show(const std::string& text) {
    Log::Warning(text);
    Display(text);
}

void AuthoringNotice::Display(const std::string& text) {
    AuthoringNotice* n = instance();
    // Without a notice in the scene nothing is shown; Show has already logged its text by then.
    if (!n) return;
    n->shown_ = text;
    n->left_ = kShowSeconds;
    if (n->message) n->message->setText(text);
    n->gameObject()->SetActive(true);
}

bool AuthoringNotice::visible() const { return gameObject()->activeInHierarchy(); }

void AuthoringNotice::Update() {
    // Unscaled time lets the message expire even while game time is stopped.
    left_ -= Time::unscaledDeltaTime();
    if (left_ <= 0) gameObject()->SetActive(false);
}
