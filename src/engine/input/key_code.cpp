/*
 * Translates key codes to and from their names, and from SDL keycodes. The names come from the
 * same ENG_KEY_CODES list that the header provides, and both name lookups go through one table
 * indexed by the enum value.
 */
#include "engine/input/key_code.hpp"

#include <SDL2/SDL_keycode.h>

#include <array>

namespace eng {
namespace {
// Position in the list must equal the enum value, or names and codes drift apart.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
#define ENG_KEY_NAME(name) #name,
    ENG_KEY_CODES(ENG_KEY_NAME)
#undef ENG_KEY_NAME
};
}  // namespace

std::string_view KeyCodeName(KeyCode k) {
    // A negative value turns into a huge index here and so falls back to "None" as well.
    auto i = static_cast<size_t>(k);
    return i < kNames.size() ? kNames[i] : std::string_view("None");
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Skips entry 0, so its name gives nullopt like an unknown one.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

KeyCode KeyCodeFromSdl(int k) {
    // Relies on A to Z being consecutive in KeyCode, as in SDL: SDLK_c is 2 past SDLK_a, giving A
    // + 2. The digits and F1 to F12 need the same.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

}  // namespace eng
