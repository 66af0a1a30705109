#pragma once
// The session host of a chat page without a compose box (a room system's chat, a directory
// contact): it keeps the page's session id, its window and its activation times, and answers
// the compose box's and the sending operations as a page without them does: nothing to do,
// and 1 from the state operations.

#include "chat/messages/ISessionHost.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CPaintManagerUI;
}

class CNoComposeSessionHost : public ISessionHost {
 public:
  Vrel::CStringW GetSessionId() override { return m_strSessionId; }
  LONGLONG GetActivateTime() override { return m_activateTime; }
  LONGLONG GetLastViewTime() override;
  HWND GetHostWindow() override;
  void ArmListTimer() override {}
  bool IsInputFocused() override { return false; }
  void SetInputText(const WCHAR* /*text*/) override {}
  void SetPanelMode(int /*mode*/) override {}
  int MarkAllRead() override { return 1; }
  int SetTypingState(int /*state*/) override { return 1; }
  int SetMeetingState(int /*state*/, LONGLONG /*stamp*/) override { return 1; }
  LONGLONG GetMeetingStateStamp() override { return 0; }
  void SendTextMessage(const WCHAR* /*text*/, const std::vector<UINT>& /*objectIds*/) override {}
  void UpdateEncryptionIcon() override {}
  void OnHostNotifyPair(WPARAM /*value1*/, LPARAM /*value2*/) override {}
  void UpdateAtList(const WCHAR* /*text*/, IAtListWndSink* /*owner*/) override {}
  void ShowAtListFor(const WCHAR* /*key*/, IAtListWndSink* /*owner*/) override {}
  void ScrollToLatest() override {}

 protected:
  // Keeps the first paint manager it is given (the page's window) and answers the kept one.
  DuiLib::CPaintManagerUI* KeepPaintManager(DuiLib::CPaintManagerUI* pManager);
  // Null is kept as an empty id.
  void StoreSessionId(const WCHAR* sessionId) { m_strSessionId = sessionId ? sessionId : u""; }
  void NoteActivated();
  void NoteDeactivated();

  DuiLib::CPaintManagerUI* m_pPaintManager = nullptr;
  Vrel::CStringW m_strSessionId;

 private:
  LONGLONG m_activateTime = -1;
  LONGLONG m_deactivateTime = -1;
};
