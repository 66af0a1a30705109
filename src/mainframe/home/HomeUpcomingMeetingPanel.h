#pragma once
// The home page's upcoming-meeting card (view id 7, layout 11028): a header picture with the
// date and time, four pages (0 no meeting, 1 one meeting, 2 a list, 3 loading) and a bottom
// bar with the view-more and add-calendar buttons. It presents what its controller hands it
// and reports every click to the controller's event-handler face.

#include "duilib/ContainerUI.h"
#include "duilib/NotifyUI.h"
#include "duilib/UIDefine.h"
#include "mainframe/home/IPTHomeUpcomingMeetingDataModel.h"
#include "module/PTUIViewBase.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CButtonUI;
class CControlUI;
class CLabelUI;
class CListUI;
class CPaintManagerUI;
class CTabLayoutUI;
class CTextUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
class CHomeUpcomingMeetingDataSource;
class CHomeUpcomingMeetingEventHandler;
class CRoundVerticalLayout;

class CHomeUpcomingMeetingPanel : public CPTUIViewBase,
                                  public DuiLib::CContainerUI,
                                  public DuiLib::IMessageFilterUI {
 public:
  static constexpr int kViewId = 7;
  static constexpr int kPageNoMeeting = 0;
  static constexpr int kPageSingle = 1;
  static constexpr int kPageList = 2;
  static constexpr int kPageLoading = 3;
  static constexpr DWORD kColorInProgress = 0xFFBF5726;
  static constexpr DWORD kColorStartsSoon = 0xFF0E71EB;
  // The card's width range and its margin to the home page's right edge (logical pixels).
  static constexpr int kCardMinWidth = 336;
  static constexpr int kCardMaxWidth = 356;
  static constexpr int kCardMargin = 16;
  static constexpr int kCalendarTipWidth = 180;

  CHomeUpcomingMeetingPanel(DuiLib::CPaintManagerUI* pManager,
                            DuiLib::IDialogBuilderCallback* callback);
  ~CHomeUpcomingMeetingPanel() override;

  LPCTSTR GetClass() const override { return u"HomeUpcomingMeetingPanel"; }
  void DoInit() override;
  // Finds and labels the controls, takes the faces from the view base; once.
  void BindControls();

  // ---- what the controller shows ----
  void SelectPage(int page);
  int GetPage() const;
  void ShowNoMeeting(bool offer);
  void ShowSingleMeeting(const tagHomeUpcomingMeeting& meeting);
  void ShowMeetingList(const HomeUpcomingMeetingList& meetings);
  // Only the selected row's action and options buttons take the keyboard focus.
  void UpdateListTabStops();
  // The list's status line and every row's buttons.
  void UpdateListActionState(const Vrel::CStringW& status, int flag, bool idle);
  void UpdateSingleActionState(const Vrel::CStringW& status, int flag, bool actionEnabled,
                               bool optionsEnabled);
  void UpdateSingleAccName();
  void ShowBottomBar(bool show);
  void ShowBottomAddCalendar(bool show);
  void UpdateViewMoreButton(bool offer, int others);
  void ShowCalendarError(bool show);
  void UpdateClock();
  void SetHeaderImage(const Vrel::CStringW& path);
  void SetDefaultHeaderImage();
  DuiLib::CLabelUI* GetHostLine() const { return m_pHost; }
  const Vrel::CStringW& GetMeetingKey() const { return m_strKey; }

  // Keeps the card's right edge 16 (scaled) pixels inside the home page's card area: the
  // width follows between 336 and 356, and at 336 the card moves left instead.
  void FitCardWidth(const RECT& area);

  // Styles a card action button as the primary action or an outlined one.
  static void SetCardButtonStyle(bool primary, DuiLib::CButtonUI* button);

  // Up and down move the list's selection, past the ends only when the list wraps around.
  void MoveListSelection(bool down);
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
  // The card's own mouse handling: the change-picture button over the header and the
  // add-calendar button's hover look. The events stop here.
  void DoEvent(DuiLib::TEventUI& event) override;

  // The calendar error's text without its markup tags, as screen readers hear it.
  static Vrel::CStringW StripMarkupTags(const Vrel::CStringW& text);

 private:
  friend class CHomeUpcomingMeetingPanelTestApi;
  // The meetings' list, which only tests reach.
  DuiLib::CListUI* GetList() const { return m_pList; }

  bool OnControlNotify(void* param);
  int GetContainerInsetRight() const;
  void HookControl(DuiLib::CControlUI* control);
  void OnClick(DuiLib::CControlUI* sender);
  void OnFocusNotify(const DuiLib::TNotifyUI& msg);
  bool OnContainerSize(void* param);
  void SetAddCalendarHoverLook(bool hover);
  // 0, 1 or 2 for the three add-calendar buttons; -1 for any other control.
  int AddCalendarIndex(DuiLib::CControlUI* control) const;
  // The shared tooltip of an add-calendar button, on its hover or focus.
  void OnAddCalendarAttention(int index, bool hover, bool gained);

  CHomeUpcomingMeetingEventHandler* m_pHandler = nullptr;
  CHomeUpcomingMeetingDataSource* m_pSource = nullptr;
  DuiLib::CPaintManagerUI* m_pManager;
  CRoundVerticalLayout* m_pHeader = nullptr;
  DuiLib::CButtonUI* m_pChangeImage = nullptr;
  DuiLib::CLabelUI* m_pTime = nullptr;
  DuiLib::CLabelUI* m_pDate = nullptr;
  DuiLib::CTabLayoutUI* m_pTab = nullptr;
  DuiLib::CButtonUI* m_pAddCalendar = nullptr;
  DuiLib::CLabelUI* m_pTip = nullptr;
  DuiLib::CButtonUI* m_pTopic = nullptr;
  DuiLib::CLabelUI* m_pMeetingTime = nullptr;
  DuiLib::CControlUI* m_pVerticalLine = nullptr;
  DuiLib::CLabelUI* m_pCountdown = nullptr;
  DuiLib::CLabelUI* m_pMeetingId = nullptr;
  DuiLib::CLabelUI* m_pHost = nullptr;
  DuiLib::CLabelUI* m_pNotClientMeeting = nullptr;
  DuiLib::CButtonUI* m_pAction = nullptr;
  DuiLib::CButtonUI* m_pMore = nullptr;
  DuiLib::CListUI* m_pList = nullptr;
  DuiLib::CLabelUI* m_pListTime = nullptr;
  DuiLib::CControlUI* m_pBottomBar = nullptr;
  DuiLib::CButtonUI* m_pViewMore = nullptr;
  DuiLib::CButtonUI* m_pAddCalendarBottom = nullptr;
  DuiLib::CControlUI* m_pSeparator = nullptr;
  DuiLib::CButtonUI* m_pAddCalendarRight = nullptr;
  DuiLib::CControlUI* m_pCalendarErr = nullptr;
  DuiLib::CTextUI* m_pCalendarErrText = nullptr;
  DuiLib::CControlUI* m_pContainer = nullptr;
  DuiLib::CLabelUI* m_pLoading = nullptr;
  std::vector<DuiLib::CControlUI*> m_hooked;
  bool m_bBound = false;

  // The single meeting shown.
  Vrel::CStringW m_strKey;
  LONGLONG m_meetingNumber = 0;
  LONGLONG m_secondNumber = 0;
  Vrel::CStringW m_strJoinLink;
  int m_linkFlag = 0;
  Vrel::CStringW m_strPassword;
  int m_webMeetingFlag = 0;
  int m_idLineFlag = 1;
  Vrel::CStringW m_strWebMeetingDetails;
  Vrel::CStringW m_strWebAddress;
  LCID m_locale = 0;
  // Hover and focus of the three add-calendar buttons, and whether the change-picture
  // button shows because the header or the button has the focus.
  bool m_addCalendarHover[3] = {};
  bool m_addCalendarFocus[3] = {};
  bool m_changeShownByFocus = false;
};
