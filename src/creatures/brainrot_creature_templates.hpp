#pragma once
// The pooled templates of the six wandering creatures and the force-field giver's glitch ring:
// a root with its body and controller, jointed parts that weapons hit, the "bloodEffect"
// systems and each creature's own effects and sound sources.
class BrainrotCreatureTemplates {
public:
    static void Register();
};
