#pragma once
// The picture of a native ad is fitted into its panel: a side over 200 pixels scales the
// larger side down to 200 (keeping the shape); a picture with no width or height is skipped.
#include <algorithm>
#include <optional>
#include <utility>

inline std::optional<std::pair<int, int>> NativeImageSize(int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    if (w <= 200 && h <= 200) return std::make_pair(w, h);
    if (w >= h) return std::make_pair(200, std::max(1, static_cast<int>(static_cast<long long>(h) * 200 / w)));
    return std::make_pair(std::max(1, static_cast<int>(static_cast<long long>(w) * 200 / h)), 200);
}
