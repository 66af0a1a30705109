#include "sim/SimStickerMgr.h"

#include <algorithm>

#include "sim/SimDiskFiles.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SlotPost.h"
#include "sim/UiPoster.h"
#include "sim/messenger/SimMessenger.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace sim {

using ns_kavo_messager::PrivateStickerUICallBack;

namespace {

// An upload reads what it sends; a script's file is kept to a bound.
constexpr LONGLONG kLargestStickerRead = 64LL * 1024 * 1024;
constexpr uint32_t kStickerPictureKind = 1;
constexpr uint32_t kStickerThreadReplyMode = 2;

bool ReadStickerDiskFile(const std::u16string& path, std::string& bytes) {
  bytes.clear();
  if (path.empty()) return false;
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  bool ok =
      ::GetFileSizeEx(file, &size) && size.QuadPart >= 0 && size.QuadPart <= kLargestStickerRead;
  if (ok) {
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD done = 0;
    ok = bytes.empty() ||
         (::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) &&
          done == bytes.size());
  }
  ::CloseHandle(file);
  return ok;
}

std::u16string StickerJsonText(const Json::Value& v, const char* key) {
  const Json::Value& t = v[key];
  return t.isString() ? pt::Utf8ToUtf16(t.asString()) : std::u16string();
}

bool SameSticker(const PrivateStickerInfo& a, const PrivateStickerInfo& b) {
  return a.kind == b.kind && a.fileId == b.fileId && a.path == b.path;
}

}  // namespace

SimStickerMgr::SimStickerMgr() : alive_(std::make_shared<int>(1)) {}

SimStickerMgr::~SimStickerMgr() { uploadTimer_.Stop(); }

void SimStickerMgr::Configure(const Json::Value& root) {
  rows_.clear();
  const Json::Value& list = root["stickers"];
  if (!list.isArray()) return;
  for (const Json::Value& v : list) {
    if (!v.isObject() || !v["kind"].isInt()) continue;
    StagedRow row;
    row.kind = v["kind"].asInt();
    row.fileId = StickerJsonText(v, "fileId");
    row.dataFile = StickerJsonText(v, "dataFile");
    row.path = StickerJsonText(v, "path");
    if (!row.dataFile.empty() && !IsPlainFileName(row.dataFile)) continue;
    rows_.push_back(std::move(row));
  }
}

void SimStickerMgr::Attach(SimFileContentMgr* files, SimMessenger* messenger) {
  files_ = files;
  messenger_ = messenger;
  stickers_.clear();
  for (const StagedRow& row : rows_) {
    PrivateStickerInfo sticker;
    sticker.kind = row.kind;
    sticker.fileId = row.fileId;
    sticker.path = row.dataFile.empty() ? row.path : StageDataFile(row.dataFile);
    stickers_.push_back(std::move(sticker));
  }
}

void SimStickerMgr::Post(std::vector<Call> calls) {
  std::vector<SlotCall<PrivateStickerUICallBack>> slotCalls;
  for (Call& c : calls) slotCalls.push_back({c.first, std::move(c.second)});
  PostToSlot(sink_, alive_, std::move(slotCalls));
}

bool SimStickerMgr::GetStickers(std::vector<PrivateStickerInfo>& stickers) {
  calls_.Add("GetStickers");
  stickers = stickers_;
  return true;
}

void SimStickerMgr::SyncStickers() {
  calls_.Add("SyncStickers");
  if (!serverChanged_) return;
  serverChanged_ = false;
  Post({{"PrivateStickerUICallBack::OnStickersChanged",
         [](PrivateStickerUICallBack* sink) { sink->OnStickersChanged(); }}});
}

bool SimStickerMgr::DownloadSticker(const PrivateStickerInfo& sticker, const WCHAR* localPath,
                                    std::u16string& requestId) {
  const std::u16string target = localPath ? localPath : u"";
  calls_.Add("DownloadSticker", sticker.fileId, target);
  requestId.clear();
  SimFileData* file = files_ ? files_->Edit(sticker.fileId) : nullptr;
  std::string bytes;
  if (!file || target.empty() || !ReadDataFile(file->dataFile, bytes)) return false;
  requestId = pt::Utf8ToUtf16("sticker-download-" + std::to_string(++counter_));
  const std::u16string id = requestId, fileId = sticker.fileId;
  file->transferState = 10;
  // The transfer ends on the next pump whoever listens: the bytes land, and the event goes
  // to the callback registered then (the panel registers itself after its first load).
  SimFileContentMgr* store = files_;
  std::weak_ptr<int> token = alive_;
  const bool posted = PostToUiThread([this, token, store, fileId, target, bytes, id] {
    if (!token.lock()) return;
    SimFileData* f = store->Edit(fileId);
    const bool written = f && WriteDiskFile(target, bytes);
    if (f) {
      f->transferState = written ? 0 : 11;
      if (written) {
        f->onDisk = true;
        f->localPath = target;
      }
    }
    const int result = written ? 0 : kDiskWriteFailed;
    sink_.Invoke(sink_.Get(), "PrivateStickerUICallBack::OnStickerDownloaded",
                 [id, result](PrivateStickerUICallBack* sink) {
                   sink->OnStickerDownloaded(id.c_str(), result);
                 });
  });
  if (!posted) file->transferState = 0;
  return posted;
}

int SimStickerMgr::UploadSticker(const WCHAR* path, std::u16string& answer) {
  const std::u16string file = path ? path : u"";
  calls_.Add("UploadSticker", file);
  answer.clear();
  if (file.empty()) return 0;
  PendingUpload upload;
  upload.path = file;
  upload.readable = ReadStickerDiskFile(file, upload.bytes);
  uploads_.push_back(std::move(upload));
  if (!uploadTimer_.IsRunning()) uploadTimer_.Start(kUploadAnswerMs, this, false);
  answer = pt::Utf8ToUtf16("sticker-upload-" + std::to_string(++counter_));
  return 1;
}

void SimStickerMgr::OnTimer(Vrel::CTimerID*) {
  std::deque<PendingUpload> due;
  due.swap(uploads_);
  for (const PendingUpload& upload : due) AnswerUpload(upload);
}

void SimStickerMgr::AnswerUpload(const PendingUpload& upload) {
  // A file that cannot be read, or holds nothing, is refused by the server.
  if (!upload.readable || upload.bytes.empty()) {
    PrivateStickerInfo none;
    Post({{"PrivateStickerUICallBack::OnUploadStickerResult",
           [none](PrivateStickerUICallBack* sink) { sink->OnUploadStickerResult(1, none); }}});
    return;
  }
  for (const PrivateStickerInfo& listed : stickers_) {
    std::string bytes;
    if (StickerBytes(listed, bytes) && bytes == upload.bytes) {
      const PrivateStickerInfo same = listed;
      Post({{"PrivateStickerUICallBack::OnUploadStickerResult",
             [same](PrivateStickerUICallBack* sink) { sink->OnUploadStickerResult(0, same); }}});
      return;
    }
  }
  PrivateStickerInfo added;
  added.kind = 1;
  added.path = upload.path;
  stickers_.push_back(added);
  Post({{"PrivateStickerUICallBack::OnStickerAdded",
         [added](PrivateStickerUICallBack* sink) { sink->OnStickerAdded(added); }},
        {"PrivateStickerUICallBack::OnUploadStickerResult",
         [added](PrivateStickerUICallBack* sink) { sink->OnUploadStickerResult(0, added); }}});
}

std::u16string SimStickerMgr::PicturePath(const PrivateStickerInfo& sticker) const {
  if (sticker.kind == 1) return sticker.path;
  const SimFileData* file = files_ ? files_->Find(sticker.fileId) : nullptr;
  return file && file->onDisk ? file->localPath : std::u16string();
}

bool SimStickerMgr::StickerBytes(const PrivateStickerInfo& sticker, std::string& bytes) const {
  const std::u16string path = PicturePath(sticker);
  if (!path.empty()) return ReadStickerDiskFile(path, bytes);
  const SimFileData* file = files_ ? files_->Find(sticker.fileId) : nullptr;
  return file && ReadDataFile(file->dataFile, bytes);
}

bool SimStickerMgr::DeleteSticker(const PrivateStickerInfo& sticker) {
  calls_.Add("DeleteSticker", sticker.kind, sticker.fileId, sticker.path);
  auto it = std::find_if(stickers_.begin(), stickers_.end(),
                         [&](const PrivateStickerInfo& s) { return SameSticker(s, sticker); });
  if (it == stickers_.end()) return false;
  stickers_.erase(it);
  Post({{"PrivateStickerUICallBack::OnStickersChanged",
         [](PrivateStickerUICallBack* sink) { sink->OnStickersChanged(); }}});
  return true;
}

bool SimStickerMgr::SendSticker(const PrivateStickerInfo& sticker, const WCHAR* sessionId,
                                const WCHAR* threadId) {
  const std::u16string session = sessionId ? sessionId : u"";
  const std::u16string thread = threadId ? threadId : u"";
  calls_.Add("SendSticker", sticker.fileId, session, thread);
  const std::u16string picture = PicturePath(sticker);
  if (!messenger_ || session.empty() || picture.empty()) return false;
  ns_kavo_messager::SendMessageRequest request;
  request.kind = kStickerPictureKind;
  request.sessionId = session;
  request.filePath = picture;
  if (!thread.empty()) {
    request.mode = kStickerThreadReplyMode;
    request.replyTarget.threadMessageId = thread;
  }
  ns_kavo_messager::SendMessageResult result;
  if (messenger_->SendChatMessage(request, result) != ns_kavo_messager::SendChat_Accepted)
    return false;
  const std::u16string messageId = result.messageId;
  Post({{"PrivateStickerUICallBack::OnStickerMessageAdded",
         [session, messageId](PrivateStickerUICallBack* sink) {
           sink->OnStickerMessageAdded(session.c_str(), messageId.c_str());
         }},
        {"PrivateStickerUICallBack::OnStickerMessageSent",
         [session, messageId](PrivateStickerUICallBack* sink) {
           sink->OnStickerMessageSent(0, session.c_str(), messageId.c_str());
         }}});
  return true;
}

}  // namespace sim
