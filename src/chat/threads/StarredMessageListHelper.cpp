#include "chat/threads/StarredMessageListHelper.h"

#include "chat/items/MessageItemBase.h"
#include "duilib/HighDpi.h"
#include "duilib/PaintManagerUI.h"

int CStarredMessageListHelper::GetItemLayoutWidth(const CMessageItemBase* item) const {
  if (!item) return 0;
  const RECT rc = item->GetPos();
  const int width = rc.right - rc.left;
  if (width <= 0) return 0;
  DuiLib::CPaintManagerUI* manager = item->GetManager();
  return manager ? manager->GetDPIObj()->ToLogic(width) : width;
}
