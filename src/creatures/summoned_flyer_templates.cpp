#include "creatures/summoned_flyer_templates.hpp"

void SummonedFlyerTemplates::Register() {}
