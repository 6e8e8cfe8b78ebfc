/*
 * Gives tests a behaviour that appends "label:event" to one process-wide log, two operations that
 * can be called by name, and a loop that steps an engine. The log belongs to no engine, so a test
 * must clear it before comparing its contents.
 */
#pragma once
// A behaviour that records its lifecycle callbacks into a shared log, for order tests.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace test {

inline std::vector<std::string>& callLog() {
    // A static local of an inline function is one object for the whole program, so all test files
    // that include this share the same log.
    static std::vector<std::string> log;
    return log;
}

class Recorder : public eng::Behaviour {
    ENGINE_BEHAVIOUR(Recorder)
public:
    std::string label = "r";
    int ticks = 0;
    int pings = 0;
    eng::Handle<eng::SceneObject> target;
    eng::Handle<Recorder> peer;

    void onCreate() override { note("create"); }
    void onActivate() override { note("activate"); }
    void onFirstFrame() override { note("first"); }
    // Counts without logging, so exact log comparisons do not depend on the number of frames run.
    void onFrame() override { ++ticks; }
    void onDeactivate() override { note("deactivate"); }
    void onDestroy() override { note("destroy"); }
    void Ping() {
        ++pings;
        note("ping");
    }
    void Add(int n) { pings += n; }

    static void describe(eng::TypeBuilder<Recorder>& t) {
        t.op("Ping", &Recorder::Ping);
        t.op("Add", &Recorder::Add);
    }
    void inspect(eng::Inspector& in) override {
        in("label", label);
        in("ticks", ticks);
        in("pings", pings);
        in("target", target);
        in("peer", peer);
    }

    void note(const char* what) { callLog().push_back(label + ":" + what); }
};

/// Advances an engine by `frames` frames of 1/60 s.
inline void runFrames(eng::Engine& e, int frames, double dt = 1.0 / 60.0) {
    for (int i = 0; i < frames; ++i) e.frame(dt);
}

}  // namespace test
