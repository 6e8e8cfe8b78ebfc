/*
 * Turns the live object tree into JSON in two layers. dumpWorld writes the scene and clock values,
 * then calls dumpObject for each live root, which recurses into the children. Behaviour fields are
 * collected by readFields as one record and passed through valueToJson, which recurses through
 * lists and records.
 */
#include "engine/app/SceneDump.h"

#include <cmath>

#include "engine/app/Expression.h"
#include "engine/core/Engine.h"

namespace eng {

nlohmann::json valueToJson(const Value& v) {
    using nlohmann::json;
    struct V {
        // The visitor receives only the held alternative, so it keeps the whole Value to reach the
        // isFloat32 flag.
        const Value& self;
        json operator()(std::monostate) const { return nullptr; }
        json operator()(bool b) const { return b; }
        json operator()(int64_t i) const { return i; }
        json operator()(double d) const {
            // JSON has no infinity or NaN, and the library would write them as null, so they go
            // out as text instead.
            if (!std::isfinite(d)) return formatDouble(d);
            // A 32-bit value is rounded to float first: 0.1 comes out as 0.10000000149011612, the
            // number a float really holds.
            return self.isFloat32 ? json(double(float(d))) : json(d);
        }
        json operator()(const std::string& s) const { return s; }
        json operator()(const EnumValue& e) const { return e.name; }
        json operator()(const glm::vec3& p) const { return json::array({p.x, p.y, p.z}); }
        json operator()(const Color& c) const {
            return json::array({colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a)});
        }
        json operator()(const RefValue& r) const {
            // Only a reference with neither object nor behaviour becomes null; one whose target is
            // gone keeps its path and gains a " (destroyed)" suffix.
            if (!r.object && !r.behaviour) return nullptr;
            std::string s = r.object ? r.object->path() : std::string();
            if (r.behaviour) s += std::string("@") + r.behaviour->typeName();
            if (!r.exists()) s += " (destroyed)";
            return s;
        }
        json operator()(const ValueList& l) const {
            json a = json::array();
            for (auto& e : l) a.push_back(valueToJson(e));
            return a;
        }
        json operator()(const ValueRecord& r) const {
            json o = json::object();
            // The library's default object sorts its keys, so the record's own field order is not
            // kept.
            for (auto& [k, e] : r) o[k] = valueToJson(e);
            return o;
        }
    };
    return std::visit(V{v}, v.v);
}

namespace {
nlohmann::json dumpObject(SceneObject& o) {
    using nlohmann::json;
    json j;
    j["path"] = o.path();
    j["name"] = o.name;
    j["tag"] = o.tag;
    j["layer"] = o.layer;
    j["active"] = o.activeSelf();
    j["activeInHierarchy"] = o.activeInHierarchy();
    auto vec = [](const glm::vec3& p) { return json::array({p.x, p.y, p.z}); };
    j["localPosition"] = vec(o.localPosition());
    j["position"] = vec(o.position());
    j["rotation"] = vec(o.eulerAngles());
    j["localScale"] = vec(o.localScale());
    json bs = json::array();
    for (auto& b : o.behaviours()) {
        if (!b->alive()) continue;
        json jb;
        jb["type"] = b->typeName();
        jb["enabled"] = b->enabled();
        jb["fields"] = valueToJson(Value(readFields(*b)));
        bs.push_back(std::move(jb));
    }
    j["behaviours"] = std::move(bs);
    json children = json::array();
    for (size_t i = 0; i < o.childCount(); ++i) children.push_back(dumpObject(*o.child(i)));
    j["children"] = std::move(children);
    return j;
}
}  // namespace

nlohmann::json dumpWorld(Engine& e) {
    nlohmann::json j;
    j["scene"] = e.sceneName();
    j["time"] = e.time().time();
    j["timeScale"] = e.time().timeScale();
    nlohmann::json roots = nlohmann::json::array();
    // The loop walks a copy, so a change to the world's root list during the dump cannot
    // invalidate the iteration.
    auto rootsCopy = e.world().roots();
    for (auto& r : rootsCopy)
        if (r->alive()) roots.push_back(dumpObject(*r));
    j["objects"] = std::move(roots);
    return j;
}

}  // namespace eng
