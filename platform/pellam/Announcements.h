#pragma once
// What the proxy library tells a screen reader when a control of an announcement kind (an
// alert or a text label) raises an alert: the window and the text read out, oldest first.
// The record is what a listening screen reader would have heard; tests read it.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace pt::pellam {

struct Announcement {
  HWND hWnd = nullptr;
  std::u16string text;
  bool operator==(const Announcement&) const = default;
};

void RecordAnnouncement(HWND hWnd, std::u16string text);
std::vector<Announcement> Announcements();
void ClearAnnouncements();

}  // namespace pt::pellam
