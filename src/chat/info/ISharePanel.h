#pragma once
// The host of shared-file rows and image tiles: the page, panel or window that made them.
// The rows reach it for the five operations they start themselves (cancel a download, share
// a file to chats, download a file to a path, ask for a preview, report a removal from a
// chat); the other slots belong to the hosts' own use. Every operation with an answer
// answers nonzero when the backend took the request.

#include "vadorar/StringT.h"

class ISharePanel {
 public:
  // Kept for the hosts; the rows call none of the unnamed slots.
  virtual int ReservedQuery() = 0;
  virtual void ReservedNotice() = 0;
  // Stops the transfer of that request for the file.
  virtual int CancelDownload(const Vrel::CStringW& requestId, const Vrel::CStringW& fileId) = 0;
  virtual void ReservedCommand() = 0;
  // Hands two values of a row to the file store's query (role name).
  virtual int PassFileQuery(const Vrel::CStringW& fileId, const Vrel::CStringW& text) = 0;
  // Shares the file into the host's session.
  virtual void ShareFileToSession(const Vrel::CStringW& fileId) = 0;
  // Lets the user pick chats to share the file to.
  virtual void ShareFileToChats(const Vrel::CStringW& fileId) = 0;
  // Downloads the file to the path; `requestId` names the row's transfer, `retry` is set
  // when the row's last download failed.
  virtual int DownloadFile(const Vrel::CStringW& fileId, const Vrel::CStringW& path,
                           Vrel::CStringW& requestId, int retry) = 0;
  // Asks the backend for the file's preview picture; `requestId` receives the request's id.
  virtual int RequestPreview(const Vrel::CStringW& fileId, Vrel::CStringW& requestId) = 0;
  // A row took its file back from its chat.
  virtual void OnFileRemovedFromSession(const Vrel::CStringW& sessionId,
                                        const Vrel::CStringW& fileId) = 0;
  virtual void ReservedRefresh() = 0;

 protected:
  ~ISharePanel() = default;
};
