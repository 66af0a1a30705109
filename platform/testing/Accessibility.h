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

std::vector<DuiLib::TAccNotice> AccNotices();
void ClearAccNotices();

// What screen readers were given to read out, oldest first (ResetDesktop empties it).
std::vector<pellam::Announcement> AccAnnouncements();
void ClearAccAnnouncements();

}  // namespace pt::testing
