#pragma once
// A block that swaps to a cracked picture at 70 % health. The picture is fetched at the block's
// first start step and kept for its later lives. The catalogue holds one picture per kind, so
// every block of a kind shows the same one, and kinds that share a class (the three stairs)
// each keep their own.
#include <utility>

#include "world/block_base.hpp"

template <class Base = BlockBase>
class CrackKeepingBlock : public Base {
public:
    eng::SpritePtr GetCrackedSprite() override { return crackedSprite; }
    void SetCrackedSprite(eng::SpritePtr sprite) override {
        if (!crackedSprite) crackedSprite = std::move(sprite);
    }

protected:
    eng::SpritePtr crackedSprite;
};
