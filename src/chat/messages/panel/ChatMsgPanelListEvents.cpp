// What the message list tells the panel: its width, its updates, the wheel and the scroll bar
// at its top, and its visible range; and the two notice labels that grow to their text.

#include "chat/messages/panel/ChatMsgPanel.h"

#include <algorithm>

#include "chat/items/LinkActionItem.h"
#include "controls/ListUIEx.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/ScrollBarUI.h"
#include "duilib/UIDefine.h"
#include "win32/WinUser.h"

namespace {

constexpr WCHAR kListEventsUpdated[] = u"listupdated";
constexpr WCHAR kListEventsWheel[] = u"ExtendedListScrollWheel";
constexpr WCHAR kListEventsScroll[] = u"listscroll";
constexpr WCHAR kListEventsRangeChanged[] = u"ExtendedListVisibleRangeChanged";
// Where "listscroll" says the list now stands.
constexpr WPARAM kListEventsAtTop = 1;
constexpr WPARAM kListEventsAtBottom = 2;
constexpr WPARAM kListEventsBetween = 3;
// The measuring rectangle is as tall as any notice can be.
constexpr LONG kListEventsMeasureHeight = 9999;

}  // namespace

bool CChatMsgPanel::OnMsgListSize(void*) {
  if (m_pMsgList && m_pMsgList->GetWidth() != m_nListWidth) m_nListWidth = m_pMsgList->GetWidth();
  // The list has its new rect but its rows are not laid out yet: the scroll position still
  // tells where the user stood. A list at its bottom stays there when it gets shorter or
  // taller (the compose box grew with attachments); its first layout is no resize, and a
  // list scrolled up keeps its first visible row (the scroll position stays).
  if (m_pMsgList) {
    const int height = m_pMsgList->GetHeight();
    // The anchor holds from the layout under way on.
    if (height != m_nListHeight && m_nListHeight > 0 && IsAtBottom()) AnchorLatestAtBottom();
    m_nListHeight = height;
  }
  UpdateComposeMaxHeight();
  return false;
}

bool CChatMsgPanel::OnMsgListNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pMsgList) return false;
  const std::u16string_view type = msg->sType.View();
  if (type == kListEventsUpdated) {
    // The list laid its rows out: what waited for their places runs, each at most once.
    if (m_bScrollToLatestPending) ScrollToLatest();
    if (m_bScrollToHintPending) ScrollToNewMessageHint();
    if (m_bTipUpdatePending) {
      m_bTipUpdatePending = 0;
      UpdateNewMessagesTip(false);
    }
    RunScrollAfterSend(param);
    // The first item takes the empty-list screens away.
    if (m_pMsgList->GetCount() > 0) {
      UpdateOneChatNewScreen(false);
      ShowRoomNewChatScreen(false);
      UpdateStartChatIndicator();
    }
  } else if (type == kListEventsWheel) {
    if (msg->wParam == CListUIEx::kWheelStepUp && m_pMsgList->GetScrollPos().cy == 0)
      ClickTopRetryLink();
  } else if (type == kListEventsScroll) {
    if (msg->wParam == kListEventsAtBottom) {
      MarkReadIfShown();
      UpdateNewMessagesTip(false);
      // A jump to the latest message means nothing once the list stands there: the buttons
      // follow the position at once, not after the refresh's delay (which restarts at each
      // change and may keep the button over a list at its bottom).
      UpdateJumpButtons();
    } else if (msg->wParam == kListEventsBetween) {
      MarkVisibleMessagesSeen(m_pMsgList);
      if (!m_timerMarkSeen.IsRunning()) m_timerMarkSeen.Start(kMarkSeenDelayMs, this, false);
    } else if (msg->wParam == kListEventsAtTop) {
      // A scroll bar dragged to the top asks for older messages; a list that only came to
      // stand there (a load, a jump) does not.
      if (IsListScrollBarFocused() && m_pMsgList->GetScrollPos().cy == 0) ClickTopRetryLink();
    }
  } else if (type == kListEventsRangeChanged) {
    // Each change starts the wait again: a burst of them leads to one pass after the last.
    SetPanelTimer(kVisibleRangeTimerId, kVisibleRangeDelayMs);
  }
  return true;
}

bool CChatMsgPanel::IsListScrollBarFocused() const {
  DuiLib::CPaintManagerUI* manager = GetManager();
  DuiLib::CScrollBarUI* bar = m_pMsgList ? m_pMsgList->GetVerticalScrollBar() : nullptr;
  return manager && bar && manager->GetFocus() == bar;
}

// The link's own notification runs the load as a click would; nothing of the list is touched
// afterwards, as the load may take the link away.
void CChatMsgPanel::ClickTopRetryLink() {
  auto* link = dynamic_cast<CLinkActionItem*>(GetFirstItem());
  if (!link || link->GetKind() != CLinkActionItem::kKindViewMore) return;
  DuiLib::CControlUI* control = link->GetLinkControl();
  DuiLib::CPaintManagerUI* manager = control ? control->GetManager() : nullptr;
  if (manager) manager->SendNotify(control, DUI_MSGTYPE_LINK);
}

// A notice label is as tall as its text wrapped at its width, with its padding.
bool CChatMsgPanel::OnNoticeTextSize(void* param) {
  auto* label = dynamic_cast<DuiLib::CLabelUI*>(static_cast<DuiLib::CControlUI*>(param));
  if (!label) return false;
  const RECT pos = label->GetPos();
  const LONG width = std::max<LONG>(pos.right - pos.left, label->GetFixedWidth(true));
  const RECT padding = label->GetTextPadding(true);
  RECT measure = {padding.left, 0, width + 1 - padding.right, kListEventsMeasureHeight};
  if (!m_pPaintManager) return false;
  HDC dc = m_pPaintManager->GetPaintDC();
  const UINT style = label->GetTextStyle() | DT_CALCRECT;
  const DuiLib::CDuiString text = label->GetText();
  if (label->IsShowHtml())
    DuiLib::CRenderEngine::DrawHtmlText(dc, m_pPaintManager, measure, text.GetData(),
                                        label->GetTextColor(), nullptr, nullptr, nullptr,
                                        label->GetFont(), style);
  else
    DuiLib::CRenderEngine::DrawText(dc, m_pPaintManager, measure, text.GetData(),
                                    label->GetTextColor(), label->GetFont(), style);
  const LONG height = (measure.bottom - measure.top) + padding.top + padding.bottom;
  if (height != pos.bottom - pos.top) label->SetFixedHeight(static_cast<int>(height), true);
  return false;
}
