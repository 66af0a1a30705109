#pragma once
// Central European time with its daylight saving (the module fixture's zone) while it lives,
// the process's own zone again after, so that local times come out the same on every machine.

#include <cstdlib>
#include <ctime>
#include <string>

namespace pt::test {

class CentralEuropeanZone {
 public:
  CentralEuropeanZone() {
    const char* old = getenv("TZ");
    hadZone_ = old != nullptr;
    savedZone_ = old ? old : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~CentralEuropeanZone() {
    if (hadZone_) setenv("TZ", savedZone_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  CentralEuropeanZone(const CentralEuropeanZone&) = delete;
  CentralEuropeanZone& operator=(const CentralEuropeanZone&) = delete;

 private:
  bool hadZone_ = false;
  std::string savedZone_;
};

}  // namespace pt::test
