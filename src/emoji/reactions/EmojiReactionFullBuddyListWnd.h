#pragma once
// The full list of who reacted to one message: a header of tabs, one per reaction emoji of
// the message in the order of its reaction row (the emoji's picture and its count), and
// under it the people of the selected tab with avatar and name. The header scrolls whole
// tabs with two arrows when the tabs do not fit. Centred over its owner; a click in the
// owner, or its moving, closes it.

#include <vector>

#include "controls/PopupWindow.h"
#include "duilib/HorizontalTabBarUI.h"
#include "duilib/ListUI.h"
#include "duilib/OptionUI.h"
#include "duilib/UIlib.h"
#include "module/NotificationCenter.h"
#include "skarn/TKImage.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CEmojiReactionManager;
namespace Skarn {
class CNewAvatarUI;
}

// The catalogue's short name of a reaction emoji; the emoji itself when it has none.
Vrel::CStringW EmojiReactionShortName(const Vrel::CStringW& emoji);

// A header tab: the emoji's picture left of its count.
class CEmojiReactionTabItem final : public DuiLib::COptionUI {
 public:
  CEmojiReactionTabItem(const Vrel::CStringW& emoji, int count);

  const Vrel::CStringW& GetEmoji() const { return m_emoji; }
  int GetCount() const { return m_nCount; }
  void SetCount(int count);
  // Nothing for 0 or less, "999+" above 999, else the number.
  static Vrel::CStringW CountText(int count);
  // The emoji's picture from the module's resources, else the catalogue's file, 16 x 16.
  void ReloadImage();
  bool HasImage() const { return !m_image.IsNull(); }

  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;

 private:
  Vrel::CStringW m_emoji;
  int m_nCount = 0;
  Skarn::CTKImage m_image;
};

// One person of the list.
class CEmojiReactionFullBuddyItem final : public DuiLib::CListContainerElementUI {
 public:
  CEmojiReactionFullBuddyItem(DuiLib::CPaintManagerUI* manager,
                              DuiLib::IDialogBuilderCallback* factory);
  void SetJid(const Vrel::CStringW& jid) { m_jid = jid; }
  const Vrel::CStringW& GetJid() const { return m_jid; }
  // Name and avatar of the JID, from the chat's session service.
  void Refresh();

 private:
  friend class CEmojiReactionFullBuddyItemTestApi;

  DuiLib::CLabelUI* GetNameLabel() const { return m_pName; }

  Skarn::CNewAvatarUI* m_pAvatar = nullptr;
  DuiLib::CLabelUI* m_pName = nullptr;
  Vrel::CStringW m_jid;
};

// The header: tabs laid out from the first visible one, moved tab by tab.
class CEmojiReactionFullBuddyListWndHeaderTabbar final : public DuiLib::CHorizontalTabBarUI {
 public:
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // The arrows page left and right; the old ones are let go.
  void SetScrollButtons(DuiLib::CButtonUI* left, DuiLib::CButtonUI* right);
  void ScrollToIndex(int index);
  void LineLeftTab();
  void LineRightTab();
  void HomeTab();
  void EndTab();
  void PageLeftTab();
  void PageRightTab();
  // Whether the tab is painted: visible, not floating and wholly inside the bar.
  bool IsTabDrawn(DuiLib::CControlUI* tab) const;

  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  // The arrows and the largest first index for the row's width; scrolls back when the
  // first visible index passes it.
  void ProcessScrollBar(RECT rc, int cxRequired, int cyRequired) override;

 private:
  friend class EmojiReactionTabbarTestApi;

  // Where the bar stands after scrolling and layout; only its tests read them from outside.
  int GetFirstVisibleIndex() const { return m_nFirstVisible; }
  int GetLargestFirstIndex() const { return m_nLargestFirst; }

  bool OnScrollButton(void* param);
  // A tab's width with its padding and the spacing after it; the spacing alone, which the
  // last tab of a run does not need.
  int OuterWidth(int tabIndex) const;
  int Spacing() const;
  void LayoutTabs(const RECT& rc);

  int m_nFirstVisible = 0;
  int m_nLargestFirst = 0;
  DuiLib::CButtonUI* m_pScrollLeft = nullptr;
  DuiLib::CButtonUI* m_pScrollRight = nullptr;
};

class CEmojiReactionFullBuddyListWnd final : public CPopupWindow,
                                             public DuiLib::IMessageFilterUI,
                                             public INotifcationHandler {
 public:
  static constexpr int kWidth = 370;
  static constexpr int kHeight = 400;

  CEmojiReactionFullBuddyListWnd();
  ~CEmojiReactionFullBuddyListWnd() override;

  // The tabs of the manager's reaction row, the emoji's tab selected, centred over the
  // owner's window. Nothing without an owner or a manager.
  void Show(DuiLib::CPaintManagerUI* owner, CEmojiReactionManager* manager,
            const Vrel::CStringW& emoji);
  bool HidePopup() override;
  bool IsShown() const;
  CEmojiReactionManager* GetManager() const { return m_pManager; }

  // The reaction row keeps the tabs in step.
  void AddTab(const Vrel::CStringW& emoji, int count, int index);
  void UpdateTab(const Vrel::CStringW& emoji, int count);
  void RemoveTab(const Vrel::CStringW& emoji);
  // The people of the emoji, in order; only while its tab is selected.
  void SetBuddies(const Vrel::CStringW& emoji, const std::vector<Vrel::CStringW>& jids);
  // Empties tabs and list, then a tab per chip of the manager's row; the emoji's selected.
  void BuildTabs(const Vrel::CStringW& emoji);

 private:
  friend class CEmojiReactionFullBuddyListWndTestApi;

  CEmojiReactionFullBuddyListWndHeaderTabbar* GetTabBar() const { return m_pTabBar; }
  DuiLib::CListUI* GetList() const { return m_pList; }

 public:
  CEmojiReactionTabItem* FindTab(const Vrel::CStringW& emoji) const;

 private:
  // The rows shown.
  int GetShownRowCount() const;

 public:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  HWND CreatePopup(HWND hParent, LPCWSTR pstrName, UINT uScaleFactor) override;
  void InitControls() override;
  SIZE GetContentSize() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

 protected:
  LPCTSTR GetWindowClassName() const override;

 private:
  void AdoptOwner(DuiLib::CPaintManagerUI* owner);
  void RemoveFilters();
  void AskForSelectedTab();

  DuiLib::CContainerUI* m_pAll = nullptr;
  CEmojiReactionFullBuddyListWndHeaderTabbar* m_pTabBar = nullptr;
  DuiLib::CButtonUI* m_pScrollLeft = nullptr;
  DuiLib::CButtonUI* m_pScrollRight = nullptr;
  DuiLib::CListUI* m_pList = nullptr;
  DuiLib::CButtonUI* m_pClose = nullptr;
  DuiLib::CPaintManagerUI* m_pOwnerManager = nullptr;
  HWND m_hOwner = nullptr;
  CEmojiReactionManager* m_pManager = nullptr;
};
