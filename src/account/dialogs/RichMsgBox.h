#pragma once
// A small frameless message box whose body may be markup (HTML loaded into a rich edit),
// with a title, an optional hint line or link, and OK and cancel buttons; it sizes itself to
// its content. What the buttons do is left to a derived box.

#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CLabelUI;
class CButtonUI;
class CRichEditUI;
}  // namespace DuiLib

struct RichMsgBoxContent {
  Vrel::CStringW caption;
  Vrel::CStringW body;
  Vrel::CStringW hint;
  Vrel::CStringW linkAddress;
  Vrel::CStringW okText;
  Vrel::CStringW cancelText;
  bool bodyIsMarkup = true;
  bool hintAsLink = false;
  int width = 560;  // logical pixels
};

// Posted to open the stored address outside the notification that asked for it.
constexpr UINT kRichMsgBoxOpenLink = 0xB6B1;

class RichMsgBox : public Skarn::CKUIWindowBaseImpl {
 public:
  RichMsgBox();
  ~RichMsgBox() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetClassStyle() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnDefalutOK() override;
  void OnDefaultCancel() override;
  void InitWindow() override;
  UINT GetSkinRes() override;
  virtual void OnCancelAction() {}
  virtual void OnOkAction() {}
  void Notify(DuiLib::TNotifyUI& msg) override;

  // Stores the content and names the window after its caption.
  void SetContent(const RichMsgBoxContent& content);
  // Fills the controls with the content and fits the window to it.
  void ApplyContent();
  // Sets the window's height from the title and the body, at the content's width.
  void FitToContent();
  const RichMsgBoxContent& GetContent() const { return m_content; }

 private:
  friend class RichMsgBoxTestApi;

  bool HasAllControls() const;
  LRESULT HitTest(LPARAM lParam);
  void ApplyStyle(DuiLib::CControlUI* control, LPCTSTR style);

  DuiLib::CRichEditUI* m_pBody = nullptr;
  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CLabelUI* m_pHint = nullptr;
  DuiLib::CLabelUI* m_pLink = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;
  DuiLib::CButtonUI* m_pOk = nullptr;
  Vrel::CStringW m_openAddress;
  RichMsgBoxContent m_content;
};
