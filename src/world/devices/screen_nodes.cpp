/*
 * Drives the displays: lines of text that come up one after another, and a temperature drawn as a
 * picture. The text screen is run by one endless coroutine, while a tap only flips the visibility
 * of the lines' parent. The temperature changes when the display is found and when a tap brings it
 * back. Its pictures live in a map shared by all conditioners, filled on demand or ahead of time
 * in small portions, and one failure to render stops further attempts for the whole process.
 */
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

// After an opening wait, each round clears the lines, waits 0.5 to 0.9 s, adds a line every 0.15 s
// and holds the full screen for 3.5 to 3.8 s. The first line thus comes 1.15 to 1.95 s after the
// start. The waits outside the line loop also keep a screen without lines from spinning.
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

// The sparks come before TurnOffScreen and outside its guard, so they also play on a screen that
// went dark when it cracked.
void TechnocomComputeNode::OnBreak() {
    if (electricEffect_) electricEffect_->Play();
    TurnOffScreen();
}

// ---------------- the air conditioner ----------------

void AirConditionerNode::FindChildren() {
    temperatureCanvas = Find("temperatureCanvas");
    temperatureText = Find("temperatureText");
    coverScreen = Find("coverScreen");
    // Picks a reading as soon as the text is found, so there is something to show before the first
    // tap.
    NewTemperature();
}

void AirConditionerNode::RestoreWorkingState() {
    isTurnOffScreen = false;
    Show(temperatureText, true);
    Show(coverScreen, false);
}

namespace {
// A city shows dozens of readings as it wakes and they repeat: each is set in type once and
// shared, as loaded sprites are.
std::map<std::string, SpritePtr, std::less<>>& Readings() {
    static std::map<std::string, SpritePtr, std::less<>> readings;
    return readings;
}
// Set at the first failed render and not cleared again, so the other readings do not retry a
// render that would fail too.
bool g_noFont = false;

std::string ReadingText(int degrees) { return "-" + std::to_string(degrees) + "*C"; }
}  // namespace

SpritePtr AirConditionerNode::ReadingSprite(const std::string& reading) {
    // operator[] inserts an empty entry for a new reading, and the reference lets the finished
    // sprite go straight into the map. Entries can therefore be null, and lookups must check the
    // value as well as the key.
    SpritePtr& sprite = Readings()[reading];
    if (!sprite && !g_noFont) {
        TextStyle style;
        style.bold = true;
        style.size = 28;
        style.color = Color(0.55f, 0.95f, 1.0f, 1);
        TexturePtr tex = TextRasterizer::Render({TextRun{reading, style}}, {});
        if (!tex) {
            g_noFont = true;  // no font on this machine: the displays stay blank
            return nullptr;
        }
        // About half a unit tall, whatever the font's pixel size.
        const float ppu = static_cast<float>(tex->height()) / 0.45f;
        sprite = Sprite::Create(tex, Rect(0, 0, float(tex->width()), float(tex->height())), {0.5f, 0.5f}, ppu, reading);
    }
    return sprite;
}

// Walks the 115 readings from 5 to 119 and skips those already made. On an empty map a count of 10
// sets 5 to 14 and returns 105; a count of 0 makes nothing and only reports what is left. A
// reading that fails to render uses up count too, and the raised g_noFont then ends the loop.
int AirConditionerNode::SetReadingsInType(int count) {
    int left = 0;
    for (int d = kColdest; d <= kWarmest && !g_noFont; ++d) {
        const std::string reading = ReadingText(d);
        if (auto it = Readings().find(reading); it != Readings().end() && it->second) continue;
        if (count > 0) {
            --count;
            if (ReadingSprite(reading)) continue;
        }
        ++left;
    }
    return g_noFont ? 0 : left;
}

void AirConditionerNode::NewTemperature() {
    // The + 1 is there to bring kWarmest into the draw, taking the upper bound of the integer
    // range as excluded.
    temperature_ = ReadingText(Random::Range(kColdest, kWarmest + 1));
    SpriteRenderer* sr = temperatureText ? temperatureText->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    if (!sr) return;
    if (SpritePtr sprite = ReadingSprite(temperature_)) sr->setSprite(sprite);
}

void AirConditionerNode::OnTap() {
    if (isTurnOffScreen) return;
    // Text and cover start opposite, text shown and cover hidden, and flip together, so one
    // replaces the other. A new reading is drawn only when the text returns, so the number changes
    // while out of sight.
    const bool showText = !Shown(temperatureText);
    Show(coverScreen, !Shown(coverScreen));
    Show(temperatureText, showText);
    if (showText) NewTemperature();
}

void AirConditionerNode::TurnOffScreen() {
    if (isTurnOffScreen) return;
    isTurnOffScreen = true;
    TurnOff();
    // Only the text is hidden; the cover stays as the last tap left it until RestoreWorkingState
    // hides it.
    Show(temperatureText, false);
}
