/*
 * Raises its event on the first contact, then ignores contacts until ResetFoot.
 */
#include "creatures/brainrot_foot.hpp"

void BrainrotFoot::OnCollisionEnter2D(const eng::Collision2D& c) {
    (void)c;
    if (firstTimeTouchSomething) return;
    firstTimeTouchSomething = true;
    OnFirstTimeTouchSomethingAction.Invoke();
}
