// What the user sees and does in a thread: the hint line with its unread segment, the Up
// and Down keys through the thread's buttons and comments, the clicks on the three buttons,
// and the events of the comment list.

#include <algorithm>

#include "chat/threads/MessageThreadItem.h"
#include "chat/ResourceIds.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/threads/ChatCommentInputItem.h"
#include "controls/ListUIEx.h"
#include "controls/UIHelpers.h"
#include "duilib/ButtonUI.h"
#include "duilib/DrawInfo.h"
#include "duilib/HorizontalLayoutUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/RichEditUI.h"
#include "duilib/VerticalLayoutUI.h"
#include "module/ResourceText.h"
#include "notifications/presence/AccNotify.h"
#include "win32/WinGdi.h"

namespace {

// Virtual-key codes as Windows sends them in key messages. HandleThreadKey ignores all others, so
// Left, Right, Tab and the rest stay unhandled here.
constexpr UINT kKeyUp = 0x26;
constexpr UINT kKeyDown = 0x28;
// The packed offset of an anchor keeps its distance in the upper 16 bits.
constexpr int kMaxPackedOffset = 32767;

// Takes null as not focused, so the key and focus code can ask about a button before the thread
// part is built.
bool HasFocus(const DuiLib::CControlUI* control) { return control && control->IsFocused(); }

}  // namespace

// ---- painting ----

void CMessageThreadItem::DrawThreadImage(HDC hDC, const RECT& rc, const RECT& rcPaint,
                                         DuiLib::CDuiString& image) {
  // An empty string is also the mark of an image that failed before, so this test is what stops a
  // failed draw from being repeated.
  if (image.IsEmpty() || !m_pManager) return;
  RECT visible;
  // IntersectRect returns zero when the rectangles share no area. A line scrolled out of the
  // painted region thus costs neither parsing nor drawing.
  if (!::IntersectRect(&visible, &rc, &rcPaint)) return;
  DuiLib::TDrawInfo info;
  info.Parse(image.GetData());
  // The narrowed clip must not outlive this call, or whatever is painted next on the same DC would
  // be cut to the line. Every path after SaveDC has to reach RestoreDC.
  const int saved = ::SaveDC(hDC);
  ::IntersectClipRect(hDC, visible.left, visible.top, visible.right, visible.bottom);
  const bool drawn = DuiLib::CRenderEngine::DrawImageInfo(hDC, m_pManager, rc, info);
  ::RestoreDC(hDC, saved);
  if (!drawn) image.Empty();
}

// The line runs from the topmost shown part to the lowest: it starts at the reply row, else the
// first comment, else the input, and ends at the input, else the last comment. With the reply
// row's top at 200, the input's bottom at 500 and no scaling, it covers 205 to 500. A reply row
// alone, without comments or input, gets no line.
void CMessageThreadItem::DoPaint(HDC hDC, const RECT& rcPaint) {
  CMessageItemBase::DoPaint(hDC, rcPaint);
  if (!m_replyRow || !m_commentList || !m_replyInput || !m_threadPart) return;
  const bool rowShown = m_replyRow->IsVisible();
  const bool listShown = m_commentList->IsVisible();
  const bool inputShown = m_replyInput->IsVisible();
  if (!rowShown && !listShown && !inputShown) return;
  CMessageItemBase* first = GetFirstCommentItem();
  CMessageItemBase* last = GetLastCommentItem();
  const int left = m_threadPart->GetPos().left;
  const int width = ToPixel(2);
  RECT line = {left, 0, left + width, 0};
  if (rowShown) line.top = m_replyRow->GetPos().top + ToPixel(5);
  else if (first) line.top = first->GetPos().top;
  else if (inputShown) line.top = m_replyInput->GetPos().top;
  else return;
  if (inputShown) line.bottom = m_replyInput->GetPos().bottom;
  else if (last) line.bottom = last->GetPos().bottom;
  else return;
  if (line.bottom > line.top) DrawThreadImage(hDC, line, rcPaint, m_hintLineImage);
  const int unread = GetUnreadCommentCount();
  // The unread segment is found by counting back from the last comment held. An anchored window
  // may end before the newest comment, where that count would point at the wrong rows, so it gets
  // no segment.
  if (!listShown || unread <= 0 || m_anchored) return;
  const int shown = GetCommentItemCount();
  // With 10 comments shown and 3 unread, the segment starts at index 7. With 12 unread, 10 - 12
  // would be -2; the clamp makes it 0, so the whole list is marked.
  CMessageItemBase* firstUnread = CommentAt(std::max(shown - unread, 0));
  if (!firstUnread) return;
  // The copy keeps the line's left, right and bottom, so the segment covers the line's lower end
  // exactly, down past the input when that shows.
  RECT segment = line;
  segment.top = firstUnread->GetPos().top;
  // A comment under its own header starts below the gap that separates it.
  if (!firstUnread->IsMergedWithPrevious()) segment.top += ToPixel(6);
  if (segment.bottom > segment.top) DrawThreadImage(hDC, segment, rcPaint, m_unreadHintLineImage);
}

// ---- keys ----

void CMessageThreadItem::FocusThreadControl(DuiLib::CControlUI* control) {
  if (!control) return;
  control->SetFocus();
  ScrollControlIntoContainer(control, GetOwnerList());
}

// Down walks from the replies button to the older-comments button if shown, then through the
// comments and into the visible input; Up walks back. handled stays false when there is no next
// stop, which leaves the key to the caller.
void CMessageThreadItem::HandleThreadKey(UINT key, bool& handled) {
  handled = false;
  if (!m_commentList || !m_replyInput || (key != kKeyUp && key != kKeyDown)) return;
  // Inside the reply input Down is the input's own; Up leaves a tool for the last comment,
  // while in the edit it moves the caret.
  const bool inInput = m_replyInput->HasFocusWithin() || m_replyInput->IsToolButtonFocused();
  const int count = GetCommentItemCount();
  // Stays -1 when no comment holds the focus, so the branches below that test current are all
  // passed over. Focus on a control inside a comment counts as focus on that comment.
  int current = -1;
  for (int i = 0; i < count && current < 0; ++i) {
    auto* comment = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(CommentAt(i));
    if (comment && (comment->IsFocused() || comment->IsFocusInside())) current = i;
  }
  auto selectComment = [this](int index) {
    // Selection comes before focus: selecting raises the event in which OnCommentSelected switches
    // keyboard use to the new comment. If the list refuses the selection, the focus stays put and
    // the key counts as unhandled.
    if (!m_commentList->SelectItem(index, true)) return false;
    FocusThreadControl(CommentAt(index));
    return true;
  };
  const bool olderShown = m_olderButton && m_olderButton->IsVisible();
  if (key == kKeyDown) {
    if (HasFocus(m_repliesButton)) {
      if (olderShown) {
        FocusThreadControl(m_olderButton);
        handled = true;
      } else if (count > 0) {
        handled = selectComment(0);
      }
    } else if (HasFocus(m_olderButton)) {
      if (count > 0) handled = selectComment(0);
    } else if (current >= 0 && current + 1 < count) {
      handled = selectComment(current + 1);
    } else if (current >= 0 && current + 1 == count && m_replyInput->IsVisible()) {
      m_replyInput->FocusInput();
      handled = true;
    }
    return;
  }
  if (inInput) {
    if (!m_replyInput->GetEdit() || !m_replyInput->GetEdit()->IsFocused())
      handled = count > 0 && selectComment(count - 1);
    return;
  }
  if (HasFocus(m_repliesButton)) return;  // the list moves on to the message above
  if (HasFocus(m_olderButton)) {
    FocusThreadControl(m_repliesButton);
    handled = true;
  } else if (current == 0) {
    FocusThreadControl(olderShown ? static_cast<DuiLib::CControlUI*>(m_olderButton)
                                  : m_repliesButton);
    handled = true;
  } else if (current > 0) {
    handled = selectComment(current - 1);
  }
}

bool CMessageThreadItem::IsFocusInside() const {
  if (HasFocus(m_repliesButton) || HasFocus(m_olderButton) || HasFocus(m_newerButton) ||
      HasFocus(m_commentList) || (m_replyInput && m_replyInput->IsToolButtonFocused()))
    return true;
  // Looks only at the selected comment instead of scanning them all. Without a list the index is
  // -1, for which CommentAt has to give null; the cast passes that null on.
  const int current = m_commentList ? m_commentList->GetCurSel() : -1;
  auto* comment = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(CommentAt(current));
  return comment && (comment->IsFocused() || comment->IsFocusInside());
}

bool CMessageThreadItem::IsFocusInComments() const {
  for (int i = 0; i < GetCommentItemCount(); ++i)
    if (auto* comment = dynamic_cast<CMessageThreadItem*>(CommentAt(i)))
      if (comment->IsAvatarFocused()) return true;
  return false;
}

// ---- clicks ----

void CMessageThreadItem::OnRepliesButtonClick() {
  EnsureVisible(4, false, 0);
  Vrel::CStringW announcement;
  // Three cases, in this order: the unread dot brings up the newest comments, shown comments are
  // hidden, and an empty thread is loaded and opened for a reply. The dot is tested first, so a
  // click on a dotted button never hides comments that are still unread.
  if (m_showsUnreadDot) {
    m_showsUnreadDot = 0;
    if (m_anchored) {
      LeaveAnchoredMode(0);
    } else {
      if (CMessageItemBase* first = GetFirstCommentItem()) first->EnsureVisible(3, false, 0);
      // Asks only for what is missing up to the default: if that were 10 and 4 comments were
      // shown, 6 more.
      LoadOlderComments(GetDefaultLoadCount() - GetCommentItemCount());
      if (GetCommentItemCount() == 0) ScrollToThreadTop();
    }
  } else if (GetCommentItemCount() > 0) {
    HideComments();
    announcement = module_res::Text(chat_res::kStringThreadRepliesHidden);
  } else {
    LoadOlderComments(0);
    ScrollToThreadTop();
    announcement = module_res::Text(chat_res::kStringThreadRepliesShown);
    OpenReplyInput(true);
  }
  ScheduleThreadRefresh();
  if (!announcement.IsEmpty()) NotifyAccText(announcement.GetString());
}

void CMessageThreadItem::HideComments() {
  // Stays 1 while the steps below run. A return added between here and the last line would leave
  // the item marked as hiding.
  m_hidingComments = 1;
  // Runs while the comments are still in the list, before ClearComments takes them out.
  MarkThreadRead(true);
  ClearComments();
  // Without these cancels, the answer to a request still under way could fill the thread again
  // just after it was hidden.
  m_latestRequest.Cancel();
  m_olderPageRequest.Cancel();
  m_newerPageRequest.Cancel();
  m_anchored = 0;
  m_hidingComments = 0;
}

void CMessageThreadItem::OnOlderCommentsClick() {
  CMessageItemBase* first = GetFirstCommentItem();
  if (first) first->EnsureVisible(3, false, 0);
  // Outside anchored mode the ordinary older load is enough. An anchored window grows from its own
  // first comment instead: up to 50 older ones and none newer.
  if (!m_anchored) LoadOlderComments(0);
  else if (first)
    LoadCommentsAround(first->GetMessageId(), first->GetServerTime(), kMaxLoadCount, 0);
  ScheduleThreadRefresh();
}

void CMessageThreadItem::OnNewerCommentsClick() {
  CMessageItemBase* last = GetLastCommentItem();
  if (last) last->EnsureVisible(5, false, 0);
  // Only an anchored window is extended here, from its last comment on. Otherwise the click just
  // scrolls to the last comment and arms the refresh.
  if (m_anchored && last)
    LoadCommentsAround(last->GetMessageId(), last->GetServerTime(), 0, kMaxLoadCount);
  ScheduleThreadRefresh();
}

void CMessageThreadItem::ScrollToThreadTop() {
  DuiLib::CControlUI* head = GetHeadControl();
  if (!head) return;
  // A head ending 800 px below the row's top, with an unscaled margin of 120, gives 680, packed as
  // -680 * 65536 = -44564480. A head shorter than the margin gives a negative distance, which the
  // clamp turns into 0.
  const int distance = head->GetPos().bottom - GetPos().top - ToPixel(kThreadTopMargin);
  // The offset travels packed in the upper half of a 32-bit value: a taller head would
  // overflow it.
  const int d = std::clamp(distance, 0, kMaxPackedOffset);
  EnsureVisible(6, true, d * -65536);
}

// ---- events ----

void CMessageThreadItem::AttachThreadEvents() {
  for (DuiLib::CButtonUI* button : {m_repliesButton, m_olderButton, m_newerButton})
    if (button)
      button->OnNotify += DuiLib::MakeDelegate(this, &CMessageThreadItem::OnThreadControlNotify);
  if (m_commentList) {
    m_commentList->OnNotify += DuiLib::MakeDelegate(this, &CMessageThreadItem::OnCommentSelected);
    m_commentList->OnSize += DuiLib::MakeDelegate(this, &CMessageThreadItem::OnCommentPartResized);
  }
}

void CMessageThreadItem::DetachThreadEvents() {
  // Must mirror AttachThreadEvents one for one. The controls can move on to another row, and a
  // delegate left behind would still call this one.
  for (DuiLib::CButtonUI* button : {m_repliesButton, m_olderButton, m_newerButton})
    if (button)
      button->OnNotify -= DuiLib::MakeDelegate(this, &CMessageThreadItem::OnThreadControlNotify);
  if (m_commentList) {
    m_commentList->OnNotify -= DuiLib::MakeDelegate(this, &CMessageThreadItem::OnCommentSelected);
    m_commentList->OnSize -= DuiLib::MakeDelegate(this, &CMessageThreadItem::OnCommentPartResized);
  }
}

bool CMessageThreadItem::OnThreadControlNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg) return true;
  if (msg->sType == DUI_MSGTYPE_CLICK) {
    if (msg->pSender == m_repliesButton) OnRepliesButtonClick();
    else if (msg->pSender == m_olderButton) OnOlderCommentsClick();
    else if (msg->pSender == m_newerButton) OnNewerCommentsClick();
  } else if (msg->sType == DUI_MSGTYPE_SETFOCUS) {
    ScrollControlIntoContainer(msg->pSender, GetOwnerList());
  }
  // True lets the event's remaining handlers run.
  return true;
}

bool CMessageThreadItem::OnCommentSelected(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_ITEMSELECT || msg->pSender != m_commentList) return true;
  const int now = static_cast<int>(msg->wParam);
  const int before = static_cast<int>(msg->lParam);
  // Disabling comes before enabling: if both indexes name the same comment, it ends up enabled. An
  // index without a comment, such as -1 for no selection, fails the cast and is skipped.
  if (auto* previous = dynamic_cast<CMessageThreadItem*>(CommentAt(before)))
    previous->SetThreadKeyboardEnabled(false);
  if (auto* current = dynamic_cast<CMessageThreadItem*>(CommentAt(now)))
    current->SetThreadKeyboardEnabled(true);
  return true;
}

bool CMessageThreadItem::OnCommentPartResized(void*) {
  // A new list size changes the height of the thread part around it, so the rows are laid out
  // again.
  RelayoutHeaderRows();
  return true;
}

// ---- the list's content selection ----

void CMessageThreadItem::SelectContent(const DuiLib::tagContentSelect& request) {
  CMessageItemBase::SelectContent(request);
  SelectCommentContent(request);
}

void CMessageThreadItem::GetSelectedContent(DuiLib::tagSelectedContent& content) {
  CMessageItemBase::GetSelectedContent(content);
  GetSelectedCommentContent(content);
}

void CMessageThreadItem::SelectCommentContent(const DuiLib::tagContentSelect& request) {
  // A hidden or empty list takes no part in the selection; GetSelectedCommentContent applies the
  // same test, so the two stay in step.
  if (m_commentList && m_commentList->IsVisible() && m_commentList->GetCount() > 0)
    m_commentList->SelectContentRange(request);
}

bool CMessageThreadItem::GetSelectedCommentContent(DuiLib::tagSelectedContent& content) {
  if (m_commentList && m_commentList->IsVisible() && m_commentList->GetCount() > 0)
    m_commentList->GetSelectedContent(content);
  // True even when no comment added anything, so the result does not tell whether something was
  // selected.
  return true;
}
