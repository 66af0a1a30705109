#pragma once
// The bar under the last message of a chat that takes replies: the session bar's buttons in
// the message's reply row, shown while they apply (a thread that has replies shows its reply
// summary instead of the reply button). One per message page, made by its controller on first
// use; it stays where it was shown until it is shown on another message.

#include "chat/threads/MessageHoverOptionSession.h"

class CMessageLastReplyableItemOptions : public CMessageHoverOptionSession {
 public:
  explicit CMessageLastReplyableItemOptions(DuiLib::CPaintManagerUI* manager);
  ~CMessageLastReplyableItemOptions() override;

  // Only a top-level thread item takes the bar, into its reply row.
  void ShowOnItem(CMessageItemBase* item) override;
  // The bar stays until it is shown elsewhere.
  void HideFromItem(CMessageItemBase*) override {}
};
