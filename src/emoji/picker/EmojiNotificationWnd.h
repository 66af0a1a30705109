#pragma once
// A short dark tip at the emoji button of a chat's compose box ("this sticker is there
// already", ...). It never takes the activation and closes itself 2 s after it shows; the
// window container owns the one object and gives it a new window at every showing.

#include "controls/NewTooltipWnd.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace DuiLib {
class CControlUI;
}

class CEmojiNotificationWnd final : public CNewTooltipWnd {
 public:
  static constexpr UINT_PTR kCloseTimerId = 1000;
  static constexpr UINT kCloseDelayMs = 2000;
  static constexpr int kMaxWidth = 180;

  CEmojiNotificationWnd();
  ~CEmojiNotificationWnd() override;

  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  // Stops the close timer, then hides the tip and destroys its window.
  bool HidePopup() override;

  // Shows the text above the control and closes it 2 s later.
  void ShowAtButton(DuiLib::CControlUI* anchor, const Vrel::CStringW& text);

  // The chat the tip was last shown for; the container uses it when a request names none.
  const Vrel::CStringW& GetSessionId() const { return m_strSessionId; }
  void SetSessionId(const Vrel::CStringW& sessionId) { m_strSessionId = sessionId; }

 protected:
  LPCTSTR GetWindowClassName() const override;

 private:
  Vrel::CStringW m_strSessionId;
};
