/*
 * Gives a type's name without its enclosing scopes.
 */
#include "engine/core/TypeName.h"

#include "engine/core/Symbols.h"

namespace Engine {

std::string TypeName(const std::type_info& type) {
    const std::string name = Demangled(type.name());
    // Scopes inside template arguments are skipped: "A::B<C::D>" gives "B<C::D>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Engine
