#pragma once
// The required-update window: the client must be updated before it can be used. Cancel and
// Escape only hide it, other windows raise it again, and OK opens the web page of the new
// client or starts the update in the client, as the app module decides. The window container
// replaces it with each new record.

#include <memory>

#include "host/AppSinkRecords.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CControlUI;
class CLabelUI;
class CButtonUI;
}  // namespace DuiLib

class CForceUpdateWnd : public Skarn::CKUIWindowBaseImpl {
 public:
  CForceUpdateWnd();
  ~CForceUpdateWnd() override;

  void SetForceUpdateInfo(const ForceUpdateInfo& info);
  const ForceUpdateInfo& GetForceUpdateInfo() const { return m_info; }
  // Fits the headline, then cuts the description to the room the content column leaves.
  void UpdateLayout();

  // The longest prefix of `text` of at most `length` units that splits neither a surrogate
  // pair nor a markup tag, with "..." and, for markup, the closing tags of what it cut open.
  static std::u16string CutText(const std::u16string& text, size_t length, bool markup);

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefalutOK() override;
  void OnDefaultCancel() override;
  void InitWindow() override;

 private:
  void OnButtonClicked(DuiLib::CControlUI* button);
  void OpenLink(DuiLib::CControlUI* control);
  int MeasureDescription(const std::u16string& text, int width);
  void UpdateAccessibleTitle();

  ForceUpdateInfo m_info;
  DuiLib::CControlUI* m_pContent = nullptr;
  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CLabelUI* m_pDesc = nullptr;
  DuiLib::CButtonUI* m_pLink = nullptr;
  DuiLib::CControlUI* m_pButtons = nullptr;
  DuiLib::CButtonUI* m_pOk = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;
  // Expires with the object, so a posted link task sees that the window object went.
  std::shared_ptr<char> m_pAlive = std::make_shared<char>();
};
