#pragma once
// A list row that says something is being fetched: a state text and a waiting animation.

#include "duilib/ListUI.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CPaintManagerUI;
class IDialogBuilderCallback;
class CLabelUI;
class CGifImageUI;
}  // namespace DuiLib

class CMsgLoadingItem : public DuiLib::CListContainerElementUI {
 public:
  CMsgLoadingItem(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback);
  ~CMsgLoadingItem() override;

  LPCTSTR GetClass() const override { return u"MsgLoadingItem"; }
  void DoInit() override;
  DuiLib::CDuiString GetAccText() const override;

  void SetLoadingState(bool showText, bool showAnimation, int height);
  void SetLoadingText(const Vrel::CStringW& text);
  void UpdateTextColor();
  // The state text; its links send "link" to whoever hooks it.
  DuiLib::CLabelUI* GetTextControl() const { return m_pStateText; }

 private:
  void BindControls();

  DuiLib::CLabelUI* m_pStateText = nullptr;  // owned by the row's children
  DuiLib::CGifImageUI* m_pWaiting = nullptr;
  // The animation was asked to play; it starts its frames once the row is in a window.
  bool m_animate = false;
};
