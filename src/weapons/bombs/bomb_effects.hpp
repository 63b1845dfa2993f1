#pragma once
// The bombs' blast pictures come from the shared effect table; the atom bomb's two blasts add
// the component that moves their shock-wave ring, so they are registered again on top.
class BombEffects {
public:
    // Call after the shared effect templates are registered.
    static void Register();
};
