#pragma once
// The app module's custom-emoji service: each add (by emoji key or by path) is logged in
// Calls() ("AddCustomEmoji(key)", "AddCustomEmojiFile(path)") and answers the script's
// result, true until "app.SetStickerResult 0".

#include "host/IStickerMgr.h"
#include "sim/CallLog.h"

namespace sim {

class SimStickerMgr final : public IStickerMgr {
 public:
  bool AddCustomEmoji(const WCHAR* emojiKey) override {
    calls_.Add("AddCustomEmoji", emojiKey);
    return result_;
  }
  bool AddCustomEmojiFile(const WCHAR* path) override {
    calls_.Add("AddCustomEmojiFile", path);
    return result_;
  }

  void SetResult(bool result) { result_ = result; }
  const CallLog& Calls() const { return calls_; }

 private:
  CallLog calls_;
  bool result_ = true;
};

}  // namespace sim
