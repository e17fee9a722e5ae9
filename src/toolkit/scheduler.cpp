/*
 * Timers enter the scheduler's list when constructed and leave it when destroyed, so the scheduler
 * must outlive them. A run walks that list by index and fires what is due, while handlers may add
 * or remove timers.
 */
#include "scheduler.h"

#include <algorithm>

#include "timer.h"

namespace toolkit {

Timer::Timer(Scheduler& scheduler, std::string name, int interval_ms, bool enabled)
    : scheduler_(&scheduler), name_(std::move(name)), interval_(interval_ms) {
  scheduler_->add(this);
  set_enabled(enabled);
}

Timer::~Timer() { scheduler_->remove(this); }

void Timer::set_enabled(bool on) {
  if (on && !enabled_) due_ = scheduler_->now() + interval_;
  enabled_ = on;
}

void Scheduler::remove(Timer* t) {
  auto it = std::find(timers_.begin(), timers_.end(), t);
  if (it == timers_.end()) return;
  // Erasing here would shift the entries under the loop in run_due, which clears the nulls once
  // the outermost run ends.
  if (running_)
    *it = nullptr;
  else
    timers_.erase(it);
}

std::optional<std::int64_t> Scheduler::next_due() const {
  std::optional<std::int64_t> next;
  for (const Timer* t : timers_)
    if (t && t->enabled_ && t->interval_ > 0 && (!next || t->due_ < *next)) next = t->due_;
  return next;
}

void Scheduler::run_due() {
  const std::int64_t now = clock_.now_ms();
  ++running_;
  // Timers made by a tick join the list but are not due yet.
  for (std::size_t i = 0, n = timers_.size(); i < n; ++i) {
    Timer* t = timers_[i];
    if (!t || !t->enabled_ || t->interval_ <= 0 || t->due_ > now) continue;
    t->due_ += t->interval_;
    // With interval 100 and due 1000, a run at 1030 sets 1100 and keeps the beat; a run at 1250
    // finds 1100 already past and sets 1350.
    if (t->due_ <= now) t->due_ = now + t->interval_;
    if (t->on_timer) t->on_timer();
  }
  if (--running_ == 0) std::erase(timers_, nullptr);
}

}  // namespace toolkit
