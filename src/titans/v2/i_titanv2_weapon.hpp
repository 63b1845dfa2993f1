#pragma once
// What a second-generation titan's arm holds: the titan's gun state machine switches it on when
// the attack stick points to that arm's side and off when it leaves it.
class ITitanv2Weapon {
public:
    virtual ~ITitanv2Weapon() = default;
    virtual void StartAttack() = 0;
    virtual void StopAttack() = 0;
};
