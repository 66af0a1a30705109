/*
 * Builds a message row with an avatar, a header line and a body, and keeps its labels and height
 * in step with the message. The constructor creates the controls from a layout resource, and
 * DoInit binds them by name and fills in the fixed texts. Setters store their value first and
 * touch a control only if it is bound, so times and names may arrive before DoInit. UpdateLayout
 * adds up the shown parts to get the row's height, and two one-shot timers end the highlight and
 * hide the unread label. The side panel swaps in a second layout through the same build, bind and
 * init steps.
 */
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

#include <algorithm>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ChatTimeHelpers.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/MessageSummaryText.h"
#include "chat/services/WindowHelpers.h"
#include "chat/items/RowBuilderCallback.h"
#include "controls/ControlBinding.h"
#include "controls/DebugLine.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/GifImageUI.h"
#include "duilib/LabelUI.h"
#include "duilib/NotifyUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "controls/NewAvatarHelper.h"
#include "skarn/NewAvatarUI.h"
#include "skarn/TimeFormat.h"
#include "vadorar/Time.h"

#include "chat/items/MessageEmojiReactionLayoutUI.h"
#include "emoji/EmojiReactionManager.h"

namespace {

// Between the parts of a header row's line: name, time and summary.
constexpr const char16_t* kHeaderLineSeparator = u" \u00B7 ";
// The avatar column's least height with and without the avatar (logical pixels).
constexpr int kHeaderAvatarColumnHeight = 58;
constexpr int kHeaderMergedColumnHeight = 28;
constexpr int kHeaderRowTopPadding = 5;
constexpr int kHeaderRowTopPaddingNoHeader = 2;
constexpr int kHeaderMenuContainerWidth = 80;
constexpr int kHeaderAvatarFont = 4;
constexpr int kHeaderSmallAvatarFont = 7;
constexpr int kHeaderSmallAvatarCorner = 4;
constexpr int kHeaderCommentAvatarSize = 24;
constexpr DWORD kHeaderBlockedAvatarColor = 0xB3909096;
constexpr DWORD kHeaderExternalTextColor = 0xFF6C6C90;
constexpr DWORD kHeaderExternalTextColorHighContrast = 0xFFFFFFFF;
constexpr const WCHAR* kHeaderExternalImage =
    u"res='external_indicator.svg' restype='TKIMGRES' corner='3,3,3,3' ";
constexpr const WCHAR* kHeaderExternalImageHighContrast =
    u"res='external_indicator_hover.svg' restype='TKIMGRES' corner='3,3,3,3' ";
constexpr int kHeaderTimeTextLimit = 255;
// Shared by every row that must never merge: no other row's time is -1.
const int64_t kHeaderNeverMergeTime = -1;

// Both 0 and -1 stand for a message that was never edited; any other value is taken as the time of
// the edit.
bool HeaderIsEdited(int64_t editedTime) { return editedTime != 0 && editedTime != -1; }

}  // namespace

CMessageItemWithHeaderAndAvatar::CMessageItemWithHeaderAndAvatar(
    DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback)
    : CMessageThreadItem(pManager, callback),
      m_pReactionManager(std::make_unique<CEmojiReactionManager>(this)) {
  // Only the controls are created here. Apart from the line label, the member pointers are bound
  // later, in DoInit.
  BuildFromLayout(chat_res::kLayoutMessageItemWithHeader);
}

// The timers stop before the controls they touch go with the base.
CMessageItemWithHeaderAndAvatar::~CMessageItemWithHeaderAndAvatar() {
  m_unreadLabelTimer.Stop();
  m_highlightTimer.Stop();
  // The manager was handed this row and its reaction row, so it goes while both still exist.
  m_pReactionManager.reset();
  // A row that never initialised never placed its body: nobody else deletes it.
  if (m_pBodyControl && !m_pBodyControl->GetParent()) delete m_pBodyControl;
  m_pBodyControl = nullptr;
}

void CMessageItemWithHeaderAndAvatar::BuildFromLayout(UINT layoutId) {
  // The wrapper lives on the stack and serves this one Create call; the row's own callback stays
  // in m_pBuilderCallback.
  CRowBuilderCallback callback(m_pBuilderCallback);
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(layoutId), u"xml", &callback, m_pPaintManager, this))
    WriteDebugLine(u"CMessageItemWithHeaderAndAvatar",
                   u"the row's layout is missing; it shows its line only");
  // Found here and not in BindControls, because RefreshLine can run before DoInit, for instance
  // from SetSenderName. If the layout has no such label the pointer is null and RefreshLine falls
  // back to ShowLine.
  m_pLbItemLine = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_item_line");
}

// A layout need not hold all these names, so a pointer can be null afterwards and its users test
// it. The side panel's layout runs this again, which replaces the pointers to the controls it has
// just removed.
void CMessageItemWithHeaderAndAvatar::BindControls() {
  m_pWinAll = FindNamedControl<DuiLib::CContainerUI>(this, u"win_all");
  m_pWinMsg = FindNamedControl<DuiLib::CContainerUI>(this, u"win_msg");
  m_pAvatar = FindNamedControl<Skarn::CNewAvatarUI>(this, u"avatar");
  m_pWinMain = FindNamedControl<DuiLib::CContainerUI>(this, u"win_main");
  m_pWinMsgheader = FindNamedControl<DuiLib::CContainerUI>(this, u"win_msgheader");
  m_pLbSendername = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_sendername");
  m_pLbSentFromVq = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_sent_from_vq");
  m_pIconExternal = FindNamedControl<DuiLib::CLabelUI>(this, u"icon_external");
  m_pIconApp = FindSubControl(u"icon_app");
  m_pLbAppVisibility = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_app_visibility");
  m_pLbPostedIn = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_posted_in");
  m_pLbSessionname = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_sessionname");
  m_pLbMsgtime = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_msgtime");
  m_pLbMarkUnread = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_mark_unread");
  m_pLbMsgtimeMerged = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_msgtime_merged");
  m_pMsgPinArea = FindNamedControl<DuiLib::CContainerUI>(this, u"msg_pin_area");
  m_pLbPinOwner = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_pin_owner");
  m_pLbViewpinhistory = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_viewpinhistory");
  m_pLayoutJumpToMsg = FindNamedControl<DuiLib::CContainerUI>(this, u"layout_jump_to_msg");
  m_pPinAndCommentArea = FindNamedControl<DuiLib::CContainerUI>(this, u"pin_and_comment_area");
  m_pWinMsgbody = FindNamedControl<DuiLib::CContainerUI>(this, u"win_msgbody");
  m_pControlMask = FindSubControl(u"control_mask");
  m_pGifSending = FindNamedControl<DuiLib::CGifImageUI>(this, u"gif_sending");
}

// UseSidePanelLayout may call this again, so the steps have to bear repetition: the click handler
// is taken off before it is added, and the body goes only into an empty placeholder.
void CMessageItemWithHeaderAndAvatar::DoInit() {
  CMessageThreadItem::DoInit();
  if (m_initialised) return;
  BindControls();
  if (m_pLbSendername) {
    // Once only, however often the row is initialised.
    m_pLbSendername->OnNotify -=
        DuiLib::MakeDelegate(this, &CMessageItemWithHeaderAndAvatar::OnSenderNameNotify);
    m_pLbSendername->OnNotify +=
        DuiLib::MakeDelegate(this, &CMessageItemWithHeaderAndAvatar::OnSenderNameNotify);
  }
  if (m_pLbSentFromVq)
    m_pLbSentFromVq->SetText(
        (u"(" + module_res::Text(chat_res::kStringSentFromRoomSystem) + u")").GetString());
  if (m_pIconExternal) {
    m_pIconExternal->SetText(module_res::Text(chat_res::kStringExternalIndicator).GetString());
    // The colour and picture depend on high contrast, so they are set apart from the text and
    // again on a system colour change.
    UpdateExternalIndicatorLook();
  }
  if (m_pIconApp) {
    // The mark alone says little to a sighted user: its tooltip reads what a reader speaks.
    const Vrel::CStringW appName = module_res::Text(chat_res::kStringAppIconAccName);
    m_pIconApp->GetAccProxyObject()->SetDisplayName(appName.GetString());
    m_pIconApp->SetToolTip(appName.GetString());
  }
  if (m_pLbAppVisibility)
    m_pLbAppVisibility->SetText(module_res::Text(chat_res::kStringAppVisibility).GetString());
  // The pin area's jump and history link are the pin area's to handle.
  if (m_pLayoutJumpToMsg)
    m_pLayoutJumpToMsg->SetToolTip(module_res::Text(chat_res::kStringJumpToMessage).GetString());
  // The {a} pair is the label's link markup. The resource text between is escaped, so a brace in a
  // translation cannot be read as markup.
  if (m_pLbViewpinhistory && !IsSidePanelLayout())
    m_pLbViewpinhistory->SetText(
        (u"{a}" + module_res::MarkupEscaped(module_res::Text(chat_res::kStringPinViewHistory)) +
         u"{/a}")
            .GetString());
  if (m_pAvatar) {
    m_pAvatar->SetFont(kHeaderAvatarFont);
    m_pAvatar->SetShowTipInfoType(1);
    // Without a chat manager the avatar still shows; it just gets no tip source and no notify
    // handler.
    CChatUIManager* chat = GetChatUIManager();
    m_pAvatar->SetTipSource(chat ? chat->GetAvatarLoader() : nullptr);
    m_pAvatar->SetNotifyHandler(chat ? chat->GetAvatarSink() : nullptr);
    // Comes after the general settings, because it replaces the font set above.
    if (IsSidePanelLayout()) {
      m_pAvatar->SetAvatarCornerRadius(kHeaderSmallAvatarCorner, kHeaderSmallAvatarCorner);
      m_pAvatar->SetFont(kHeaderSmallAvatarFont);
    }
  }
  if (m_pLbMarkUnread) {
    m_pLbMarkUnread->SetVisible(false);
    m_pLbMarkUnread->SetText(module_res::Text(chat_res::kStringMarkUnread).GetString());
  }
  // From here the placeholder is the body's parent, which is what keeps the destructor from
  // deleting the body itself.
  if (m_pWinMsgbody && m_pWinMsgbody->GetCount() == 0 && m_pBodyControl)
    m_pWinMsgbody->Add(m_pBodyControl);
  if (DuiLib::CControlUI* menu = GetMenuContainer()) menu->SetFixedWidth(kHeaderMenuContainerWidth);
  RECT padding = GetPadding();
  padding.top = kHeaderRowTopPadding;
  SetPadding(padding);
  // The builder may have set the times and the edited time before the labels were bound.
  RefreshHeader();
}

void CMessageItemWithHeaderAndAvatar::OnSysColorChanged() {
  CMessageThreadItem::OnSysColorChanged();
  UpdateExternalIndicatorLook();
}

void CMessageItemWithHeaderAndAvatar::SetTimes(int64_t sentTime, int64_t serverTime) {
  // The base stores the times first: the header and the line both format what GetTime returns.
  CMessageThreadItem::SetTimes(sentTime, serverTime);
  RefreshHeader();
  RefreshLine();
}

// Returns a reference, so the value for a row that must not merge has to be an object that
// outlives the call, not a literal. A row with thread activity reports -1 in place of its own
// time. The cast is there because HasThreadActivity is not const.
const int64_t& CMessageItemWithHeaderAndAvatar::GetTimeRef() const {
  return const_cast<CMessageItemWithHeaderAndAvatar*>(this)->HasThreadActivity()
             ? kHeaderNeverMergeTime
             : CMessageThreadItem::GetTimeRef();
}

// A message that was not sent cannot be replied to, whatever the base allows.
bool CMessageItemWithHeaderAndAvatar::IsReplyable() const {
  return CMessageThreadItem::IsReplyable() && !IsSendFailedMessage();
}

// Without a service the answer is no; with one, both session flags must be clear.
bool CMessageItemWithHeaderAndAvatar::CanAddReaction() const {
  CChatSessionService* service = GetChatSessionService();
  if (!service) return false;
  const Vrel::CStringW sessionId = GetSessionId();
  return !service->IsBuddyFlagA(sessionId.GetString()) &&
         !service->IsPostingRestricted(sessionId.GetString());
}

// Both reaction tests ask the same of the session; rows add their own to the first.
bool CMessageItemWithHeaderAndAvatar::IsReactionRowAllowed() const {
  // The qualified name switches off virtual dispatch: a derived row that narrows CanAddReaction
  // does not narrow this answer.
  return CMessageItemWithHeaderAndAvatar::CanAddReaction();
}

// A direct child of the row's outer layout: the comments of an expanded thread, which sit in
// the same layout, hold placeholders of the same name.
DuiLib::CControlUI* CMessageItemWithHeaderAndAvatar::GetMenuContainer() {
  for (int i = 0; m_pWinAll && i < m_pWinAll->GetCount(); ++i) {
    DuiLib::CControlUI* child = m_pWinAll->GetItemAt(i);
    if (child && child->GetName() == u"menu_container") return child;
  }
  return nullptr;
}

// Unlike IsReactionRowAllowed this is an ordinary virtual call, so a derived row's stricter
// CanAddReaction counts here.
bool CMessageItemWithHeaderAndAvatar::CanShowThreadOptions() const { return CanAddReaction(); }

// Measures the line label alone and gives {0, 0} when it is hidden or missing. UpdateLayout uses
// only the second value, the height, and adds the header and the other parts itself.
void CMessageItemWithHeaderAndAvatar::GetContentSize(std::pair<int, int>& size) const {
  size = {0, 0};
  if (m_pLbItemLine && m_pLbItemLine->IsVisible())
    size = {m_pLbItemLine->GetFixedWidth(), GetControlOuterHeight(m_pLbItemLine)};
}

// Adds the outer heights of the visible parts and raises the sum to the avatar column's least
// height. At 100% scale a line of 20 under a header of 22 gives 42, which becomes 58 with the
// avatar shown; a line of 20 with neither header nor avatar becomes 28.
void CMessageItemWithHeaderAndAvatar::UpdateLayout() {
  if (!m_pAvatar || !m_pWinMsgheader) return;
  const RECT pos = GetPos();
  // These three size their own parts first, because the outer heights read below depend on it.
  LayoutReplyRow();
  LayoutThreadPart();
  FitPinAndCommentArea();
  std::pair<int, int> content{0, 0};
  GetContentSize(content);
  int height = content.second;
  auto addShown = [&height](DuiLib::CControlUI* part) {
    if (part && part->IsVisible()) height += GetControlOuterHeight(part);
  };
  addShown(m_pWinMsgheader);
  addShown(m_pFailedSendRow);
  addShown(m_pReactionRow);
  // A reply bar that sits inside the reaction row is already part of that row's height; adding it
  // here would count it twice.
  if (!m_replyBarInReactionRow) addShown(GetReplyRow());
  // The strip contains the pin area, so the pin area is added by itself only when the layout has
  // no strip.
  if (m_pPinAndCommentArea) {
    addShown(m_pPinAndCommentArea);
    // In the message list the reply count stands under the body, outside the line.
    if (m_pReplyCountLabel && m_pReplyCountLabel->GetParent() != m_pPinAndCommentArea)
      addShown(m_pReplyCountLabel);
  } else {
    addShown(m_pMsgPinArea);
    addShown(m_pReplyCountLabel);
  }
  const int column = m_pAvatar->IsVisible() ? kHeaderAvatarColumnHeight : kHeaderMergedColumnHeight;
  height = std::max(height, ToPixel(column));
  // The message part gets its height before the thread part is added: the replies stand below it
  // and lengthen the row alone.
  if (m_pWinMsg) m_pWinMsg->SetFixedHeight(height, true);
  addShown(GetThreadPart());
  // Only a changed height is set, so a pass that finds the row already right asks for no further
  // layout.
  if (height != pos.bottom - pos.top) {
    SetFixedHeight(height, true);
    SetForceFullLayout(true);
  }
}

// The sender's jid must be set before this, since both the background colour and the blocked test
// read it. The path is kept even when there is no avatar control or the sender is blocked; a
// blocked sender gets the grey background and no picture.
void CMessageItemWithHeaderAndAvatar::SetAvatar(Vrel::CStringW path, Vrel::CStringW name) {
  m_avatarPath = path;
  if (!m_pAvatar) return;
  const bool blocked = IsSenderBlocked();
  m_pAvatar->SetUserName(name.GetString());
  m_pAvatar->SetAvatarBkColor(blocked ? kHeaderBlockedAvatarColor
                                      : Skarn::GetAvatarBkColor(m_senderJid.GetString()));
  m_pAvatar->SetAvatarImage(blocked ? u"" : path.GetString());
}

void CMessageItemWithHeaderAndAvatar::SetSenderName(Vrel::CStringW name) {
  m_senderName = name;
  // A name is the sender's own text: the label shows it as written, never as markup.
  if (m_pLbSendername) {
    m_pLbSendername->SetShowHtml(false);
    m_pLbSendername->SetText(name.GetString());
  }
  if (m_pAvatar) m_pAvatar->SetAccDisplayName(name.GetString());
  // The line may contain the name, so it is rebuilt once m_senderName holds the new one.
  RefreshLine();
}

bool CMessageItemWithHeaderAndAvatar::HasReactions() const {
  return m_pReactionManager && m_pReactionManager->HasReactions();
}

void CMessageItemWithHeaderAndAvatar::OnLayoutDeferred(bool placedOnly) {
  CMessageThreadItem::OnLayoutDeferred(placedOnly);
  // A pass that only places the row needs no new heights; the base has already done its share.
  if (placedOnly) return;
  UpdateLayout();
  OnLayoutDone();
}

// Asks the service on each call and keeps no answer. Without a service or with an empty id the row
// counts as no comment.
bool CMessageItemWithHeaderAndAvatar::IsComment() const {
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  CChatSessionService* service = GetChatSessionService();
  if (!service || sessionId.IsEmpty() || messageId.IsEmpty()) return false;
  return service->IsMessageComment(sessionId.GetString(), messageId.GetString());
}

void CMessageItemWithHeaderAndAvatar::RefreshParts(bool, bool commentLook, int suppression) {
  // The reaction row and its manager are the reactions code's; they join it there.
  if (commentLook && IsComment()) ApplyCommentLook();
  // Zero means leave the suppression as it is; another value is stored and the external tag is
  // worked out again.
  if (suppression != 0) {
    m_externalSuppressed = suppression;
    UpdateExternalIndicator();
  }
}

// Shrinks the avatar to 24 by 24 with the small corner and font that the side panel also uses.
void CMessageItemWithHeaderAndAvatar::ApplyCommentLook() {
  if (!m_pAvatar) return;
  m_pAvatar->SetFixedWidth(kHeaderCommentAvatarSize);
  m_pAvatar->SetFixedHeight(kHeaderCommentAvatarSize);
  m_pAvatar->SetAvatarCornerRadius(kHeaderSmallAvatarCorner, kHeaderSmallAvatarCorner);
  m_pAvatar->SetFont(kHeaderSmallAvatarFont);
  // The flag is added to those already set, so the avatar's other states survive.
  m_pAvatar->SetStateFlags(m_pAvatar->GetStateFlags() | Skarn::CNewAvatarUI::kStateCommentLook);
  // The outer width is in device pixels and the fixed width in logical ones. At 150% an avatar of
  // 24 without padding measures 36, and ToLogic turns that back into 24.
  if (DuiLib::CControlUI* column = m_pAvatar->GetParent())
    column->SetFixedWidth(ToLogic(GetControlOuterWidth(m_pAvatar)));
}

void CMessageItemWithHeaderAndAvatar::SetHighlighted(bool on) {
  CMessageThreadItem::SetHighlighted(on);
  // Only turning the highlight on arms the timer: the timer's own un-highlight would
  // otherwise arm it again, for as long as the row has a bubble.
  if (UpdateBubble() && on) m_highlightTimer.Start(kHighlightMs, this);
}

// The flag changes at once, while the label may lag behind it. Clearing with delayedHide starts
// the timer and leaves the label up. If the row is marked again before the timer fires, only the
// flag changes, and OnTimer then reads true and keeps the label visible.
void CMessageItemWithHeaderAndAvatar::SetMarkedUnread(bool marked, int, bool delayedHide) {
  SetMarkedUnreadFlag(marked);
  // The label follows the flag when the pending hide fires.
  if (m_unreadLabelTimer.IsRunning()) return;
  if (delayedHide && !marked) {
    m_unreadLabelTimer.Start(kUnreadHideMs, this);
    return;
  }
  if (m_pLbMarkUnread) m_pLbMarkUnread->SetVisible(marked);
}

void CMessageItemWithHeaderAndAvatar::UpdateSendingIndicator() {
  if (!m_pGifSending) return;
  ISessionService* service = GetSessionService();
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(sessionId.GetString(), messageId.GetString()) : nullptr;
  // With no message to ask, the indicator stays as it was.
  if (!message) return;
  if (message->IsSending()) {
    m_pGifSending->SetVisible(true);
    m_pGifSending->Play();
  } else {
    // Hiding goes with stopping, so the animation does not run on unseen.
    m_pGifSending->SetVisible(false);
    m_pGifSending->Stop();
  }
  UpdateLayout();
}

void CMessageItemWithHeaderAndAvatar::SetSentFromRoomSystem(bool on) {
  if (!m_pLbSentFromVq) return;
  // The spoken name is the bare text; the visible label has the same text in parentheses from
  // DoInit.
  m_pLbSentFromVq->GetAccProxyObject()->SetDisplayName(
      module_res::Text(chat_res::kStringSentFromRoomSystem).GetString());
  m_pLbSentFromVq->SetVisible(on);
}

void CMessageItemWithHeaderAndAvatar::RefreshRendering() {
  CMessageThreadItem::RefreshRendering();
  // Chips made before the emoji catalogue was ready load their pictures now.
  if (m_pReactionManager) m_pReactionManager->RefreshChipImages();
}

bool CMessageItemWithHeaderAndAvatar::IsFocusInside() const {
  return CMessageThreadItem::IsFocusInside();
}

void CMessageItemWithHeaderAndAvatar::SetThreadKeyboardEnabled(bool enabled) {
  CMessageThreadItem::SetThreadKeyboardEnabled(enabled);
  // The avatar takes part in tabbing only while the thread's keyboard use is on.
  if (m_pAvatar) m_pAvatar->SetTabStop(enabled);
}

bool CMessageItemWithHeaderAndAvatar::IsAvatarFocused() const {
  return m_pAvatar && m_pAvatar->IsVisible() && m_pAvatar->IsFocused();
}

bool CMessageItemWithHeaderAndAvatar::IsAvatarShown() const {
  return m_pAvatar && m_pAvatar->IsVisible();
}

// Writes the short time, or the full timestamp when full is set, and adds the edited mark if there
// is one. For 14:05 the short form is "14:05" on a 24-hour clock and "2:05 PM" otherwise; the # in
// the format drops a leading zero from the hour.
void CMessageItemWithHeaderAndAvatar::UpdateHeaderTime(bool full) {
  if (!m_pLbMsgtime) return;
  // The chosen form is remembered so that RefreshHeader can write the time again without being
  // told which one applies.
  m_headerFlags =
      full ? (m_headerFlags | kHeaderFlagFullTime) : (m_headerFlags & ~kHeaderFlagFullTime);
  Vrel::CStringW text =
      Vrel::CTime(GetTime()).Format(Skarn::Is24TimeFormat() ? u"%#H:%M" : u"%#I:%M %p");
  if (text.GetLength() > kHeaderTimeTextLimit) text = text.Left(kHeaderTimeTextLimit);
  // Must come before the full form replaces the text: the merged label shows the short time in
  // either case.
  if (m_pLbMsgtimeMerged) m_pLbMsgtimeMerged->SetText(text.GetString());
  if (full) FormatMessageTimestamp(GetTime(), text);
  if (!HeaderIsEdited(m_editedTime)) {
    m_pLbMsgtime->SetText(text.GetString());
    // Clears the edit time that an earlier call may have left in the tooltip.
    m_pLbMsgtime->SetToolTip(u"");
    return;
  }
  const Vrel::CStringW edited =
      module_res::Text(GetItemType() == kItemAppCard ? chat_res::kStringAppCardEditedMark
                                                     : chat_res::kStringEditedMark);
  m_pLbMsgtime->SetText((text + u" (" + edited + u")").GetString());
  // The label shows the message's own time with the mark, and the tooltip tells when the edit was
  // made.
  Vrel::CStringW editedAt;
  FormatMessageTimestamp(m_editedTime, editedAt);
  m_pLbMsgtime->SetToolTip((edited + u" " + editedAt).GetString());
}

// The two timers are told apart by address, and each is stopped when it fires, so it runs once per
// start.
void CMessageItemWithHeaderAndAvatar::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_unreadLabelTimer) {
    m_unreadLabelTimer.Stop();
    // The flag changed when the mark was cleared; only the label still shows the old state,
    // so a row's own SetMarkedUnread, which skips an unchanged flag, is no way to hide it.
    if (m_pLbMarkUnread) m_pLbMarkUnread->SetVisible(IsMarkedUnread());
  } else if (timer == &m_highlightTimer) {
    m_highlightTimer.Stop();
    SetHighlighted(false);
    UpdateBubble();
  }
}

// Mode 0 shows the short time and the external tag, 1 the full timestamp, 2 the full timestamp
// with the name of the message's chat, and 3 hides the header. Another value changes no label but
// is still stored in m_headerMode.
void CMessageItemWithHeaderAndAvatar::SetHeaderMode(int mode) {
  ISessionService* service = GetSessionService();
  if (!service || !m_pLbPostedIn || !m_pLbSessionname) return;
  switch (mode) {
    case 0:
      m_pLbPostedIn->SetVisible(false);
      m_pLbSessionname->SetVisible(false);
      UpdateHeaderTime(false);
      // The app message's visibility note waits for a service that answers it.
      UpdateExternalIndicator();
      break;
    case 1:
      m_pLbPostedIn->SetVisible(false);
      m_pLbSessionname->SetVisible(false);
      UpdateHeaderTime(true);
      break;
    case 2: {
      m_pLbPostedIn->SetText(module_res::Text(chat_res::kStringPostedIn).GetString());
      Vrel::CStringW name;
      service->GetSessionDisplayName(m_sessionId.GetString(), name, 0);
      // A chat's name is its members' text: shown as written.
      m_pLbSessionname->SetShowHtml(false);
      m_pLbSessionname->SetText(name.GetString());
      m_pLbPostedIn->SetVisible(true);
      m_pLbSessionname->SetVisible(true);
      UpdateHeaderTime(true);
      break;
    }
    case 3: {
      // With no header above the body the row needs less room at the top, so the padding drops
      // from 5 to 2.
      if (m_pWinMsgheader) m_pWinMsgheader->SetVisible(false);
      RECT padding = GetPadding();
      padding.top = kHeaderRowTopPaddingNoHeader;
      SetPadding(padding);
      break;
    }
    default: break;
  }
  m_headerMode = mode;
  UpdateAppIcon();
}

void CMessageItemWithHeaderAndAvatar::UpdateAppIcon() {
  ISessionService* service = GetSessionService();
  if (!m_pIconApp || !service) return;
  // Depends on the sender's jid, so SetSenderJid has to come before the header mode that leads
  // here.
  m_pIconApp->SetVisible(service->IsBuddyFlagE(m_senderJid.GetString()));
}

// Repeats the last form of the time, short or full, after the times or the bound labels have
// changed.
void CMessageItemWithHeaderAndAvatar::RefreshHeader() {
  UpdateHeaderTime((m_headerFlags & kHeaderFlagFullTime) != 0);
  RefreshLine();
}

void CMessageItemWithHeaderAndAvatar::UseSidePanelLayout(bool on) {
  // Set before the rebuild, because DoInit asks IsSidePanelLayout for the avatar's size and the
  // history link. Turning it off only records the flag; the controls stay.
  m_sidePanel = on ? 1 : 0;
  if (!on) return;
  // The side panel's look is a layout of its own: the controls of the first one go, all but
  // the derived row's body, which moves into the new one.
  if (m_pBodyControl && m_pWinMsgbody && m_pBodyControl->GetParent() == m_pWinMsgbody) {
    // Auto-destroy would delete the body on removal. With it off the body survives without a
    // parent until DoInit puts it into the new placeholder; left where it is, it would go with
    // RemoveAll below.
    m_pWinMsgbody->SetAutoDestroy(false);
    m_pWinMsgbody->Remove(m_pBodyControl);
  }
  RemoveAll();
  // The old label went with RemoveAll; BuildFromLayout looks up the new one.
  m_pLbItemLine = nullptr;
  BuildFromLayout(chat_res::kLayoutMessageItemSidePanel);
  BindControls();
  // Without a paint manager the row is not in a window yet, and DoInit is left for later.
  if (m_pManager) DoInit();
}

// One label carries three marks, and the later tests win: deactivated comes before disabled, and
// both override external. They also show where the external mark would not, so a deactivated
// sender is marked even in the side panel or while the tag is suppressed.
void CMessageItemWithHeaderAndAvatar::UpdateExternalIndicator() {
  CChatSessionService* service = GetChatSessionService();
  if (m_senderJid.IsEmpty() || !m_pIconExternal || !service) return;
  const WCHAR* jid = m_senderJid.GetString();
  m_pIconExternal->SetVisible(service->IsBuddyExternal(jid) && m_externalSuppressed == 0 &&
                              !IsSidePanelLayout());
  // The external text is put back first, since the label may still read deactivated or disabled
  // from an earlier call.
  m_pIconExternal->SetText(module_res::Text(chat_res::kStringExternalIndicator).GetString());
  if (service->IsBuddyDeactivated(jid)) {
    m_pIconExternal->SetVisible(true);
    m_pIconExternal->SetText(module_res::Text(chat_res::kStringSenderDeactivated).GetString());
  } else if (service->IsBuddyDisabled(jid)) {
    m_pIconExternal->SetVisible(true);
    m_pIconExternal->SetText(module_res::Text(chat_res::kStringSenderDisabled).GetString());
  }
}

void CMessageItemWithHeaderAndAvatar::UpdateExternalIndicatorLook() {
  if (!m_pIconExternal) return;
  // Without a manager the normal look is used.
  const bool highContrast = m_pManager && m_pManager->IsHighContrastMode();
  m_pIconExternal->SetTextColor(highContrast ? kHeaderExternalTextColorHighContrast
                                             : kHeaderExternalTextColor);
  m_pIconExternal->SetBkImage(highContrast ? kHeaderExternalImageHighContrast
                                           : kHeaderExternalImage);
}

// Disabled and deactivated count alike here. An unknown sender, or no service to ask, counts as
// not blocked, so the avatar keeps its picture and colour.
bool CMessageItemWithHeaderAndAvatar::IsSenderBlocked() const {
  CChatSessionService* service = GetChatSessionService();
  if (!service || m_senderJid.IsEmpty()) return false;
  return service->IsBuddyDisabled(m_senderJid.GetString()) ||
         service->IsBuddyDeactivated(m_senderJid.GetString());
}

bool CMessageItemWithHeaderAndAvatar::OnSenderNameNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  // A click on the name opens the chat with the sender, unless the sender is unknown or blocked.
  if (msg && msg->pSender == m_pLbSendername && msg->sType == DUI_MSGTYPE_CLICK &&
      !m_senderJid.IsEmpty() && !IsSenderBlocked()) {
    if (CChatUIManager* chat = GetChatUIManager())
      chat->OpenChatSession(m_senderJid.GetString(), 1, 1);
  }
  return true;
}

// Stores the jid without refreshing what depends on it: the avatar's colour, the external tag and
// the app icon follow when their own methods next run.
void CMessageItemWithHeaderAndAvatar::SetSenderJid(const Vrel::CStringW& jid) {
  m_senderJid = jid;
  if (m_pAvatar) m_pAvatar->SetSesssionID(jid.GetString());
}

void CMessageItemWithHeaderAndAvatar::SetMergedWithPrevious(bool merged) {
  // Compared before the base overwrites the old state. The line needs rebuilding only on a change,
  // because merging decides whether it names the sender.
  const bool changed = merged != IsMergedWithPrevious();
  CMessageThreadItem::SetMergedWithPrevious(merged);
  if (changed) RefreshLine();
}

bool CMessageItemWithHeaderAndAvatar::CanMergeWithPrevious() const { return true; }

// Joins the sender, the time and the summary, and an empty part leaves no separator behind. A row
// from Ann at 14:05 saying Hello gives the three parts with a dot between each; merged with the
// row above, it starts at the time.
Vrel::CStringW CMessageItemWithHeaderAndAvatar::GetDisplayText() const {
  Vrel::CStringW line;
  auto append = [&line](const Vrel::CStringW& part) {
    if (part.IsEmpty()) return;
    if (!line.IsEmpty()) line += kHeaderLineSeparator;
    line += part;
  };
  // A row that continues the one before it belongs to the same sender, who is named there.
  if (!IsMergedWithPrevious()) append(m_senderName);
  // A time of 0 or less is not set yet and is left out, where formatting it would give a date
  // around 1970.
  if (GetTime() > 0) {
    Vrel::CStringW time;
    FormatMessageTimestamp(GetTime(), time);
    append(time);
  }
  append(GetLineSummary());
  return line;
}

// The record is stored first, then the summary is taken from it, then the failed state, and the
// line comes last because it shows the summary.
void CMessageItemWithHeaderAndAvatar::SetMessageRecord(const ChatMessageInfo& record) {
  m_record = record;
  // Asked once per record: the summary reads the backend's message and its sender.
  m_lineSummary = GetMessageSummaryText(record);
  // A message without a summary falls back to its raw body text.
  if (m_lineSummary.IsEmpty()) m_lineSummary = record.bodyText;
  // The type is reset only if it was the failed one, so a record that did not fail leaves other
  // types alone.
  if (IsMessageFailed(record)) SetMessageType(kMessageTypeSendFailed);
  else if (IsSendFailedMessage()) SetMessageType(0);
  // Until the content rows read their own send state, the record's decides the failed row.
  if (IsSendFailedMessage() || m_pFailedSendRow) {
    // Also reached when the row still stands but the message no longer counts as failed; the call
    // then takes the row out, and the height is worked out again.
    ShowFailedSendRow(IsSendFailedMessage());
    UpdateLayout();
  }
  RefreshLine();
}

void CMessageItemWithHeaderAndAvatar::RefreshLine() {
  // The line stays under the body until the rows show their bodies. Under the row's own
  // header, which names the sender and the time, it holds the summary alone.
  if (m_pLbItemLine) {
    m_pLbItemLine->SetShowHtml(false);
    // The sender label tells whether the layout has a header of its own; without one the line has
    // to carry the name and the time as well.
    m_pLbItemLine->SetText(m_pLbSendername ? GetLineSummary().GetString()
                                           : GetDisplayText().GetString());
  } else {
    ShowLine(GetDisplayText());
  }
}

// Compares jids without regard to case. A missing messenger, user or item gives false.
bool IsItemSentByMyself(const CMessageItemBase* item) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* self = messenger ? messenger->GetMyself() : nullptr;
  const WCHAR* myJid = self ? self->GetJid() : nullptr;
  if (!item || !myJid || !*myJid) return false;
  const Vrel::CStringW sender = item->GetSenderJid();
  // The empty test keeps a row whose sender is not known yet from being taken for one of the
  // user's own.
  return !sender.IsEmpty() && sender.CompareNoCase(myJid) == 0;
}

// Speaks only what is visible: a hidden tag gives an empty text. Deactivated is tested before
// disabled, as in UpdateExternalIndicator, so the spoken mark agrees with the one shown.
Vrel::CStringW CMessageItemWithHeaderAndAvatar::GetExternalTagAccText() const {
  if (!m_pIconExternal || !m_pIconExternal->IsVisible()) return Vrel::CStringW();
  CChatSessionService* service = GetChatSessionService();
  UINT mark = chat_res::kStringAccExternal;
  if (service && service->IsBuddyDeactivated(m_senderJid.GetString()))
    mark = chat_res::kStringAccDeactivated;
  else if (service && service->IsBuddyDisabled(m_senderJid.GetString()))
    mark = chat_res::kStringAccDisabled;
  return module_res::Text(mark);
}
