#pragma once
// Readable class names for log lines ("AdManager", not a mangled or qualified symbol).
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

template <class T>
const std::string& TypeNameOf() {
    static const std::string name = [] {
        int status = 0;
        char* d = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string s = (status == 0 && d) ? d : typeid(T).name();
        std::free(d);
        // The short class name, as the messages quote it.
        size_t cut = s.find('<');
        size_t colon = s.rfind("::", cut == std::string::npos ? std::string::npos : cut);
        if (colon != std::string::npos) s = s.substr(colon + 2);
        return s;
    }();
    return name;
}
