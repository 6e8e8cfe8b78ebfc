#pragma once
// Timed calls by operation name and timed routines. Both end with their behaviour's object: a call is
// dropped when its behaviour is destroyed, a routine also when its object is deactivated.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Operation.h"
#include "engine/core/Routine.h"

namespace eng {

class Behaviour;
class Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void invoke(Behaviour& owner, const std::string& op, double delay, double period = -1, OpArg arg = {});
    void cancel(const Behaviour& owner, const std::string& op);
    bool isInvoking(const Behaviour& owner, const std::string& op) const;

    RoutineId start(Behaviour& owner, Routine r);
    void stop(RoutineId id);
    void stopAll(const Behaviour& owner);

    /// Runs the timed calls and routines that are due; each item runs at most once per pass, and items
    /// added during the pass wait for the next one.
    void runDue();
    size_t pendingCalls() const;
    size_t runningRoutines() const;
    void clear();

private:
    struct Call {
        std::weak_ptr<Behaviour> owner;
        std::string op;
        OpArg arg;
        double due;
        double period;  // < 0: once
        uint64_t seq;
        bool cancelled = false;
    };
    struct Running {
        std::weak_ptr<Behaviour> owner;
        Routine::Handle h;
        RoutineId id;
        double until = 0;
        uint64_t frame = 0;
        bool done = false;
    };
    bool ready(const Running& r) const;
    void arm(Running& r);  // records the wake condition the routine just asked for
    void runCalls();
    void runRoutines();

    const Time& time_;
    std::vector<Call> calls_;  // min-heap on (due, seq)
    std::vector<Running> routines_;
    uint64_t seq_ = 0;
    RoutineId nextId_ = 1;
};

}  // namespace eng
