#include "chat/services/ChatFileRecords.h"

#include "host/IFileContentMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/YLPTUI.h"

namespace {

IFileContentMgr* FileStore() {
  CYLPTUI* ui = GetYLPTUI();
  return ui ? ui->GetFileContentMgr() : nullptr;
}

}  // namespace

ScopedFileObject::ScopedFileObject(const WCHAR* fileId) {
  if (IFileContentMgr* store = FileStore()) m_file = store->GetFileById(fileId ? fileId : u"");
}

ScopedFileObject::ScopedFileObject(const WCHAR* sessionId, const WCHAR* messageId, int first,
                                   int second) {
  CYLPTUI* ui = GetYLPTUI();
  ns_kavo_messager::IKavoMessenger* messenger = ui ? ui->GetMessenger() : nullptr;
  if (!messenger || !sessionId) return;
  ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(sessionId);
  if (!session) return;
  // The store keys a message's files by the message's second id; a message the session no
  // longer holds is asked for by its own id.
  Vrel::CStringW id(messageId);
  if (messageId && *messageId) {
    if (ns_kavo_messager::IMessengerMessage* message = session->GetMessageById(messageId))
      id = message->GetLinkedId();
  }
  if (IFileContentMgr* store = ui->GetFileContentMgr())
    m_file = store->GetFileForMessage(sessionId, id, first, second);
}

ScopedFileObject::ScopedFileObject(const WCHAR* sessionId, const WCHAR* messageId,
                                   int64_t attachmentKey)
    : ScopedFileObject(
          sessionId, messageId,
          static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(attachmentKey))),
          static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(attachmentKey) >> 32))) {}

ScopedFileObject::~ScopedFileObject() {
  if (!m_file) return;
  // The store may have gone since the file was lent (the app module went away); then there
  // is nobody to hand it back to.
  try {
    if (IFileContentMgr* store = FileStore()) store->ReleaseFile(m_file);
  } catch (...) {}
  m_file = nullptr;
}

bool IsZeroQuad(const RECT& rect) {
  return rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0;
}
