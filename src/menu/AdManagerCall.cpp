/*
 * Looks the advertising service up by type name on each call and keeps no pointer to it.
 */
#include "menu/AdManagerCall.h"

#include "engine/core/Engine.h"

eng::Behaviour* AdManagerCall::Service() { return eng::engine().world().findByTypeName("AdManager"); }

bool AdManagerCall::Call(const std::string& op) {
    auto* ads = Service();
    return ads && ads->call(op);
}

bool AdManagerCall::SetRewardCode(int code) {
    auto* ads = Service();
    if (!ads) return false;
    // Writes the field by name through the service's own inspect, so this code needs only the
    // Behaviour interface.
    eng::FieldWriter w("rewardadnum", eng::Value(int64_t(code)));
    ads->inspect(w);
    return true;
}
