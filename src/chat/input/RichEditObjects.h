#pragma once
// What the senders of a compose edit share: the bitmap of a picture embedded in the edit,
// and the handler's mention ranges in the form a message record carries them.

#include <vector>

#include "chat/input/InputRecords.h"
#include "chat/services/ChatMessageInfo.h"
#include "host/MessengerRecords.h"
#include "win32/Win32.h"

#include "duilib/RichEditOle.h"

// The bitmap a picture object's data gives (CF_BITMAP through TYMED_GDI); null when it gives
// none. The caller deletes it.
HBITMAP GetRichEditObjectBitmap(IOleObject* object);

// The mentions as message items; a negative position counts as 0.
MentionList ToMentionItems(const std::vector<MentionRangeInfo>& mentions);
