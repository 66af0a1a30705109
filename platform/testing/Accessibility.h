#pragma once
// What tests can read of the accessibility proxy library: the custom texts it was given and
// the menu proxies alive with the stubs they were made over; and the notices DirectUI
// controls raised toward accessibility clients (focus, name and state changes), oldest first.

#include <string>
#include <vector>

#include "duilib/AccProxyObject.h"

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

}  // namespace pt::testing
