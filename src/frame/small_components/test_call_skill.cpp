/*
 * Calls InitAudioClip at start on the registered Audio, if any.
 */
#include "frame/small_components/test_call_skill.hpp"

#include "frame/audio.hpp"

void TestCallSkill::Start() {
    if (Audio* a = Audio::instance()) a->InitAudioClip();
}
