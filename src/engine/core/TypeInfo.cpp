/*
 * Keeps the process-wide map from type names to type facts and prints operation arguments.
 */
#include "engine/core/TypeInfo.h"

#include <map>
#include <mutex>

namespace eng {

namespace {
// Built on first use, so types registered during static initialisation find it ready.
std::map<std::string, const TypeInfo*>& registry() {
    static std::map<std::string, const TypeInfo*> r;
    return r;
}
}  // namespace

const TypeInfo* TypeRegistry::find(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

// A second type with the same name replaces the first.
void TypeRegistry::add(const TypeInfo* info) { registry()[info->name()] = info; }

std::string describeOpArg(const OpArg& a) {
    if (auto i = std::get_if<int>(&a)) return std::to_string(*i);
    if (auto f = std::get_if<float>(&a)) return std::to_string(*f);
    if (auto s = std::get_if<std::string>(&a)) return "\"" + *s + "\"";
    return "";
}

}  // namespace eng
