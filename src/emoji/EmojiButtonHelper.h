#pragma once
// The emoji button of a compose box and the emoji picker it opens. The picker tells its sink
// the emoji picked, asks it for the chat it writes into and reports when it closes. The
// helper owns no window: the picker belongs to the window container, and the helper only
// opens it from its button (after a short hover, or at once on a click) and hides it.

#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class CControlUI;
}  // namespace DuiLib
class IEmojiItem;

// What the emoji picker tells the one that opened it, in this order of operations.
class IEmojiSelectWndSink {
 public:
  // An emoji was chosen in one of the picker's panels.
  virtual void OnEmojiSelected(IEmojiItem* emoji) = 0;
  // The picker was hidden; the sink is dropped right after.
  virtual void OnEmojiSelectWndClosed() {}
  // The chat, and the thread in it (empty: none), the chosen emoji are for.
  virtual Vrel::CStringW GetSessionId() const = 0;
  virtual Vrel::CStringW GetThreadId() const = 0;
  // The picker's collapse button was clicked.
  virtual void OnCollapse() {}
  virtual ~IEmojiSelectWndSink() = default;
  // Not the picker's: the button helper calls it right after it showed the picker.
  virtual void OnEmojiSelectWndShown() {}
};

class CEmojiButtonHelper : public IEmojiSelectWndSink {
 public:
  // The picker's modes (see CEmojiSelectWnd): the full picker, the emoji alone (no GIF or
  // sticker tab: a message edited in place takes only text and emoji), and the reactions' one.
  static constexpr int kPickerModeFull = 0;
  static constexpr int kPickerModeEmojiOnly = 1;
  static constexpr int kPickerModeReaction = 2;
  static constexpr UINT kHoverOpenMs = 200;
  static constexpr UINT kClickOpenMs = 1;

  CEmojiButtonHelper();
  ~CEmojiButtonHelper() override;
  CEmojiButtonHelper(const CEmojiButtonHelper&) = delete;
  CEmojiButtonHelper& operator=(const CEmojiButtonHelper&) = delete;

  // The button that opens the picker from now on (null: none); the helper's notify delegate
  // leaves the old button and joins the new one.
  void SetEmojiButton(DuiLib::CControlUI* button);
  // The mode the picker opens in from this button, from its next showing on.
  void SetPickerMode(int mode) { m_nPickerMode = mode; }
  DuiLib::CControlUI* GetEmojiButton() const { return m_pEmojiButton; }
  // Shows the emoji picker above the button, or hides it. Nothing without a button, its
  // paint manager or a live window of it.
  void ShowEmojiSelectWnd(bool show);

 private:
  friend class CEmojiButtonHelperTestApi;

  bool IsEmojiSelectWndShown() const { return m_bPickerShown != 0; }

 public:
  // A function the owner wants called when the picker closes (null: none).
  using ClosedCallback = void (*)(void* context);

 private:
  void SetClosedCallback(ClosedCallback callback, void* context) {
    m_pfnClosed = callback;
    m_pClosedContext = context;
  }

 public:
  // IEmojiSelectWndSink: nothing is chosen, no chat is known, unless the owner says more.
  void OnEmojiSelected(IEmojiItem*) override {}
  void OnEmojiSelectWndClosed() override;
  Vrel::CStringW GetSessionId() const override { return {}; }
  Vrel::CStringW GetThreadId() const override { return {}; }
  void OnCollapse() override;

 protected:
  int m_nPickerMode = kPickerModeFull;
  int m_bStaysOpen = 0;
  int m_bActivate = 1;

 private:
  bool OnButtonNotify(void* param);
  void OnTimer(Vrel::CTimerID* timer);
  // The picker's hide timer, when the container has a picker.
  static void StopPickerHideTimer();
  static void StartPickerHideTimer();

  DuiLib::CControlUI* m_pEmojiButton = nullptr;  // not owned
  int m_bPickerShown = 0;
  Vrel::CTimerProcStubTemplate<CEmojiButtonHelper> m_timerSink;
  Vrel::CTimerID m_hoverTimer;
  Vrel::CTimerID m_clickTimer;
  ClosedCallback m_pfnClosed = nullptr;
  void* m_pClosedContext = nullptr;
};
