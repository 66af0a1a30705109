#pragma once
// What the all-files filter choices keep to themselves, for tests: the running session
// search's request id and the pending fetch texts.

#include "chat/list/ChatAllFilesFilterChoices.h"

class AllFilesFilterChoicesTestApi {
 public:
  static const Vrel::CStringW& SessionSearchRequestId(const CChatAllFilesFilterChoices& c) {
    return c.m_sessionSearchRequestId;
  }
  static const Vrel::CStringW& PendingGroupMemberId(const CChatAllFilesFilterChoices& c) {
    return c.m_pendingGroupMemberId;
  }
  static const Vrel::CStringW& PendingContactSearchText(const CChatAllFilesFilterChoices& c) {
    return c.m_pendingContactSearchText;
  }
};
