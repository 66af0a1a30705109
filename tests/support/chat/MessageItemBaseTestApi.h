#pragma once
// Reads what a row kept of its list's item options.

#include "chat/items/MessageItemBase.h"

class MessageItemBaseTestApi {
 public:
  static int KeptItemOption(const CMessageItemBase& row) { return row.m_keptOption; }
};
