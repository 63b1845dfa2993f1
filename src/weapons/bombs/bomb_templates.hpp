#pragma once
// The object templates of the bombs ("Object/GBU_57Bomb", "Object/AtomBomb",
// "Object/ClusterBomb", "Object/ClusterMiniBombs"), their generated sprites, their explosion
// effects, and the collision rows they depend on: bombs never touch each other (twelve
// bomblets start a hand's breadth apart), and the ground-contact layer meets only the ground.
#include "engine/render/texture.hpp"

class BombTemplates {
public:
    static constexpr const char* kGbuSprite = "Texture/Weapons/GBU_57Bomb";
    static constexpr const char* kAtomSprite = "Texture/Weapons/AtomBomb";
    static constexpr const char* kClusterSprite = "Texture/Weapons/ClusterBomb";
    static constexpr const char* kMiniSprite = "Texture/Weapons/ClusterMiniBombs";

    // Idempotent; run at start-up after the layers are named.
    static void Register();
    // The layer-matrix rows above (also run by Register).
    static void SetCollisionRows();

    static eng::SpritePtr PaintGbu();
    static eng::SpritePtr PaintAtom();
    static eng::SpritePtr PaintCluster();
    static eng::SpritePtr PaintMini();
};
