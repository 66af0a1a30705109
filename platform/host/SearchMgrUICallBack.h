#pragma once

// The search manager's answers to the module. Registered with
// IPTSearchMgr::SetUICallback; the defaults do nothing and answer 0.

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class SearchMgrUICallBack {
 public:
  virtual ~SearchMgrUICallBack() = default;
  virtual int OnMessageSearchResult(const WCHAR* /*requestId*/, int /*result*/, int /*count*/) {
    return 0;
  }
  virtual int OnSearchProgress(INT_PTR /*value*/, INT_PTR /*state*/) { return 0; }
  virtual int OnFileSearchResult(const WCHAR* /*requestId*/, int /*result*/, int /*count*/) {
    return 0;
  }
  virtual int OnLocalMessageSearchResult(const WCHAR* /*requestId*/, int /*result*/) { return 0; }
  virtual int OnRecentSearchResult(const WCHAR* /*requestId*/, int /*count*/) { return 0; }
  virtual int OnBuddySearchResult(const WCHAR* /*requestId*/, INT_PTR /*result*/) { return 0; }
};

}  // namespace ns_kavo_messager
