#include "testing/Accessibility.h"

#include "pellam/CustomTexts.h"
#include "pellam/MenuProxy.h"

namespace pt::testing {

std::u16string AccCustomText(int index) { return pellam::CustomText(index); }
void ClearAccCustomTexts() { pellam::ClearCustomTexts(); }

std::vector<AccProxyRecord> LiveAccProxies() {
  std::vector<AccProxyRecord> out;
  for (pellam::CMenuProxy* proxy : pellam::CMenuProxy::Live())
    out.push_back({proxy, proxy->Stub()});
  return out;
}

std::vector<DuiLib::TAccNotice> AccNotices() { return DuiLib::AccNoticeRecord(); }
void ClearAccNotices() { DuiLib::ClearAccNoticeRecord(); }

std::vector<pellam::Announcement> AccAnnouncements() { return pellam::Announcements(); }
void ClearAccAnnouncements() { pellam::ClearAnnouncements(); }

}  // namespace pt::testing
