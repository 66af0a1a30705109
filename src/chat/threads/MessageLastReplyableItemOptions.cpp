/*
 * Moves the session bar into a thread item's reply row and decides which of its three buttons
 * apply there. The comment and reaction buttons depend on switches, permissions and the message
 * being settled; the more button depends on those two and on the menu having entries. The bar then
 * takes the width of the shown buttons, hides itself if there are none, and has the thread item
 * lay out its rows again.
 */
#include "chat/threads/MessageLastReplyableItemOptions.h"

#include "chat/items/MessageItemBase.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/ThreadSwitches.h"
#include "chat/services/WindowHelpers.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/ButtonUI.h"
#include "duilib/HorizontalLayoutUI.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"

namespace {

// The bar's own margin beside its buttons, in design units.
constexpr int kLastReplyableBarMargin = 6;
constexpr int kLastReplyableRightPadding = 3;
constexpr int kLastReplyableMenuTrigger = 1;

}  // namespace

CMessageLastReplyableItemOptions::CMessageLastReplyableItemOptions(DuiLib::CPaintManagerUI* manager)
    : CMessageHoverOptionSession(manager) {
  SetPadding(RECT{0, 0, kLastReplyableRightPadding, 0});
}

CMessageLastReplyableItemOptions::~CMessageLastReplyableItemOptions() = default;

void CMessageLastReplyableItemOptions::ShowOnItem(CMessageItemBase* item) {
  CChatSessionService* service = GetChatSessionService();
  if (!item || !GetChatDataManager() || !service || !GetKavoMessenger()) return;
  const Vrel::CStringW sessionId = item->GetSessionId();
  const bool settled =
      IsSettled(service->GetMessage(sessionId.GetString(), item->GetMessageId().GetString()));
  auto* thread = dynamic_cast<CMessageThreadItem*>(item);
  // A comment has its parent set as its thread item by UpdateComment, so the comparison turns it
  // away.
  if (!thread || thread->GetThreadItem() != item) return;

  MoveInto(thread, thread->GetReplyRow());
  ShowBar();
  ResetButtonStates();
  DuiLib::CButtonUI* comment = CommentButton();
  DuiLib::CButtonUI* reaction = ReactionButton();
  DuiLib::CButtonUI* more = MoreButton();
  if (comment)
    comment->SetVisible(AreThreadRepliesEnabled() && thread->CanShowReplyInput() && settled &&
                        !thread->HasComments());
  if (reaction)
    reaction->SetVisible(AreReactionsEnabled() && item->CanAddReaction() &&
                         item->IsReactionRowAllowed() &&
                         service->CanReplyInSession(sessionId.GetString()) && settled);
  const bool either =
      (comment && comment->IsNativeVisible()) || (reaction && reaction->IsNativeVisible());
  // The more button never stands alone: without a comment or reaction button beside it, it stays
  // hidden.
  if (more) {
    ns_kavo_messager::IMessengerMessage* message =
        service->GetMessage(sessionId.GetString(), item->GetMessageId().GetString());
    const bool failed = message && IsBackendMessageFailed(message);
    more->SetVisible(item->QueryContentCommand(kLastReplyableMenuTrigger) != 0 && !failed &&
                     either);
  }
  // The margin is the starting width. With a margin of 6 pixels and shown buttons of 30 and 28,
  // the bar becomes 64 wide.
  DuiLib::CPaintManagerUI* manager = GetManager() ? GetManager() : GetBuildManager();
  int width =
      manager ? manager->GetDPIObj()->ToPixel(kLastReplyableBarMargin) : kLastReplyableBarMargin;
  bool anyShown = false;
  for (DuiLib::CButtonUI* button : {comment, reaction, more}) {
    if (!button || !button->IsNativeVisible()) continue;
    anyShown = true;
    width += GetControlOuterWidth(button);
  }
  SetFixedWidth(width, true);
  SetVisible(anyShown);
  // The reply row is sized from its visible children, so this has to follow the bar's new width
  // and visibility.
  static_cast<CMessageItemBase*>(thread)->RelayoutHeaderRows();
  for (DuiLib::CButtonUI* button : {comment, reaction, more})
    if (button) button->SetKeyboardEnabled(false);
}
