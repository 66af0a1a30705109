#pragma once
// The menu through which the meetings page filters its list by host: all meetings, the
// user's own, or one host's among those the user may schedule for. The chosen entry's user
// id goes to the meeting item manager as the host filter and is kept as the current filter,
// so the mark shows the last choice each time the menu is built again.

#include "duilib/UIlib.h"
#include "vadorar/StringT.h"

// The meetings page's receiver of the chosen entry's text.
class IMeetingFilterHostListener {
 public:
  virtual ~IMeetingFilterHostListener() = default;
  virtual void OnMeetingFilterHostChosen(const WCHAR* text) = 0;
};

class CMeetingFilterHostDuiMenuHelper : public DuiLib::UIMenu::IMenuObserver,
                                        public DuiLib::IModelessWindowUIProvider {
 public:
  static CMeetingFilterHostDuiMenuHelper* GetInstance();
  ~CMeetingFilterHostDuiMenuHelper() override;

  // Shows the menu at a point of the owner's client area; nothing when the owner is no window.
  void ShowMenu(HWND owner, POINT client);

  bool IsInitialised() const { return m_bInitialised != 0; }
  // The meetings page clears it when it closes the menu, so the next showing builds anew.
  void SetInitialised(bool initialised) { m_bInitialised = initialised ? 1 : 0; }
  void SetListener(IMeetingFilterHostListener* listener) { m_pListener = listener; }
  void SetCurrentFilter(const WCHAR* filter) { m_strCurrentFilter = filter ? filter : u""; }
  DuiLib::CModelessMenu& GetMenu() { return m_menu; }

  void StyleMenuWindow(DuiLib::CModelessMenu* menu, DuiLib::CPaintManagerUI* manager,
                       DuiLib::CControlUI* root) override;
  void BuildMenuItems(DuiLib::CModelessMenu* menu) override;
  void OnMenuItemClick(DuiLib::CModelessMenu* menu, UINT id) override;

 private:
  // The chosen entry's user data goes to the listener with the click; tests read it back.
  const Vrel::CStringW& GetCurrentFilter() const { return m_strCurrentFilter; }
  friend class MeetingFilterHostMenuTestApi;

  CMeetingFilterHostDuiMenuHelper() = default;
  void AddMenuItem(UINT id, const WCHAR* text, const WCHAR* userData);

  int m_bInitialised = 0;
  IMeetingFilterHostListener* m_pListener = nullptr;
  Vrel::CStringW m_strCurrentFilter;
  DuiLib::CModelessMenu m_menu;
};
