#pragma once
// What a burning object tells the world's fire loop. The loop registers itself with
// ObjBase::SetFireLoop; while none is registered, burning objects simply are not listed.
class ObjBase;

class IFireLoop {
public:
    virtual ~IFireLoop() = default;
    // Called when an object catches fire: it takes fire damage in turn.
    virtual void AddObjectBurning(ObjBase* obj) = 0;
    // Called right after AddObjectBurning: it may pass its fire on to neighbours.
    virtual void AddObjectSpearFire(ObjBase* obj) = 0;
    // Called when an object stops burning (put out, melted, returned to its pool): out of both lists.
    virtual void RemoveObjectBurning(ObjBase* obj) = 0;
};
