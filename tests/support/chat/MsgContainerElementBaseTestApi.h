#pragma once
// Reads back the row an attachment element is held by.

#include "chat/items/MsgContainerElementBase.h"

class MsgContainerElementBaseTestApi {
 public:
  static CMessageItemBase* GetOwnerItem(const CMsgContainerElementBase& element) {
    return element.GetOwnerItem();
  }
};
