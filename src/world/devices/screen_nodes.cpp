#include "world/devices/screen_nodes.hpp"

#include <map>
#include <string>

#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text_rasterizer.hpp"

using namespace eng;

// ---------------- the telling device ----------------

void TechnocomComputeNode::FindChildren() {
    textOnScreenParent = Find("textOnScreenParent");
    textOnScreen = textOnScreenParent ? textOnScreenParent->children() : std::vector<Transform*>{};
    for (Transform* l : textOnScreen) Show(l, false);
    electricEffect_ = FindEffect("electricEffect");
}

void TechnocomComputeNode::RestoreWorkingState() {
    isTurnOffScreen = false;
    for (Transform* l : textOnScreen) Show(l, false);
}

void TechnocomComputeNode::StartDisplay() {
    if (textOnScreenParent) StartRoutine(TextRoutine());
}

Routine TechnocomComputeNode::TextRoutine() {
    Show(textOnScreenParent, true);
    co_await Wait(Random::Range(kShowMin, kShowMax));
    while (true) {
        // It keeps changing the lines while the screen is hidden.
        for (Transform* l : textOnScreen) Show(l, false);
        co_await Wait(Random::Range(kShowMin, kShowMax));
        for (Transform* l : textOnScreen) {
            co_await Wait(kLineStep);
            Show(l, true);
        }
        co_await Wait(Random::Range(kHoldMin, kHoldMax));
    }
}

void TechnocomComputeNode::OnTap() {
    if (isTurnOffScreen) return;
    Show(textOnScreenParent, !Shown(textOnScreenParent));
}

void TechnocomComputeNode::TurnOffScreen() {
    if (isTurnOffScreen) return;
    isTurnOffScreen = true;
    TurnOff();
    Show(textOnScreenParent, false);
    StopAllRoutines();
}

void TechnocomComputeNode::OnBreak() {
    if (electricEffect_) electricEffect_->Play();
    TurnOffScreen();
}

// ---------------- the air conditioner ----------------

void AirConditionerNode::FindChildren() {
    temperatureCanvas = Find("temperatureCanvas");
    temperatureText = Find("temperatureText");
    coverScreen = Find("coverScreen");
    NewTemperature();
}

void AirConditionerNode::RestoreWorkingState() {
    isTurnOffScreen = false;
    Show(temperatureText, true);
    Show(coverScreen, false);
}

void AirConditionerNode::NewTemperature() {
    temperature_ = "-" + std::to_string(Random::Range(kColdest, kWarmest + 1)) + "*C";
    SpriteRenderer* sr = temperatureText ? temperatureText->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    if (!sr) return;
    // A city shows dozens of these as it wakes and the readings repeat: each is set in type
    // once and shared, as loaded sprites are.
    static std::map<std::string, SpritePtr, std::less<>> readings;
    SpritePtr& sprite = readings[temperature_];
    if (!sprite) {
        TextStyle style;
        style.bold = true;
        style.size = 28;
        style.color = Color(0.55f, 0.95f, 1.0f, 1);
        TexturePtr tex = TextRasterizer::Render({TextRun{temperature_, style}}, {});
        if (!tex) return;  // no font on this machine: the display stays blank
        // About half a unit tall, whatever the font's pixel size.
        const float ppu = static_cast<float>(tex->height()) / 0.45f;
        sprite = Sprite::Create(tex, Rect(0, 0, float(tex->width()), float(tex->height())), {0.5f, 0.5f}, ppu, temperature_);
    }
    sr->setSprite(sprite);
}

void AirConditionerNode::OnTap() {
    if (isTurnOffScreen) return;
    const bool showText = !Shown(temperatureText);
    Show(coverScreen, !Shown(coverScreen));
    Show(temperatureText, showText);
    if (showText) NewTemperature();
}

void AirConditionerNode::TurnOffScreen() {
    if (isTurnOffScreen) return;
    isTurnOffScreen = true;
    TurnOff();
    Show(temperatureText, false);
}
