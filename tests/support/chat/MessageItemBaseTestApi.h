#pragma once
// Reads what a row kept of its list's item options, its rebuild mark, its placeholder flag,
// its forced layout and its armed scroll-into-view.

#include "chat/items/MessageItemBase.h"

class MessageItemBaseTestApi {
 public:
  static int KeptItemOption(const CMessageItemBase& row) { return row.m_keptOption; }
  static bool HasRebuildMark(const CMessageItemBase& row) { return row.HasRebuildMark(); }
  static UINT GetPlaceholderFlag(const CMessageItemBase& row) { return row.GetPlaceholderFlag(); }
  static bool IsForceFullLayout(const CMessageItemBase& row) { return row.IsForceFullLayout(); }
  static bool IsEnsureVisibleArmed(const CMessageItemBase& row) {
    return row.IsEnsureVisibleArmed();
  }
  static int GetEnsureVisibleHeight(const CMessageItemBase& row) {
    return row.GetEnsureVisibleHeight();
  }
};
