#pragma once
// The options shown under the last message of a list that takes replies; one per message
// page, made on first use.

namespace DuiLib {
class CPaintManagerUI;
}

class CMessageLastReplyableItemOptions {
 public:
  explicit CMessageLastReplyableItemOptions(DuiLib::CPaintManagerUI* pManager);
  ~CMessageLastReplyableItemOptions();
  DuiLib::CPaintManagerUI* GetPaintManager() const { return m_pPaintManager; }

 private:
  DuiLib::CPaintManagerUI* m_pPaintManager;
};
