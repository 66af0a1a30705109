#pragma once
// The compose box's logic object as far as its input handler needs it: the session and
// thread the box writes into (the thread id is empty for a chat's own compose box), and the
// delegate face, which asks nothing of the box yet.

#include "chat/input/ISessionEditInputHandler.h"
#include "vadorar/StringT.h"

class CChatInputBoxHelper : public ISessionEditInputHandler::Delegate {
 public:
  CChatInputBoxHelper() = default;
  ~CChatInputBoxHelper() override = default;

  void SetIds(const Vrel::CStringW& sessionId, const Vrel::CStringW& threadId) {
    m_sSessionId = sessionId;
    m_sThreadId = threadId;
  }
  const Vrel::CStringW& GetSessionId() const { return m_sSessionId; }
  const Vrel::CStringW& GetThreadId() const { return m_sThreadId; }

  // ---- ISessionEditInputHandler::Delegate: no list, popup or menu exists yet ----
  int OnMentionTriggerTyped() override { return 0; }
  int OnMentionFilter(const Vrel::CStringW&) override { return 0; }
  int OnChannelTriggerTyped() override { return 0; }
  int OnChannelFilter(const Vrel::CStringW&) override { return 0; }
  void OnReserved5() override {}
  void SetMentionListVisible(bool) override {}
  void SetSlashListVisible(bool) override {}
  void OnFilePasted(const Vrel::CStringW&) override {}
  void ShowContextMenu(EditContextMenuInfo*) override {}
  void OnSlashCommandFilter(const Vrel::CStringW&) override {}

 private:
  Vrel::CStringW m_sSessionId;
  Vrel::CStringW m_sThreadId;
};
