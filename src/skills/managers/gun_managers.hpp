#pragma once
// The placed-gun skills: a drag puts the gun where it began and turns it with the finger while
// the display's three-piece direction arrow shows the aim (at most 20 world units long); the
// lift sets the gun firing and leaves it in the city. The firework box and the loudspeaker are
// click skills dropped at the touch.
#include <array>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "frame/pool_ids.hpp"
#include "frame/pool_mgr.hpp"
#include "skills/skill_manager_base.hpp"
#include "weapons/guns/click_gun.hpp"
#include "weapons/guns/light_gun.hpp"
#include "weapons/guns/rpg_gun.hpp"

// The display's "DirectionArrow": three pieces laid along the aim at 30 %, 65 % and 100 % of it.
class DirectionArrow {
public:
    static constexpr float kMaxLength = 20;
    static constexpr std::array<float, 3> kPieceAt = {0.3f, 0.65f, 1.0f};

    // Finds the pieces under the in-game display; empty when there is none.
    void Find();
    void Show();
    void Hide();
    // Lays the pieces from start toward current (world points), clamped to kMaxLength.
    void Place(eng::Vec2 start, eng::Vec2 current);
    // Where a piece goes, in world units: the rule above without the screen.
    static eng::Vec2 PiecePoint(eng::Vec2 start, eng::Vec2 current, int piece);
    bool shown() const;

    std::array<eng::Handle<eng::Transform>, 3> directionImages;
};

// One aiming algorithm for the three guns; Gun is the gun's class, kPool its pool id.
template <class Self, class Gun, PrefabsSkillName kPool>
class AimedGunManager : public SkillManagerBase<Self> {
    using Base = SkillManagerBase<Self>;

public:
    eng::Vec2 startMousePos{};
    eng::Vec2 currenMousePos{};
    DirectionArrow arrow;

    Gun* controlled() const { return controlled_.get(); }

    // Stops the aiming without placing anything more.
    void Reset() {
        this->StopAllRoutines();
        arrow.Hide();
    }

    void OnDisable() override {
        SkillManagerBase<Self>::OnDisable();
        // Switched off mid-drag: the arrow goes and the gun that never got its release goes back,
        // so no half-aimed gun stands in the city for good.
        arrow.Hide();
        if (Gun* g = controlled_.get()) PoolMgr::Despawn(g->gameObject(), false);
        controlled_.Reset(nullptr);
    }

protected:
    void InitInStart() override {
        Base::InitInStart();
        arrow.Find();
    }

    void StartDragSkillProcess() override {
        this->StartRoutine(DrawPoints());
        PoolMgr* pools = PoolMgr::instance();
        eng::GameObject* go = pools ? pools->SpawnObject(kPool, TolveFunction::GetMousePosInWorld(),
                                                         eng::Quat(0, 0, 0, 0), true)
                                    : nullptr;
        controlled_.Reset(go ? go->GetComponent<Gun>() : nullptr);
    }

    void UpdateDragSkillOnMouseDrag() override {
        if (Gun* g = controlled_.get()) g->LookAtMousePosition();
    }

    void ReleaseDragSkill() override {
        Base::ReleaseDragSkill();
        if (Gun* g = controlled_.get()) g->setActiveShooting(true);
        controlled_.Reset(nullptr);
        this->StopAllRoutines();
        arrow.Hide();
    }

private:
    eng::Routine DrawPoints() {
        startMousePos = currenMousePos = TolveFunction::GetMousePosInWorld();
        co_await eng::NextFrame();
        arrow.Show();
        while (true) {
            currenMousePos = TolveFunction::GetMousePosInWorld();
            arrow.Place(startMousePos, currenMousePos);
            co_await eng::NextFrame();
        }
    }

    eng::Handle<Gun> controlled_;
};

class RPGManager final : public AimedGunManager<RPGManager, RpgGun, PrefabsSkillName::RpgGun> {
public:
    RpgGun* rpgControlling() const { return controlled(); }
};
class ClickGunManager final : public AimedGunManager<ClickGunManager, ClickGun, PrefabsSkillName::ClickGun> {
public:
    // Kept from the tuning sheet; the arrow's limit is DirectionArrow::kMaxLength.
    static constexpr float force = 16;
    ClickGun* clickGunControling() const { return controlled(); }
};
class LightGunManager final : public AimedGunManager<LightGunManager, LightGun, PrefabsSkillName::LightGun> {
public:
    LightGun* lightGunControlling() const { return controlled(); }
};

class FireWorkBoxManager final : public SkillManagerBase<FireWorkBoxManager> {
protected:
    void ReleaseSkill() override;
};

class LoudspeakerManager final : public SkillManagerBase<LoudspeakerManager> {
protected:
    void ReleaseSkill() override;
};
