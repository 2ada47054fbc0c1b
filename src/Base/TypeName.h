// The name of a type, for object names and log lines.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "Tools/Parse.h"

namespace quintrel {

template <class T>
std::string TypeName() {
    const char* mangled = typeid(T).name();
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(name ? name.get() : mangled, "quintrel::", "");
}

}  // namespace quintrel
