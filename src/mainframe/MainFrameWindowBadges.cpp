// What the main window signals without opening a window: the counts on its tab buttons and
// their announcements, the chat tab's tip, the taskbar's overlay icon, the call top bar and
// the top notifications with the low-disk-space warning.

#include <algorithm>

#include "chat/IPTUIChatManager.h"
#include "controls/UIHelpers.h"
#include "duilib/BubbleOptionUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IYLPTAppAPI.h"
#include "host/MessengerRecords.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/MainFrameWindow.h"
#include "mainframe/NotifyBarContainerUI.h"
#include "mainframe/ResourceIds.h"
#include "module/ModuleAccessors.h"
#include "module/OsVersion.h"
#include "module/ResourceText.h"
#include "module/ShellLaunch.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/AccHelper.h"
#include "skarn/LoadResString.h"
#include "win32/Win32.h"

namespace {

using namespace mainframe_res;

constexpr UINT kAnnouncePeriodMs = 30000;
constexpr ULONGLONG kLowDiskBytes = 524288000;  // 500 MiB
constexpr DWORD kCallBarColor = 0xFF0E71EB;

using module_res::Formatted;
using module_res::Text;

}  // namespace

// ---- Tab bubbles ----

void CMainFrameWindow::SetChatTabBubble(const WCHAR* text, bool dot) {
  DuiLib::CBubbleOptionUI* tab = m_pTabButtons[1];
  if (!tab) return;
  tab->SetShowDot(dot);
  tab->SetBubbleText(text ? text : u"");
  m_chatAnnouncePending = true;
  if (!m_chatAnnounceTimer.IsRunning() && AnnounceChatCount())
    m_chatAnnounceTimer.Start(kAnnouncePeriodMs, this, true);
  if (tab->HasAccObject()) {
    const int n = text ? _wtoi(text) : 0;
    Skarn::CAccHelper::SetAccSuffixName(
        tab, n != 0 ? Formatted(kStringChatUnreadMany, n).GetString() : u"");
  }
}

void CMainFrameWindow::SetPhoneTabBubble(const WCHAR* text, const WCHAR* accSuffix, bool dot) {
  DuiLib::CBubbleOptionUI* tab = m_pTabButtons[2];
  if (!tab) return;
  tab->SetBubbleText(text ? text : u"");
  tab->SetShowDot(dot);
  Skarn::CAccHelper::SetAccSuffixName(tab, accSuffix ? accSuffix : u"");
}

void CMainFrameWindow::SetContactsTabBubble(const WCHAR* text) {
  DuiLib::CBubbleOptionUI* tab = m_pTabButtons[4];
  if (!tab) return;
  tab->SetBubbleText(text ? text : u"");
  m_contactsAnnouncePending = true;
  if (!m_contactsAnnounceTimer.IsRunning() && AnnounceContactsCount())
    m_contactsAnnounceTimer.Start(kAnnouncePeriodMs, this, true);
}

void CMainFrameWindow::SetTabBubbleText(const WCHAR* controlName, const WCHAR* text) {
  if (!controlName) return;
  for (DuiLib::CBubbleOptionUI* tab : m_pTabButtons)
    if (tab && tab->GetName() == controlName) tab->SetBubbleText(text ? text : u"");
}

void CMainFrameWindow::PlaceTabBadge(DuiLib::CBubbleOptionUI* tab) {
  if (!tab) return;
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (tab == m_pTabButtons[1] && chat && chat->GetChatConnectionState() == 2) {
    tab->SetToolTip(Text(kStringChatRestricted).GetString());
    if (CYLWndContainer::GetInstance()->IsTabTipVisible()) UpdateChatTabTipPosition();
  } else {
    Skarn::CAccHelper::AutoToolTipLabel(tab);
  }
  const RECT pos = tab->GetPos();
  const int w = pos.right - pos.left;
  const RECT bubble = tab->GetBubbleRect();
  tab->SetBubbleRect(RECT{w / 2, 0, w, bubble.bottom - bubble.top});
  const RECT dot = tab->GetDotRect();
  const int left = w / 2 + 3;
  tab->SetDotRect(RECT{left, 6, left + (dot.right - dot.left), 6 + (dot.bottom - dot.top)});
}

// ---- Announcements ----

bool CMainFrameWindow::AnnounceChatCount() {
  if (!m_pOwner || GetMainFramePage() == 2 || !m_pTabButtons[1]) return false;
  return AnnounceTabCount(m_pTabButtons[1], m_chatAnnouncePending, kStringChatUnreadMany,
                          kStringChatUnreadOne);
}

bool CMainFrameWindow::AnnounceContactsCount() {
  if (!m_pOwner || GetMainFramePage() == 5 || !m_pTabButtons[4]) return false;
  return AnnounceTabCount(m_pTabButtons[4], m_contactsAnnouncePending, kStringContactsRequestMany,
                          kStringContactsRequestOne);
}

// The chat data manager keeps no setting that silences these counts, so a pending count is
// always read out. A count above 1 is read with its number; 1 or a bare dot with the text
// for one.
bool CMainFrameWindow::AnnounceTabCount(DuiLib::CBubbleOptionUI* tab, bool& pending, UINT many,
                                        UINT one) {
  if (!pending) return false;
  pending = false;
  const int n = _wtoi(tab->GetBubbleText().GetData());
  if (n > 1) return NotifyAccText(Formatted(many, n).GetString()) != FALSE;
  if (n == 1 || (n == 0 && tab->IsShowDot())) return NotifyAccText(Text(one).GetString()) != FALSE;
  return false;
}

void CMainFrameWindow::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_chatAnnounceTimer && !AnnounceChatCount()) m_chatAnnounceTimer.Stop();
  if (timer == &m_contactsAnnounceTimer && !AnnounceContactsCount()) m_contactsAnnounceTimer.Stop();
}

// ---- Chat tab tip ----

void CMainFrameWindow::UpdateChatTabTip(bool show) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  DuiLib::CBubbleOptionUI* tab = m_pTabButtons[1];
  if (!show || !messenger || !tab) return;
  const int count = messenger->GetPendingRequestCount();
  for (int i = 0; i < count; ++i) {
    ns_kavo_messager::tagPendingRequestItem item;
    if (!messenger->GetPendingRequestAt(i, item) ||
        ns_kavo_messager::IsFinishedPendingRequestKind(item.kind) ||
        item.state != ns_kavo_messager::PendingRequest_Waiting)
      continue;
    if (messenger->IsRequestTipShown() || !tab->IsVisible() || tab->IsSelected()) return;
    ns_kavo_messager::IMessengerBuddy* buddy =
        messenger->GetBuddyWithJid(item.firstId.c_str(), 0, 1);
    if (!buddy) buddy = messenger->GetBuddyWithJid(item.secondId.c_str(), 0, 1);
    // The tip shows plain text, so a name that looks like markup stays a name.
    CYLWndContainer::GetInstance()->ShowTabTip(
        tab, Formatted(kStringContactRequestTip, buddy ? buddy->GetScreenName() : u""));
    messenger->SetRequestTipShown();
    return;
  }
}

void CMainFrameWindow::UpdateChatTabTipPosition() {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  if (m_pTabButtons[1] && container->IsTabTipVisible())
    container->ShowTabTip(m_pTabButtons[1], container->GetTabTipText());
}

// ---- Taskbar ----

void CMainFrameWindow::OnTaskbarButtonCreated() {
  if (!IsWindows7OrLater()) return;
  if (!m_pTaskbarList) {
    ITaskbarList3* list = nullptr;
    if (SUCCEEDED(::CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_ITaskbarList3, reinterpret_cast<void**>(&list))) &&
        list) {
      if (SUCCEEDED(list->HrInit())) m_pTaskbarList = list;
      else list->Release();
    }
  }
  if (m_pHandler) m_pHandler->RefreshBadges();
}

void CMainFrameWindow::ReleaseTaskbar() {
  if (m_pTaskbarList) {
    m_pTaskbarList->Release();
    m_pTaskbarList = nullptr;
  }
  if (m_overlayIcon) {
    ::DestroyIcon(m_overlayIcon);
    m_overlayIcon = nullptr;
  }
}

void CMainFrameWindow::SetOverlayBadge(int count, int dotCount) {
  if (!m_pTaskbarList || !IsWindows7OrLater()) return;
  if (m_overlayIcon) {
    ::DestroyIcon(m_overlayIcon);
    m_overlayIcon = nullptr;
  }
  if (count >= 1 || dotCount >= 1) {
    HDC dc = ::GetDC(m_hWnd);
    if (count < 1) {
      m_overlayIcon = CreateDotIcon(m_hWnd);
    } else {
      Vrel::CStringW text;
      if (count < 99) text.Format(u"%d", count);
      else text = u"99";
      m_overlayIcon = CreateBadgeIcon(m_hWnd, dc, text.GetString());
    }
    ::ReleaseDC(m_hWnd, dc);
  }
  m_pTaskbarList->SetOverlayIcon(m_hWnd, m_overlayIcon, u"UnReaded");
}

// ---- Top notifications ----

void CMainFrameWindow::ShowTopNotification(int kind, bool show, const WCHAR* text) {
  if (!m_pTopNotice || !m_pTopNoticeLabel || !m_pTopNoticeClose || !m_pBarCommon) return;
  auto at = std::find_if(m_topNotices.begin(), m_topNotices.end(),
                         [kind](const TopNotice& notice) { return notice.kind == kind; });
  if (!show) {
    if (at != m_topNotices.end()) m_topNotices.erase(at);
    // The chat data manager's shown flag for kind 3 is kept with the chat data.
  } else if (at != m_topNotices.end()) {
    at->text = text ? text : u"";
  } else {
    auto before = std::find_if(m_topNotices.begin(), m_topNotices.end(),
                               [kind](const TopNotice& notice) { return notice.kind > kind; });
    m_topNotices.insert(before, TopNotice{kind, text ? text : u""});
  }
  RefreshTopNotification();
}

void CMainFrameWindow::ClearTopNotifications() {
  m_topNotices.clear();
  RefreshTopNotification();
}

void CMainFrameWindow::RefreshTopNotification() {
  if (!m_pTopNotice || !m_pTopNoticeLabel || !m_pTopNoticeClose || !m_pBarCommon) return;
  if (m_topNotices.empty()) {
    m_pBarCommon->SetWantShown(false);
    return;
  }
  const TopNotice& first = m_topNotices.front();
  m_pTopNoticeLabel->SetText(first.text.GetString());
  m_pTopNoticeClose->SetVisible(first.kind != kTopNoticeNoClose);
  m_pBarCommon->SetWantShown(true);
  LayoutTopNotification();
  NotifyAccText(first.text.GetString());
}

void CMainFrameWindow::LayoutTopNotification() {
  if (!m_pTopNotice || !m_pTopNoticeLabel || !m_pTopNoticeInfo || !m_pBarCommon) return;
  const RECT area = m_pTopNotice->GetPos();
  const RECT areaPadding = m_pTopNotice->GetInset();
  auto outer = [](DuiLib::CControlUI* control) {
    if (!control || !control->IsVisible()) return 0;
    const RECT pad = control->GetPadding();
    const RECT pos = control->GetPos();
    return (pos.right - pos.left) + pad.left + pad.right;
  };
  const RECT infoPad = m_pTopNoticeInfo->GetInset();
  int available = (area.right - area.left) - areaPadding.left - areaPadding.right -
                  outer(m_pTopNoticeIcon) - outer(m_pTopNoticeClose) - infoPad.left - infoPad.right;
  if (available <= 0) return;
  const RECT textPad = m_pTopNoticeLabel->GetTextPadding(true);
  RECT measure = {0, 0, available - textPad.left - textPad.right, 9999};
  HDC dc = m_pm.GetPaintDC();
  if (!dc) return;
  const UINT style = DT_CALCRECT | DT_WORDBREAK | DT_LEFT;
  if (m_pTopNoticeLabel->IsShowHtml())
    DuiLib::CRenderEngine::DrawHtmlText(dc, &m_pm, measure, m_pTopNoticeLabel->GetText(), 0,
                                        nullptr, nullptr, nullptr, m_pTopNoticeLabel->GetFont(),
                                        style);
  else
    DuiLib::CRenderEngine::DrawText(dc, &m_pm, measure, m_pTopNoticeLabel->GetText(), 0,
                                    m_pTopNoticeLabel->GetFont(), style);
  const int scale = std::max(m_pm.GetScale(), 1);
  const int height =
      std::max(32, DuiLib::CHighDpi::MulDivRound(
                       measure.bottom - measure.top + textPad.top + textPad.bottom, 100, scale));
  const int width = DuiLib::CHighDpi::MulDivRound(available, 100, scale);
  if (m_pTopNoticeLabel->GetFixedWidth() != width) m_pTopNoticeLabel->SetFixedWidth(width);
  if (m_pTopNoticeLabel->GetFixedHeight() != height) m_pTopNoticeLabel->SetFixedHeight(height);
  m_pTopNoticeInfo->SetFixedWidth(
      width + DuiLib::CHighDpi::MulDivRound(infoPad.left + infoPad.right, 100, scale));
  if (m_pTopNotice->GetFixedHeight() != height) m_pTopNotice->SetFixedHeight(height);
  if (m_pBarCommon->GetFixedHeight() != height) m_pBarCommon->SetFixedHeight(height);
}

void CMainFrameWindow::OnTopNotificationLink(DuiLib::TNotifyUI& msg) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app || !m_pTopNoticeLabel) return;
  const DuiLib::CDuiString linkText =
      m_pTopNoticeLabel->GetLinkContent(static_cast<int>(msg.wParam));
  Vrel::CStringW address;
  if (linkText == Text(kStringNoticeLinkFirst).GetString())
    address = app->GetWebAddress(kStringNoticeLinkFirst);
  else if (linkText == Text(kStringNoticeLinkSecond).GetString())
    address = app->GetWebAddress(kStringNoticeLinkSecond);
  else if (linkText == u"Information Barriers")
    address = app->GetWebAddress(kWebAddressInformationBarriers);
  // Whatever supplies the address, only web pages are opened from the notice.
  if (!IsShellTargetAccepted(kShellOpenWebLink, address.GetString(), nullptr)) return;
  m_pendingLaunches.push_back(std::make_unique<Vrel::CStringW>(address));
  m_pm.SendNotify(nullptr, u"asyncop_shellexecute",
                  reinterpret_cast<WPARAM>(m_pendingLaunches.back().get()), SW_SHOWNORMAL, true);
}

void CMainFrameWindow::RunPendingLaunch(WPARAM address, LPARAM show) {
  auto at = std::find_if(m_pendingLaunches.begin(), m_pendingLaunches.end(),
                         [address](const std::unique_ptr<Vrel::CStringW>& pending) {
                           return reinterpret_cast<WPARAM>(pending.get()) == address;
                         });
  if (at == m_pendingLaunches.end()) return;
  OpenWithShell(kShellOpenWebLink, m_hWnd, u"open", (*at)->GetString(), nullptr, nullptr,
                static_cast<int>(show));
  m_pendingLaunches.erase(at);
}

// ---- Disk space ----

void CMainFrameWindow::CheckDiskSpace() {
  WCHAR system[MAX_PATH] = {};
  if (::GetSystemDirectoryW(system, MAX_PATH) < 2) return;
  char drive[4] = {static_cast<char>(system[0]), static_cast<char>(system[1]), '\\', 0};
  ULARGE_INTEGER available = {}, total = {}, free = {};
  if (!::GetDiskFreeSpaceExA(drive, &available, &total, &free)) return;
  if (available.QuadPart >= kLowDiskBytes) ShowTopNotification(kTopNoticeDiskSpace, false, nullptr);
  else ShowTopNotification(kTopNoticeDiskSpace, true, Text(kStringLowDiskSpace).GetString());
}

// ---- Call top bar ----

void CMainFrameWindow::ShowCallTopBar(const WCHAR* text, const WCHAR* accName, bool show,
                                      int kind) {
  if (!m_pCallTopBar) return;
  if (!show) {
    if (m_pBarPbx) m_pBarPbx->SetWantShown(false);
    return;
  }
  m_pCallTopBar->SetBkColor(kCallBarColor);
  const Vrel::CStringW label = text ? text : u"";
  if (m_pCallTopBar->GetManager()) {
    RECT measure = {0, 0, 9999, 9999};
    HDC dc = m_pm.GetPaintDC();
    if (dc)
      DuiLib::CRenderEngine::DrawText(dc, &m_pm, measure, label.GetString(), 0,
                                      m_pCallTopBar->GetFont(),
                                      DT_CALCRECT | DT_SINGLELINE | DT_CENTER);
    Vrel::CStringW image;
    image.Format(kind == 1 ? kCallInCallDrawing : kCallOnHoldDrawing,
                 static_cast<int>(measure.right - measure.left) + 20);
    m_pCallTopBar->SetForeImage(image.GetString());
  } else {
    m_pCallTopBar->SetForeImage(u"");
  }
  RECT padding = m_pCallTopBar->GetTextPadding();
  padding.left = 7;
  m_pCallTopBar->SetTextPadding(padding);
  // A single ampersand would be taken as a mnemonic and vanish.
  std::u16string escaped;
  for (char16_t c : std::u16string(label.GetString())) {
    escaped += c;
    if (c == u'&') escaped += u'&';
  }
  m_pCallTopBar->SetText(escaped.c_str());
  Vrel::CStringW name = accName ? accName : u"";
  name += Text(kStringCallBarSuffix);
  Skarn::CAccHelper::SetAccDisplayName(m_pCallTopBar, name.GetString());
  if (m_pBarPbx) m_pBarPbx->SetWantShown(true);
}
