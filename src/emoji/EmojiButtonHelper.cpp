#include "emoji/EmojiButtonHelper.h"

CEmojiButtonHelper::~CEmojiButtonHelper() { ShowEmojiSelectWnd(false); }

// There is no emoji select window to show or hide yet.
void CEmojiButtonHelper::ShowEmojiSelectWnd(bool) {}
