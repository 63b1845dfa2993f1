#pragma once
// The titan drop managers: a click on the world drops a new titan from above the view at the
// x of the touch, hands it the control panel and the camera, and closes the palette. One
// manager class per titan skill, each with an instance of its own; they differ only in their
// row of the table below (class, template path). The second-generation base drops the same
// way with its own order; its titans' managers come with them.
#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "skills/skill_manager_base.hpp"

class TitanBase;

class TitanDropBase : public SkillManagerBase<TitanDropBase> {
public:
    // How far above the top of the start-up view a titan appears.
    static constexpr float kDropAboveView = 20;

    // The titan dropped last by any manager, or null.
    static TitanBase* lastDropped() { return lastDropped_.get(); }

protected:
    // The template's resource path.
    virtual const char* TemplatePath() const = 0;
    // Where the titan appears.
    virtual eng::Vec2 GetTitanDropPos() = 0;
    // x of the pointer in the world, y above the start-up view's top.
    eng::Vec2 GetTitanDropPosInSky() const;
    // The pointer's own world point (kept for managers that drop at the touch).
    eng::Vec2 GetTitanDropPosInMousePosition() const;

    void InitInAwake() override { LoadTitanPrefabs(); }
    void ReleaseSkill() override;

    const eng::Prefab* titanPrefabs = nullptr;

private:
    void LoadTitanPrefabs();
    static inline eng::Handle<TitanBase> lastDropped_;
};

// A concrete manager's own class-wide instance, and the sky drop.
template <class Self>
class TitanDropManager : public TitanDropBase {
public:
    static Self* instance() { return own_.get(); }

protected:
    bool HasInstance() const override { return own_.get() != nullptr; }
    void InitInstance() override { own_.Reset(static_cast<Self*>(this)); }
    eng::Vec2 GetTitanDropPos() override { return GetTitanDropPosInSky(); }

private:
    static inline eng::Handle<Self> own_;
};

// Manager class, template path.
#define DEMOLISH_TITAN_MANAGERS(X)                                \
    X(AstroGToiletManager, "Object/AstroGToilet")                 \
    X(CameraManManager, "Object/CameraMan")                       \
    X(ClockManManager, "Object/ClockMan")                         \
    X(DestroyedTitansDuoManager, "Object/DestroyedTitansDuo")     \
    X(ErlangShenManager, "Object/ErlangShen")                     \
    X(MostlySirenTitanManager, "Object/MostlySirenTitan")         \
    X(TitanAlienManager, "Object/TitanAlien")                     \
    X(TitanDrillManManager, "Object/DrillMan")                    \
    X(TitanPCManager, "Object/TitanPC")                           \
    X(TitanRadioManager, "Object/TitanRadio")                     \
    X(TitanSonarManager, "Object/SonaMan")                        \
    X(TitanSpeakerManManager, "Object/SpeakerMan")                \
    X(TitanTVManManager, "Object/TiviMan")                        \
    X(ToiletEmperorManager, "Object/ToiletEmperor")               \
    X(TVWomenManager, "Object/TiviWomen")                         \
    X(WukongManager, "Object/Wukong")

#define DEMOLISH_TITAN_MANAGER_CLASS(M, path)                       \
    class M final : public TitanDropManager<M> {                    \
    public:                                                         \
        static constexpr const char* kTemplatePath = path;          \
                                                                    \
    protected:                                                      \
        const char* TemplatePath() const override { return path; } \
    };
DEMOLISH_TITAN_MANAGERS(DEMOLISH_TITAN_MANAGER_CLASS)
#undef DEMOLISH_TITAN_MANAGER_CLASS

// The second-generation drop: the same steps, the display hidden after the titan is set up.
// Its managers name their template; until a titan's manager exists its skill says so.
class TitanV2DropBase : public SkillManagerBase<TitanV2DropBase> {
public:
    virtual eng::Vec2 GetTitanDropPos() { return {0, 0}; }
    eng::Vec2 GetTitanDropPosInSky() const;

protected:
    // The template's resource path; "" while the titan is not in the game.
    virtual const char* TemplatePath() const { return ""; }
    // Called on the new titan in place of the first-generation hand-over (its SetUI and
    // SetUpInAppeart): the second-generation base supplies it.
    virtual void HandOver(eng::GameObject* titan) { (void)titan; }
    void InitInAwake() override;
    void ReleaseSkill() override;

    const eng::Prefab* titanPrefabs = nullptr;
};

// A concrete second-generation manager's own class-wide instance (its class names its template
// and its hand-over).
template <class Self>
class TitanV2DropManager : public TitanV2DropBase {
public:
    static Self* instance() { return own_.get(); }

protected:
    bool HasInstance() const override { return own_.get() != nullptr; }
    void InitInstance() override { own_.Reset(static_cast<Self*>(this)); }

private:
    static inline eng::Handle<Self> own_;
};

// A second-generation skill whose titan is not in the game yet: one object per skill, found by
// the switch under the manager's class name, each saying so when used.
class TitanV2PendingManager final : public TitanV2DropBase {
protected:
    bool HasInstance() const override { return false; }
    void InitInstance() override {}
};
