#include "chat/services/WaitingReplyHolder.h"

bool CWaitingReplyHolder::AddMessage(const WCHAR*, const WCHAR*, int) { return false; }
bool CWaitingReplyHolder::Hold(const WCHAR*, const WCHAR*, int64_t, const WCHAR*, int, int) {
  return false;
}
bool CWaitingReplyHolder::RequestThreadData(const WCHAR*, const WCHAR*) { return false; }
void CWaitingReplyHolder::Release(const WCHAR*, const WCHAR*, int) {}
void CWaitingReplyHolder::Replay(int, ns_kavo_messager::IMessengerMessage*) {}
void CWaitingReplyHolder::Clear() { m_sessions.clear(); }
