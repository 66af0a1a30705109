#pragma once
// The home page's view, the panel the main window's layout places for "HomePanel": the big
// meeting buttons (start with its new-meeting arrow, join, schedule, share to a room with its
// share-options arrow, call a room system) with a label under each, the settings button, the
// upcoming-meeting card's place (wide layout) and the upcoming-meeting bar (narrow layout).
// Every control is found by name in the panel's own tree; a missing one is skipped.

#include <vector>

#include "duilib/NotifyUI.h"
#include "module/PTUIPagePanel.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CButtonUI;
class CControlUI;
class CContainerUI;
class CLabelUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
class CHomePageEventHandler;
class CNotifyBarContainerUI;

class CHomePagePanel : public CPTUIPagePanel, public DuiLib::INotifyUI {
 public:
  // A label narrower than this (its text alone) stays on one line; a wider one wraps.
  static constexpr int kBigButtonLabelWidth = 120;
  // The largest left padding the card's place takes from the free width.
  static constexpr int kCardLeftPaddingMax = 51;
  // The bar: priority among the window's bars, shown on the home page in the narrow layout.
  static constexpr int kBarPriority = 1;
  static constexpr int kBarPageMask = 1;
  static constexpr int kBarLayoutMask = 2;

  // Builds layout 11020 into the panel, the callback making the page's own classes.
  CHomePagePanel(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback);
  ~CHomePagePanel() override;

  LPCTSTR GetClass() const override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void Notify(DuiLib::TNotifyUI& msg) override;

  // Once the tree initialised the panel: registers it as a notifier, binds and sets up the
  // controls, and takes the wide or narrow arrangement.
  void InitPanel(bool wide);

  // normal: the start images (video on or off) and text 12927; not normal: the
  // return-to-meeting images and text 12128. The button, its label and the arrow follow
  // `enabled`; the arrow shows only in the normal state.
  void SetStartButton(bool normal, bool withVideo, bool enabled);
  // normal: share, text 12129; not normal: stop sharing, text 12130.
  void SetShareButton(bool normal, bool enabled);
  void EnableJoinButton(bool enabled);
  void EnableScheduleButton(bool enabled);
  void EnableRoomSystemButton(bool enabled);
  void ShowRoomSystemEntry(bool shown);
  void SetShareToolTip(const Vrel::CStringW& text);
  void SetLandscape(bool wide);
  bool IsLandscape() const { return m_wide; }
  // The bar: its wanted-shown flag and, when shown, its texts and buttons (see the .cpp).
  void UpdateUpcomingBar(bool show, bool hideJoin, bool showMoreOptions, const Vrel::CStringW& info,
                         const Vrel::CStringW& joinText, bool firstInProgress, int count);
  void EnableBarJoinButton(bool enabled);
  void SetBarKey(const Vrel::CStringW& key) { m_barKey = key; }
  void ClearBarKey() { m_barKey.Empty(); }
  const Vrel::CStringW& GetBarKey() const { return m_barKey; }

  // One line when the text alone is narrower than 120, else 120 wide on two lines.
  void FitBigButtonLabel(DuiLib::CLabelUI* label);
  // The card's left padding from the free width; only while the card's place is visible.
  void LayoutActionPanel();
  // The bar's info text gets the width the visible bar buttons leave.
  void LayoutUpcomingBar();

  DuiLib::CButtonUI* GetStartButton() const { return m_pStart; }
  DuiLib::CButtonUI* GetShareButton() const { return m_pShare; }
  DuiLib::CButtonUI* GetNewMeetingArrow() const { return m_pNewMeetingArrow; }
  DuiLib::CButtonUI* GetShareArrow() const { return m_pShareArrow; }
  DuiLib::CButtonUI* GetBarViewMore() const { return m_pBarViewMore; }
  DuiLib::CButtonUI* GetBarMoreOption() const { return m_pBarMoreOption; }
  DuiLib::CPaintManagerUI* GetPaintManager() const { return m_pPaintManager; }

  CHomePagePanel(const CHomePagePanel&) = delete;
  CHomePagePanel& operator=(const CHomePagePanel&) = delete;

 private:
  friend class CHomePagePanelTestApi;
  // The bar itself, which only tests reach.
  CNotifyBarContainerUI* GetUpcomingBar() const { return m_pBar; }
  // Times LayoutActionPanel changed the layout (for the layout benchmark's check).
  int GetActionLayoutCount() const { return m_actionLayouts; }

  void BindControls();
  void Hook(DuiLib::CControlUI* control);
  void HookSize(DuiLib::CControlUI* control);
  bool OnControlNotify(void* param);
  bool OnControlSize(void* param);
  void OnClick(DuiLib::CControlUI* sender);
  void PlaceArrow(DuiLib::CControlUI* arrow, DuiLib::CControlUI* label);

  DuiLib::CPaintManagerUI* m_pPaintManager;
  CHomePageEventHandler* m_pHandler = nullptr;
  bool m_bound = false;
  bool m_notifier = false;
  bool m_wide = true;
  int m_actionLayouts = 0;
  Vrel::CStringW m_barKey;

  DuiLib::CButtonUI* m_pSetting = nullptr;
  DuiLib::CButtonUI* m_pStart = nullptr;
  DuiLib::CLabelUI* m_pStartLabel = nullptr;
  DuiLib::CButtonUI* m_pNewMeetingArrow = nullptr;
  DuiLib::CButtonUI* m_pJoin = nullptr;
  DuiLib::CLabelUI* m_pJoinLabel = nullptr;
  DuiLib::CButtonUI* m_pSchedule = nullptr;
  DuiLib::CLabelUI* m_pScheduleLabel = nullptr;
  DuiLib::CButtonUI* m_pShare = nullptr;
  DuiLib::CLabelUI* m_pShareLabel = nullptr;
  DuiLib::CButtonUI* m_pShareArrow = nullptr;
  DuiLib::CButtonUI* m_pRoomSystem = nullptr;
  DuiLib::CLabelUI* m_pRoomSystemLabel = nullptr;
  DuiLib::CControlUI* m_pRoomSystemLayout = nullptr;
  DuiLib::CControlUI* m_pActionPanel = nullptr;
  DuiLib::CControlUI* m_pCardContainer = nullptr;
  DuiLib::CControlUI* m_pCardPlace = nullptr;
  DuiLib::CControlUI* m_pSymmetryPadding = nullptr;
  DuiLib::CControlUI* m_pButtonArea = nullptr;
  CNotifyBarContainerUI* m_pBar = nullptr;
  DuiLib::CControlUI* m_pBarRow = nullptr;
  DuiLib::CLabelUI* m_pBarInfo = nullptr;
  DuiLib::CButtonUI* m_pBarJoin = nullptr;
  DuiLib::CButtonUI* m_pBarViewMore = nullptr;
  DuiLib::CButtonUI* m_pBarMoreOption = nullptr;
  std::vector<DuiLib::CControlUI*> m_hooked;
  std::vector<DuiLib::CControlUI*> m_sizeHooked;
};
