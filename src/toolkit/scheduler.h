#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "clock.h"

namespace toolkit {

class Timer;

// Runs the timers that are due on the clock it was given.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  std::int64_t now() const { return clock_.now_ms(); }

  // When the next enabled timer is due, if any.
  std::optional<std::int64_t> next_due() const;

  // Fires every timer due now, each at most once. A timer that fell behind
  // (the process stalled) ticks once and resumes one interval from now
  // rather than catching up with a burst.
  void run_due();

  // Timers that exist, ticking or not.
  std::size_t timer_count() const { return timers_.size(); }

 private:
  friend class Timer;
  void add(Timer* t) { timers_.push_back(t); }
  void remove(Timer* t);

  const Clock& clock_;
  std::vector<Timer*> timers_;  // in creation order; null where one was removed mid-run
  int running_ = 0;
};

}  // namespace toolkit
