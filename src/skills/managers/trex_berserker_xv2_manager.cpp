/*
 * Supplies the berserker manager's template path and its hand-over, which does nothing for a null
 * titan or one without the base component.
 */
#include "skills/managers/trex_berserker_xv2_manager.hpp"

#include "titans/v2/trex/trex_berserker_xv2.hpp"

const char* TRexBerserkerXv2Manager::TemplatePath() const { return TRexBerserkerXTitanV2::kTemplatePath; }

void TRexBerserkerXv2Manager::HandOver(eng::GameObject* titan) {
    auto* t = titan ? titan->GetComponent<Titanv2Base>() : nullptr;
    if (!t) return;
    t->SetUI();
    t->SetUpInAppeart();
}
