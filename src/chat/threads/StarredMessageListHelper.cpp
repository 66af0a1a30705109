#include "chat/threads/StarredMessageListHelper.h"

#include "chat/items/MessageItemBase.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/IPTUIChatManager.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/MessageHoverPinHistory.h"
#include "chat/threads/MessageHoverStarredMsgs.h"
#include "chat/threads/MessageHoverStarredMsgsRightPanel.h"
#include "module/ModuleAccessors.h"
#include "duilib/HighDpi.h"
#include "duilib/PaintManagerUI.h"

void CStarredMessageListHelper::CreateHoverOptionBar() {
  SetHoverOptionBar(
      std::make_unique<CMessageHoverStarredMsgs>(GetList() ? GetList()->GetManager() : nullptr));
}

int CStarredMessageListHelper::GetItemLayoutWidth(const CMessageItemBase* item) const {
  if (!item) return 0;
  const RECT rc = item->GetPos();
  const int width = rc.right - rc.left;
  if (width <= 0) return 0;
  DuiLib::CPaintManagerUI* manager = item->GetManager();
  return manager ? manager->GetDPIObj()->ToLogic(width) : width;
}

void CStarredMessageListHelper::RefreshThreadReplies(const Vrel::CStringW& sessionId,
                                                     const Vrel::CStringW& messageId, bool) {
  if (!GetList() || !GetItemBuilder()) return;
  auto* item = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(
      GetItemBuilder()->FindItem(sessionId, messageId, GetList()));
  if (item) item->UpdateReplyCountLabel();
}

bool CStarredMessageListHelper::ShowContextMenu(const Vrel::CStringW& sessionId,
                                                const Vrel::CStringW& messageId, int rowKind,
                                                CMessageItemBase* row, const Vrel::CStringW& text,
                                                int command, CMessageItemBase* origin, int,
                                                POINT anchor) {
  return CChatMessageListHelper::ShowContextMenu(sessionId, messageId, rowKind, row, text, command,
                                                 origin, 1, anchor);
}

// ---- the starred messages beside a chat ----

void CStarredMessageListRightPanelHelper::CreateHoverOptionBar() {
  auto bar = std::make_unique<CMessageHoverStarredMsgsRightPanel>(GetPaintManager());
  bar->SetMenuSink(this);
  SetHoverOptionBar(std::move(bar));
}

void CStarredMessageListRightPanelHelper::OnMenuCommand(int id) {
  auto* bar = dynamic_cast<CMessageHoverStarredMsgsRightPanel*>(GetHoverOptionBar());
  if (!bar) return;
  const Vrel::CStringW& messageId = bar->GetMoreMenu().GetMessageId();
  CChatSessionService* service = GetChatSessionService();
  if (!service) return;
  // Before its menu was shown the bar names no message: the entries have nothing to act on.
  const bool own = id == static_cast<int>(CMessageHoverStarredMsgsRightPanel::kMenuJump) ||
                   id == static_cast<int>(CMessageHoverStarredMsgsRightPanel::kMenuUnstar);
  if (own && messageId.IsEmpty()) return;
  switch (id) {
    case static_cast<int>(CMessageHoverStarredMsgsRightPanel::kMenuJump): {
      IPTUIChatManager* chat = GetPTUIChatManager();
      CMessageItemBase* hovered = bar->GetHoveredItem();
      if (!chat || !hovered) return;
      ChatMessageInfo record;
      record.sessionId = GetSessionId();
      record.messageId = messageId;
      // The rows answer ms; the record keeps µs.
      record.serverTime = hovered->GetServerTime() * 1000;
      chat->OpenChatSessionAtMessage(record);
      return;
    }
    case static_cast<int>(CMessageHoverStarredMsgsRightPanel::kMenuUnstar):
      service->SetMessageStarred(GetSessionId().GetString(), messageId.GetString(), false);
      return;
    default: CStarredMessageListHelper::OnMenuCommand(id);
  }
}

// ---- the pinned-message history ----

void CPinHistoryMsgListHelper::CreateHoverOptionBar() {
  auto bar = std::make_unique<CMessageHoverPinHistory>(GetPaintManager());
  bar->SetMenuSink(this);
  SetHoverOptionBar(std::move(bar));
}

void CPinHistoryMsgListHelper::OnMenuCommand(int id) {
  auto* bar = dynamic_cast<CMessageHoverPinHistory*>(GetHoverOptionBar());
  if (!bar) return;
  const Vrel::CStringW& messageId = bar->GetMoreMenu().GetMessageId();
  ISessionService* service = GetSessionService();
  if (!service) return;
  const WCHAR* sessionId = GetSessionId().GetString();
  const bool own = id == static_cast<int>(CMessageHoverPinHistory::kMenuJump) ||
                   id == static_cast<int>(CMessageHoverPinHistory::kMenuPin) ||
                   id == static_cast<int>(CMessageHoverPinHistory::kMenuUnpin) ||
                   id == static_cast<int>(CMessageHoverPinHistory::kMenuRemoveFromHistory);
  if (own && messageId.IsEmpty()) return;
  switch (id) {
    case static_cast<int>(CMessageHoverPinHistory::kMenuPin):
      service->PinMessage(sessionId, messageId.GetString(), true);
      return;
    case static_cast<int>(CMessageHoverPinHistory::kMenuUnpin):
      service->UnpinMessage(sessionId, messageId, true);
      return;
    case static_cast<int>(CMessageHoverPinHistory::kMenuRemoveFromHistory):
      service->RemoveFromPinHistory(sessionId, messageId.GetString(), true);
      return;
    case static_cast<int>(CMessageHoverPinHistory::kMenuJump): {
      IPTUIChatManager* chat = GetPTUIChatManager();
      if (!chat) return;
      ChatMessageInfo record;
      record.sessionId = GetSessionId();
      record.messageId = messageId;
      // Without the backend message the host finds it by id alone.
      if (CChatSessionService* records = GetChatSessionService())
        if (ns_kavo_messager::IMessengerMessage* message =
                service->GetMessage(sessionId, messageId.GetString())) {
          ChatMessageInfo filled;
          records->FillMessageRecord(filled, message);
          record.serverTime = filled.serverTime;
        }
      if (ISessionHost* host = chat->GetSessionHost(sessionId))
        host->SetJumpTarget(record, kLocateMode);
      return;
    }
    default: CStarredMessageListHelper::OnMenuCommand(id);
  }
}
