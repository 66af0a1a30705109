#pragma once
// A wall-clock time in the desktop's zone as time_t seconds, for tests that place messages
// and clocks on named days.

#include <cstdint>

#include "vadorar/Time.h"

namespace pt::test {

inline int64_t LocalTimeT(int year, int month, int day, int hour = 0, int minute = 0,
                          int second = 0) {
  Vrel::Time::LocalFields fields;
  fields.year = year;
  fields.month = month;
  fields.day = day;
  fields.hour = hour;
  fields.minute = minute;
  fields.second = second;
  return Vrel::Time::ToTimeT(Vrel::Time::FromLocalFields(fields));
}

}  // namespace pt::test
