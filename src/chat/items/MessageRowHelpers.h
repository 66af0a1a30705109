#pragma once
// Small answers about a message row that several rows and the list's helper share.

#include "win32/WinTypes.h"

namespace DuiLib {
class CRichEditUI;
}  // namespace DuiLib
class CMessageItemBase;
class CMessageEmojiReactionLayoutUI;

// The row's sender is the signed-in user (JIDs compared ignoring case); false without a
// messenger or a sender.
bool IsMessageFromMyself(const CMessageItemBase* row);
// Nonzero when the reaction row is there and shows reactions.
int HasReactionsShown(const CMessageEmojiReactionLayoutUI* layout);
// The whole text of a message's rich edit in one plain format: the colour, no bold, no
// link, no underline, the automatic background; the caret then at the end.
void SetPlainTextFormat(DuiLib::CRichEditUI& edit, COLORREF colour);
