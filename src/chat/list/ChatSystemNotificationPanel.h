#pragma once
// The system-notification page's view: the title, the star switch of the contact-request
// session, the list of request rows, and the sentence shown instead of the list while there
// are no requests. The arrow keys move between the rows, also while one of a row's buttons
// has the focus.

#include <vector>

#include "duilib/NotifyUI.h"
#include "module/PTUIPagePanel.h"

class CChatSystemNotificationItem;
class CChatSystemNotificationEventHandler;
class CListUIEx;
namespace DuiLib {
class CCheckBoxUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CChatSystemNotificationPanel : public CPTUIPagePanel, public DuiLib::IMessageFilterUI {
 public:
  // Builds the page's layout into the panel, the callback making the rows' avatars, and
  // watches the manager's window messages for the arrow keys.
  CChatSystemNotificationPanel(DuiLib::CPaintManagerUI* pManager,
                               DuiLib::IDialogBuilderCallback* callback,
                               CChatSystemNotificationEventHandler* rowHandler);
  ~CChatSystemNotificationPanel() override;

  LPCTSTR GetClass() const override;
  void DoInit() override;
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

  // The list shows exactly while it has rows; the empty page's sentence otherwise.
  void ShowList(bool hasItems);
  // A new row at the end of the list; null without a list.
  CChatSystemNotificationItem* AddRow();
  CChatSystemNotificationItem* GetRow(int index) const;
  void RemoveRow(int index);
  int GetRowCount() const;
  // The star switch shows the contact-request session's starred state, with its tooltip.
  void RefreshStar();
  // The next layout pass of the list scrolls it to its end.
  void SetScrollToEnd(bool scroll) { m_scrollToEnd = scroll; }
  void UpdateListLayout();

  CChatSystemNotificationPanel(const CChatSystemNotificationPanel&) = delete;
  CChatSystemNotificationPanel& operator=(const CChatSystemNotificationPanel&) = delete;

 private:
  friend class ChatSystemNotificationPanelTestApi;

  CListUIEx* GetList() const { return m_pList; }

  void BindControls();
  void SubscribeControls(bool subscribe);
  bool OnControlNotify(void* param);
  void OnStarChanged();
  void OnListUpdated();
  // The row the arrow keys move from: the list's selection while the list has the focus,
  // else the first usable row that has the focus or holds the focused control; -1 none.
  int FindFocusedRow() const;
  void MoveSelection(int step);

  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::IDialogBuilderCallback* m_pCallback;
  CChatSystemNotificationEventHandler* m_pRowHandler;
  DuiLib::CCheckBoxUI* m_pStar = nullptr;
  CListUIEx* m_pList = nullptr;
  DuiLib::CControlUI* m_pEmptyView = nullptr;
  bool m_scrollToEnd = false;
  // The list's rows in list order: a reload walks them all.
  std::vector<CChatSystemNotificationItem*> m_rows;
};
