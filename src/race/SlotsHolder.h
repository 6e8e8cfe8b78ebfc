/*
 * Publishes a list of image handles, filled in by the scene builder, through a static instance set
 * in onCreate, so code elsewhere can reach the rows without a search.
 */
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

/// The rank board's six row slots; slot j holds row j.
class SlotsHolder : public eng::Behaviour {
    ENGINE_BEHAVIOUR(SlotsHolder)
public:
    static inline eng::InstanceRef<SlotsHolder> _instance;
    std::vector<eng::Handle<eng::Image>> slotsHolder;

    void onCreate() override { _instance = this; }
    void inspect(eng::Inspector& in) override { in("slotsHolder", slotsHolder); }
    static void describe(eng::TypeBuilder<SlotsHolder>& t) {
        t.statics([](eng::Inspector& in) { in("_instance", _instance); });
    }
};
