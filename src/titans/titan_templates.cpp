/*
 * Lists the look and the hooks of the radio and clock titans and hands them to TitanBuilder.
 * MakeRows fills one row per titan: path, name, colours, head size, and the functions of
 * TitanHeads that paint the head and finish the body. Register passes the rows on and then has
 * TitanHeads register the shots.
 */
#include "titans/titan_templates.hpp"

#include <cmath>

#include "titans/titan_fly_base.hpp"
#include "titans/v1/titan_heads.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {

Color C(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

std::vector<TitanBodyRow> MakeRows() {
    std::vector<TitanBodyRow> rows;
    {
        TitanBodyRow r;
        r.path = "Object/TitanRadio";
        r.objectName = "TitanRadio";
        r.palette = {C(92, 104, 122), C(201, 160, 76), C(42, 46, 56), C(255, 170, 60)};
        r.headSize = TitanHeads::kRadioHeadSize;
        r.paintHead = TitanHeads::PaintRadio;
        r.flies = true;
        r.finish = TitanHeads::FinishRadio;
        rows.push_back(r);
    }
    {
        TitanBodyRow r;
        r.path = "Object/ClockMan";
        r.objectName = "ClockMan";
        r.palette = {C(120, 88, 64), C(214, 180, 96), C(58, 40, 30), C(255, 230, 140)};
        r.headSize = TitanHeads::kClockHeadSize;
        r.roundHead = true;
        r.paintHead = TitanHeads::PaintClock;
        r.finish = TitanHeads::FinishClock;
        rows.push_back(r);
    }
    return rows;
}

}  // namespace

const std::vector<TitanBodyRow>& TitanTemplates::Rows() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<TitanBodyRow> rows = MakeRows();
    return rows;
}

void TitanTemplates::Register() {
    for (const TitanBodyRow& r : Rows()) TitanBuilder::Register(r);
    TitanHeads::RegisterShots();
}
