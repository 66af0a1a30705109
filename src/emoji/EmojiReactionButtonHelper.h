#pragma once
// The reaction button of a message's hover bar and the pickers it opens: the reaction picker
// next to the button and, from there, the full emoji picker. Both tell their sink what was
// picked and when they open and close; the bar that derives from the helper is that sink.
// Until the reaction picker is part of the module the helper only keeps its button and
// opens nothing, so the bar keeps the button hidden (CanOpenReactionPicker).

#include "emoji/EmojiButtonHelper.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CControlUI;
}  // namespace DuiLib

// What the reaction picker tells its sink, in this order of operations.
class IEmojiReactionSelectWndSink {
 public:
  virtual void OnReactionSelected(const Vrel::CStringW& emojiId) = 0;
  virtual void OnReactionWndClosed() = 0;
  // Whether the message already holds this reaction of the user's (the picker marks it).
  virtual bool IsReactionSelected(const Vrel::CStringW& emojiId) = 0;
  // The picker gives way to the full emoji picker.
  virtual void OnSwitchToEmojiWnd() {}
  virtual void OnReactionWndShown() = 0;

 protected:
  ~IEmojiReactionSelectWndSink() = default;
};

class CEmojiReactionButtonHelper : public IEmojiReactionSelectWndSink, public IEmojiSelectWndSink {
 public:
  CEmojiReactionButtonHelper() = default;
  virtual ~CEmojiReactionButtonHelper();
  CEmojiReactionButtonHelper(const CEmojiReactionButtonHelper&) = delete;
  CEmojiReactionButtonHelper& operator=(const CEmojiReactionButtonHelper&) = delete;

  // The button that opens the reaction picker from now on (null: none).
  void SetReactionButton(DuiLib::CControlUI* button) { m_pReactionButton = button; }
  DuiLib::CControlUI* GetReactionButton() const { return m_pReactionButton; }
  // Whether the button can open a picker at all: not before the reaction picker exists.
  static bool CanOpenReactionPicker() { return false; }
  // Hides the reaction picker (show false) or the full emoji picker.
  void ShowReactionWnd(bool show);
  void ShowEmojiSelectWnd(bool show);
  // The full emoji picker opened from the reaction picker opened or closed.
  virtual void OnEmojiWndShown() = 0;
  virtual void OnEmojiWndClosed() = 0;

  // IEmojiSelectWndSink: the thread the picked emoji is for; the bar's are never a thread's.
  Vrel::CStringW GetThreadId() const override { return Vrel::CStringW(); }

 protected:
  // The helper's own record of the open picker; cleared when a picker closes.
  bool IsPickerShown() const { return m_pickerShown; }
  void ClearPickerShown() { m_pickerShown = false; }

 private:
  DuiLib::CControlUI* m_pReactionButton = nullptr;  // not owned
  bool m_pickerShown = false;
};
