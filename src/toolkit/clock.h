#pragma once
#include <cstdint>

namespace toolkit {

// Milliseconds since some fixed start. The game sees time only through this.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t now_ms() const = 0;
};

// A clock that moves only when told: tests and benchmarks jump ahead with it.
class ManualClock final : public Clock {
 public:
  std::int64_t now_ms() const override { return now_; }
  void set(std::int64_t ms) { now_ = ms; }

 private:
  std::int64_t now_ = 0;
};

}  // namespace toolkit
