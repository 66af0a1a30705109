#pragma once
// The compose box's logic object as far as its input handler and its panel need it: the
// session and thread the box writes into (the thread id is empty for a chat's own compose
// box), the box's controls, and the delegate face, which asks nothing of the box yet.

#include "chat/input/ISessionEditInputHandler.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CContainerUI;
class CRichEditUI;
}  // namespace DuiLib

class CChatInputBoxHelper : public ISessionEditInputHandler::Delegate {
 public:
  CChatInputBoxHelper() = default;
  ~CChatInputBoxHelper() override = default;

  void SetIds(const Vrel::CStringW& sessionId, const Vrel::CStringW& threadId) {
    m_sSessionId = sessionId;
    m_sThreadId = threadId;
  }
  void SetSessionId(const Vrel::CStringW& sessionId) { m_sSessionId = sessionId; }
  const Vrel::CStringW& GetSessionId() const { return m_sSessionId; }
  const Vrel::CStringW& GetThreadId() const { return m_sThreadId; }

  // The box's rich edit, its input handler and its attachment container (any may be null).
  void Init(DuiLib::CRichEditUI* edit, ISessionEditInputHandler* handler,
            DuiLib::CContainerUI* filesContainer) {
    m_pEdit = edit;
    m_pInputHandler = handler;
    m_pFilesContainer = filesContainer;
  }
  DuiLib::CRichEditUI* GetEdit() const { return m_pEdit; }
  ISessionEditInputHandler* GetInputHandler() const { return m_pInputHandler; }
  DuiLib::CContainerUI* GetFilesContainer() const { return m_pFilesContainer; }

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
  DuiLib::CRichEditUI* m_pEdit = nullptr;
  ISessionEditInputHandler* m_pInputHandler = nullptr;
  DuiLib::CContainerUI* m_pFilesContainer = nullptr;
};
