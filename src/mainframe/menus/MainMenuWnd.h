#pragma once
// The popup of the main (avatar) menu, built from layout 11030. It turns every click, key
// and selection of its list into an event for CMainMenuController, and closes itself when
// the focus leaves the menu family (the menu, its two sub-menus, the tooltip over it).
//
// The list holds its items in this order, which the accessibility mapping relies on: user
// row, note row, Settings, Available, Away, Do not disturb, queue opt-out, the queue rows,
// My profile, Try top features, Help, Check for updates, Tell others, Switch view, Switch
// account, Sign out.

#include "duilib/NotifyUI.h"
#include "mainframe/menus/MainMenuQueueRows.h"
#include "mainframe/menus/MenuWndBase.h"
#include "module/PTUIViewBase.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CButtonUI;
class CCheckBoxUI;
class CControlUI;
class CLabelUI;
class CRichEditUI;
}  // namespace DuiLib
class CCustomizeTabButton;
class CListContainerElementUIEx;
class CMainMenuWndEventHandler;

class CMainMenuWnd : public CMenuWndBase, public CPTUIViewBase, public DuiLib::IMessageFilterUI {
 public:
  static constexpr UINT kViewId = 10823;
  static constexpr UINT kLayoutId = 11030;
  static constexpr int kWidth = 266;
  static constexpr int kHeight = 640;
  static constexpr int kHeightWithDndPeriod = 650;
  // The user data of the queue rows, which never change the menu's height.
  static constexpr const WCHAR* kQueueRowUserData = u"ele_opt_cq";
  static constexpr int kFixedAccChildren = 20;

  CMainMenuWnd();
  ~CMainMenuWnd() override;

  // ---- window ----
  void InitWindow() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnDefaultCancel() override;
  LPCTSTR GetWindowClassName() const override;
  UINT GetClassStyle() const override;
  void ShowAt(POINT pt) override;
  void OnMenuDestroy() override;
  void BuildAccItems() override;
  UINT GetLayoutId() override { return kLayoutId; }
  RECT GetItemRect(int child) override;
  // The pre-message filter: Tab in the note editor.
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

  // ---- what the controller calls ----
  void BindControls();
  // 640 high (650 with the quiet-hours line) less the fixed heights of hidden items; the
  // queue rows never count. Width 266.
  void UpdateHeight();
  // The list's current selection; -1 when none.
  int GetCurrentIndex();
  // Right edge and top − 2 of the current item in screen coordinates; (0, 0) without one.
  POINT GetSubMenuAnchor();
  void NotifyAccFocus();

  // The user header and the note.
  void SetUserInfo(const Vrel::CStringW& name, BOOL flagA, BOOL flagB, int badgeFlag,
                   const Vrel::CStringW& vanityAddress);
  void SetPersonalNote(const Vrel::CStringW& note);
  void SetEmailMaskButton(bool shown, int loginType);
  void SetEmailLine(const Vrel::CStringW& text);
  void FitAccountButton();
  void FitEmailLine();
  void FitUserName();
  // Keys of the user row and the note row; true when handled.
  bool OnHeaderKey(WPARAM key);
  void NavigateHeader(WPARAM key, bool& handled);
  // The note editor's trimmed text; empty without the editor.
  Vrel::CStringW GetNoteEditorText();
  // The header's part of the binding: the account-type button, the e-mail button, the
  // note editor (prompt, limit, filter, delegates) and the delete button.
  void BindHeaderControls();
  // The note editor's "return" and "textchanged".
  void OnNoteReturn();
  void OnNoteTextChanged();
  // The header's part of OnMenuDestroy: the note editor leaves the filter, its delegates go.
  void UnbindHeaderControls();

  // The call-queue rows' view of this window.
  CMainMenuQueueRows::Parts GetQueueParts();

  // Shows or hides an item by name; nothing when the layout lacks it.
  void ShowItem(LPCTSTR name, bool visible);
  DuiLib::CControlUI* FindControl(LPCTSTR name);
  DuiLib::CListUI* GetList() const { return m_pList; }
  CMainMenuWndEventHandler* GetMenuEventHandler() const { return m_pEventHandler; }
  const Vrel::CStringW& GetUserName() const { return m_strUserName; }

  // The longest prefix of `name` that, followed by "...", fits `space` in the measure;
  // never ends inside a surrogate pair. `name` itself when it fits or has 3 characters or
  // fewer. Found by halving, so a long name costs a few measurements.
  template <class Measure>
  static Vrel::CStringW ShortenName(const Vrel::CStringW& name, int space, Measure measure,
                                    bool* shortened);

 private:
  bool OnListEvent(void* param);
  bool OnUserRowSize(void* param);
  bool OnSwitchViewSize(void* param);
  bool OnDndArrowSize(void* param);
  bool OnNoteEditorSize(void* param);
  void OnItemSelect(DuiLib::TNotifyUI& msg);
  void OnKillFocus(HWND newFocus);
  void Command(int id, LPARAM parameter);
  void SetHoverImages(int newIndex, int oldIndex);
  int ListIndexToChild(int index);
  bool IsShownAndFocused(DuiLib::CControlUI* control);
  void FocusListMoving(bool forward, int index);
  void FocusControl(DuiLib::CControlUI* control, bool selectAll);

  CMainMenuWndEventHandler* m_pEventHandler = nullptr;
  DuiLib::CListUI* m_pList = nullptr;
  DuiLib::CRichEditUI* m_pEditUser = nullptr;
  CCustomizeTabButton* m_pBtnUserType = nullptr;
  DuiLib::CControlUI* m_pIconChatModeration = nullptr;
  DuiLib::CButtonUI* m_pBtnShowMask = nullptr;
  DuiLib::CLabelUI* m_pLbUserMail = nullptr;
  DuiLib::CRichEditUI* m_pEditPersonalNote = nullptr;
  DuiLib::CButtonUI* m_pBtnNoteDelete = nullptr;
  DuiLib::CLabelUI* m_pLbSettings = nullptr;
  DuiLib::CLabelUI* m_pLbAvailable = nullptr;
  DuiLib::CLabelUI* m_pLbDnd = nullptr;
  DuiLib::CLabelUI* m_pLbAway = nullptr;
  DuiLib::CLabelUI* m_pLbMyProfile = nullptr;
  DuiLib::CLabelUI* m_pLbTryTopFeatures = nullptr;
  DuiLib::CLabelUI* m_pLbHelp = nullptr;
  DuiLib::CLabelUI* m_pLbCheckUpdate = nullptr;
  DuiLib::CLabelUI* m_pLbSwitchView = nullptr;
  DuiLib::CLabelUI* m_pLbCtrlF = nullptr;
  DuiLib::CLabelUI* m_pLbSwitchAccount = nullptr;
  DuiLib::CLabelUI* m_pLbSignOut = nullptr;
  DuiLib::CLabelUI* m_pLbDndArrow = nullptr;
  DuiLib::CLabelUI* m_pLbHelpArrow = nullptr;
  CListContainerElementUIEx* m_pEleUser = nullptr;
  CListContainerElementUIEx* m_pEleSettings = nullptr;
  CListContainerElementUIEx* m_pEleAvailable = nullptr;
  CListContainerElementUIEx* m_pEleDnd = nullptr;
  CListContainerElementUIEx* m_pEleAway = nullptr;
  CListContainerElementUIEx* m_pEleMyProfile = nullptr;
  CListContainerElementUIEx* m_pEleTryTopFeatures = nullptr;
  CListContainerElementUIEx* m_pEleHelp = nullptr;
  CListContainerElementUIEx* m_pEleCheckUpdate = nullptr;
  CListContainerElementUIEx* m_pEleSwitchView = nullptr;
  CListContainerElementUIEx* m_pEleSwitchAccount = nullptr;
  CListContainerElementUIEx* m_pEleSignOut = nullptr;
  CListContainerElementUIEx* m_pEleNote = nullptr;
  DuiLib::CControlUI* m_pEleOptOut = nullptr;
  DuiLib::CLabelUI* m_pLbDndPeriod = nullptr;
  DuiLib::CLabelUI* m_pLbDndTime = nullptr;
  DuiLib::CLabelUI* m_pLbTellOthers = nullptr;
  DuiLib::CControlUI* m_pEleTellOthers = nullptr;
  Vrel::CStringW m_strUserName;
  DuiLib::CCheckBoxUI* m_pChOptOut = nullptr;
  DuiLib::CLabelUI* m_pLbOptOut = nullptr;
  int m_nBadgeFlag = 0;
  Vrel::CStringW m_strVanityAddress;
};

template <class Measure>
Vrel::CStringW CMainMenuWnd::ShortenName(const Vrel::CStringW& name, int space, Measure measure,
                                         bool* shortened) {
  if (shortened) *shortened = false;
  const int length = name.GetLength();
  if (length <= 3 || measure(name) <= space) return name;
  // A prefix that ends on a high surrogate would cut a pair: step back one unit.
  auto cut = [&name](int n) {
    if (n > 0 && n < name.GetLength() && name[n - 1] >= 0xD800 && name[n - 1] <= 0xDBFF) --n;
    return n;
  };
  auto candidate = [&](int n) { return name.Left(cut(n)) + u"..."; };
  // The longest n in [2, length - 1] whose candidate fits; 2 when none does (the stepwise
  // shortening stops once fewer than 3 characters are left).
  int lo = 2, hi = length - 1;
  if (measure(candidate(lo)) > space) {
    hi = lo;
  } else {
    while (lo < hi) {
      const int mid = lo + (hi - lo + 1) / 2;
      if (measure(candidate(mid)) <= space) lo = mid;
      else hi = mid - 1;
    }
  }
  if (shortened) *shortened = true;
  return candidate(lo);
}
