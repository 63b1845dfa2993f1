/*
 * Builds small trees of rects, runs a layout pass and compares the corners and sizes with
 * positions worked out by hand. World corners are in screen pixels, so expected places go through
 * Px, while rect sizes and preferred sizes stay in canvas units. Canvas y grows upwards and groups
 * fill from the top, so expected heights are subtracted from the holder's top edge. Layout has to
 * be run, either directly or by the UI pass, before a child's rect means anything.
 */
#include "ui_fixture.hpp"

#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/horizontal_or_vertical_layout_group.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_rebuilder.hpp"

using namespace uitest;

TEST_F(UIFixture, GridPlacesChildrenInRowsOfN) {
    RectTransform* holder = Box("mapInMenuHolder", {0, 0, 1000, 800});
    auto* grid = holder->gameObject()->AddComponent<GridLayoutGroup>();
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->cellSize = {200, 100};
    grid->spacing = {30, 40};
    // Left, right, top, bottom.
    grid->padding = {20, 20, 10, 10};
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 7; ++i) kids.push_back(RectTransform::Create("c" + std::to_string(i), holder->transform()));
    GameObject* hidden = RectTransform::Create("hidden", holder->transform())->gameObject();
    hidden->SetActive(false);  // inactive children take no cell
    RectTransform* ignored = RectTransform::Create("ignored", holder->transform());
    ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(holder);

    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // One step is a cell plus the spacing: 230 across and 140 down. Child 5 is in column 2,
        // row 1, so its corner is at x = 20 + 460 = 480 and y = 800 - 10 - 140 = 650.
        int col = i % 3, row = i / 3;
        Rect r = kids[i]->rect();
        EXPECT_NEAR(r.width, 200, 1e-3f);
        EXPECT_NEAR(r.height, 100, 1e-3f);
        // Cell's top-left corner in canvas units (the holder's top edge is at 800).
        Vec3 c[4];
        kids[i]->GetWorldCorners(c);
        EXPECT_NEAR(c[1].x, Px(20 + col * 230, 0).x, 0.01f);
        EXPECT_NEAR(c[1].y, Px(0, 800 - 10 - row * 140).y, 0.01f);
    }
    Vec2 pref = grid->preferredSize();
    // The preferred size counts the 3 by 3 block that 7 children need, 700 by 400, not the
    // holder's 1000 by 800.
    EXPECT_NEAR(pref.x, 40 + 3 * 200 + 2 * 30, 1e-3f);
    EXPECT_NEAR(pref.y, 20 + 3 * 100 + 2 * 40, 1e-3f);

    // A fitter sizes the holder to the grid; a new child is placed by the next UI pass.
    auto* fit = holder->gameObject()->AddComponent<ContentSizeFitter>();
    fit->verticalFit = FitMode::PreferredSize;
    RectTransform* eighth = RectTransform::Create("c7", holder->transform());
    ui->UpdateLayout();
    // The eighth child goes to column 1 of the third row, so the rows stay at 3 and the holder
    // shrinks from 800 to 400.
    EXPECT_NEAR(holder->rect().height, 20 + 3 * 100 + 2 * 40, 1e-3f);
    Vec3 c[4];
    eighth->GetWorldCorners(c);
    EXPECT_NEAR(c[1].x, Px(20 + 230, 0).x, 0.01f);
}

TEST_F(UIFixture, FlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
    RectTransform* holder = Box("tags", {0, 0, 500, 500});
    auto* grid = holder->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->childAlignment = TextAnchor::UpperCenter;
    for (int i = 0; i < 5; ++i) RectTransform::Create("c", holder->transform());
    int cols, rows;
    grid->CellCounts(5, cols, rows);
    EXPECT_EQ(cols, 4);  // 4*100 + 3*10 = 430 <= 500 < 540
    // Five children in rows of four need a second row, even though it is mostly empty.
    EXPECT_EQ(rows, 2);
    LayoutRebuilder::RebuildTree(holder);
    // Centred: 70 units of slack split on both sides.
    Vec3 c[4];
    holder->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(c);
    // The slack is 500 - 430 = 70, so the first column starts 35 units in.
    EXPECT_NEAR(c[1].x, Px(35, 0).x, 0.01f);
}

TEST_F(UIFixture, VerticalAndHorizontalGroupsStackChildren) {
    RectTransform* column = Box("column", {0, 0, 300, 1000});
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    v->padding = {5, 5, 20, 0};
    v->childForceExpandHeight = false;
    v->childControlWidth = true;  // full width (force expand is on)
    RectTransform* a = RectTransform::Create("a", column->transform());
    a->setSizeDelta({50, 100});
    RectTransform* b = RectTransform::Create("b", column->transform());
    b->setSizeDelta({50, 100});
    b->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 200;  // ignored: height not controlled
    LayoutRebuilder::RebuildTree(column);
    // The width is the group's to set: 300 less 5 of padding on each side, in place of the child's
    // own 50.
    EXPECT_NEAR(a->rect().width, 290, 1e-3f);
    Vec3 ca[4], cb[4];
    a->GetWorldCorners(ca);
    b->GetWorldCorners(cb);
    EXPECT_NEAR(ca[1].y, Px(0, 1000 - 20).y, 0.01f);
    // The second child starts below the first one's real height and the spacing: 1000 - 20 - 100 -
    // 10 = 870. Using the preferred 200 anywhere would show up here or in the total of 230 below.
    EXPECT_NEAR(cb[1].y, Px(0, 1000 - 20 - 100 - 10).y, 0.01f);
    EXPECT_NEAR(cb[1].x, Px(5, 0).x, 0.01f);
    EXPECT_NEAR(v->preferredSize().y, 20 + 100 + 10 + 100, 1e-3f);

    RectTransform* row = Box("row", {0, 0, 1000, 100});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->childControlWidth = true;
    // Without this the only child would be stretched over the row and its alignment could not be
    // seen.
    h->childForceExpandWidth = false;
    h->childControlHeight = false;
    h->childAlignment = TextAnchor::MiddleRight;
    RectTransform* x = RectTransform::Create("x", row->transform());
    x->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 120;
    x->setSizeDelta({10, 40});
    LayoutRebuilder::RebuildTree(row);
    Rect xr = x->screenRect();
    // Here the width is controlled, so the preferred 120 replaces the child's 10, giving 80
    // pixels. The height is not controlled and stays at 40, centred on 50.
    EXPECT_NEAR(xr.width, Px(120, 0).x, 0.01f);
    EXPECT_NEAR(xr.xMax(), Px(1000, 0).x, 0.01f);          // aligned right
    EXPECT_NEAR(xr.center().y, Px(0, 50).y, 0.01f);        // and in the middle
}
