#pragma once
// What the chat data manager keeps to itself, for tests: the copied ids, the pending mention
// of everybody, the share-target block, the email-invite flag and the tooltip count.

#include "chat/services/ChatDataManager.h"

class ChatDataManagerTestApi {
 public:
  static const CChatDataManager::CopiedIdSet& GetCopiedIds(const CChatDataManager& object) {
    return object.GetCopiedIds();
  }
  static const Vrel::CStringW& GetPendingMentionAllSecond(const CChatDataManager& object) {
    return object.GetPendingMentionAllSecond();
  }
  static const CChatDataManager::ShareTargetBlock& GetShareTargetBlock(
      const CChatDataManager& object) {
    return object.GetShareTargetBlock();
  }
  static CChatDataManager::ShareTargetBlock& EditShareTargetBlock(CChatDataManager& object) {
    return object.EditShareTargetBlock();
  }
  static UINT GetEmailInviteFlag(const CChatDataManager& object) {
    return object.GetEmailInviteFlag();
  }
  static UINT GetTooltipCountLoaded(const CChatDataManager& object) {
    return object.GetTooltipCountLoaded();
  }
};
