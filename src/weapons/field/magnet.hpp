#pragma once
// A magnet block: steel like any other, plus a field under "magneticHolder" that pulls metal
// and draws lightning. Acid, melting or burning black switch the field off for the rest of
// that magnet's life; each new activation switches it on again.
#include "world/blocks/steel_node.hpp"

class Magnet : public SteelNode {
public:
    eng::Handle<eng::Transform> magneticHolder;

    void InitInAwake() override;
    void OnEnable() override;
    void IStartErosive(bool spreadAround) override;
    void IStartMelt(float duration, float delay) override;
    void LostMagnetic();
    bool HasField() const { return magneticHolder && magneticHolder->gameObject()->activeSelf(); }
};
