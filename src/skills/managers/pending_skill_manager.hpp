#pragma once
// The manager of a skill whose weapon is not in the game yet: it takes part in the switch and
// classifies touches like any manager, counts its releases and says once per release that
// nothing comes of it. The weapon's own manager replaces the class's base when it lands.
#include "engine/core/log.hpp"
#include "skills/skill_manager_base.hpp"

template <class T>
class PendingSkillManager : public SkillManagerBase<T> {
    using Base = SkillManagerBase<T>;

protected:
    void ReleaseSkill() override {
        Base::ReleaseSkill();
        NotAvailable();
    }

    // Drag skills release on every lift; only a lift that ends a real drag is a use. Drawn-path
    // skills read the same drag here and finish with their own release.
    void ReleaseDragSkill() override {
        if (this->skillType == SkillMode::other) {
            if (!this->hasSetDragBeginPos) return;
            this->ReleaseSkillOther();
            NotAvailable();
            return;
        }
        Base::ReleaseDragSkill();
        if (this->hasSetDragBeginPos) NotAvailable();
    }

    void HandleSkillOther() override { this->HandleSkillDrag(); }

    void NotAvailable() const { eng::Log::Debug(eng::Log::Format("{0}: not available yet", this->SkillName())); }
};
