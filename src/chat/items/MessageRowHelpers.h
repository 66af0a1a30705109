#pragma once
// Small answers about a message row that several rows and the list's helper share.

class CMessageItemBase;
class CMessageEmojiReactionLayoutUI;

// The row's sender is the signed-in user (JIDs compared ignoring case); false without a
// messenger or a sender.
bool IsMessageFromMyself(const CMessageItemBase* row);
// Nonzero when the reaction row is there and shows reactions.
int HasReactionsShown(const CMessageEmojiReactionLayoutUI* layout);
