#pragma once
// Short texts that rise and fade where the finger is ("+1", "Locked"...). Labels are pooled:
// the children it starts with, then copies of the first one when all are in flight.
#include <string>
#include <vector>

#include "engine/ui/text.hpp"
#include "frame/singleton.hpp"

class ShowTextAtMouse : public Singleton<ShowTextAtMouse> {
public:
    static constexpr int kPoolCapacity = 5;
    static constexpr float kRiseUnits = 50;
    static constexpr float kSeconds = 1.0f;

    void InitOnAwakeFuction() override;

    // At the pointer's screen position.
    void ShowText(const std::string& text);
    void ShowTextAt(const std::string& text, eng::Vec2 screen);
    // Every label hidden at once, its rise and its fade stopped, ready for the next text.
    void HideAllText();

    size_t poolSize() const { return textUIPool.size(); }
    std::vector<eng::Handle<eng::Text>> textUIPool;

private:
    eng::Text* TakeLabel();
};
