#pragma once
// The first-generation titans' template rows, registered under their resource paths. A titan
// added to the game adds its row here (see TitanBuilder).
#include <vector>

#include "titans/titan_builder.hpp"

class TitanTemplates {
public:
    static void Register();
    // The rows of the titans in the game, in the order they were added.
    static const std::vector<TitanBodyRow>& Rows();
};
