/*
 * Logs a warning on the first call and ignores later ones.
 */
#include "titans/titan_drop_base.hpp"

#include "engine/core/log.hpp"

void TitanDropBase::ActiveSkill() {
    if (reported_) return;
    reported_ = true;
    eng::Log::Warning("Titans are not in this build yet; the titan skills do nothing");
}
