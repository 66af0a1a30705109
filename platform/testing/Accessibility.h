#pragma once
// What tests can read of the accessibility proxy library: the custom texts it was given and
// the menu proxies alive with the stubs they were made over.

#include <string>
#include <vector>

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

}  // namespace pt::testing
