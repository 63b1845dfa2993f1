/*
 * Logs one warning for all instances together; later ActiveSkill calls return silently.
 */
#include "titans/titan_v2_drop_base.hpp"

#include "engine/core/log.hpp"

void TitanV2DropBase::ActiveSkill() {
    if (reported_) return;
    reported_ = true;
    eng::Log::Warning("Second-generation titans are not in this build yet; their skills do nothing");
}
