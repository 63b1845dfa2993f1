#pragma once
// What a generated sound is made of: a family synthesizer and a few numbers that place it in
// the family (how long, at what pitch, how big). The small constructors below keep the recipe
// table readable as one line per clip.

enum class SoundFamily {
    Explosion,  // noise burst through a closing low-pass, sub thump, crackle tail
    Gunshot,    // noise crack and tone click per shot, a short room tail
    Laser,      // swept saw "pew" or, unswept, a sustained humming beam
    Engine,     // harmonic drone with slow vibrato, optional rotor chop
    Flyby,      // passing drone or whistle whose pitch falls like a doppler shift
    Impact,     // material hit: wood, glass, metal, concrete, brick, ice
    Rain,
    Wind,       // band-passed noise; short ones are whooshes and sprays
    Thunder,    // crack then rolling rumble
    Fire,       // low roar and crackle
    Splash,
    Lava,       // bubbling over a rumble, with a steam hiss
    Quake,      // deep shaking rumble with debris
    Voice,      // formant syllables with a pitch contour
    Magic,      // shimmering stacked partials, swept
    Electric,   // mains buzz and sparks
    Tick,       // clock beeps, made to loop
    Ui,         // clicks (unswept) and pops (swept)
};

enum class SoundMaterial { None, Wood, Glass, Metal, Concrete, Brick, Ice };

struct SoundRecipe {
    SoundFamily family = SoundFamily::Ui;
    float seconds = 0.1f;
    float pitch = 1000;   // Hz: the family's main frequency
    float sweep = 1;      // end pitch / start pitch; 1 holds the pitch
    float size = 0.5f;    // 0..1 within the family: bigger is louder, longer, rougher
    int count = 1;        // shots, knocks, syllables, bubbles, rotor chops per second...
    SoundMaterial material = SoundMaterial::None;
};

namespace recipe {
constexpr SoundRecipe Boom(float seconds, float size) { return {SoundFamily::Explosion, seconds, 60, 1, size}; }
constexpr SoundRecipe Shot(float seconds, float pitch, float size, int shots = 1) {
    return {SoundFamily::Gunshot, seconds, pitch, 1, size, shots};
}
constexpr SoundRecipe Zap(float seconds, float pitch, float sweep, int pews = 1) {
    return {SoundFamily::Laser, seconds, pitch, sweep, 0.5f, pews};
}
constexpr SoundRecipe Beam(float seconds, float pitch) { return {SoundFamily::Laser, seconds, pitch, 1, 0.5f}; }
constexpr SoundRecipe Drone(float seconds, float pitch, float size, int chopHz = 0) {
    return {SoundFamily::Engine, seconds, pitch, 1, size, chopHz};
}
// noise 0 is a pure whistle, 1 a roaring rush of air
constexpr SoundRecipe Pass(float seconds, float pitch, float sweep, float noise) {
    return {SoundFamily::Flyby, seconds, pitch, sweep, noise};
}
constexpr SoundRecipe Hit(SoundMaterial m, float seconds, float pitch, float size, int knocks = 1) {
    return {SoundFamily::Impact, seconds, pitch, 1, size, knocks, m};
}
constexpr SoundRecipe Nature(SoundFamily f, float seconds, float pitch, float size, float sweep = 1,
                             int count = 1) {
    return {f, seconds, pitch, sweep, size, count};
}
// roughness 0 is a clean tone, 1 a growl
constexpr SoundRecipe Say(float seconds, float pitch, int syllables, float contour, float roughness) {
    return {SoundFamily::Voice, seconds, pitch, contour, roughness, syllables};
}
constexpr SoundRecipe Shimmer(float seconds, float pitch, float sweep) {
    return {SoundFamily::Magic, seconds, pitch, sweep, 0.5f};
}
constexpr SoundRecipe Sparks(float seconds, float size) { return {SoundFamily::Electric, seconds, 100, 1, size}; }
constexpr SoundRecipe Ticks(float seconds, float pitch, int perSecond) {
    return {SoundFamily::Tick, seconds, pitch, 1, 0.5f, perSecond};
}
constexpr SoundRecipe Click(float seconds, float pitch) { return {SoundFamily::Ui, seconds, pitch, 1, 0.3f}; }
constexpr SoundRecipe Pop(float seconds, float pitch, float sweep) { return {SoundFamily::Ui, seconds, pitch, sweep, 0.5f}; }
}  // namespace recipe
