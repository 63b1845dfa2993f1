/*
 * Ties each sky-dropped manager to its titan's template path and to one shared hand-over, which
 * finds the titan's base component and runs its two set-up steps. The titan headers are included
 * here and not in the manager header, so users of the managers do not pull them in.
 */
#include "skills/managers/titanv2_sky_managers.hpp"

#include "titans/v2/nova/nova_striker_mkxv2.hpp"
#include "titans/v2/opti/opti_titanv2.hpp"
#include "titans/v2/screenlord/screenlord_titanv2.hpp"
#include "titans/v2/sonar/sonar_sentinelv2.hpp"
#include "titans/v2/chrono/chrono_magev2.hpp"
#include "titans/v2/titanv2_base.hpp"
#include "titans/v2/valkyrie/xf00_valkyriev2.hpp"
#include "titans/v2/krampusel/krampuselv2.hpp"

template <class Self>
void Titanv2SkyDrop<Self>::HandOver(eng::GameObject* titan) {
    // Asking for the base type lets one body serve these titans; a null object or one without the
    // component ends the hand-over with nothing done.
    auto* t = titan ? titan->GetComponent<Titanv2Base>() : nullptr;
    if (!t) return;
    t->SetUI();
    t->SetUpInAppeart();
}

const char* NovaStrikerMkXv2Manager::TemplatePath() const { return NovaStrikerMkXv2::kTemplatePath; }
// HandOver's body is visible in this source alone, so each manager needs its explicit
// instantiation here; without it, another source using the class could fail to link.
template class Titanv2SkyDrop<NovaStrikerMkXv2Manager>;
const char* XF00Valkyriev2Manager::TemplatePath() const { return XF00Valkyriev2::kTemplatePath; }
template class Titanv2SkyDrop<XF00Valkyriev2Manager>;
const char* Krampuselv2Manager::TemplatePath() const { return Krampuselv2::kTemplatePath; }
template class Titanv2SkyDrop<Krampuselv2Manager>;

const char* OptiTitanv2Manager::TemplatePath() const { return OptiTitanv2::kTemplatePath; }
template class Titanv2SkyDrop<OptiTitanv2Manager>;

const char* ScreenlordTitanv2Manager::TemplatePath() const { return ScreenlordTitanv2::kTemplatePath; }
template class Titanv2SkyDrop<ScreenlordTitanv2Manager>;

const char* SonarSentinelv2Manager::TemplatePath() const { return SonarSentinelv2::kTemplatePath; }
template class Titanv2SkyDrop<SonarSentinelv2Manager>;

const char* ChronoMagev2Manager::TemplatePath() const { return ChronoMagev2::kTemplatePath; }
template class Titanv2SkyDrop<ChronoMagev2Manager>;
