// The simulated messenger's downloads by address (see SimMessenger.h).

#include <string>

#include "sim/SimComponents.h"
#include "sim/SimDiskFiles.h"
#include "sim/SimFolderZip.h"
#include "sim/messenger/SimMessenger.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace sim {

using namespace ns_kavo_messager;

namespace {

bool IsWebAddress(const std::u16string& address) {
  return address.rfind(u"https://", 0) == 0 || address.rfind(u"http://", 0) == 0;
}

bool WritePrefix(const std::u16string& target, const std::string& bytes, size_t length) {
  HANDLE file = ::CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD done = 0;
  const bool ok =
      length == 0 || ::WriteFile(file, bytes.data(), static_cast<DWORD>(length), &done, nullptr);
  ::CloseHandle(file);
  return ok && done == length;
}

}  // namespace

bool SimMessenger::DownloadFileByUrl(const WCHAR* address, const WCHAR* target, int kind,
                                     std::u16string& requestId, int flagA, int flagB) {
  const std::u16string url = address ? address : u"";
  const std::u16string to = target ? target : u"";
  calls_.Add("DownloadFileByUrl", url, to, kind, flagA, flagB);
  auto entry = downloadTable_.find(url);
  if (entry == downloadTable_.end()) {
    // A build product is served whatever query follows its address.
    entry = downloadTable_.find(url.substr(0, url.find(u'?')));
    if (entry != downloadTable_.end() && entry->second.built.empty()) entry = downloadTable_.end();
  }
  if (!IsWebAddress(url) || to.empty() || entry == downloadTable_.end()) return false;
  RunningDownload download;
  download.address = url;
  download.target = to;
  download.failure = entry->second.failure;
  download.abort = entry->second.abort;
  if (failNextDownload_ != 0) {
    download.failure = failNextDownload_;
    failNextDownload_ = 0;
  }
  if (!entry->second.file.empty() && !ReadDataFile(entry->second.file, download.bytes)) {
    OutputDebugStringA("sim: a download's data file is missing\n");
    return false;
  }
  if (!entry->second.folder.empty() && !ZipDataFolder(entry->second.folder, download.bytes)) {
    OutputDebugStringA("sim: a download's data folder cannot be zipped\n");
    return false;
  }
  if (!entry->second.built.empty() && !ReadBuiltProduct(entry->second.built, download.bytes)) {
    OutputDebugStringA("sim: a download's build product is missing\n");
    return false;
  }
  requestId = std::u16string(pt::Utf8ToUtf16(std::to_string(++downloadCounter_)));
  downloads_[requestId] = std::move(download);
  const std::u16string id = requestId;
  Post([this, id] { DownloadStep(id); }, {});
  return true;
}

void SimMessenger::DownloadStep(const std::u16string& id) {
  auto it = downloads_.find(id);
  if (it == downloads_.end()) return;  // cancelled meanwhile
  RunningDownload& d = it->second;
  const INT_PTR number = std::stoll(pt::Utf16ToUtf8(id));
  if (d.abort) {
    downloads_.erase(it);
    Post(nullptr, {{"IKavoMessengerUI::OnDownloadAborted",
                    [number](IKavoMessengerUI* ui) { ui->OnDownloadAborted(number); }}});
    return;
  }
  int result = d.failure;
  if (result == 0 && d.written < d.bytes.size()) {
    const size_t step = (d.bytes.size() + kDownloadSteps - 1) / kDownloadSteps;
    d.written = std::min(d.bytes.size(), d.written + step);
    if (!WritePrefix(d.target, d.bytes, d.written)) {
      result = kDiskWriteFailed;
    } else {
      const int percent = static_cast<int>(d.written * 100 / d.bytes.size());
      const int written = static_cast<int>(d.written), total = static_cast<int>(d.bytes.size());
      Post([this, id] { DownloadStep(id); },
           {{"IKavoMessengerUI::OnDownloadProgress",
             [number, percent, written, total](IKavoMessengerUI* ui) {
               ui->OnDownloadProgress(number, percent, written, total);
             }}});
      return;
    }
  }
  if (result == 0 && d.bytes.empty() && !WritePrefix(d.target, d.bytes, 0))
    result = kDiskWriteFailed;
  if (holdDownloads_) {
    heldDownloads_.push_back(id);
    return;
  }
  downloads_.erase(it);
  Post(nullptr, {{"IKavoMessengerUI::OnDownloadFinished", [number, result](IKavoMessengerUI* ui) {
                    ui->OnDownloadFinished(number, result);
                  }}});
}

bool SimMessenger::CancelDownloadByUrl(const WCHAR* requestId) {
  const std::u16string id = requestId ? requestId : u"";
  calls_.Add("CancelDownloadByUrl", id);
  return downloads_.erase(id) > 0;
}

void SimMessenger::HoldDownloads(bool hold) {
  holdDownloads_ = hold;
  if (hold) return;
  std::vector<std::u16string> held;
  held.swap(heldDownloads_);
  for (const std::u16string& id : held) DownloadStep(id);
}

std::vector<std::u16string> SimMessenger::RunningDownloads() const {
  std::vector<std::u16string> ids;
  for (const auto& entry : downloads_) ids.push_back(entry.first);
  return ids;
}

}  // namespace sim
