#pragma once
// Runs layout over a UI tree: content size fitters bottom-up (a parent's preferred size needs
// its children's), then layout groups top-down (a child's placement needs its parent's size).
namespace eng {

class RectTransform;
class Transform;

class LayoutRebuilder {
public:
    static void RebuildTree(RectTransform* root);
    // The same, for code that has just built or changed a panel and reads positions at once.
    static void ForceRebuildLayoutImmediate(RectTransform* root) { RebuildTree(root); }

private:
    static void FitSizes(Transform* t);
    static void PlaceChildren(Transform* t);
};

}  // namespace eng
