#pragma once
// The reaction row under a message: its chips flow in wrapped lines, and the thread's reply
// bar, while it is shown inside the row, goes first on the last line when it fits there.

#include "duilib/EditStyleLayoutUI.h"
#include "emoji/reactions/ReactionRowFacts.h"

class CEmojiReactionManager;

class CMessageEmojiReactionLayoutUI : public DuiLib::CEditStyleLayoutUI, public IReactionRowFacts {
 public:
  CMessageEmojiReactionLayoutUI() = default;
  ~CMessageEmojiReactionLayoutUI() override;

  LPVOID GetInterface(LPCTSTR name) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  // The manager whose chips the row holds (null: none any more).
  void SetReactionManager(CEmojiReactionManager* manager) { m_pReactionManager = manager; }

  // IReactionRowFacts
  std::u16string GetReactionSessionId() const override;
  std::u16string GetReactionMessageId() const override;
  std::vector<ReactionChipFact> GetReactionChips() const override;
  bool IsAddReactionButtonShown() const override;

  // The reply bar while it sits in the row (one of its children), else null.
  void SetExtraChild(DuiLib::CControlUI* child) { m_pExtraChild = child; }
  DuiLib::CControlUI* GetExtraChild() const { return m_pExtraChild; }

 private:
  DuiLib::CControlUI* m_pExtraChild = nullptr;
  CEmojiReactionManager* m_pReactionManager = nullptr;
};
