/*
 * Keeps calls by name in a min-heap and coroutines in a plain list, and advances both from runDue
 * against the Time it was given. Entries hold their behaviour weakly, so they do not keep it
 * alive; the owner is locked and checked when an entry comes up. Cancelling and stopping only set
 * a flag, because the heap order must hold and a coroutine must not be destroyed while it runs;
 * runCalls and runRoutines remove flagged entries later.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// The standard heap functions keep the largest item in front, so the order is reversed to bring up
// the earliest call. Calls due at the same time run in the order they were added, since the lower
// seq wins.
struct Later {
    template <class C>
    bool operator()(const C& a, const C& b) const {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
};
}  // namespace

Scheduler::~Scheduler() { clear(); }

// Handles do not free their coroutine, so each frame is destroyed by hand before the list goes.
// Destroying needs a suspended coroutine, so this must not be called from inside a routine.
void Scheduler::clear() {
    for (auto& r : routines_)
        if (r.h) r.h.destroy();
    routines_.clear();
    calls_.clear();
}

void Scheduler::invoke(Behaviour& owner, const std::string& op, double delay, double period, OpArg arg) {
    if (!owner.hasOp(op)) {
        log().error("timed call of '{}' on {}: the class has no such operation", op, owner.typeName());
        return;
    }
    // A negative delay counts as 0; even then the call waits for a runCalls pass and never runs
    // inside invoke.
    Call c{std::static_pointer_cast<Behaviour>(owner.shared_from_this()),
           op,
           std::move(arg),
           time_.time() + std::max(0.0, delay),
           period,
           seq_++};
    calls_.push_back(std::move(c));
    std::push_heap(calls_.begin(), calls_.end(), Later{});
}

// An empty op matches every call the owner has in the heap.
void Scheduler::cancel(const Behaviour& owner, const std::string& op) {
    for (auto& c : calls_)
        if (c.owner.lock().get() == &owner && (op.empty() || c.op == op)) c.cancelled = true;
}

bool Scheduler::isInvoking(const Behaviour& owner, const std::string& op) const {
    for (auto& c : calls_)
        if (!c.cancelled && c.owner.lock().get() == &owner && (op.empty() || c.op == op)) return true;
    return false;
}

void Scheduler::runDue() {
    runCalls();
    runRoutines();
}

void Scheduler::runCalls() {
    const double now = time_.time();
    // Take the due calls first so that calls added while running wait for the next pass.
    std::vector<Call> due;
    while (!calls_.empty() && calls_.front().due <= now) {
        std::pop_heap(calls_.begin(), calls_.end(), Later{});
        due.push_back(std::move(calls_.back()));
        calls_.pop_back();
    }
    for (auto& c : due) {
        if (c.cancelled) continue;
        auto owner = c.owner.lock();
        if (!owner || !owner->alive()) continue;  // ends with its object
        if (c.period >= 0) {
            // Re-arm before the call so that the operation can cancel itself.
            Call next = c;
            // Counting from the planned time keeps the rhythm: due 1.0 with period 0.5, run at
            // 1.1, gives 1.5. Run at 2.7, 1.5 has already passed, so the next is 3.2. The 1e-6
            // floor lets a period of 0 repeat without falling due again at the same time.
            next.due = c.due + std::max(c.period, 1e-6);
            if (next.due <= now) next.due = now + std::max(c.period, 1e-6);  // no burst after a long frame
            next.seq = seq_++;
            calls_.push_back(std::move(next));
            std::push_heap(calls_.begin(), calls_.end(), Later{});
        }
        owner->call(c.op, c.arg);
    }
    // Cancelled calls are dropped lazily; drop them in bulk when they dominate.
    if (calls_.size() > 64) {
        size_t cancelled = size_t(std::count_if(calls_.begin(), calls_.end(), [](auto& c) { return c.cancelled; }));
        if (cancelled * 2 > calls_.size()) {
            calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](auto& c) { return c.cancelled; }),
                         calls_.end());
            std::make_heap(calls_.begin(), calls_.end(), Later{});
        }
    }
}

size_t Scheduler::pendingCalls() const {
    return size_t(std::count_if(calls_.begin(), calls_.end(), [](auto& c) { return !c.cancelled; }));
}

RoutineId Scheduler::start(Behaviour& owner, Routine r) {
    Routine::Handle h = r.release();
    // Ids start at 1, so 0 can mean that nothing was started.
    if (!h) return 0;
    Running run{std::static_pointer_cast<Behaviour>(owner.shared_from_this()), h, nextId_++};
    // A routine runs at once until its first wait.
    h.resume();
    if (h.done()) {
        h.destroy();
        return run.id;
    }
    arm(run);
    RoutineId id = run.id;
    routines_.push_back(run);
    return id;
}

void Scheduler::arm(Running& r) {
    const WaitRequest& w = r.h.promise().request;
    r.frame = time_.frameCount();
    switch (w.kind) {
        case WaitKind::GameTime: r.until = time_.time() + w.seconds; break;
        case WaitKind::UnscaledTime: r.until = time_.unscaledTime() + w.seconds; break;
        default: r.until = 0; break;
    }
}

// The 1e-9 slack absorbs rounding in summed time: ten steps of 0.1 add up to just under 1.0 and
// still end a wait of 1. Waits without a time need a later frame, so further passes in the same
// frame do not resume them.
bool Scheduler::ready(const Running& r) const {
    const WaitRequest& w = r.h.promise().request;
    switch (w.kind) {
        case WaitKind::GameTime: return time_.time() >= r.until - 1e-9;
        case WaitKind::UnscaledTime: return time_.unscaledTime() >= r.until - 1e-9;
        default: return time_.frameCount() > r.frame;
    }
}

void Scheduler::runRoutines() {
    const size_t n = routines_.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        Running& r = routines_[i];
        if (r.done) continue;
        auto owner = r.owner.lock();
        if (!owner || !owner->alive()) {
            r.done = true;
            continue;
        }
        if (!ready(r)) continue;
        Routine::Handle h = r.h;
        h.resume();  // may start or stop routines: routines_ may grow, entries are re-read by index
        Running& again = routines_[i];
        if (again.done) continue;  // stopped from inside
        if (h.done())
            again.done = true;
        else
            arm(again);
    }
    // Frames are destroyed only after the loop, when none of the routines resumed above is still
    // running.
    for (auto& r : routines_)
        if (r.done && r.h) {
            r.h.destroy();
            r.h = {};
        }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& r) { return r.done; }),
                    routines_.end());
}

void Scheduler::stop(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id) r.done = true;
}

void Scheduler::stopAll(const Behaviour& owner) {
    for (auto& r : routines_)
        if (r.owner.lock().get() == &owner) r.done = true;
}

size_t Scheduler::runningRoutines() const {
    return size_t(std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r.done; }));
}

}  // namespace eng
