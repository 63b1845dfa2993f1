#pragma once
// Identity of scene objects and the weak handles that refer to them. A handle to an object
// that has been destroyed reads as empty and is never dereferenced.
#include <cstdint>
#include <string>
#include <type_traits>

namespace eng {

class Object {
public:
    Object();
    Object(const Object&);  // a copy is a new object with its own identity
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return gen_; }
    // A number unique among the live objects, stable for the object's life.
    uint64_t instanceId() const { return (static_cast<uint64_t>(gen_) << 32) | slot_; }

    static bool IsAlive(uint32_t slot, uint32_t gen);
    static size_t LiveCount();

private:
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT
    Handle(T* p) { Reset(p); }  // NOLINT: handles are made from pointers everywhere
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) {  // NOLINT
        Reset(o.get());
    }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (!p) {
            slot_ = gen_ = 0;
            return;
        }
        const Object* o;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = static_cast<const Object*>(p);
        } else {
            o = dynamic_cast<const Object*>(p);
        }
        if (!o) {
            ptr_ = nullptr;
            slot_ = gen_ = 0;
            return;
        }
        slot_ = o->slot();
        gen_ = o->generation();
    }

    T* get() const { return (ptr_ && Object::IsAlive(slot_, gen_)) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator!=(const Handle& o) const { return get() != o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator!=(const T* p) const { return get() != p; }
    // The raw pointer without the liveness check, for identity comparisons only.
    const void* key() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

}  // namespace eng
