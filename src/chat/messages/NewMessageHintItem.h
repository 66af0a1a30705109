#pragma once
// The divider between the messages read and the new ones: a line with a short label.

#include "chat/items/MessageItemBase.h"

namespace DuiLib {
class CPaintManagerUI;
class IDialogBuilderCallback;
class CLabelUI;
}  // namespace DuiLib

class CNewMessageHintItem : public CMessageItemBase {
 public:
  CNewMessageHintItem(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback);
  ~CNewMessageHintItem() override;

  LPCTSTR GetClass() const override { return u"NewMessageHintItem"; }
  int GetItemType() const override { return kItemNewMessageHint; }
  void DoInit() override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  // The divider line, drawn under the children so the label's background hides it there.
  void PaintStatusImage(HDC hDC) override;
  DuiLib::CDuiString GetAccText() const override;
  void SetSenderName(Vrel::CStringW) override {}

 private:
  // Keeps the label just as large as its text.
  void FitLabel();
  bool OnLabelSize(void* param);

  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::CLabelUI* m_pLabel = nullptr;  // owned by the row's children
};
