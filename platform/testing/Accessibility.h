#pragma once
// What tests can read of the accessibility proxy library: the custom texts it was given and
// the menu proxies alive with the stubs they were made over; and the notices DirectUI
// controls raised toward accessibility clients (focus, name and state changes, alerts), oldest
// first, with what screen readers were given to read out for the alerts.

#include <string>
#include <vector>

#include "duilib/AccProxyObject.h"
#include "pellam/Announcements.h"

class IKAccViewMenuStub;
class IKAccProxyObject;

namespace pt::testing {

std::u16string AccCustomText(int index);
void ClearAccCustomTexts();

struct AccProxyRecord {
  IKAccProxyObject* proxy;
  IKAccViewMenuStub* stub;
};
std::vector<AccProxyRecord> LiveAccProxies();

// What a screen reader reads of a window's client object: it sends WM_GETOBJECT for
// OBJID_CLIENT, takes the answer back with ObjectFromLresult and asks the menu proxy for
// its children (numbered from 1), the focused child (0 for none) and their locations.
struct AccClientChild {
  std::u16string name;
  RECT location = {0, 0, 0, 0};
};
struct AccClientRead {
  LRESULT answer = 0;  // what the window answered
  IKAccProxyObject* proxy = nullptr;
  int focusedChild = 0;
  std::vector<AccClientChild> children;
};
// False when the window answered no object.
bool ReadAccClient(HWND hwnd, AccClientRead& read);

std::vector<DuiLib::TAccNotice> AccNotices();
void ClearAccNotices();

// What screen readers were given to read out, oldest first (ResetDesktop empties it).
std::vector<pellam::Announcement> AccAnnouncements();
void ClearAccAnnouncements();

}  // namespace pt::testing
