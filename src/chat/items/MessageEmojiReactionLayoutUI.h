#pragma once
// The reaction row under a message: its chips flow in wrapped lines, and the thread's reply
// bar, while it is shown inside the row, goes first on the last line when it fits there.

#include "duilib/EditStyleLayoutUI.h"

class CMessageEmojiReactionLayoutUI : public DuiLib::CEditStyleLayoutUI {
 public:
  CMessageEmojiReactionLayoutUI() = default;
  ~CMessageEmojiReactionLayoutUI() override;

  void SetPos(RECT rc, bool needInvalidate = true) override;

  // The reply bar while it sits in the row (one of its children), else null.
  void SetExtraChild(DuiLib::CControlUI* child) { m_pExtraChild = child; }
  DuiLib::CControlUI* GetExtraChild() const { return m_pExtraChild; }

 private:
  DuiLib::CControlUI* m_pExtraChild = nullptr;
};
