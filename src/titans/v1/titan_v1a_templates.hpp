#pragma once
// The template rows of the nine titans of this folder (heads painted in code, their weapons and
// the children their code reads) and the templates of what they fire.
#include <vector>

#include "titans/titan_builder.hpp"

class TitanV1aTemplates {
public:
    static std::vector<TitanBodyRow> Rows();
    // The shots' templates and pictures.
    static void RegisterShots();
};
