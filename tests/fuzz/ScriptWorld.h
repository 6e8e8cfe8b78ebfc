#pragma once
// A small engine world for the script and expression targets: one scene with an object that carries a
// behaviour with a field of every kind scripts can write, an operation, and a child.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Driver.h"
#include "engine/core/Engine.h"

namespace fuzz {

enum class Gear { low, high };
ENGINE_ENUM_NAMES(Gear, "low", "high")

struct Lap {
    std::string name;
    float time = 0;
    void inspect(eng::Inspector& in) {
        in("name", name);
        in("time", time);
    }
};

class Panel : public eng::Behaviour {
    ENGINE_BEHAVIOUR(Panel)
public:
    static inline bool flag = false;
    int count = 3;
    int8_t small = 1;
    uint32_t big = 7;
    float level = 0.5f;
    double precise = 0.25;
    bool on = true;
    Gear gear = Gear::low;
    glm::vec3 offset{1, 2, 3};
    glm::vec2 size{1, 1};
    eng::Color tint = eng::Color::bytes(1, 2, 3, 4);
    std::string label = "x";
    std::vector<Lap> laps{{"a", 1}, {"b", 2}};
    std::vector<eng::Handle<eng::SceneObject>> children;
    void Add(int n) { count += n; }
    void Scale(float f) { level *= f; }
    void Name(const std::string& s) { label = s; }
    static void describe(eng::TypeBuilder<Panel>& t) {
        t.op("Add", &Panel::Add);
        t.op("Scale", &Panel::Scale);
        t.op("Name", &Panel::Name);
        t.statics([](eng::Inspector& in) { in("flag", flag); });
    }
    void inspect(eng::Inspector& in) override {
        in("count", count);
        in("small", small);
        in("big", big);
        in("level", level);
        in("precise", precise);
        in("on", on);
        in("gear", gear);
        in("offset", offset);
        in("size", size);
        in("tint", tint);
        in("label", label);
        in("laps", laps);
        in("children", children);
    }
};

/// A fresh engine for every input, with its scene loaded: what one input leaves behind (objects,
/// timed calls, held touches) never reaches the next, so a long run's memory stays flat. Frames run no
/// engine work and last a quarter second, so that `advance 1e6` costs only a short loop.
struct ScriptWorld {
    eng::Engine engine;
    eng::Driver driver{engine, 0.25, [](double) {}};
    ScriptWorld() {
        engine.registerScene("Panel", [this] {
            auto* root = engine.world().create("Root");
            auto* p = engine.world().create("Dial", root)->add<Panel>();
            for (int i = 0; i < 2; ++i) p->children.push_back(engine.world().create("Knob", &p->object()));
        });
        engine.registerScene("Empty", [this] { engine.world().create("Nothing"); });
    }
    void reset() { engine.loadSceneNow("Panel"); }
    static ScriptWorld& get() {
        static std::unique_ptr<ScriptWorld> w;
        w.reset();  // the old one goes before the new one registers itself with the engine's globals
        w = std::make_unique<ScriptWorld>();
        w->reset();
        return *w;
    }
};

}  // namespace fuzz
