#pragma once
// The generated pictures of the wandering creatures, one painter per sprite. Every creature
// faces +x (right) in its pictures; a negative horizontal scale turns it about. The bodies are
// opaque and textured, so the red-rimmed holes and the stains of a life show on them.
#include <string>
#include <vector>

#include "engine/render/texture.hpp"

class BrainrotCreatureArt {
public:
    // The templates lay the creatures out in the painters' units times this.
    static constexpr float kDrawScale = 1.6f;
    static constexpr const char* kCamelBody = "Sprites/Brainrot/CamelcinoGusiniBody";
    static constexpr const char* kCamelLeg = "Sprites/Brainrot/CamelcinoGusiniLeg";
    static constexpr const char* kCamelShin = "Sprites/Brainrot/CamelcinoGusiniShin";
    static constexpr const char* kCamelEye = "Sprites/Brainrot/CamelcinoGusiniEye";
    static constexpr const char* kSharkBody = "Sprites/Brainrot/TralaleroVitrallinoBody";
    static constexpr const char* kSharkLeg = "Sprites/Brainrot/TralaleroVitrallinoLeg";
    static constexpr const char* kSharkShoe = "Sprites/Brainrot/TralaleroVitrallinoShoe";
    static constexpr const char* kTankBody = "Sprites/Brainrot/TrulimeroTankinoBody";
    static constexpr const char* kTankHead = "Sprites/Brainrot/TrulimeroTankinoHead";
    static constexpr const char* kTankEye = "Sprites/Brainrot/TrulimeroTankinoEye";
    static constexpr const char* kTankLaserEye = "Sprites/Brainrot/TrulimeroTankinoLaserEye";
    static constexpr const char* kTankLeg = "Sprites/Brainrot/TrulimeroTankinoLeg";
    static constexpr const char* kTankFoot = "Sprites/Brainrot/TrulimeroTankinoFoot";
    static constexpr const char* kLogBody = "Sprites/Brainrot/TungmurinoSahulombreBody";
    static constexpr const char* kLogLeg = "Sprites/Brainrot/TungmurinoSahulombreLeg";
    static constexpr const char* kLogFoot = "Sprites/Brainrot/TungmurinoSahulombreFoot";
    static constexpr const char* kGlitch = "Sprites/Brainrot/TungmurinoSahulombreGlitch";
    static constexpr const char* kDinoBody = "Sprites/Brainrot/DinomotoPropellinoBody";
    static constexpr const char* kDinoProp = "Sprites/Brainrot/DinomotoPropellinoPropeller";
    static constexpr const char* kDinoLeg = "Sprites/Brainrot/DinomotoPropellinoLeg";
    static constexpr const char* kElephantBody = "Sprites/Brainrot/ElephactusSandalinoBody";
    static constexpr const char* kElephantLeg = "Sprites/Brainrot/ElephactusSandalinoLeg";

    static void Register();
    static std::vector<std::string> SpritePaths();
};
