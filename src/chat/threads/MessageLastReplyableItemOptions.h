#pragma once
// The options shown under the last message of a list that takes replies; one per message
// page, made on first use.

namespace DuiLib {
class CPaintManagerUI;
}
class CMessageItemBase;

class CMessageLastReplyableItemOptions {
 public:
  explicit CMessageLastReplyableItemOptions(DuiLib::CPaintManagerUI* pManager);
  ~CMessageLastReplyableItemOptions();
  DuiLib::CPaintManagerUI* GetPaintManager() const { return m_pPaintManager; }
  // The options follow the list's last replyable item; their look comes with the hover bars.
  void Attach(CMessageItemBase* item) { m_pItem = item; }
  CMessageItemBase* GetAttachedItem() const { return m_pItem; }

 private:
  DuiLib::CPaintManagerUI* m_pPaintManager;
  CMessageItemBase* m_pItem = nullptr;
};
