#include "testing/Accessibility.h"

#include "pellam/CustomTexts.h"
#include "pellam/MenuProxy.h"
#include "win32/Win32.h"

namespace pt::testing {

std::u16string AccCustomText(int index) { return pellam::CustomText(index); }
void ClearAccCustomTexts() { pellam::ClearCustomTexts(); }

std::vector<AccProxyRecord> LiveAccProxies() {
  std::vector<AccProxyRecord> out;
  for (pellam::CMenuProxy* proxy : pellam::CMenuProxy::Live())
    out.push_back({proxy, proxy->Stub()});
  return out;
}

bool ReadAccClient(HWND hwnd, AccClientRead& read) {
  read = AccClientRead();
  read.answer = ::SendMessageW(hwnd, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
  void* object = nullptr;
  if (FAILED(ObjectFromLresult(read.answer, IID_IAccessible, 0, &object)) || !object) return false;
  read.proxy = static_cast<IKAccProxyObject*>(object);
  read.focusedChild = read.proxy->GetFocusedChild();
  const int count = read.proxy->GetChildCount();
  for (int child = 1; child <= count; ++child) {
    AccClientChild entry;
    WCHAR name[512] = {};
    const int copied = read.proxy->GetChildName(child, name, 512);
    entry.name.assign(name, copied > 0 ? static_cast<size_t>(copied) : 0);
    read.proxy->GetLocation(child, &entry.location);
    read.children.push_back(entry);
  }
  return true;
}

std::vector<DuiLib::TAccNotice> AccNotices() { return DuiLib::AccNoticeRecord(); }
void ClearAccNotices() { DuiLib::ClearAccNoticeRecord(); }

std::vector<pellam::Announcement> AccAnnouncements() { return pellam::Announcements(); }
void ClearAccAnnouncements() { pellam::ClearAnnouncements(); }

}  // namespace pt::testing
