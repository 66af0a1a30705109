#pragma once
// The small always-on-top window of a focus notice: a title area over a label that wraps the
// notice at a width of its mode. It never takes the keyboard focus; a click on it dismisses
// the notice. The object deletes itself with its window.

#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CButtonUI;
class CControlUI;
class CLabelUI;
}  // namespace DuiLib

class IFocusNotificationMgrSink;

class CPTFocusNotificationWnd final : public Skarn::CKUIWindowBaseImpl {
 public:
  static constexpr int kCompactMode = 1;
  static constexpr int kCompactWrapWidth = 100;
  static constexpr int kNormalWrapWidth = 500;
  static constexpr int kTextFontSize = 18;

  explicit CPTFocusNotificationWnd(IFocusNotificationMgrSink* sink);
  ~CPTFocusNotificationWnd() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  void OnFinalMessage(HWND hWnd) override;

  void SetShowClose(bool show) { m_bShowClose = show; }
  void SetWidthMode(int mode) { m_nWidthMode = mode; }
  int GetWidthMode() const { return m_nWidthMode; }
  const Vrel::CStringW& GetText() const { return m_sText; }
  // Puts the text into the label and sizes the window for it.
  void SetText(const Vrel::CStringW& text);
  // The window's size for its text: the label at the larger of the measured and the
  // wrapping width, with its paddings and the title area; size only.
  void ResizeToText();

 private:
  DuiLib::CLabelUI* m_pMessage = nullptr;
  DuiLib::CButtonUI* m_pClose = nullptr;
  DuiLib::CControlUI* m_pTitleArea = nullptr;
  bool m_bShowClose = false;
  Vrel::CStringW m_sText;
  IFocusNotificationMgrSink* m_pSink;
  int m_nWidthMode = 0;
};
