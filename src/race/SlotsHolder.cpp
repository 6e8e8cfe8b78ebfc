#include "race/SlotsHolder.h"

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<SlotsHolder>(), true);
}  // namespace
