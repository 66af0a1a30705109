#pragma once
// The app module's search manager. The module registers its search callback here once
// the user is signed in; null unregisters it.

namespace ns_kavo_messager {
class SearchMgrUICallBack;
}

class IPTSearchMgr {
 public:
  virtual ~IPTSearchMgr() = default;
  virtual void SetUICallback(ns_kavo_messager::SearchMgrUICallBack* callback) = 0;
};
