#pragma once
// What an emoji panel needs of the picker window that hosts it: the sink that receives the
// chosen emoji, and the skin-tone bar to refresh once the catalogue is there. The picker's
// dialog-builder callback implements it; a panel built by another callback has no owner.

class IEmojiSelectWndSink;

class IEmojiPanelOwner {
 public:
  virtual IEmojiSelectWndSink* GetEmojiSelectSink() = 0;
  virtual void UpdateSkinToneBar() = 0;

 protected:
  ~IEmojiPanelOwner() = default;
};
