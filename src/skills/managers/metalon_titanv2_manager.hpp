#pragma once
// The transforming titan's drop: the robot rig builds the robot at the touch (never lower than
// y = 7.85), and only then is the robot made there, with the panel at once. The four templates
// of the family are loaded here and shared by both forms and the rigs.
#include "skills/managers/titan_managers.hpp"

class MetalonTitanv2Manager final : public TitanV2DropManager<MetalonTitanv2Manager> {
public:
    static constexpr float kMinDropY = 7.85f;
    eng::Vec2 GetTitanDropPos() override { return spawnTitanPos_; }

protected:
    const char* TemplatePath() const override;
    void InitInAwake() override;
    void ReleaseSkill() override;
    void HandOver(eng::GameObject* titan) override;

private:
    // The family's templates, at the first drop.
    void LoadTitanPrefabs();
    eng::Vec2 spawnTitanPos_{};
};
