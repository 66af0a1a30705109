#pragma once
// What the mention popup keeps to itself, for tests and benchmarks: its list, its rows in
// order (hidden ones included), the ids it asked of the messenger and its channel mode.

#include <vector>

#include "chat/input/AtListWnd.h"

class CAtListWndTestApi {
 public:
  static DuiLib::CListUI* GetList(const CAtListWnd& wnd) { return wnd.GetList(); }
  static std::vector<CKavoAtListItemUI*> GetRows(const CAtListWnd& wnd) { return wnd.GetRows(); }
  static const ns_kavo_messager::IdList& GetRequestedIds(const CAtListWnd& wnd) {
    return wnd.GetRequestedIds();
  }
  static bool IsChannelMode(const CAtListWnd& wnd) { return wnd.IsChannelMode(); }
};
