#pragma once
// Downloads of files by address into the signed-in user's temporary folder, shared by every
// view that waits for the same address, through the messenger. UI thread only.

#include <map>
#include <memory>

#include "module/DownloadRecords.h"
#include "module/NotificationCenter.h"

class CDownloadFileByUrlMgr : public INotifcationHandler {
 public:
  CDownloadFileByUrlMgr();
  ~CDownloadFileByUrlMgr();

  // The local path when a finished download of the address is reused; otherwise empty, and
  // when a download runs (joined or started) `requestId` names it and the waiter will hear
  // of it. Refused (empty, no waiter, no id) when the user's folder is unavailable or the
  // target is given but is not a full path or holds a ".." component. Flags A and B go to
  // the messenger as they are; force starts a new download even after a finished one.
  Vrel::CStringW RequestDownload(const Vrel::CStringW& address, UrlDownloadCallback callback,
                                 void* context, Vrel::CStringW& requestId, int flagA, BOOL force,
                                 const Vrel::CStringW& targetPath, int flagB);
  // The messenger's answer; on yes the download is forgotten and no waiter is called.
  BOOL CancelDownload(const Vrel::CStringW& requestId);
  void RemoveCallback(const Vrel::CStringW& requestId, UrlDownloadCallback callback, void* context);

  // The messenger's events, by request id, from the chat services' dispatcher. A waiter may
  // remove waiters, cancel or request again from inside its call.
  void OnDownloadFinished(const Vrel::CStringW& requestId, int result);
  void OnDownloadProgress(const Vrel::CStringW& requestId, int a, int b, int c);
  void OnDownloadAborted(const Vrel::CStringW& requestId);

  // Forgets every download without calling a waiter, deletes the downloaded files and the
  // user's temporary folder with everything in it. kNotifyModuleUninit2 does the same.
  void Clear();

  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

  CDownloadFileByUrlMgr(const CDownloadFileByUrlMgr&) = delete;
  CDownloadFileByUrlMgr& operator=(const CDownloadFileByUrlMgr&) = delete;

 private:
  friend class DownloadFileByUrlMgrTestApi;

  // The record of a running request that is still the address's record; null otherwise.
  UrlDownloadRecord* FindRunning(const Vrel::CStringW& requestId) const;

  std::map<Vrel::CStringW, std::unique_ptr<UrlDownloadRecord>> m_byAddress;
  std::map<Vrel::CStringW, UrlDownloadRecord*> m_byRequest;
};
