#include "emoji/EmojiReactionManager.h"

#include "chat/items/MessageEmojiReactionLayoutUI.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

void CEmojiReactionManager::AttachLayout(CMessageEmojiReactionLayoutUI* layout) {
  m_pLayout = layout;
  if (m_pLayout) m_pLayout->SetVisible(m_hasReactions);
}

void CEmojiReactionManager::UpdateReactions(bool /*force*/) {
  // No reaction data reaches the module yet: the row shows none, and hands the reply bar
  // back to its own line.
  m_hasReactions = false;
  if (m_pLayout) m_pLayout->SetVisible(false);
  if (m_pOwner) m_pOwner->SetThreadPartAttached(false);
}

void CEmojiReactionManager::RefreshChipImages() {}

void CEmojiReactionManager::ToggleMyReaction(const Vrel::CStringW& /*emoji*/) {}
