#include "skills/managers/titanv2_sky_managers.hpp"

#include "titans/v2/nova/nova_striker_mkxv2.hpp"
#include "titans/v2/sonar/sonar_sentinelv2.hpp"
#include "titans/v2/chrono/chrono_magev2.hpp"
#include "titans/v2/titanv2_base.hpp"

template <class Self>
void Titanv2SkyDrop<Self>::HandOver(eng::GameObject* titan) {
    auto* t = titan ? titan->GetComponent<Titanv2Base>() : nullptr;
    if (!t) return;
    t->SetUI();
    t->SetUpInAppeart();
}

const char* NovaStrikerMkXv2Manager::TemplatePath() const { return NovaStrikerMkXv2::kTemplatePath; }
template class Titanv2SkyDrop<NovaStrikerMkXv2Manager>;

const char* SonarSentinelv2Manager::TemplatePath() const { return SonarSentinelv2::kTemplatePath; }
template class Titanv2SkyDrop<SonarSentinelv2Manager>;

const char* ChronoMagev2Manager::TemplatePath() const { return ChronoMagev2::kTemplatePath; }
template class Titanv2SkyDrop<ChronoMagev2Manager>;
