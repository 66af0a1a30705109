#include "emoji/EmojiReactionButtonHelper.h"

CEmojiReactionButtonHelper::~CEmojiReactionButtonHelper() { m_pReactionButton = nullptr; }

// Neither picker can be open yet: there is nothing to hide but the helper's record.
void CEmojiReactionButtonHelper::ShowReactionWnd(bool show) {
  if (!show) m_pickerShown = false;
}

void CEmojiReactionButtonHelper::ShowEmojiSelectWnd(bool show) {
  if (!show) m_pickerShown = false;
}
