#pragma once
// A confirmation on the way into a meeting: a title, a description, OK and Cancel. OK asks
// the app module to open the stored web address and leaves the window open; Cancel tells
// the app module the user declined. Closed any other way, the window gives the sign-in
// window back.

#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CLabelUI;
class CButtonUI;
}  // namespace DuiLib

class CJoinOptionWindow : public Skarn::CKUIWindowBaseImpl {
 public:
  CJoinOptionWindow();
  ~CJoinOptionWindow() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;

  // Each label and button shows only with a text; all of them plain text, never markup.
  void SetTitle(const Vrel::CStringW& text);
  void SetDescription(const Vrel::CStringW& text);
  void SetButtons(const Vrel::CStringW& okText, const Vrel::CStringW& cancelText);
  // The address OK opens.
  void SetWebAddress(const Vrel::CStringW& address) { m_webAddress = address; }
  // The window goes without the user's choice (the module closes it): it then gives no
  // sign-in window back.
  void MarkClosedByProgram() { m_cancelled = true; }
  bool IsCancelled() const { return m_cancelled; }
  // The description label takes the height its text needs, and the window grows with it
  // past the height the layout leaves for it.
  void FitToDescription();

 private:
  friend class CJoinOptionWindowTestApi;

  void OnButtonClicked(DuiLib::CControlUI* button);
  void OnDestroy();

  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CLabelUI* m_pDesc = nullptr;
  DuiLib::CButtonUI* m_pOk = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;
  Vrel::CStringW m_webAddress;
  bool m_cancelled = false;
};
