#pragma once
// The winged sentinel falls from the sky above the touch and takes the panel when it lands.
#include "skills/managers/titan_managers.hpp"

class CaelionTitanv2Manager final : public TitanV2DropManager<CaelionTitanv2Manager> {
public:
    eng::Vec2 GetTitanDropPos() override { return GetTitanDropPosInSky(); }

protected:
    const char* TemplatePath() const override;
    void HandOver(eng::GameObject* titan) override;
};
