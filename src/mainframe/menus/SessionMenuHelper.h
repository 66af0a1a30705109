#pragma once
// The right-click menus of a chat session, a buddy, a group or channel, the contact-request
// row and a contact's phone numbers. One process-wide helper builds the menu of the kind a
// view asks for from the backend's state of the id, shows it as the library's owner-drawn
// popup and runs the picked command itself. Only one such menu is up at a time: a request
// while one is shown is refused rather than replacing it.

#include <memory>
#include <utility>

#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CPTUIEventHandlerBase;
class CSessionDrawMenu;

namespace DuiLib {
class CWindowScalable;
}
namespace ns_kavo_messager {
class IMessengerBuddy;
}
namespace Gdiplus {
class Font;
class Graphics;
class StringFormat;
}  // namespace Gdiplus
namespace Skarn {
class CSafeDrawMenu;
}

class CSessionMenuHelper : public Skarn::IDrawMenuSink {
 public:
  // Item heights of every menu (design units).
  static constexpr int kItemHeight = 32;
  static constexpr int kSeparatorHeight = 9;
  // Separator ids; each builder uses its own.
  static constexpr UINT kFirstSeparatorId = 5001;
  static constexpr UINT kLastSeparatorId = 5014;
  // Custom groups of the group sub-menu.
  static constexpr int kFirstGroupItemId = 8001;
  static constexpr int kLastGroupItemId = 8020;
  // Phone numbers of the phone numbers menu (main menu) and of the number sub-menu.
  static constexpr int kFirstMenuNumberId = 8072;
  static constexpr int kLastMenuNumberId = 8099;
  static constexpr int kFirstSubMenuNumberId = 8102;
  static constexpr int kLastSubMenuNumberId = 8129;
  // The code a menu listener is told with the picked command id.
  static constexpr int kListenerEventCode = 3;

  static CSessionMenuHelper* GetInstance();
  ~CSessionMenuHelper() override;
  CSessionMenuHelper(const CSessionMenuHelper&) = delete;
  CSessionMenuHelper& operator=(const CSessionMenuHelper&) = delete;

  // Sets the four menus up for the main frame window (again when called again).
  void Init(HWND parent);

  // Each Show answers TRUE when the menu was shown and FALSE, with nothing shown, when it was
  // refused (no parent window, backend or connection, no buddy or group, or a menu is up
  // already). The point is a screen point in logical units.
  BOOL ShowSessionMenu(POINT pt, const Vrel::CStringW& jid, BOOL ignoredA, BOOL ignoredB,
                       BOOL openWindow, BOOL dock, DuiLib::CWindowScalable* scalable);
  BOOL ShowGroupSessionMenu(POINT pt, const Vrel::CStringW& groupId, BOOL chat, BOOL readState,
                            BOOL openWindow, BOOL dock, BOOL notify,
                            DuiLib::CWindowScalable* scalable);
  BOOL ShowContactRequestMenu(POINT pt, const Vrel::CStringW& id, BOOL ignoredA, BOOL ignoredB,
                              BOOL openWindow, DuiLib::CWindowScalable* scalable);
  BOOL ShowPlainSessionMenu(POINT pt, const Vrel::CStringW& sessionId, BOOL ignoredA, BOOL ignoredB,
                            BOOL openWindow, DuiLib::CWindowScalable* scalable);
  BOOL ShowBuddyMenu(POINT pt, const Vrel::CStringW& jid, BOOL chat, BOOL groupAction,
                     const Vrel::CStringW& sessionOrGroupId, DuiLib::CWindowScalable* scalable);
  BOOL ShowBuddyMoreMenu(POINT pt, const Vrel::CStringW& jid, const Vrel::CStringW& sessionId,
                         DuiLib::CWindowScalable* scalable);
  BOOL ShowContactsBuddyMenu(POINT pt, const Vrel::CStringW& jid, BOOL chat, BOOL groupMove,
                             BOOL phone, const Vrel::CStringW& currentGroupId,
                             DuiLib::CWindowScalable* scalable);
  BOOL ShowPhoneNumbersMenu(POINT pt, const Vrel::CStringW& contactId,
                            DuiLib::CWindowScalable* scalable);

  // Hides the notification, group and main menus and forgets the listener and the
  // remembered session; the number sub-menu is left as it is.
  void CloseMenus();
  BOOL IsSessionMenuShown() const;

  // The draw menu's reports.
  void OnMenuCommand(int id) override;
  void OnMenuItemSelected(int id) override;

  // The commands, run by OnMenuCommand after the listener heard of the pick.
  // A single command: ids 34 to 96 and 8152.
  void RunSingleCommand(int id);
  // A custom group item (8001-8020) of the group sub-menu whose numeric datum is the id.
  void RunGroupPick(int id);
  // A phone number item of that menu (main menu or number sub-menu).
  void RunNumberPick(Skarn::CSafeDrawMenu& menu, int id);

  // The right-hand text of the close-chat item (the close-chat shortcut).
  void SetCloseChatShortcutText(const Vrel::CStringW& text) { m_strCloseChatShortcut = text; }

  Skarn::CSafeDrawMenu& GetSessionMenu() { return *m_pSessionMenu; }
  Skarn::CSafeDrawMenu& GetGroupSubMenu() { return *m_pGroupMenu; }
  Skarn::CSafeDrawMenu& GetNumberSubMenu() { return *m_pNumberMenu; }
  HWND GetParentWindow() const { return m_hParent; }
  CPTUIEventHandlerBase* GetMenuListener() const { return m_pMenuListener; }
  const Vrel::CStringW& GetRememberedSessionId() const { return m_strRememberedSessionId; }
  // The id the main menu was opened for.
  Vrel::CStringW GetMenuId() const;

  // Told code 3 with the command id before every command; each Show and CloseMenus reset it,
  // so a caller stores its handler right after its Show returned.
  CPTUIEventHandlerBase* m_pMenuListener = nullptr;

 private:
  // The close-chat item's text and the notification sub-menu, which only tests read back.
  const Vrel::CStringW& GetCloseChatShortcutText() const { return m_strCloseChatShortcut; }
  CSessionDrawMenu& GetNotifySubMenu() { return *m_pNotifyMenu; }
  friend class SessionMenuHelperTestApi;

  CSessionMenuHelper();

  struct MenuReleaser {
    void operator()(Skarn::CSafeDrawMenu* menu) const;
  };
  using MenuPtr = std::unique_ptr<Skarn::CSafeDrawMenu, MenuReleaser>;

  // Build-and-show steps shared by every Show.
  bool CanShowWithBackend() const;
  bool CanShowPlain() const;
  void BeginMenu(const Vrel::CStringW& id);
  BOOL FinishAndShow(POINT pt, DuiLib::CWindowScalable* scalable);

  void AddItem(UINT id, UINT textId, LPCTSTR rightText = nullptr);
  void AddItemText(UINT id, LPCTSTR text, LPCTSTR rightText = nullptr);
  void AddSeparator(UINT id);
  void RemoveTrailingSeparator();
  void SetArrow(UINT id);
  void SetRed(UINT id);
  void HangSubMenu(UINT parentItem, Skarn::CSafeDrawMenu& subMenu);

  // What the menus of a buddy ask of it, each asked once per build.
  struct BuddyFacts {
    ns_kavo_messager::IMessengerBuddy* buddy = nullptr;
    bool own = false;
    bool blocked = false;  // the messenger's blocked list
    bool flagE = false;
    bool flagA = false;
    bool deactivated = false;
    bool disabled = false;
    bool group61 = false;  // the session service's test of buddy group 61
    bool canChat = false;
    bool chatUnavailable = false;  // the messenger's chat state 2
    bool hasSession = false;
    bool removalOffered = false;
    bool alertAllowed = false;
  };
  BuddyFacts AskBuddyFacts(const Vrel::CStringW& jid);
  void AddBuddyMeetingItems(const Vrel::CStringW& jid);
  void AddGroupMeetingItems();
  bool AddCallItem(const Vrel::CStringW& id);
  void AddPhoneItems(const Vrel::CStringW& id);
  bool AddReadStateItem(const Vrel::CStringW& id);
  bool AddAlertItem(const Vrel::CStringW& jid);
  void AddBuddyStarItems(const Vrel::CStringW& jid, const BuddyFacts& facts);
  void AddCustomGroupItem48(const Vrel::CStringW& jid);
  void AddContactItem(const Vrel::CStringW& jid, const BuddyFacts& facts);
  void AddBlockItem(const BuddyFacts& facts);
  void AddDeleteItem();
  void AddCloseItem(UINT textId, const Vrel::CStringW& flagEJid);
  void AddCustomGroupItems(const Vrel::CStringW& jid, BOOL groupMove,
                           const Vrel::CStringW& currentGroupId);

 public:
  // Sub-menus; each fails (FALSE) while its menu is shown.
  BOOL BuildGroupSubMenu(const Vrel::CStringW& jid);
  BOOL BuildNotifySubMenu(const Vrel::CStringW& groupId);
  BOOL BuildNumberSubMenu(const Vrel::CStringW& contactId);
  // Appends the contact's numbers to the menu as items from firstId + 1 below limit; FALSE
  // (and nothing added) when the contact has fewer than two.
  BOOL AddPhoneNumberItems(Skarn::CSafeDrawMenu& menu, const Vrel::CStringW& contactId,
                           int idBeforeFirst, int limit);
  // The width and height a text takes in the font (the drawn item of the notification
  // sub-menu lays its label out with it).
  static std::pair<float, float> MeasureTextSize(Gdiplus::Graphics& graphics,
                                                 const Vrel::CStringW& text,
                                                 const Gdiplus::Font& font,
                                                 const Gdiplus::StringFormat& format);

 private:
  void AddCustomGroupEntries(const Vrel::CStringW& jid);
  // A buddy group of type 500 exists.
  bool HasCustomGroups() const;

  MenuPtr m_pSessionMenu;
  std::unique_ptr<CSessionDrawMenu, MenuReleaser> m_pNotifyMenu;
  MenuPtr m_pGroupMenu;
  MenuPtr m_pNumberMenu;
  HWND m_hParent = nullptr;
  Vrel::CStringW m_strCloseChatShortcut;
  Vrel::CStringW m_strRememberedSessionId;
};
