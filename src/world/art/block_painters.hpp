#pragma once
#include "world/art/art_canvas.hpp"
#include "world/node_id.hpp"

// Paints the intact picture of a kind onto a canvas of the kind's size.
void PaintBlock(NodeID kind, ArtCanvas& c);
