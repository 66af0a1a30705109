#include "pellam/Announcements.h"

#include <mutex>

namespace pt::pellam {

namespace {

// Bounded, so a long session does not grow it without end.
constexpr size_t kRecordLimit = 1024;

struct Record {
  std::mutex lock;
  std::vector<Announcement> items;
};

Record& TheRecord() {
  static Record* record = new Record;  // never destroyed: windows announce during teardown
  return *record;
}

}  // namespace

void RecordAnnouncement(HWND hWnd, std::u16string text) {
  Record& r = TheRecord();
  std::lock_guard<std::mutex> hold(r.lock);
  if (r.items.size() >= kRecordLimit) r.items.erase(r.items.begin());
  r.items.push_back({hWnd, std::move(text)});
}

std::vector<Announcement> Announcements() {
  Record& r = TheRecord();
  std::lock_guard<std::mutex> hold(r.lock);
  return r.items;
}

void ClearAnnouncements() {
  Record& r = TheRecord();
  std::lock_guard<std::mutex> hold(r.lock);
  r.items.clear();
}

}  // namespace pt::pellam
