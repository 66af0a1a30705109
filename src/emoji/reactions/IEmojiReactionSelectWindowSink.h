#pragma once
// What the quick reaction picker tells the one who opened it, in this order of operations.

#include "vadorar/StringT.h"

class IEmojiReactionSelectWindowSink {
 public:
  // The emoji chosen, in its skin tone when the catalogue has one for it.
  virtual void OnReactionEmojiSelected(const Vrel::CStringW& emoji) = 0;
  virtual void OnReactionSelectWndClosed() = 0;
  // Whether the user's reaction with this emoji is on the message (the picker marks it).
  virtual bool IsReactionEmojiSelected(const Vrel::CStringW& emoji) = 0;
  // The picker's more button: the sink swaps to the full emoji picker.
  virtual void OnMoreEmojiClicked() = 0;
  virtual void OnReactionSelectWndShown() = 0;

 protected:
  ~IEmojiReactionSelectWindowSink() = default;
};
