#pragma once
// The explosion pictures of the bombs, as pooled effect templates built from particle bursts:
// the eight random explosions, the atom bomb's mushroom (and its water variant), the cluster
// split, the bunker-buster's ground hit and pass-through dirt, and the water spray.
class BombEffects {
public:
    // Registers every effect template above that nobody has registered yet.
    static void Register();
};
