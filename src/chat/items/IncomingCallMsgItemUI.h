#pragma once
// The row of a call record: the call's icon by its type and the record's text.

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

class CIncomingCallMsgItemUI : public CMessageItemWithHeaderAndAvatar {
 public:
  CIncomingCallMsgItemUI(DuiLib::CPaintManagerUI* pManager,
                         DuiLib::IDialogBuilderCallback* callback);
  ~CIncomingCallMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"IncomingCallMsgItemUI"; }
  int GetItemType() const override { return kItemCall; }
  // The call's type (50 to 55) and its icon.
  void SetCallType(int type, const Vrel::CStringW& icon);
  int GetCallType() const { return m_callType; }
  const Vrel::CStringW& GetCallIcon() const { return m_callIcon; }
  void SetCallText(const Vrel::CStringW& text);
  Vrel::CStringW GetDisplayText() const override;

 protected:
  // The call's text stands where other rows show their summary.
  Vrel::CStringW GetLineSummary() const override;

 private:
  int m_callType = 0;
  Vrel::CStringW m_callIcon;
  Vrel::CStringW m_callText;
};
