#pragma once
// What the header row keeps to itself, for tests.

#include "chat/items/MessageItemWithHeaderAndAvatar.h"

class MessageItemHeaderTestApi {
 public:
  static bool IsUnreadHidePending(const CMessageItemWithHeaderAndAvatar& row) {
    return row.m_unreadLabelTimer.IsRunning();
  }
  static bool IsHighlightPending(const CMessageItemWithHeaderAndAvatar& row) {
    return row.m_highlightTimer.IsRunning();
  }
  // Takes a control out of the row and forgets it, as a layout without it would leave it.
  static void DropPostedIn(CMessageItemWithHeaderAndAvatar& row) {
    if (auto* parent = dynamic_cast<DuiLib::CContainerUI*>(
            row.m_pLbPostedIn ? row.m_pLbPostedIn->GetParent() : nullptr))
      parent->Remove(row.m_pLbPostedIn);
    row.m_pLbPostedIn = nullptr;
  }
  static int ExternalSuppression(const CMessageItemWithHeaderAndAvatar& row) {
    return row.m_externalSuppressed;
  }
};
