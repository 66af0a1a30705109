/*
 * Builds the placeholder row from an XML layout in the constructor and keeps its notice, avatar,
 * bubble, time and height in step with the state set on it. The reply row and the thread part
 * belong to the base thread item's logic; this class puts them into its own containers, takes them
 * out again, and adds their heights to the notice's. A highlight starts a timer whose tick brings
 * back the normal bubble. Menu and hover requests go out through the menu sink, and without a sink
 * they do nothing.
 */
#include "chat/threads/MessageNotLoadableThreadItem.h"

#include "chat/ResourceIds.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/services/ChatTimeHelpers.h"
#include "chat/services/WindowHelpers.h"
#include "chat/threads/IMessageContextMenuSink.h"
#include "controls/ControlBinding.h"
#include "duilib/ButtonUI.h"
#include "duilib/ContainerUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "module/ResourceText.h"
#include "skarn/AccHelper.h"
#include "skarn/TimeFormat.h"
#include "vadorar/Time.h"

namespace {

// The notice's bubble, highlighted and normal.
constexpr WCHAR kNotLoadableBubbleHighlighted[] =
    u"res='msg_bubble_pinned.svg' restype='TKIMGRES' corner='15,15,15,15' ";
constexpr WCHAR kNotLoadableBubbleNormal[] =
    u"res='msg_bubble_normal.svg' restype='TKIMGRES' corner='15,15,15,15' ";
// Bit 0 of the time flags: the label shows the date for other days.
constexpr int32_t kNotLoadableFullDateBit = 1;

Vrel::CStringW NotLoadableAvatarImage(const WCHAR* image) {
  return Vrel::CStringW(u"res='") + image +
         u"' restype='TKIMGRES' halign='center' valign='center' ";
}

bool NotLoadableHasFocus(const DuiLib::CControlUI* control) {
  return control && control->IsFocused();
}

}  // namespace

CMessageNotLoadableThreadItem::CMessageNotLoadableThreadItem(
    DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback)
    : CMessageThreadItem(pManager, callback) {
  CRowBuilderCallback builderCallback(callback);
  DuiLib::CDialogBuilder builder;
  builder.Create(DuiLib::STRINGorID(chat_res::kLayoutNotLoadableThreadItem), u"xml",
                 &builderCallback, pManager, this);
  // The handler sets the look before the row reaches a window, so the parts are known now.
  BindControls();
}

// The timer calls back into this row, so it is stopped before the members go.
CMessageNotLoadableThreadItem::~CMessageNotLoadableThreadItem() { m_highlightTimer.Stop(); }

// Runs in the constructor and again in DoInit, simply looking the names up anew. A name the layout
// lacks leaves a null pointer, which is why the methods below test each part before using it.
void CMessageNotLoadableThreadItem::BindControls() {
  m_pWinAll = FindNamedControl<DuiLib::CContainerUI>(this, u"win_all");
  m_pWinMsg = FindNamedControl<DuiLib::CContainerUI>(this, u"win_msg");
  m_pFakeAvatar = FindNamedControl<DuiLib::CButtonUI>(this, u"fake_avatar");
  m_pWinMain = FindNamedControl<DuiLib::CContainerUI>(this, u"win_main");
  m_pLbMsg = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_msg");
  m_pLbMsgTime = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_msgtime");
}

void CMessageNotLoadableThreadItem::DoInit() {
  // The container's own initialisation is left out: the row lays out only what it built.
  BindControls();
  // Reserves the hover bar's width up front, so the notice need not give way when the bar appears.
  if (DuiLib::CControlUI* placeholder = GetMenuContainer())
    placeholder->SetFixedWidth(kHoverPlaceholderWidth);
  SetPadding(kItemPadding);
}

void CMessageNotLoadableThreadItem::SetTimes(int64_t sentTime, int64_t serverTime) {
  // The base stores the times first, because the label is formatted from GetTime.
  CMessageThreadItem::SetTimes(sentTime, serverTime);
  UpdateTimeLabel(m_fullDateTimes != 0);
}

Vrel::CStringW CMessageNotLoadableThreadItem::GetDisplayText() const {
  if (!m_pLbMsg) return Vrel::CStringW();
  return Vrel::CStringW(m_pLbMsg->GetText().GetData());
}

void CMessageNotLoadableThreadItem::SetDeletedLook(bool deleted) {
  m_deleted = deleted ? 1 : 0;
  const bool isDeleted = m_deleted == 1;
  if (m_pFakeAvatar)
    m_pFakeAvatar->SetNormalImage(NotLoadableAvatarImage(isDeleted
                                                             ? chat_res::kImageThreadRootDeleted
                                                             : chat_res::kImageThreadRootError)
                                      .GetString());
  if (m_pLbMsg)
    m_pLbMsg->SetText(module_res::Text(isDeleted ? chat_res::kStringThreadRootDeleted
                                                 : chat_res::kStringThreadRootNotLoadable)
                          .GetString());
  // This comes after the label's text is set: the accessible name is read back from the label
  // through GetDisplayText, and an earlier call would announce the previous notice.
  if (m_pFakeAvatar) {
    Skarn::CAccHelper::SetAccDisplayName(m_pFakeAvatar, GetDisplayText().GetString());
    m_pFakeAvatar->SetCustomizeAccRole(u"statictext");
  }
}

void CMessageNotLoadableThreadItem::UpdateTimeLabel(bool fullDate) {
  if (!m_pLbMsgTime) return;
  if (fullDate) m_timeFlags |= kNotLoadableFullDateBit;
  else m_timeFlags &= ~kNotLoadableFullDateBit;
  // The # flag drops the leading zero, so five past nine in the morning reads 9:05, or 9:05 AM on
  // a 12-hour clock.
  Vrel::CStringW text =
      Vrel::CTime(GetTime()).Format(Skarn::Is24TimeFormat() ? u"%#H:%M" : u"%#I:%M %p");
  if (text.GetLength() > 255) text = text.Left(255);
  // With fullDate the timestamp helper gets the text last and can replace the plain time of day.
  if (fullDate) FormatMessageTimestamp(GetTime(), text);
  m_pLbMsgTime->SetText(text.GetString());
  m_pLbMsgTime->SetToolTip(u"");
}

// Sums the row's height from its visible parts. With a notice of 40, a reply row of 28 and a
// thread part of 100, the message block becomes 68 high and the whole row 168.
void CMessageNotLoadableThreadItem::RelayoutHeaderRows() {
  int height = 0;
  if (m_pLbMsg && m_pLbMsg->IsNativeVisible()) height = GetControlOuterHeight(m_pLbMsg);
  // LayoutReplyRow decides whether the reply row is visible, so it runs before that flag and the
  // height are read. The same holds for LayoutThreadPart below.
  LayoutReplyRow();
  DuiLib::CControlUI* replyRow = GetReplyRow();
  if (replyRow && replyRow->IsNativeVisible()) height += GetControlOuterHeight(replyRow);
  if (m_pWinMsg) m_pWinMsg->SetFixedHeight(height);
  LayoutThreadPart();
  DuiLib::CControlUI* threadPart = GetThreadPart();
  if (threadPart && threadPart->IsNativeVisible()) height += GetControlOuterHeight(threadPart);
  // An unchanged height is not set again.
  if (GetFixedHeight() != height) SetFixedHeight(height);
}

void CMessageNotLoadableThreadItem::RunContentCommand(int trigger) {
  // The sink must agree to reset its menu first; if it refuses, no menu is shown.
  if (!m_pMenuSink || !m_pMenuSink->ResetContextMenu()) return;
  m_pMenuSink->ShowContextMenu(m_sessionId, m_messageId, kMenuKind, this, Vrel::CStringW(), trigger,
                               this, 0, POINT{-1, -1});
}

// Passes the same ids, kind and trigger as RunContentCommand, so the count is asked for the menu
// that would be shown. Without a sink the answer is 0, meaning no entries.
int CMessageNotLoadableThreadItem::QueryContentCommand(int trigger) {
  if (!m_pMenuSink) return 0;
  return m_pMenuSink->CountContextMenuItems(m_sessionId, m_messageId, kMenuKind, this,
                                            Vrel::CStringW(), trigger);
}

DuiLib::CControlUI* CMessageNotLoadableThreadItem::GetMenuContainer() {
  return FindSubControl(u"menu_container");
}

void CMessageNotLoadableThreadItem::SetHighlighted(bool on) {
  // The base records the flag that UpdateBubble reads, so it goes first. Switching the highlight
  // off makes UpdateBubble return false, and no timer is started.
  CMessageThreadItem::SetHighlighted(on);
  if (UpdateBubble()) m_highlightTimer.Start(kHighlightMs, this, false);
}

// The result tells SetHighlighted whether to start the timer. Without the label there is no bubble
// to restore, so it is false even for a highlighted row.
bool CMessageNotLoadableThreadItem::UpdateBubble() {
  if (!m_pLbMsg) return false;
  if (IsHighlighted()) {
    m_pLbMsg->SetBkImage(kNotLoadableBubbleHighlighted);
    return true;
  }
  m_pLbMsg->SetBkImage(kNotLoadableBubbleNormal);
  return false;
}

bool CMessageNotLoadableThreadItem::IsFocusInside() const {
  return IsAvatarFocused() || NotLoadableHasFocus(m_pLbMsg) || CMessageThreadItem::IsFocusInside();
}

void CMessageNotLoadableThreadItem::SetThreadKeyboardEnabled(bool enabled) {
  CMessageThreadItem::SetThreadKeyboardEnabled(enabled);
  if (m_pFakeAvatar) m_pFakeAvatar->SetKeyboardEnabled(enabled);
  if (m_pLbMsg) m_pLbMsg->SetTabStop(enabled);
}

bool CMessageNotLoadableThreadItem::IsAvatarFocused() const {
  return NotLoadableHasFocus(m_pFakeAvatar);
}

// BuildThreadPart calls this each time, also for parts already in place. The index tests keep a
// part from being added to its container twice.
void CMessageNotLoadableThreadItem::AttachThreadPart() {
  DuiLib::CControlUI* replyRow = GetReplyRow();
  DuiLib::CControlUI* threadPart = GetThreadPart();
  if (!replyRow || !threadPart || !m_pWinMain || !m_pWinAll) return;
  if (m_pWinMain->GetItemIndex(replyRow) < 0) m_pWinMain->Add(replyRow);
  if (m_pWinAll->GetItemIndex(threadPart) < 0) m_pWinAll->Add(threadPart);
}

void CMessageNotLoadableThreadItem::DetachThreadPart(bool destroy) {
  // The parts go to a new owner unless destroy is set: the containers must not delete them.
  struct Part {
    DuiLib::CContainerUI* container;
    DuiLib::CControlUI* control;
  };
  for (const Part& part : {Part{m_pWinMain, GetReplyRow()}, Part{m_pWinAll, GetThreadPart()}}) {
    if (!part.container || !part.control) continue;
    // The container's own setting is put back after the removal, so its other children keep the
    // ownership they had.
    const bool autoDestroy = part.container->IsAutoDestroy();
    part.container->SetAutoDestroy(destroy);
    part.container->Remove(part.control);
    part.container->SetAutoDestroy(autoDestroy);
  }
}

DuiLib::CControlUI* CMessageNotLoadableThreadItem::GetHeadControl() { return m_pWinMsg; }

// The base decides whether the hot state really changes. Comparing before and after reports one
// show or hide per change, and repeated calls with the same value stay silent.
void CMessageNotLoadableThreadItem::HoverItem(bool hover) {
  const bool wasHot = IsHot();
  CMessageThreadItem::HoverItem(hover);
  if (IsHot() == wasHot || !m_pMenuSink) return;
  if (IsHot()) m_pMenuSink->ShowHoverOptions(this);
  else m_pMenuSink->HideHoverOptions(this);
}

DuiLib::CDuiString CMessageNotLoadableThreadItem::GetAccDisplayName() const {
  m_accName = m_pLbMsg ? m_pLbMsg->GetText() : DuiLib::CDuiString();
  return m_accName;
}

void CMessageNotLoadableThreadItem::OnTimer(Vrel::CTimerID* timer) {
  // Ticks of other timers are left alone.
  if (timer != &m_highlightTimer) return;
  // Stopped first, so that the tick does not come round again after the highlight is cleared.
  m_highlightTimer.Stop();
  SetHighlighted(false);
  UpdateBubble();
}
