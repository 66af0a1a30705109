#include "module/DownloadFileByUrlMgr.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kTempFolder[] = u"Temp";

bool IsSeparator(WCHAR c) { return c == u'\\' || c == u'/'; }

// A caller's target is written as given: only a full path ("C:\...", "\\server\share\...")
// whose components never step up is accepted, so it cannot resolve against the current
// folder or leave the folder it names.
bool IsAcceptableTarget(std::u16string_view path) {
  const bool drive =
      path.size() >= 3 &&
      ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z')) &&
      path[1] == u':' && IsSeparator(path[2]);
  const bool unc =
      path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2]);
  if (!drive && !unc) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    if (path.substr(start, end - start) == u"..") return false;
    start = end + 1;
  }
  return true;
}

bool HasWaiter(const UrlDownloadRecord& record, const UrlDownloadWaiter& waiter) {
  return std::find(record.waiters.begin(), record.waiters.end(), waiter) != record.waiters.end();
}

}  // namespace

CDownloadFileByUrlMgr::CDownloadFileByUrlMgr() = default;
CDownloadFileByUrlMgr::~CDownloadFileByUrlMgr() = default;

Vrel::CStringW CDownloadFileByUrlMgr::RequestDownload(const Vrel::CStringW& address,
                                                      UrlDownloadCallback callback, void* context,
                                                      Vrel::CStringW& requestId, int flagA,
                                                      BOOL force, const Vrel::CStringW& targetPath,
                                                      int flagB) {
  if (!targetPath.IsEmpty() && !IsAcceptableTarget(targetPath.View())) return Vrel::CStringW();
  const Vrel::CStringW folder = GetUserDownloadFolder(kTempFolder, false);
  if (folder.IsEmpty()) return Vrel::CStringW();

  std::unique_ptr<UrlDownloadRecord>& slot = m_byAddress[address];
  if (!slot) slot = std::make_unique<UrlDownloadRecord>();
  UrlDownloadRecord* record = slot.get();
  record->address = address;
  if (!force && record->downloaded) return record->localPath;
  if (!record->requestId.IsEmpty()) {
    requestId = record->requestId;
    record->waiters.emplace_back(callback, context);
    return Vrel::CStringW();
  }

  if (record->downloaded) {
    record->downloaded = FALSE;
    if (!record->localPath.IsEmpty()) ::DeleteFileW(record->localPath);
  }
  record->requestId.Empty();
  record->localPath.Empty();
  // The local name is always a fresh GUID: an address is the backend's text and never names
  // a file here.
  const Vrel::CStringW target = targetPath.IsEmpty()
                                    ? MakeGuidFileName(GetUserDownloadFolder(kTempFolder, true))
                                    : targetPath;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (target.IsEmpty() || !messenger) return Vrel::CStringW();
  std::u16string id;
  if (!messenger->DownloadFileByUrl(address, target, 1, id, flagA, flagB) || id.empty())
    return Vrel::CStringW();
  record->requestId = Vrel::CStringW(id);
  requestId = record->requestId;
  record->waiters.emplace_back(callback, context);
  record->localPath = target;
  m_byRequest[record->requestId] = record;
  return Vrel::CStringW();
}

BOOL CDownloadFileByUrlMgr::CancelDownload(const Vrel::CStringW& requestId) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !messenger->CancelDownloadByUrl(requestId)) return FALSE;
  auto it = m_byRequest.find(requestId);
  if (it == m_byRequest.end()) return TRUE;
  UrlDownloadRecord* record = it->second;
  m_byRequest.erase(it);
  auto owner = m_byAddress.find(record->address);
  if (owner != m_byAddress.end() && owner->second.get() == record) m_byAddress.erase(owner);
  return TRUE;
}

void CDownloadFileByUrlMgr::RemoveCallback(const Vrel::CStringW& requestId,
                                           UrlDownloadCallback callback, void* context) {
  auto it = m_byRequest.find(requestId);
  if (it == m_byRequest.end()) return;
  std::vector<UrlDownloadWaiter>& waiters = it->second->waiters;
  const UrlDownloadWaiter waiter(callback, context);
  waiters.erase(std::remove(waiters.begin(), waiters.end(), waiter), waiters.end());
}

UrlDownloadRecord* CDownloadFileByUrlMgr::FindRunning(const Vrel::CStringW& requestId) const {
  auto it = m_byRequest.find(requestId);
  if (it == m_byRequest.end()) return nullptr;
  auto owner = m_byAddress.find(it->second->address);
  if (owner == m_byAddress.end() || owner->second.get() != it->second) return nullptr;
  return it->second;
}

void CDownloadFileByUrlMgr::OnDownloadFinished(const Vrel::CStringW& requestId, int result) {
  UrlDownloadRecord* record = FindRunning(requestId);
  if (!record) return;
  m_byRequest.erase(requestId);
  record->downloaded = TRUE;
  record->requestId.Empty();
  if (result != 0) {
    record->downloaded = FALSE;
    record->localPath.Empty();
  }
  // The waiters and the texts they are told leave the record first: a waiter may request
  // the address again (a forced request replaces the path), cancel, or clear everything.
  const std::vector<UrlDownloadWaiter> waiters = std::move(record->waiters);
  record->waiters.clear();
  const Vrel::CStringW path = record->localPath;
  const Vrel::CStringW address = record->address;
  UrlDownloadProgress progress;
  progress.percent = 100;
  progress.finished = 1;
  progress.result = result;
  for (const UrlDownloadWaiter& waiter : waiters)
    if (waiter.first) waiter.first(waiter.second, path, progress, address, requestId);
}

void CDownloadFileByUrlMgr::OnDownloadProgress(const Vrel::CStringW& requestId, int a, int b,
                                               int c) {
  UrlDownloadRecord* record = FindRunning(requestId);
  if (!record) return;
  const std::vector<UrlDownloadWaiter> waiters = record->waiters;
  UrlDownloadProgress progress;
  progress.percent = a;
  progress.second = b;
  progress.third = c;
  for (const UrlDownloadWaiter& waiter : waiters) {
    // Each call may end the download or remove waiters: the record is looked up again, and
    // a waiter taken out meanwhile is skipped.
    record = FindRunning(requestId);
    if (!record) return;
    if (!waiter.first || !HasWaiter(*record, waiter)) continue;
    const Vrel::CStringW path = record->localPath;
    const Vrel::CStringW address = record->address;
    waiter.first(waiter.second, path, progress, address, requestId);
  }
}

void CDownloadFileByUrlMgr::OnDownloadAborted(const Vrel::CStringW& requestId) {
  UrlDownloadRecord* record = FindRunning(requestId);
  if (!record) return;
  m_byRequest.erase(requestId);
  record->downloaded = FALSE;
  record->requestId.Empty();
  const std::vector<UrlDownloadWaiter> waiters = std::move(record->waiters);
  record->waiters.clear();
  const Vrel::CStringW path = record->localPath;
  const Vrel::CStringW address = record->address;
  // Emptied before the calls, so a download a waiter starts again keeps its own path.
  record->localPath.Empty();
  UrlDownloadProgress progress;
  progress.finished = 1;
  progress.result = -1;
  for (const UrlDownloadWaiter& waiter : waiters)
    if (waiter.first) waiter.first(waiter.second, path, progress, address, requestId);
}

void CDownloadFileByUrlMgr::Clear() {
  // Downloads still running are stopped, so no file is written into the folder after it
  // is gone.
  std::vector<Vrel::CStringW> running;
  for (const auto& entry : m_byRequest) running.push_back(entry.first);
  m_byRequest.clear();
  if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
    for (const Vrel::CStringW& id : running) messenger->CancelDownloadByUrl(id);
  std::map<Vrel::CStringW, std::unique_ptr<UrlDownloadRecord>> records = std::move(m_byAddress);
  m_byAddress.clear();
  for (const auto& entry : records)
    if (entry.second->downloaded && !entry.second->localPath.IsEmpty())
      ::DeleteFileW(entry.second->localPath);

  const Vrel::CStringW folder = GetUserDownloadFolder(kTempFolder, false);
  if (!folder.IsEmpty()) {
    std::u16string from = folder.Str();
    from.push_back(u'\0');  // the list ends with a second NUL
    SHFILEOPSTRUCTW operation = {};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION;
    ::SHFileOperationW(&operation);
  }
  // A file that something still holds open stays on disk; its download stays known, so a
  // later request finds it instead of writing a second copy beside it.
  for (auto& entry : records) {
    const UrlDownloadRecord& record = *entry.second;
    if (record.downloaded && !record.localPath.IsEmpty() &&
        ::GetFileAttributesW(record.localPath) != INVALID_FILE_ATTRIBUTES)
      m_byAddress.emplace(entry.first, std::move(entry.second));
  }
}

void CDownloadFileByUrlMgr::OnNotify(UINT id, WPARAM, LPARAM) {
  if (id == kNotifyModuleUninit2) Clear();
}
