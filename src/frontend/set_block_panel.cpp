/*
 * Builds the building mode's palette screen out of UI objects and registers the template for its
 * buttons. RegisterTemplates only stores a builder under the key SetBlockMode::kButtonTemplate,
 * while Build lays out the column, the close button and the scrolling grid. Both take their sizes
 * from the same constants, so cells and column stay in step when one of those changes.
 */
#include "frontend/set_block_panel.hpp"

#include "engine/resources/resources.hpp"
#include "frame/ui_art.hpp"
#include "frame/ui_builder.hpp"
#include "world/build/set_block_mode.hpp"

using namespace eng;

namespace {
constexpr Color kColumn{0.07f, 0.09f, 0.13f, 0.9f};
constexpr Color kCellColor{0.2f, 0.23f, 0.3f, 1.0f};
constexpr Color kFrame{1.0f, 0.78f, 0.2f, 1.0f};
constexpr Color kClose{0.86f, 0.3f, 0.22f, 1.0f};
}  // namespace

void SetBlockPanel::RegisterTemplates() {
    Resources::RegisterPrefab(SetBlockMode::kButtonTemplate, [](GameObject& root) {
        RectTransform* rt = root.AddComponent<RectTransform>();
        rt->setSizeDelta({kCell, kCell});
        Image* bg = UiBuilder::Panel(rt, kCellColor);
        root.AddComponent<Button>()->setTargetGraphic(bg);
        // The border comes from stacking: frame fills the cell, inner covers it again in the cell
        // colour 8 units in, and avatar lies above both at 14. In a 130 cell that leaves a 114
        // square inside the border and a 102 square for the picture.
        RectTransform* frame = UiBuilder::Fill("blockActive", rt->transform());
        UiBuilder::Panel(frame, kFrame)->raycastTarget = false;
        RectTransform* inner = UiBuilder::Fill("inner", frame->transform());
        inner->setOffsetMin({8, 8});
        inner->setOffsetMax({-8, -8});
        // Only the background takes the pointer, so presses over the frame or picture still reach
        // the button.
        UiBuilder::Panel(inner, kCellColor)->raycastTarget = false;
        RectTransform* avatar = UiBuilder::Fill("avatar", rt->transform());
        avatar->setOffsetMin({14, 14});
        avatar->setOffsetMax({-14, -14});
        Image* pic = avatar->gameObject()->AddComponent<Image>();
        pic->preserveAspect = true;
        pic->raycastTarget = false;
    });
}

GameObject* SetBlockPanel::Build(Transform* canvas) {
    RectTransform* root = UiBuilder::Fill("SetBlockMode", canvas);
    root->gameObject()->AddComponent<Image>()->setColor({0, 0, 0, 0});  // sized only; draws nothing
    root->gameObject()->GetComponent<Image>()->raycastTarget = false;

    RectTransform* panel = UiBuilder::Fill("SetBlockPanel", root->transform());
    RectTransform* column = RectTransform::Create("BlockColumn", panel->transform());
    // Anchored to the right edge and stretched over the full height, so the -200 makes the column
    // 200 shorter than its parent. Centred, that leaves 100 at each end; the -80 shift turns it
    // into 180 above and 20 below.
    column->setAnchors({1, 0}, {1, 1});
    column->setPivot({1, 0.5f});
    // Below the settings button, which is drawn over everything.
    column->setSizeDelta({kColumnWidth, -200});
    column->setAnchoredPosition({-20, -80});
    UiBuilder::Panel(column, kColumn);

    UiBuilder::MakeButton("closeSetBlockButton", column->transform(), {0.5f, 1}, {kColumnWidth - 32, 90}, {0, -16}, kClose,
                          "Done", 44);

    RectTransform* viewport = UiBuilder::Fill("Viewport", column->transform());
    // 122 is the button's height of 90 plus 16 above and 16 below, so it must follow any change to
    // the close button.
    viewport->setOffsetMax({0, -122});
    UiBuilder::ScrollingGrid(viewport, "blockButtonParent", {kCell, kCell}, kSpacing, kPadding, 2);

    root->gameObject()->AddComponent<SetBlockMode>();
    return root->gameObject();
}
