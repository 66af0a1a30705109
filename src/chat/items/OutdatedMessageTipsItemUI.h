#pragma once
// The line at the top of a message list that says older messages are no longer kept: its
// text is the chat data manager's retention tip, and it shows while the panel wants it and
// the messenger has such a tip to give.

#include "chat/items/MessageItemBase.h"

namespace DuiLib {
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class COutdatedMessageTipsItemUI : public CMessageItemBase {
 public:
  COutdatedMessageTipsItemUI(DuiLib::CPaintManagerUI* pManager,
                             DuiLib::IDialogBuilderCallback* callback);

  LPCTSTR GetClass() const override { return u"OutdatedMessageTipsItemUI"; }
  int GetItemType() const override { return kItemOutdatedTip; }
  Vrel::CStringW GetDisplayText() const override { return m_text; }

  void SetVisibleFlag(int flag) { m_visibleFlag = flag; }
  int GetVisibleFlag() const { return m_visibleFlag; }
  // Reads the tip again and shows it when the flag is 1 and there is a tip.
  void Refresh();

 private:
  int m_visibleFlag = 0;
  Vrel::CStringW m_text;
};
