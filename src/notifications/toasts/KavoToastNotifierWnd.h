#pragma once
// One toast of the in-app toaster: a borderless top-most tool window with an optional logo,
// a title, up to two text lines, up to two buttons and a close button. It closes itself 8 s
// after the pointer last left it (unless its scenario asks it to stay), reports clicks and
// dismissals to its sink, can be dragged, and is hidden, not destroyed, when it closes: the
// toaster keeps it for the next toast.

#include "controls/NavigationMaps.h"
#include "notifications/toasts/KavoToastNotifierSink.h"
#include "notifications/toasts/KavoToastWindowFacts.h"
#include "notifications/toasts/ToastTypes.h"
#include "skarn/KUIWindowBaseImpl.h"

namespace Skarn {
class CNewAvatarUI;
}  // namespace Skarn

class CKavoToastNotifierWnd final : public Skarn::CKUIWindowBaseImpl,
                                    public CConfPopupWndNavigateMap<CKavoToastNotifierWnd>,
                                    public IKavoToastWindowFacts {
 public:
  static constexpr UINT_PTR kAutoCloseTimerId = 101;
  static constexpr UINT kAutoCloseMs = 8000;

  explicit CKavoToastNotifierWnd(IKavoToastNotifierSink* sink) : m_pSink(sink) {}

  void SetData(const tagToastData& record);
  const tagToastData& GetData() const { return m_record; }
  // Sends WM_CLOSE with the code; a drag in progress ends unmoved.
  void Close(int code);
  void ApplyTheme(bool light);
  bool IsDragging() const { return m_bDragging; }

  // IKavoToastWindowFacts
  std::u16string GetToastGroup() const override { return std::u16string(m_record.group.View()); }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"TKKavoToastNotifierWnd"; }
  UINT GetSkinRes() override;
  void InitWindow() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefaultCancel() override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

 private:
  bool AllControlsBound() const;
  void FitHeight();
  void RestartAutoClose();
  void Announce();
  // Whether a client point lies on the toast's free area: not on a visible close or action
  // button.
  bool OnFreeArea(POINT pt) const;
  void OnLeftButtonDown(POINT pt);
  void OnLeftButtonUp(POINT pt);
  void OnCloseMessage(int code);
  // Reports the parameter, then closes the toast unless the report already took it away.
  void ActivateAndClose(const Vrel::CStringW& param);
  void OnActivated();
  void ForgetControls();

  IKavoToastNotifierSink* m_pSink;  // the toaster; not owned
  tagToastData m_record;
  DuiLib::CVerticalLayoutUI* m_pVerMain = nullptr;
  DuiLib::CVerticalLayoutUI* m_pVerSmallIcon = nullptr;
  DuiLib::CVerticalLayoutUI* m_pVerBigIcon = nullptr;
  DuiLib::CControlUI* m_pSmallIcon = nullptr;
  Skarn::CNewAvatarUI* m_pBigIcon = nullptr;
  DuiLib::CVerticalLayoutUI* m_pVerContent = nullptr;
  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CLabelUI* m_pLine1 = nullptr;
  DuiLib::CLabelUI* m_pLine2 = nullptr;
  DuiLib::CHorizontalLayoutUI* m_pHorAction = nullptr;
  DuiLib::CButtonUI* m_pAction1 = nullptr;
  DuiLib::CButtonUI* m_pAction2 = nullptr;
  DuiLib::CButtonUI* m_pClose = nullptr;
  DuiLib::CHorizontalLayoutUI* m_pHorContent = nullptr;
  RECT m_rcDragStart = {0, 0, 0, 0};
  bool m_bDragging = false;
};
