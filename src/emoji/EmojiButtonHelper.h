#pragma once
// The emoji button of a compose box and the emoji select window it opens. The window tells
// its sink the emoji picked and asks it for the chat it writes into. Until an emoji select
// window exists the helper only keeps its button, which takes no click.

#include "vadorar/StringT.h"

namespace DuiLib {
class CControlUI;
}  // namespace DuiLib
class IEmojiItem;

class IEmojiSelectWndSink {
 public:
  virtual void OnEmojiSelected(IEmojiItem* emoji) = 0;
  virtual Vrel::CStringW GetSessionId() const = 0;
  virtual Vrel::CStringW GetThreadId() const = 0;

 protected:
  ~IEmojiSelectWndSink() = default;
};

class CEmojiButtonHelper : public IEmojiSelectWndSink {
 public:
  CEmojiButtonHelper() = default;
  virtual ~CEmojiButtonHelper();
  CEmojiButtonHelper(const CEmojiButtonHelper&) = delete;
  CEmojiButtonHelper& operator=(const CEmojiButtonHelper&) = delete;

  // The button that opens the window from now on (null: none).
  void SetEmojiButton(DuiLib::CControlUI* button) { m_pEmojiButton = button; }
  DuiLib::CControlUI* GetEmojiButton() const { return m_pEmojiButton; }
  // Shows the emoji select window next to the button, or hides it.
  void ShowEmojiSelectWnd(bool show);

 private:
  DuiLib::CControlUI* m_pEmojiButton = nullptr;
};
