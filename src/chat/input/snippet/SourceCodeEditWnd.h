#pragma once
// The native child window that carries one code editor: superclassed from the component's
// own window class, kept over its owning control as the host window moves and sizes,
// optionally with rounded corners. The owning control creates it, calls Init once and
// deletes it after destroying the native window. UI thread only.

#include "duilib/NotifyUI.h"
#include "duilib/WindowWnd.h"

namespace DuiLib {
class CControlUI;
}

// Sent with both parameters 0 to the editor's parent whenever the editor takes the keyboard
// focus.
constexpr UINT kMsgSourceCodeEditFocused = WM_APP + 46;

class CSourceCodeEditWnd : public DuiLib::CWindowWnd, public DuiLib::IMessageFilterUI {
 public:
  CSourceCodeEditWnd() = default;
  ~CSourceCodeEditWnd() override = default;
  CSourceCodeEditWnd(const CSourceCodeEditWnd&) = delete;
  CSourceCodeEditWnd& operator=(const CSourceCodeEditWnd&) = delete;

  // Attaches the window to its owning control, creates it over the control on the first
  // call (moves it there on later ones) and shows it.
  void Init(DuiLib::CControlUI* owner);

  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

  // Corner sizes in pixels; 0 and 0 keep the window rectangular.
  void SetCornerSize(int width, int height) {
    m_cornerWidth = width;
    m_cornerHeight = height;
  }

 protected:
  LPCTSTR GetWindowClassName() const override;
  LPCTSTR GetSuperClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  // The owning control deletes the object.
  void OnFinalMessage(HWND hWnd) override;

 private:
  friend class SourceCodeEditWndTestApi;

  bool IsShown() const { return m_shown; }

  void ApplyRoundedRegion();
  void FollowOwner();

  DuiLib::CControlUI* m_owner = nullptr;
  bool m_shown = false;
  int m_cornerWidth = 0;
  int m_cornerHeight = 0;
};
