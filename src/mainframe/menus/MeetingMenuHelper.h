#pragma once
// The more-options menu of a scheduled meeting, the same wherever a meeting is shown: it
// decides which commands the meeting gets, shows them in an owner-drawn popup menu and hands
// the chosen one to CMeetingMenuActionHelper. Callers also ask whether a meeting would get
// any command, to show or hide their more-options button. One menu is open at a time.

#include <memory>
#include <vector>

#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CMeetingMenuActionHelper;
class IMeetingItem;

namespace DuiLib {
class CHighDpi;
}
namespace Skarn {
class CSafeDrawMenu;
}

class CMeetingMenuHelper : public Skarn::IDrawMenuSink {
 public:
  // The command ids, also the menu's item ids.
  static constexpr int kCommandEdit = 24;
  static constexpr int kCommandEditPersonal = 25;
  static constexpr int kCommandDelete = 26;
  static constexpr int kCommandCopyInvitation = 27;
  static constexpr int kCommandJoin = 28;
  static constexpr int kCommandWebMeeting = 33;
  static constexpr UINT kSeparatorId = 999999;

  static CMeetingMenuHelper* GetInstance();
  ~CMeetingMenuHelper() override;

  // The commands the meeting gets, in menu order (empty without the app or its items).
  std::vector<int> BuildMenuCommands(LONGLONG meetingNumber, LONGLONG secondNumber, BOOL linkFlag,
                                     BOOL webMeetingFlag);
  bool HasMenuItems(LONGLONG meetingNumber, LONGLONG secondNumber, BOOL linkFlag);
  // Shows the meeting's menu at a point of the owner's client area; ignored while the menu
  // is up, and nothing without the meeting manager.
  void ShowMeetingMenu(LONGLONG meetingNumber, LONGLONG secondNumber, const WCHAR* joinLink,
                       const WCHAR* password, BOOL linkFlag, HWND owner, POINT client,
                       const DuiLib::CHighDpi* dpi, BOOL webMeetingFlag,
                       const WCHAR* webMeetingDetails);
  void ShowDrawMenu(const std::vector<int>& commands, HWND owner, POINT client,
                    const DuiLib::CHighDpi* dpi);

  void OnMenuCommand(int id) override;

 private:
  friend class CMeetingMenuHelperTestApi;
  // The menu last drawn, which only tests reach.
  Skarn::CSafeDrawMenu* GetDrawMenu() const { return m_pMenu.get(); }

  CMeetingMenuHelper();
  void InitDrawMenu(HWND owner, CMeetingMenuActionHelper* action);
  void AppendSeparator();
  // The backend item with both numbers, or null.
  static IMeetingItem* FindMeetingItem(LONGLONG meetingNumber, LONGLONG secondNumber);

  struct MenuReleaser {
    void operator()(Skarn::CSafeDrawMenu* menu) const;
  };

  std::unique_ptr<Skarn::CSafeDrawMenu, MenuReleaser> m_pMenu;
  CMeetingMenuActionHelper* m_pAction = nullptr;
  LONGLONG m_nMeetingNumber = 0;
  LONGLONG m_nSecondNumber = 0;
  Vrel::CStringW m_strJoinLink;
  Vrel::CStringW m_strPassword;
  int m_bInProgress = 0;
  Vrel::CStringW m_strWebMeetingDetails;
  bool m_bMenuSetUp = false;
};
