#pragma once
// One row of the upcoming-meeting card's list (layout 11033): the topic and the time, the
// more-options and the action buttons. It keeps a copy of its meeting and reports its clicks
// to the card's event handler.

#include "duilib/ListUI.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CButtonUI;
class CLabelUI;
class CPaintManagerUI;
}  // namespace DuiLib
class CHomeUpcomingMeetingDataSource;
class CHomeUpcomingMeetingEventHandler;

class CUpcomingMeetingItem : public DuiLib::CListContainerElementUI {
 public:
  static constexpr int kRowHeight = 51;

  CUpcomingMeetingItem(DuiLib::CPaintManagerUI* pManager, CHomeUpcomingMeetingEventHandler* handler,
                       CHomeUpcomingMeetingDataSource* source);
  ~CUpcomingMeetingItem() override;

  LPCTSTR GetClass() const override { return u"UpcomingMeetingItem"; }
  void SetMeeting(const tagHomeUpcomingMeeting& meeting);
  void SetButtonStates(bool primary, bool enable, bool optionsEnabled);
  // The selected row's look: only its action and options buttons take the keyboard focus.
  void SetSelectedLook(bool selected);
  // Every upcoming-meeting row of the list takes the selected look exactly when it is the
  // list's current selection.
  static void UpdateSelectionLook(DuiLib::CListUI* list);
  // The name's and the time's texts, each when shown and each followed by "\r\n".
  DuiLib::CDuiString GetAccText() const override;
  // The selected row shows the focus frame while its list holds the keyboard focus, as the
  // focus itself stays on the list.
  void PaintFocusFrame(HDC hDC) override;

  LONGLONG GetMeetingNumber() const { return m_meetingNumber; }
  LONGLONG GetSecondNumber() const { return m_secondNumber; }
  int GetLinkFlag() const { return m_linkFlag; }
  bool IsInProgress() const { return m_inProgressFlag != 0; }
  DuiLib::CButtonUI* GetActionButton() const { return m_pAction; }

 private:
  friend class CUpcomingMeetingItemTestApi;
  // The row's meeting key and options button, which only tests reach.
  const Vrel::CStringW& GetKey() const { return m_strKey; }
  DuiLib::CButtonUI* GetOptionsButton() const { return m_pMore; }

  bool OnPartNotify(void* param);

  DuiLib::CButtonUI* m_pName = nullptr;
  DuiLib::CLabelUI* m_pTime = nullptr;
  DuiLib::CButtonUI* m_pMore = nullptr;
  DuiLib::CButtonUI* m_pAction = nullptr;
  CHomeUpcomingMeetingEventHandler* m_pHandler;
  CHomeUpcomingMeetingDataSource* m_pSource;
  Vrel::CStringW m_strAccText;
  Vrel::CStringW m_strKey;
  int m_kind = 0;
  LONGLONG m_meetingNumber = 0;
  LONGLONG m_secondNumber = 0;
  Vrel::CStringW m_strJoinLink;
  int m_linkFlag = 0;
  Vrel::CStringW m_strPassword;
  int m_inProgressFlag = 0;
  int m_webMeetingFlag = 0;
  int m_idLineFlag = 1;
  Vrel::CStringW m_strWebMeetingDetails;
  Vrel::CStringW m_strWebAddress;
};
