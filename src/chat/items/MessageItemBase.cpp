#include "chat/items/MessageItemBase.h"

#include <algorithm>

#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/LabelUI.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"

namespace {

// The height of a row's one line, so the list can lay the row out before its own look exists.
constexpr int kMessageItemLineInset = 20;
constexpr int kMessageItemLineHeight = 24;
constexpr DWORD kMessageItemLineTextColor = 0xFF232333;
// How much of a row must show to count as seen: past the list's top edge, and above its
// bottom edge (logical pixels).
constexpr int kMessageItemShownAtTop = 20;
constexpr int kMessageItemShownAtBottom = 60;

bool MessageItemRectsMeet(const RECT& a, const RECT& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

}  // namespace

LPVOID CMessageItemBase::GetInterface(LPCTSTR name) {
  if (name && Vrel::CStringW(name) == u"MessageItemBase") return this;
  return DuiLib::CListContainerElementUI::GetInterface(name);
}

void CMessageItemBase::SetTimes(int64_t sentTime, int64_t serverTime) {
  m_sentTime = sentTime;
  m_serverTime = serverTime;
}

int64_t CMessageItemBase::GetSortTime() const {
  return m_serverTime != 0 ? m_serverTime : m_sentTime * 1000;
}

int64_t CMessageItemBase::GetThreadTime() const {
  int64_t threadTime = 0;
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (threads && !sessionId.IsEmpty() && !messageId.IsEmpty()) {
    if (ns_kavo_messager::IMessengerMessage* message =
            service->GetMessage(sessionId.GetString(), messageId.GetString()))
      threadTime = threads->GetMessageThreadTime(message);
  }
  return threadTime != 0 ? threadTime : m_sentTime * 1000;
}

void CMessageItemBase::SetMergedWithPrevious(bool merged) {
  if (m_merged == merged) return;
  m_merged = merged;
  NeedUpdate();
}

void CMessageItemBase::SetPinned(bool pinned, bool, bool) { m_pinned = pinned ? 1 : 0; }

void CMessageItemBase::ApplyItemOptions(int, int, int kept) { m_keptOption = kept; }

void CMessageItemBase::SetSecondValue(int value) {
  m_secondValue = value;
  m_intValue = 1;
}

bool CMessageItemBase::IsShownEnough() const {
  CListUIEx* list = GetOwnerList();
  if (!list || !IsVisible()) return false;
  const RECT& view = list->GetPos();
  const RECT& row = GetPos();
  if (!MessageItemRectsMeet(row, view)) return false;
  if (row.top < view.top) {
    if (row.bottom - view.top > ToPixel(kMessageItemShownAtTop)) return true;
    if (row.bottom <= view.bottom) return false;
  } else if (row.bottom <= view.bottom) {
    return true;
  }
  return view.bottom - row.top > ToPixel(kMessageItemShownAtBottom);
}

void CMessageItemBase::RefreshNextItem() {
  auto* list = dynamic_cast<DuiLib::CListUI*>(m_pOwner);
  const int index = GetIndex();
  DuiLib::CControlUI* next = list && index >= 0 ? list->GetItemAt(index + 1) : nullptr;
  auto* item =
      next ? static_cast<CMessageItemBase*>(next->GetInterface(u"MessageItemBase")) : nullptr;
  if (!item) return;
  item->ResetMergedWithPrevious();
  // The row shows its header again whether or not its flag changed.
  item->NeedUpdate();
}

CListUIEx* CMessageItemBase::GetOwnerList() const { return dynamic_cast<CListUIEx*>(m_pOwner); }

void CMessageItemBase::ShowLine(const Vrel::CStringW& text) {
  if (!m_pLine) {
    auto* label = new DuiLib::CLabelUI;
    label->SetName(u"lb_item_line");
    label->SetFixedHeight(kMessageItemLineHeight);
    label->SetTextColor(kMessageItemLineTextColor);
    label->SetTextStyle(DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    label->SetMouseEnabled(false);
    // Clear of the list's edges, as the rows' own looks will be.
    label->SetTextPadding(RECT{kMessageItemLineInset, 0, kMessageItemLineInset, 0});
    // First among the row's children, so the parts a row adds stand below its line.
    if (!AddAt(label, 0)) {
      delete label;
      return;
    }
    m_pLine = label;
  }
  m_pLine->SetText(text.GetString());
}
