#pragma once
// The pooled acid and vine overlays laid over a block ("Object/AcidTexture", "Object/Vines"),
// with their generated pictures. Both are sliced, so one picture fits every block's overlay
// size and keeps its rim.
void RegisterBlockOverlayTemplates();
