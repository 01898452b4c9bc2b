/*
 * Demangles a type's name and keeps what follows the last `::`, falling back to the raw name if
 * demangling fails.
 */
#include "engine/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

QString PlainTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return QString::fromLatin1(name ? name.get() : type.name()).section("::", -1);
}

}  // namespace engine
