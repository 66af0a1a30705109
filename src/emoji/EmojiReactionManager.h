#pragma once
// The emoji reactions of one message row: the chips in the row's reaction row and the
// signed-in user's own reaction. Until the messenger's reaction data reaches the module the
// manager holds no reactions, so the reaction row stays hidden.

#include "vadorar/StringT.h"

class CMessageEmojiReactionLayoutUI;
class CMessageItemWithHeaderAndAvatar;

class CEmojiReactionManager {
 public:
  explicit CEmojiReactionManager(CMessageItemWithHeaderAndAvatar* owner) : m_pOwner(owner) {}

  // The row's reaction row holds the chips; it is shown while there are reactions.
  void AttachLayout(CMessageEmojiReactionLayoutUI* layout);
  CMessageEmojiReactionLayoutUI* GetLayout() const { return m_pLayout; }
  // Renews the chips from the message's reactions, then lets the row lay itself out.
  void UpdateReactions(bool force);
  void RefreshChipImages();
  // Adds the user's reaction with the emoji, or takes it away when the user has it.
  void ToggleMyReaction(const Vrel::CStringW& emoji);
  bool HasReactions() const { return m_hasReactions; }

 private:
  CMessageItemWithHeaderAndAvatar* m_pOwner;           // the row that owns the manager
  CMessageEmojiReactionLayoutUI* m_pLayout = nullptr;  // owned by the row's tree
  bool m_hasReactions = false;
};
