#pragma once
// Process-wide publish/subscribe by event name, one table per payload type. A dispatch calls
// the list as it was when the dispatch began, so listeners may add or remove listeners freely.
//
// A listener is either a member function of a scene object (identified by owner and method;
// adding the same pair twice makes it run twice) or a free callback identified by the token
// AddListener returns. Owned listeners are tied to their owner's handle: an owner destroyed
// without removing itself is skipped and dropped, never called.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object.hpp"

template <class T>
class EventDispatcher {
public:
    using Callback = std::function<void(const T&)>;
    using ListenerId = uint64_t;

    template <class C>
    static void AddListener(std::string_view name, C* owner, void (C::*method)(const T&)) {
        static_assert(std::is_base_of_v<eng::Object, C>, "owners are scene objects or components");
        Listener l;
        l.owned = true;
        l.owner.Reset(owner);
        l.ownerKey = owner;
        l.method = MethodKey(method);
        l.fn = [owner, method](const T& d) { (owner->*method)(d); };
        Table()[std::string(name)].push_back(std::move(l));
    }
    template <class C>
    static void RemoveListener(std::string_view name, C* owner, void (C::*method)(const T&)) {
        RemoveLast(name, [&](const Listener& l) {
            return l.owned && l.ownerKey == owner && l.method == MethodKey(method);
        });
    }

    static ListenerId AddListener(std::string_view name, Callback fn) {
        Listener l;
        l.token = ++NextToken();
        l.fn = std::move(fn);
        ListenerId id = l.token;
        Table()[std::string(name)].push_back(std::move(l));
        return id;
    }
    static void RemoveListener(std::string_view name, ListenerId id) {
        RemoveLast(name, [&](const Listener& l) { return !l.owned && l.token == id; });
    }

    static void DispatchEvent(std::string_view name, const T& payload) {
        auto it = Table().find(name);
        if (it == Table().end()) return;
        auto& list = it->second;
        std::erase_if(list, [](const Listener& l) { return l.owned && !l.owner; });
        if (list.empty()) return;
        const std::vector<Listener> snapshot = list;
        for (const Listener& l : snapshot) {
            // An owner destroyed by an earlier listener of this same dispatch is skipped too.
            if (l.owned && !l.owner) continue;
            l.fn(payload);
        }
    }

    // Whether the name has an entry (entries stay after their last listener is removed).
    static bool HasEntry(std::string_view name) { return Table().find(name) != Table().end(); }
    static size_t ListenerCount(std::string_view name) {
        auto it = Table().find(name);
        return it == Table().end() ? 0 : it->second.size();
    }
    // Forgets every name; for tests that need a clean table.
    static void ClearAll() { Table().clear(); }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Listener {
        bool owned = false;
        eng::Handle<eng::Object> owner;
        const void* ownerKey = nullptr;
        MethodBytes method{};
        ListenerId token = 0;
        Callback fn;
    };

    template <class M>
    static MethodBytes MethodKey(M m) {
        static_assert(sizeof(M) <= sizeof(MethodBytes), "member pointer larger than expected");
        MethodBytes b{};
        std::memcpy(b.data(), &m, sizeof(M));
        return b;
    }
    template <class Pred>
    static void RemoveLast(std::string_view name, Pred pred) {
        auto it = Table().find(name);
        if (it == Table().end()) return;
        auto& list = it->second;
        for (auto r = list.rbegin(); r != list.rend(); ++r)
            if (pred(*r)) {
                list.erase(std::next(r).base());
                return;
            }
    }
    static std::map<std::string, std::vector<Listener>, std::less<>>& Table() {
        static std::map<std::string, std::vector<Listener>, std::less<>> t;
        return t;
    }
    static ListenerId& NextToken() {
        static ListenerId n = 0;
        return n;
    }
};
