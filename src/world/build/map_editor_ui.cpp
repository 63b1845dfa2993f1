/*
 * Wires the editor screen once on awake: it finds the tool buttons by name, then fills
 * "materialBoard" with one button per palette kind, each reporting its index to OnSelectMaterial.
 * A missing tool button is logged and skipped, and a missing board or template leaves the palette
 * lists empty.
 */
#include "world/build/map_editor_ui.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "frame/tolve_function.hpp"
#include "world/build/set_block_mode.hpp"
#include "world/rubblon_data.hpp"

using namespace eng;

void MapEditorUI::InitOnAwakeFuction() {
    if (Transform* first = transform()->GetChild(0)) first->gameObject()->SetActive(true);
    for (std::string_view name : kButtonNames) {
        Transform* t = TolveFunction::FindFirstChildWithName(transform(), name);
        Button* b = t ? t->gameObject()->GetComponent<Button>() : nullptr;
        if (!b) {
            Log::Warning("MapEditorUI: no button \"" + std::string(name) + "\"");
            continue;
        }
        // What each tool will do is not settled yet: bound, and doing nothing.
        b->onClick.AddListener(this, [] {});
        ++bound_;
    }
    Transform* board = TolveFunction::FindFirstChildWithName(transform(), "materialBoard");
    const Prefab* tmpl = Resources::LoadPrefab(SetBlockMode::kButtonTemplate);
    if (!board || !tmpl) {
        Log::Warning("MapEditorUI: no \"materialBoard\" or palette button template; the palette is left out");
        return;
    }
    for (size_t i = 0; i < kPaletteKinds.size(); ++i) {
        GameObject* go = Scene::Current().Instantiate(*tmpl, board);
        go->setName(std::string(NodeIDName(kPaletteKinds[i])));
        // The picture is set only when the template has an "avatar" image and the kind has a data
        // row; otherwise the template's own look stays.
        if (Transform* avatar = TolveFunction::FindFirstChildWithName(go->transformPtr(), "avatar"))
            if (Image* img = avatar->gameObject()->GetComponent<Image>())
                if (const blockData* row = RubblonData::TryGetRow(kPaletteKinds[i])) img->setSprite(row->icon);
        // The index is captured by value, so each button keeps its own: the third one passes 2,
        // which is WoodenBox.
        if (Button* b = go->GetComponent<Button>()) b->onClick.AddListener(this, [this, i] { OnSelectMaterial(i); });
        paletteButtons.emplace_back(go);
        Transform* active = TolveFunction::FindFirstChildWithName(go->transformPtr(), "blockActive");
        // A button without a highlight still adds an empty handle, which keeps blockActive in step
        // with kPaletteKinds.
        blockActive.emplace_back(active ? active->gameObject() : nullptr);
    }
    for (auto& h : blockActive)
        if (h) h->SetActive(false);
}

void MapEditorUI::OnSelectMaterial(size_t index) {
    for (auto& h : blockActive)
        if (h) h->SetActive(false);
    // With 8 kinds the valid indexes are 0 to 7; a larger one logs nothing.
    if (index < kPaletteKinds.size()) Log::Debug(std::string(NodeIDName(kPaletteKinds[index])));
}
