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
  static UINT GetHeaderFlags(const CMessageItemWithHeaderAndAvatar& object) {
    return object.GetHeaderFlags();
  }
  static Vrel::CStringW GetAvatarPath(const CMessageItemWithHeaderAndAvatar& object) {
    return object.GetAvatarPath();
  }
  static const Vrel::CStringW& GetContentCheckId(const CMessageItemWithHeaderAndAvatar& object) {
    return object.GetContentCheckId();
  }
  static void SetJumpMode(CMessageItemWithHeaderAndAvatar& object, int mode) {
    object.SetJumpMode(mode);
  }
  static CMessageEmojiReactionLayoutUI* GetReactionRow(
      const CMessageItemWithHeaderAndAvatar& object) {
    return object.GetReactionRow();
  }
  static bool IsReplyBarInReactionRow(const CMessageItemWithHeaderAndAvatar& object) {
    return object.IsReplyBarInReactionRow();
  }
  static DuiLib::CControlUI* GetOuterList(const CMessageItemWithHeaderAndAvatar& object) {
    return object.GetOuterList();
  }
  static int GetDisplayMode(const CMessageItemWithHeaderAndAvatar& object) {
    return object.GetDisplayMode();
  }
};
