#pragma once
// The berserker falls from the sky above the touch and takes the panel when it lands.
#include "skills/managers/titan_managers.hpp"

class TRexBerserkerXv2Manager final : public TitanV2DropManager<TRexBerserkerXv2Manager> {
public:
    eng::Vec2 GetTitanDropPos() override { return GetTitanDropPosInSky(); }

protected:
    const char* TemplatePath() const override;
    void HandOver(eng::GameObject* titan) override;
};
