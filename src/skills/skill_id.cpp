/*
 * Expands the skill table into a compile-time array of rows and answers the lookups from it. A
 * lookup by value goes through one bounds-checked helper and indexes the array directly, which
 * holds only while table values equal row positions, so the build stops if they don't.
 */
#include "skills/skill_id.hpp"

#include <array>

namespace {

struct Row {
    std::string_view name;
    std::string_view manager;
    SkillMode mode;
    SkillFamily family;
};

// A row of family none gets an empty manager text: Gozilla stores "Gozilla" and "", not
// "NoManager".
constexpr std::array<Row, SkillIDs::kCount> kRows = {{
#define DEMOLISH_SKILL_ROW(v, id, mgr, mode, family) \
    {#id, SkillFamily::family == SkillFamily::none ? std::string_view{} : std::string_view{#mgr}, SkillMode::mode, SkillFamily::family},
    DEMOLISH_SKILL_LIST(DEMOLISH_SKILL_ROW)
#undef DEMOLISH_SKILL_ROW
}};

// The table's values run 0, 1, 2... so a value is its row.
#define DEMOLISH_SKILL_CHECK(v, id, mgr, mode, family) static_assert(static_cast<int>(SkillID::id) == v);
DEMOLISH_SKILL_LIST(DEMOLISH_SKILL_CHECK)
#undef DEMOLISH_SKILL_CHECK
constexpr bool ValuesAreRows() {
    // Values 0, 1, 3 fail at the third row, where 2 is expected; duplicates and swapped rows fail
    // likewise.
    int expected = 0;
#define DEMOLISH_SKILL_ORDER(v, id, mgr, mode, family) if (v != expected++) return false;
    DEMOLISH_SKILL_LIST(DEMOLISH_SKILL_ORDER)
#undef DEMOLISH_SKILL_ORDER
    return true;
}
static_assert(ValuesAreRows(), "skill values must run from 0 without gaps");

const Row* RowOf(SkillID id) { return SkillIDs::IsValid(id) ? &kRows[static_cast<size_t>(id)] : nullptr; }

}  // namespace

std::string_view SkillIDs::Name(SkillID id) {
    const Row* r = RowOf(id);
    return r ? r->name : std::string_view{};
}

std::string_view SkillIDs::ManagerName(SkillID id) {
    const Row* r = RowOf(id);
    return r ? r->manager : std::string_view{};
}

SkillMode SkillIDs::Mode(SkillID id) {
    const Row* r = RowOf(id);
    return r ? r->mode : SkillMode::click;
}

SkillFamily SkillIDs::Family(SkillID id) {
    const Row* r = RowOf(id);
    return r ? r->family : SkillFamily::none;
}

// Exact, case-sensitive scan; "none" matches row 0 and is not a miss.
std::optional<SkillID> SkillIDs::FromName(std::string_view name) {
    for (size_t i = 0; i < kRows.size(); ++i)
        if (kRows[i].name == name) return static_cast<SkillID>(i);
    return std::nullopt;
}
