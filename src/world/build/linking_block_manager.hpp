#pragma once
// Welds blocks of the authoring scene by taps: in linking mode each tapped block is welded to
// the one tapped before it, and a line shows every weld of the map holder. Space empties the
// chain.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/ui/text.hpp"
#include "frame/singleton.hpp"
#include "world/block_base.hpp"

class LinkingBlockManager : public Singleton<LinkingBlockManager> {
public:
    static constexpr const char* kLineTemplate = "CreateMap/LinkerLine";

    int blockLayer = 0;
    std::vector<eng::Handle<BlockBase>> selectingBlocks;
    bool activeLinkingMode = false;
    eng::Color originalColor = eng::Color::white();
    eng::Handle<eng::Text> BlockCount;
    eng::Handle<eng::Transform> mapHolder;
    std::vector<eng::Handle<eng::LineRenderer>> lineList;

    static void RegisterTemplates();
    void InitOnAwakeFuction() override;
    void InitOnStartFuction() override { LinkBlockByLineRender(); }
    void OnEnable() override { LinkBlockByLineRender(); }
    void Update() override;

    void Toggle();
    // The chain step for the block under a tap at `world`; false when nothing weldable is there
    // or the weld would reach further than a map may hold (said on screen; nothing changes).
    bool TapAt(eng::Vec2 world);
    void ClearChain();  // the Space key
    void LinkBlockByLineRender();
    void ResetLineList();

    // How far a press may travel and still be a tap, in screen pixels.
    static constexpr float kTapSlopPixels = 12.0f;

private:
    void ShowCount();
    eng::Vec2 pressedAt_{};
};
