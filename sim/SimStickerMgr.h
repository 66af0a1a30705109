#pragma once
// The app module's custom-emoji service: each add (by emoji key or by path) is logged in
// Calls() ("AddCustomEmoji(key)", "AddCustomEmojiFile(path)") and answers the script's
// result, true until "app.SetStickerResult 0".
//
// It also keeps the user's own stickers, the data set's "stickers": [{"kind", "fileId",
// "dataFile"}] in the server's order; a kind-1 sticker's "dataFile" (a plain name of
// sim/data/files) is staged into the sim's files folder when the host starts and its path is
// that copy. A sticker of another kind names a file of the data set's "files". Its answers
// reach the callback on a later pump ("stickers." rows of sim/SinkTable.h):
// - DownloadSticker copies the file's bytes to the path and raises OnStickerDownloaded (id, 0);
// - UploadSticker answers 300 ms later (an upload takes time): bytes equal to a listed
//   sticker's answer OnUploadStickerResult (0, that sticker); others become a new kind-1
//   sticker of that path (OnStickerAdded, then OnUploadStickerResult);
// - DeleteSticker removes it and raises OnStickersChanged;
// - SendSticker puts the sticker's picture into the session as the user's picture message
//   and raises OnStickerMessageAdded, then OnStickerMessageSent (0, session, message);
// - SyncStickers raises OnStickersChanged only when the server's list changed since the
//   last one (SetServerStickers).

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "host/IStickerMgr.h"
#include "sim/CallLog.h"
#include "sim/SinkSlot.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace sim {

class SimFileContentMgr;
class SimMessenger;

class SimStickerMgr final : public IStickerMgr, private Vrel::CTimerProc {
 public:
  static constexpr UINT kUploadAnswerMs = 300;

  SimStickerMgr();
  ~SimStickerMgr();
  SimStickerMgr(const SimStickerMgr&) = delete;
  SimStickerMgr& operator=(const SimStickerMgr&) = delete;

  bool AddCustomEmoji(const WCHAR* emojiKey) override {
    calls_.Add("AddCustomEmoji", emojiKey);
    return result_;
  }
  bool AddCustomEmojiFile(const WCHAR* path) override {
    calls_.Add("AddCustomEmojiFile", path);
    return result_;
  }
  void SetCallback(ns_kavo_messager::PrivateStickerUICallBack* callback) override {
    sink_.Set(callback);
  }
  bool GetStickers(std::vector<PrivateStickerInfo>& stickers) override;
  int UploadSticker(const WCHAR* path, std::u16string& answer) override;
  bool DeleteSticker(const PrivateStickerInfo& sticker) override;
  bool DownloadSticker(const PrivateStickerInfo& sticker, const WCHAR* localPath,
                       std::u16string& requestId) override;
  void SyncStickers() override;
  bool SendSticker(const PrivateStickerInfo& sticker, const WCHAR* sessionId,
                   const WCHAR* threadId) override;

  void SetResult(bool result) { result_ = result; }
  const CallLog& Calls() const { return calls_; }
  void ClearCalls() { calls_.Clear(); }

  // The data set's "stickers" (malformed rows are skipped), kept until Attach stages them.
  void Configure(const Json::Value& root);
  // The host's start-up: the store and the messenger the stickers live with; stages the
  // kind-1 stickers' files.
  void Attach(SimFileContentMgr* files, SimMessenger* messenger);
  // The list as the service holds it now, raising nothing (a test's or benchmark's setup).
  void SetStickers(std::vector<PrivateStickerInfo> stickers) { stickers_ = std::move(stickers); }
  // The server's list changed elsewhere: the next SyncStickers reports it.
  void SetServerStickers(std::vector<PrivateStickerInfo> stickers) {
    stickers_ = std::move(stickers);
    serverChanged_ = true;
  }
  const std::vector<PrivateStickerInfo>& Stickers() const { return stickers_; }
  ns_kavo_messager::PrivateStickerUICallBack* Callback() const { return sink_.Get(); }

 private:
  struct StagedRow {
    int kind = 0;
    std::u16string fileId;
    std::u16string dataFile;
    std::u16string path;
  };
  struct PendingUpload {
    std::u16string path;
    std::string bytes;
    bool readable = false;
  };
  void OnTimer(Vrel::CTimerID* timer) override;
  void AnswerUpload(const PendingUpload& upload);
  // The bytes of a listed sticker's picture; false when it has none on hand.
  bool StickerBytes(const PrivateStickerInfo& sticker, std::string& bytes) const;
  std::u16string PicturePath(const PrivateStickerInfo& sticker) const;
  using Call =
      std::pair<const char*, std::function<void(ns_kavo_messager::PrivateStickerUICallBack*)>>;
  void Post(std::vector<Call> calls);

  CallLog calls_;
  bool result_ = true;
  std::vector<StagedRow> rows_;
  std::vector<PrivateStickerInfo> stickers_;
  bool serverChanged_ = false;
  SimFileContentMgr* files_ = nullptr;
  SimMessenger* messenger_ = nullptr;
  SinkSlot<ns_kavo_messager::PrivateStickerUICallBack> sink_;
  std::shared_ptr<int> alive_;
  std::deque<PendingUpload> uploads_;
  Vrel::CTimerID uploadTimer_;
  int counter_ = 0;
};

}  // namespace sim
