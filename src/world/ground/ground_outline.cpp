#include "world/ground/ground_outline.hpp"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

struct Run {
    int lo, hi;  // cell rows, hi exclusive
};

// Douglas-Peucker on an open chain; keeps both ends.
void Simplify(const std::vector<Vec2>& in, std::vector<Vec2>& out, float tol) {
    if (in.size() <= 2) {
        out.insert(out.end(), in.begin(), in.end());
        return;
    }
    std::vector<char> keep(in.size(), 0);
    keep.front() = keep.back() = 1;
    std::vector<std::pair<size_t, size_t>> stack{{0, in.size() - 1}};
    while (!stack.empty()) {
        auto [a, b] = stack.back();
        stack.pop_back();
        const Vec2 d = in[b] - in[a];
        const float len = d.magnitude();
        float best = -1;
        size_t at = a;
        for (size_t i = a + 1; i < b; ++i) {
            const Vec2 v = in[i] - in[a];
            const float dist = len > 1e-6f ? std::fabs(d.x * v.y - d.y * v.x) / len : v.magnitude();
            if (dist > best) best = dist, at = i;
        }
        if (best > tol) {
            keep[at] = 1;
            stack.push_back({a, at});
            stack.push_back({at, b});
        }
    }
    for (size_t i = 0; i < in.size(); ++i)
        if (keep[i]) out.push_back(in[i]);
}

}  // namespace

bool GroundOutline::CellSolid(const Texture& tex, int cx, int cy, int cellPx) {
    int opaque = 0, total = 0;
    const auto& px = tex.pixels();
    const int w = tex.width();
    for (int y = cy * cellPx; y < std::min((cy + 1) * cellPx, tex.height()); ++y)
        for (int x = cx * cellPx; x < std::min((cx + 1) * cellPx, w); ++x) {
            ++total;
            if (px[static_cast<size_t>(y * w + x)].a >= kSolidAlpha) ++opaque;
        }
    return total > 0 && opaque * 2 > total;
}

std::vector<std::vector<Vec2>> GroundOutline::Build(const Texture& tex, int cellPx, float ppu, Vec2 origin) {
    const int cols = (tex.width() + cellPx - 1) / cellPx;
    const int rows = (tex.height() + cellPx - 1) / cellPx;
    const float cell = static_cast<float>(cellPx) / ppu;

    std::vector<std::vector<Run>> runs(static_cast<size_t>(cols));
    for (int c = 0; c < cols; ++c) {
        int start = -1;
        for (int r = 0; r <= rows; ++r) {
            const bool s = r < rows && CellSolid(tex, c, r, cellPx);
            if (s && start < 0) start = r;
            if (!s && start >= 0) {
                runs[static_cast<size_t>(c)].push_back({start, r});
                start = -1;
            }
        }
    }

    // A band is a chain of runs, one per column, each overlapping the previous one.
    struct Band {
        int firstCol;
        std::vector<Run> runs;
    };
    std::vector<Band> done, open;
    for (int c = 0; c < cols; ++c) {
        const std::vector<Run>& here = runs[static_cast<size_t>(c)];
        // Decide every band's fate before any band is moved: the fork and merge checks look
        // at the other bands' last runs, and a band moved out of `open` has none.
        std::vector<int> bandsReaching(here.size(), 0);
        std::vector<int> matchOf(open.size(), -1);
        for (size_t k = 0; k < open.size(); ++k) {
            const Run& last = open[k].runs.back();
            int count = 0;
            for (size_t i = 0; i < here.size(); ++i)
                if (here[i].lo < last.hi && here[i].hi > last.lo) {
                    ++bandsReaching[i];
                    matchOf[k] = static_cast<int>(i);
                    ++count;
                }
            if (count != 1) matchOf[k] = -1;
        }
        // Continue only with exactly one overlapping run in this column, and only if no other
        // open band also reaches it: forks and merges start new bands, which keeps every
        // outline simple.
        std::vector<Band> next;
        std::vector<char> used(here.size(), 0);
        for (size_t k = 0; k < open.size(); ++k) {
            const int m = matchOf[k];
            if (m >= 0 && bandsReaching[static_cast<size_t>(m)] == 1) {
                used[static_cast<size_t>(m)] = 1;
                open[k].runs.push_back(here[static_cast<size_t>(m)]);
                next.push_back(std::move(open[k]));
            } else {
                done.push_back(std::move(open[k]));
            }
        }
        for (size_t i = 0; i < here.size(); ++i)
            if (!used[i]) next.push_back({c, {here[i]}});
        open = std::move(next);
    }
    for (Band& b : open) done.push_back(std::move(b));

    std::vector<std::vector<Vec2>> out;
    out.reserve(done.size());
    for (const Band& b : done) {
        const size_t n = b.runs.size();
        const float x0 = origin.x + static_cast<float>(b.firstCol) * cell;
        const float x1 = x0 + static_cast<float>(n) * cell;
        // Bottom left to right, then top right to left; inner points at column centres.
        std::vector<Vec2> bottom, top;
        bottom.push_back({x0, origin.y + b.runs.front().lo * cell});
        for (size_t i = 0; i < n; ++i)
            bottom.push_back({x0 + (static_cast<float>(i) + 0.5f) * cell, origin.y + b.runs[i].lo * cell});
        bottom.push_back({x1, origin.y + b.runs.back().lo * cell});
        top.push_back({x1, origin.y + b.runs.back().hi * cell});
        for (size_t i = n; i-- > 0;)
            top.push_back({x0 + (static_cast<float>(i) + 0.5f) * cell, origin.y + b.runs[i].hi * cell});
        top.push_back({x0, origin.y + b.runs.front().hi * cell});
        std::vector<Vec2> poly;
        Simplify(bottom, poly, kSimplifyTolerance);
        Simplify(top, poly, kSimplifyTolerance);
        out.push_back(std::move(poly));
    }
    return out;
}
