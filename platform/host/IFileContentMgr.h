#pragma once
// The app module's store of shared files.

#include <string>
#include <vector>

#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

class IWebFile;

// One file of a page of a session's shared files; the callers read only its id.
struct SessionFileRecord {
  std::u16string fileId;
};
using SessionFileRecords = std::vector<SessionFileRecord>;

class IFileContentMgr {
 public:
  virtual ~IFileContentMgr() = default;
  // Fills `answer` with the file's local path; false for a file the store does not know.
  virtual bool QueryFileText(const WCHAR* fileId, std::u16string& answer) = 0;
  // Takes the file back from the sessions listed; `answer` names the request. False when
  // the store does not know the file.
  virtual bool UnshareFile(const WCHAR* fileId, const ns_kavo_messager::IdList& sessions,
                           std::u16string& answer) = 0;

  // Lends a file by id, or the file of a message (session id, the message's second id and
  // two values that choose it); null when there is none. Every lent file goes back through
  // ReleaseFile.
  virtual IWebFile* GetFileById(const WCHAR* /*fileId*/) { return nullptr; }
  virtual IWebFile* GetFileForMessage(const WCHAR* /*sessionId*/, const WCHAR* /*linkedId*/,
                                      int /*first*/, int /*second*/) {
    return nullptr;
  }
  virtual void ReleaseFile(IWebFile* /*file*/) {}
  // Downloads a file by id to the path, with a text and a flag (role names); true when the
  // download started. Its progress and end reach the UI sink as file events of that id.
  virtual bool DownloadFile(const WCHAR* /*fileId*/, const WCHAR* /*path*/, const WCHAR* /*text*/,
                            int /*flag*/) {
    return false;
  }
  // The store's first option (role name): 1 when on.
  virtual int GetContentOption() { return 0; }
  // Whether the store offers the page of all the user's files (role name: all files).
  virtual bool IsAllFilesEnabled() { return false; }
  // Shares a file by id into the sessions listed; `answer` names the request. False when
  // the store does not know the file.
  virtual bool ShareFileToSessions(const WCHAR* /*fileId*/,
                                   const ns_kavo_messager::IdList& /*sessions*/,
                                   std::u16string& /*answer*/) {
    return false;
  }
  // Stops the transfer of that request for the file; true when one was stopped.
  virtual bool CancelTransfer(const WCHAR* /*requestId*/, const WCHAR* /*fileId*/) { return false; }
  // Asks for the file's preview picture; true with the request's id when asked. The picture
  // arrives later as a file event of the file.
  virtual bool RequestPreview(const WCHAR* /*fileId*/, std::u16string& requestId) {
    requestId.clear();
    return false;
  }
  // A question about a file with a second value of its row (role names); `answer` receives
  // the store's text. True when the store knows the file.
  virtual bool PassFileQuery(const WCHAR* /*fileId*/, const WCHAR* /*text*/,
                             std::u16string& answer) {
    answer.clear();
    return false;
  }
  // A page of the files (or only the images) shared in a session before `timeMs` (ms since
  // 1970), newest share first, at most `pageSize`; `fileTypes` keeps only those type codes
  // (empty: every type). What the store holds comes back at once; when it holds more,
  // `pending` is set, `requestId` names the request and the next page arrives through the
  // UI sink's OnSessionFileQueryAnswered. False when the query can't be made.
  virtual bool QuerySessionFiles(SessionFileRecords& records, bool& pending,
                                 std::u16string& requestId, const WCHAR* /*sessionId*/,
                                 LONGLONG /*timeMs*/, int /*pageSize*/,
                                 const std::vector<int>& /*fileTypes*/) {
    records.clear();
    pending = false;
    requestId.clear();
    return false;
  }
  virtual bool QuerySessionImages(SessionFileRecords& records, bool& pending,
                                  std::u16string& requestId, const WCHAR* /*sessionId*/,
                                  LONGLONG /*timeMs*/, int /*pageSize*/,
                                  const std::vector<int>& /*fileTypes*/) {
    records.clear();
    pending = false;
    requestId.clear();
    return false;
  }
};
