#pragma once
// The keys the game and its authoring tools read, in one list that gives the enum and the
// names scripts use ("Escape", "Space", "F1").
#include <optional>
#include <string_view>

namespace eng {

#define ENG_KEY_CODES(X)                                                                       \
    X(None) X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) X(N) X(O) X(P)    \
    X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z)                                          \
    X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8)  \
    X(Alpha9)                                                                                  \
    X(Escape) X(Space) X(Return) X(Backspace) X(Tab) X(Delete)                                 \
    X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow)                                         \
    X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)                 \
    X(LeftShift) X(RightShift) X(LeftControl) X(RightControl) X(LeftAlt) X(RightAlt)

enum class KeyCode {
#define ENG_KEY_ENUM(name) name,
    ENG_KEY_CODES(ENG_KEY_ENUM)
#undef ENG_KEY_ENUM
    Count
};

std::string_view KeyCodeName(KeyCode k);
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// From an SDL key symbol (SDL_Keycode); None for keys the game does not read.
KeyCode KeyCodeFromSdl(int sdlKey);

}  // namespace eng
