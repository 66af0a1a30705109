/*
 * Holds plain pointers to the registered bars and, on each refresh, picks a winner in one pass and
 * sets every bar's visibility in a second. A refresh follows a bar's SetWantShown or a page or
 * layout notification. Adding or removing a bar, or changing its priority or masks, does not start
 * one, so such a change shows only at the next refresh.
 */
#include "mainframe/NotifyBarManager.h"

#include <algorithm>

#include "mainframe/MainFrameDataModel.h"
#include "mainframe/NotifyBarContainerUI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"

namespace {

// The page's bit in a bar's page mask; 0 for no page (or no data model), which no bar has.
int PageBit(int page) { return page >= 1 && page <= 5 ? 1 << (page - 1) : 0; }

}  // namespace

CNotifyBarManager& CNotifyBarManager::GetInstance() {
  static CNotifyBarManager instance;
  return instance;
}

CNotifyBarManager::CNotifyBarManager() { RegisterNotifications(); }

CNotifyBarManager::~CNotifyBarManager() = default;

void CNotifyBarManager::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->AddHandler(kNotifyMainFramePageChanged, this);
  hub->AddHandler(kNotifyMainFrameWideLayout, this);
}

void CNotifyBarManager::OnNotify(UINT id, WPARAM, LPARAM) {
  if (id == kNotifyMainFramePageChanged || id == kNotifyMainFrameWideLayout) Refresh();
}

void CNotifyBarManager::AddBar(CNotifyBarContainerUI* bar) {
  // A bar already listed returns here, before the manager is subscribed again.
  if (!bar || std::find(m_bars.begin(), m_bars.end(), bar) != m_bars.end()) return;
  m_bars.push_back(bar);
  RegisterNotifications();
}

void CNotifyBarManager::RemoveBar(CNotifyBarContainerUI* bar) {
  m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), bar), m_bars.end());
}

void CNotifyBarManager::Refresh() {
  CMainFrameDataModel* model = GetMainFrameDataModel();
  // Page 3 gives bit 4, which a page mask of 6 accepts and a mask of 1 does not. With bit 0 no bar
  // passes and all are hidden.
  const int pageBit = PageBit(GetMainFramePage());
  // Without a data model both bits are set, so a bar meant for either layout passes.
  const int layoutBit = !model                     ? CNotifyBarContainerUI::kAllLayouts
                        : model->IsLandscapeMode() ? 1
                                                   : 2;
  CNotifyBarContainerUI* chosen = nullptr;
  for (CNotifyBarContainerUI* bar : m_bars) {
    if (!bar || !bar->GetWantShown() || !(bar->GetPageMask() & pageBit) ||
        !(bar->GetLayoutMask() & layoutBit))
      continue;
    // Strictly higher only, so the earlier of equal priorities keeps its place.
    if (!chosen || bar->GetPriority() > chosen->GetPriority()) chosen = bar;
  }
  for (CNotifyBarContainerUI* bar : m_bars)
    if (bar) bar->SetVisible(bar == chosen);
}
