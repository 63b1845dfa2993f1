#pragma once
// A map block: walls, pillars, glass, furniture, machines, fuel, devices, car pieces. It cracks
// at 70 % health, breaks into dust and pooled debris at 0, takes impact damage from fast
// contacts, is welded to what it stands on, and carries the vine, acid and frost overlays.
// Blocks are pooled: map loading takes them from the pools and every break or melt returns them.
#include <limits>
#include <vector>

#include "engine/physics/fixed_joint2d.hpp"
#include "frame/audio_enum.hpp"
#include "frame/pool_ids.hpp"
#include "world/interfaces/i_can_grow_vines.hpp"
#include "world/interfaces/i_clickable_to_move_block.hpp"
#include "world/interfaces/i_frozen.hpp"
#include "world/interfaces/i_impact_by_water.hpp"
#include "world/obj_base.hpp"

class BlockBase : public ObjBase,
                  public ICanGrowVines,
                  public IClickableToMoveBlock,
                  public IImpactByWater,
                  public IFrozen {
public:
    static constexpr float kCrackHealthFraction = 0.7f;
    static constexpr float minCollisionDame = 3.0f;
    static constexpr float factorCollisionDamager = 2.0f;
    static constexpr float kBreakEffectJitter = 0.3f;
    static constexpr float kDirt1Percent = 16.3f;
    static constexpr float kDebrisSpeedFactorMin = 0.1f;
    static constexpr float kDebrisSpeedFactorMax = 0.2f;
    static constexpr float kDebrisSpinMax = 30.0f;
    // Debris throttle: breaks closer than kFastBreakGap count as a burst; past kFastBreakLimit
    // of them, every break for kThrottleSeconds makes at most one piece.
    static constexpr float kFastBreakGap = 0.01f;
    static constexpr int kFastBreakLimit = 30;
    static constexpr float kThrottleSeconds = 0.35f;
    static constexpr int kMaxBreakParts = 150;
    static constexpr float kAcidDamageFraction = 0.5f;
    static constexpr float kAcidDamageInterval = 1.0f;
    static constexpr float kAcidSpreadRadiusMin = 3.0f;
    static constexpr float kAcidSpreadRadiusMax = 4.0f;
    static constexpr int kAcidSpreadFarPercent = 30;
    static constexpr float kFrostDamage = 15.0f;
    static constexpr float kVinesEffectInterval = 0.1f;
    static constexpr int kBiologyPutOutPercent = 25;
    static constexpr eng::Color kSelectingColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    // Debris kinds of this block (from the catalogue); empty = no debris.
    std::vector<PrefabsBreakPartName> partsPref;
    // Set by a weapon to break the block without debris; cleared on every enable.
    bool dontCreatePartWhenBreak = false;
    // Where the map loader put this block; set by the loader on every placement (block copies
    // come out of their pools only through it).
    bool placedByMap = false;
    eng::Vec2 mapPlacedPos{};

    bool isCracked() const { return isCracked_; }
    bool isBroken() const { return isBroken_; }
    bool isJointBreak() const { return isJointBreak_; }
    bool HasFrozen() const { return hasFrozen_; }
    bool inWater() const { return inWater_; }
    bool holdVines() const { return holdVines_; }
    eng::Transform* acid() const { return acid_.get(); }
    eng::Transform* frozen() const { return frozen_.get(); }
    eng::Transform* vines() const { return vines_.get(); }
    eng::Transform* objectsAttachOnBlock() const { return objectsAttachOnBlock_.get(); }
    const std::vector<eng::Transform*>& breakPartsPos() const { return breakPartsPos_; }

    // The block's own weld to what it stands on (null when it has none). Map loading sets its
    // connected body and anchor; it is there on every take from the pool.
    eng::FixedJoint2D* GetFixedJoint();
    // Puts the weld's settings (anchor, strength, spring, collision) back as the template has
    // them, so a load that connects a reused block starts from the template, not from what
    // the last map's record made of it.
    void ResetOwnJointToTemplate();
    // Blocks whose own weld holds this block right now. Read from the live welds, so after a
    // reload it names this map's partners, never an earlier map's.
    std::vector<BlockBase*> allBlockAttachToThis();
    // Tells the block its weld may have been re-pointed (the map loader calls it after joining
    // blocks that are already active); enabling a block does it too.
    void BlockAttachDeclare();

    // ---- engine steps ----
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    // Called when a weld of this body broke under load.
    void OnJointBreak2D(eng::Joint2D* joint) override;

    // ---- the damage contract ----
    void IDamage(float damage, eng::Vec2 hitPoint) override;
    void IDamageByFire(float damage) override;
    // Refused while in water; fire removes frost.
    void IStartBurn() override;
    void IStartErosive(bool spreadAround) override;
    void IAcidSpearAround() override;
    void HitBiologyMelt(eng::Vec2 point, float radius) override;
    void RefreshData() override;
    void BreakThisFixedJoint() override;
    void InitInAwake() override;
    // Blocks do not advance the object counter.
    void InitIndex() override {}
    void Dead() override;
    // Frees every block welded to this one.
    void BreakFixedJointAttachToThis();
    // Re-parents node under this block so it moves and is returned with it.
    void AttachObjToBlock(eng::Transform* node);

    // ---- vines ----
    eng::Transform* IGetVinesTransform() override { return vines_.get(); }
    bool IIsHolderVines() override { return holdVines_; }
    void ICreateVines() override;
    void IVinesEffect(eng::Vec2 point) override;
    void ISetNutOfVines(eng::Transform* nut) override;

    // ---- the block placing mode ----
    void IOnSelecting() override;
    void IOnDraging(eng::Vec2 delta) override;
    void IOnEndSelecting() override;

    // ---- water and frost ----
    void IEnterWater(eng::Vec2 point) override;
    void IExitWater(eng::Vec2 point) override;
    void IStartFrozen() override;
    void IStopFrozen() override;

    // ---- hooks of the material classes ----
    virtual bool IsMetal() { return false; }
    virtual bool IsCantBrokenSteel() { return false; }
    virtual void InitData() {}
    virtual void InitBrokenParts();
    virtual void InitCrackSprite();
    // Hit sound of the material; called on every IDamage, also at 0 health.
    virtual void SoundGetDamage(float damage) { (void)damage; }
    virtual eng::SpritePtr GetCrackedSprite() { return nullptr; }
    virtual void SetCrackedSprite(eng::SpritePtr sprite) { (void)sprite; }
    virtual void CheckCrackBlock();
    virtual void OnCrackedEvent();
    virtual void OnBrokenEvent();
    virtual void CreateBreakEffect(eng::Vec2 point);
    virtual void CreateBreakParts();
    virtual eng::Vec2 GetRandomSpeedForBreakPart();

    // Debris throttle (class-wide).
    static int GetMaxBreakPart();
    static void SetCreateBreakPartsTime();
    static inline float lastTimeCreateBreakParts = 0;
    static inline int createBreakPartsTooFastCount = 0;
    static inline float limitBreakPartByOneTill = 0;
    static inline float lastTimeCreateVinesEffect = std::numeric_limits<float>::lowest();
    static inline eng::Color colorBeforeSelecting = eng::Color::white();

protected:
    // The material sounds go through the sound player when there is one.
    static void PlayBlockSound(audioEnum id);
    void DamagerByAcid();
    bool CheckAcidEffectToBlockCondition();
    void SetAcidImageOverMainSprite();
    void TurnMainSpriteToAcidColor();
    bool CheckFrozenEffectToBlockCondition();
    void SetFrozenImageOverMainSprite();
    void CloneMainSprite();
    void RefreshObjAttach();
    // A pooled overlay of the given skill id laid over the main sprite under holder.
    eng::Transform* LayOverlay(PrefabsSkillName id, eng::Transform* holder);
    void ReturnOverlay(eng::Handle<eng::Transform>& overlay, bool toEffectHolder);

    bool isCracked_ = false;
    bool isBroken_ = false;
    bool isJointBreak_ = false;
    bool createJointBreakEffectWhenDead = false;
    bool holdVines_ = false;
    bool hasFrozen_ = false;
    bool inWater_ = false;
    bool isCloneSpriteOfMainSprite = false;
    // Lowest float, so the first acid of the game always hurts; not reset on re-use.
    float lastTimeGetDamagerByAcid = std::numeric_limits<float>::lowest();
    eng::Handle<eng::FixedJoint2D> fj2;
    std::vector<eng::Transform*> breakPartsPos_;
    eng::Transform* vinesHolderPos = nullptr;
    eng::Transform* frozenHolder = nullptr;
    eng::Handle<eng::Transform> objectsAttachOnBlock_;
    eng::Handle<eng::Transform> vines_;
    eng::Handle<eng::Transform> nutOfVines_;
    eng::Handle<eng::Transform> acid_;
    eng::Handle<eng::Transform> frozen_;

private:
    // The weld as the template made it, to make it again after a break destroyed it.
    struct JointSettings {
        bool present = false;
        eng::Vec2 anchor{};
        float breakForce = 0, breakTorque = 0, frequency = 0, dampingRatio = 0;
        bool enableCollision = false;
    };
    void RememberJointSettings();
    void RestoreOwnJoint();
    // Welds of other blocks that still point at this block go slack when it leaves the map, so
    // they cannot weld again to this body when it is reused elsewhere.
    void ReleaseWeldsOnThis();
    // Blocks that declared a weld to this one; checked against the live welds when read.
    std::vector<eng::Handle<BlockBase>> declared_;
    eng::Handle<BlockBase> declaredWith_;
    JointSettings jointSettings_;
};
