/*
 * Ties each bar to the manager for its lifetime: construction registers it, destruction withdraws
 * its raw pointer, and a change of wish starts a new choice.
 */
#include "mainframe/NotifyBarContainerUI.h"

#include "duilib/UIlib.h"
#include "mainframe/NotifyBarManager.h"
#include "win32/Utf.h"

CNotifyBarContainerUI::CNotifyBarContainerUI() { CNotifyBarManager::GetInstance().AddBar(this); }

CNotifyBarContainerUI::~CNotifyBarContainerUI() {
  CNotifyBarManager::GetInstance().RemoveBar(this);
}

LPCTSTR CNotifyBarContainerUI::GetClass() const { return u"NotifyBarContainerUI"; }

LPVOID CNotifyBarContainerUI::GetInterface(LPCTSTR name) {
  if (DuiLib::CompareNoCase(pt::WideView(name), u"NotifyBarContainer") == 0)
    return static_cast<CNotifyBarContainerUI*>(this);
  return CContainerUI::GetInterface(name);
}

void CNotifyBarContainerUI::SetWantShown(bool want) {
  // Stored before the refresh, which reads it back from the bar.
  m_wantShown = want;
  CNotifyBarManager::GetInstance().Refresh();
}
