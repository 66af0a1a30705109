#pragma once
// The dark tooltip under a reaction chip: the display names of the people who reacted with
// the chip's emoji, at most twelve, and a show-more button that opens the full reaction
// list. It never takes the activation, hides half a second after the pointer leaves it (or
// leaves the chip that opened it), and hides as soon as its owner window moves or is used.

#include <vector>

#include "controls/PopupWindow.h"
#include "duilib/UIlib.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CEmojiReactionManager;

// One name of the tooltip's list: a white single-line label that cuts a long name with an
// ellipsis and sizes itself to its text.
class CEmojiReactionBuddyListItem final : public DuiLib::CLabelUI {
 public:
  CEmojiReactionBuddyListItem();
  // Shows the display name of the JID; no name without the chat's session service.
  void SetJid(const Vrel::CStringW& jid);
};

class CEmojiReactionBuddyListTooltipWnd final : public CPopupWindow,
                                                public DuiLib::IMessageFilterUI {
 public:
  static constexpr int kMaxNames = 12;
  static constexpr UINT kHideTimerId = 5106;
  static constexpr UINT kHideMs = 500;
  // Posted to itself on the first pointer move after entering: the hide timer stops.
  static constexpr UINT kPointerInsideMessage = 0x8005;
  static constexpr int kMinWidth = 25;
  static constexpr int kMaxWidth = 300;

  CEmojiReactionBuddyListTooltipWnd();
  ~CEmojiReactionBuddyListTooltipWnd() override;

  // The names of the JIDs, in their order, under the anchor (screen pixels) for the chip of
  // the manager's row. Nothing for an empty list or without a manager.
  void Show(DuiLib::CPaintManagerUI* owner, const RECT& anchor,
            const std::vector<Vrel::CStringW>& jids, CEmojiReactionManager* manager,
            const Vrel::CStringW& emoji);
  bool HidePopup() override;

  void StartHideTimer();
  void StopHideTimer();
  bool IsShown() const;
  CEmojiReactionManager* GetManager() const { return m_pManager; }
  const Vrel::CStringW& GetEmoji() const { return m_emoji; }

 private:
  friend class CEmojiReactionBuddyListTooltipWndTestApi;

  DuiLib::CContainerUI* GetList() const { return m_pList; }
  DuiLib::CButtonUI* GetShowMoreButton() const { return m_pShowMore; }

 public:
  // The owner whose messages the filter sees.
  DuiLib::CPaintManagerUI* GetOwnerManager() const { return m_pOwnerManager; }

  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  HWND CreatePopup(HWND hParent, LPCWSTR pstrName, UINT uScaleFactor) override;
  void InitControls() override;
  SIZE GetContentSize() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  // On the owner's paint manager: hides the tooltip when the owner moves, is resized or
  // takes keys, button releases or the wheel; the message goes on to the owner.
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

 protected:
  LPCTSTR GetWindowClassName() const override;

 private:
  void AdoptOwner(DuiLib::CPaintManagerUI* owner);
  void RemoveFilters();
  void FillList(const std::vector<Vrel::CStringW>& jids);
  void ForgetManager();

  DuiLib::CContainerUI* m_pList = nullptr;
  DuiLib::CButtonUI* m_pShowMore = nullptr;
  DuiLib::CPaintManagerUI* m_pOwnerManager = nullptr;
  // The window the owner's filter was installed for: taken back only while it exists.
  HWND m_hOwner = nullptr;
  bool m_bPointerInside = false;
  CEmojiReactionManager* m_pManager = nullptr;
  Vrel::CStringW m_emoji;
};
