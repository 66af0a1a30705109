#include "chat/threads/StarredMessageListHelper.h"

#include "chat/items/MessageItemBase.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/threads/MessageHoverStarredMsgs.h"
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
