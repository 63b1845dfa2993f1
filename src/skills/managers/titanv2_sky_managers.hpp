#pragma once
// The second-generation titans that fall from the sky above the touch: each manager names its
// template, and the titan it makes takes the panel when it lands.
#include "skills/managers/titan_managers.hpp"

template <class Self>
class Titanv2SkyDrop : public TitanV2DropManager<Self> {
public:
    eng::Vec2 GetTitanDropPos() override { return this->GetTitanDropPosInSky(); }

protected:
    // The titan's SetUI, then its SetUpInAppeart.
    void HandOver(eng::GameObject* titan) override;
};

class NovaStrikerMkXv2Manager final : public Titanv2SkyDrop<NovaStrikerMkXv2Manager> {
protected:
    const char* TemplatePath() const override;
};

class XF00Valkyriev2Manager final : public Titanv2SkyDrop<XF00Valkyriev2Manager> {
protected:
    const char* TemplatePath() const override;
};

class SonarSentinelv2Manager final : public Titanv2SkyDrop<SonarSentinelv2Manager> {
protected:
    const char* TemplatePath() const override;
};

class OptiTitanv2Manager final : public Titanv2SkyDrop<OptiTitanv2Manager> {
protected:
    const char* TemplatePath() const override;
};

class Krampuselv2Manager final : public Titanv2SkyDrop<Krampuselv2Manager> {
protected:
    const char* TemplatePath() const override;
};

class ScreenlordTitanv2Manager final : public Titanv2SkyDrop<ScreenlordTitanv2Manager> {
protected:
    const char* TemplatePath() const override;
};

class ChronoMagev2Manager final : public Titanv2SkyDrop<ChronoMagev2Manager> {
protected:
    const char* TemplatePath() const override;
};
