#pragma once
// The building mode: the game stands still, a palette lists every block kind, and the finger
// either paints blocks of the chosen kind along its path or, with nothing chosen, picks up the
// nearest draggable object and drags it. Closing resumes time and wakes what was painted so it
// settles under gravity.
//
// The component sits on an object that stays active; its panel ("SetBlockPanel") is the part
// that shows and hides, so the wake routine started at close is not stopped with the panel.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/texture.hpp"
#include "frame/singleton.hpp"
#include "world/interfaces/i_clickable_to_move_block.hpp"

class SetBlockMode : public Singleton<SetBlockMode> {
public:
    static constexpr float kPaintSpacing = 1.0f;  // world units of finger travel per block
    static constexpr float kPickRadius = 0.75f;
    static constexpr const char* kButtonTemplate = "UIResources/selectBlockButton";
    static constexpr const char* kButtonPrefix = "Block_";  // palette buttons: "Block_BrickWall"

    // Switches the skill switch's object on and off; set by the game (the switch lives above
    // the world).
    static inline std::function<void(bool)> setSkillSwitchActive;

    struct Stats {
        int opened = 0, painted = 0, dragged = 0;
    };
    static Stats& stats() {
        static Stats s;
        return s;
    }

    int clickMoveLayer = 0;
    eng::Handle<eng::GameObject> panel;         // child "SetBlockPanel"
    eng::Handle<eng::GameObject> InGamePanel;   // the in-game display's panel, hidden while open
    eng::Handle<eng::Transform> blockButtonParent;
    std::vector<const eng::Prefab*> blocksPrefabs;
    std::vector<std::string> blocksKind;        // each template's kind name, same order
    std::vector<eng::SpritePtr> blocksSprite;
    std::vector<eng::Handle<eng::GameObject>> blockActiveImg;
    int lastBlockSelect = -1, currenBlockSelect = -1;
    eng::Vec2 lastPosDropItem{};
    bool clickOutUI = false;
    std::vector<eng::Handle<eng::Rigidbody2D>> TheNewlyPlacedStructuresWailForAwake;

    // The authoring scene paints under its map holder, keeps painted bodies still and names
    // each block uniquely (welds are saved by name); the game paints under the block holder.
    eng::Handle<eng::Transform> paintParent;
    bool authoring = false;

    void InitOnAwakeFuction() override;
    void Update() override;

    void StartMode();
    void OnButtonClose();
    void OnButtonSelectBlock(int index);
    // The draggable object whose position is nearest to `point` within the pick radius.
    eng::Component* GetObjectInClick(eng::Vec2 point) const;

    bool isOpen() const { return open_; }
    int paletteSize() const { return static_cast<int>(blocksPrefabs.size()); }

private:
    void LoadPalette();
    void MakePaletteButtons();
    void Paint();
    void Drag();
    eng::GameObject* PaintOne(eng::Vec2 at);
    // Authoring: whether the map's reader would keep a block painted at `at` (said on screen
    // once a stroke when not).
    bool FitsTheMap(eng::Vec2 at);
    eng::Routine WakePainted();

    bool open_ = false;
    bool paletteLoaded_ = false;
    bool cameraBlockedBefore_ = false;
    bool touchPainting_ = false;
    bool hasLastDrop_ = false;
    bool refusedThisStroke_ = false;
    int paintedNames_ = 0;
    eng::Handle<eng::Component> held_;
    eng::Vec2 lastTouchPosInWorld{};
};
