#pragma once
// Which skin list a person's body part takes its picture from.
#include <cstdint>

enum class BodyType : uint8_t { head = 0, upBody, midBody, lowBody, upLeg, midLeg, foot, upArm, lowArm };
inline constexpr int kBodyTypeCount = 9;
