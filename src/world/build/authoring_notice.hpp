#pragma once
// The authoring scene's message line: what a link refused or a save moved aside, shown on
// screen for a few seconds as well as written to the log.
#include <string>

#include "engine/ui/text.hpp"
#include "frame/singleton.hpp"

class AuthoringNotice : public Singleton<AuthoringNotice> {
public:
    static constexpr float kShowSeconds = 6.0f;

    // The text shown; a child "Message" of the notice's object when none is set.
    eng::Handle<eng::Text> message;

    // Logs `text` as a warning and shows it, replacing the one shown.
    static void Show(const std::string& text);
    // Shows `text` only, for what the log has already said.
    static void Display(const std::string& text);
    const std::string& shown() const { return shown_; }
    bool visible() const;

    void InitOnAwakeFuction() override;
    void Update() override;

private:
    std::string shown_;
    float left_ = 0;
};
