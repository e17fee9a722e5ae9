#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace toolkit {

class Scheduler;

// An interval timer: once enabled, it ticks every interval milliseconds, the
// first tick one interval after it was enabled.
class Timer {
 public:
  Timer(Scheduler& scheduler, std::string name, int interval_ms, bool enabled);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& name() const { return name_; }
  int interval() const { return interval_; }
  bool enabled() const { return enabled_; }

  // Switching on a timer that is already on leaves its period running.
  void set_enabled(bool on);

  std::function<void()> on_timer;

 private:
  friend class Scheduler;
  Scheduler* scheduler_;
  std::string name_;
  int interval_;
  bool enabled_ = false;
  std::int64_t due_ = 0;
};

}  // namespace toolkit
