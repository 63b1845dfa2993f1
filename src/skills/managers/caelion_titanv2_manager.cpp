/*
 * Names the template to drop and, at hand-over, calls SetUI and then SetUpInAppeart when a
 * Titanv2Base is present.
 */
#include "skills/managers/caelion_titanv2_manager.hpp"

#include "titans/v2/caelion/caelion_titanv2.hpp"

const char* CaelionTitanv2Manager::TemplatePath() const { return CaelionTitanv2::kTemplatePath; }

void CaelionTitanv2Manager::HandOver(eng::GameObject* titan) {
    auto* t = titan ? titan->GetComponent<Titanv2Base>() : nullptr;
    if (!t) return;
    t->SetUI();
    t->SetUpInAppeart();
}
