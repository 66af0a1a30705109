#pragma once
// One reaction chip of a message's reaction row: the emoji's picture and how many reacted
// with it. A click toggles the user's own reaction; resting on it shows who reacted.

#include "emoji/picker/EmojiGifImageUI.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CEmojiReactionManager;

class CEmojiReactionItem final : public CEmojiGifImageUI, private Vrel::CTimerProc {
 public:
  static constexpr UINT kWaitMs = 10000;
  static constexpr UINT kHoverMs = 300;

  CEmojiReactionItem();
  ~CEmojiReactionItem() override;

  LPCTSTR GetClass() const override;
  UINT GetControlFlags() const override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  SIZE EstimateSize(SIZE available) override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void PaintBkImage(HDC hDC) override;
  void PaintText(HDC hDC) override;
  DuiLib::CDuiString GetAccText() const override;

  void SetReactionManager(CEmojiReactionManager* manager) { m_pManager2 = manager; }

 private:
  friend class CEmojiReactionItemTestApi;

  CEmojiReactionManager* GetReactionManager() const { return m_pManager2; }

 public:
  void SetEmoji(const Vrel::CStringW& emoji) { m_emoji = emoji; }
  const Vrel::CStringW& GetEmoji() const { return m_emoji; }
  // The backend's 64-bit count, clamped to what the chip keeps.
  void SetCount(LONGLONG count);
  int GetCount() const { return m_count; }
  void SetOwn(bool own) { m_own = own; }
  bool IsOwn() const { return m_own; }
  void SetFirstTime(LONGLONG ms) { m_firstTime = ms; }
  LONGLONG GetFirstTime() const { return m_firstTime; }
  const Vrel::CStringW& GetShortName() const { return m_shortName; }
  bool IsHot() const { return m_hot; }

  // Nothing for a count of 0 or less; "999+" above 999.
  void UpdateCountText();
  void UpdateBackground();
  // The emoji's picture from the catalogue and its short name; the manager learns when the
  // catalogue was not ready yet.
  void LoadChipImage();
  void UpdateAccessibleName();

 private:
  const Vrel::CStringW& GetAccessibleName() const { return m_accName; }

 public:
  void SetWaitingForBuddies(bool waiting);
  bool IsWaitingForBuddies() const { return m_waiting; }

 private:
  bool IsWaitTimerRunning() const { return m_waitTimer.IsRunning(); }

 public:
  bool IsHoverTimerRunning() const { return m_hoverTimer.IsRunning(); }
  void OnChipClicked();
  // Focus to the nearest chip that way, else the row's trailing button.
  void MoveFocus(bool forward);

 private:
  void OnTimer(Vrel::CTimerID* timer) override;
  bool OnChipNotify(void* param);

  Vrel::CStringW m_emoji;
  int m_count = 0;
  bool m_own = false;
  LONGLONG m_firstTime = 0;
  CEmojiReactionManager* m_pManager2 = nullptr;
  bool m_waiting = false;
  Vrel::CTimerID m_waitTimer;
  Vrel::CTimerID m_hoverTimer;
  Vrel::CStringW m_shortName;
  Vrel::CStringW m_accName;
  DuiLib::CDuiString m_hotImage;
  RECT m_textPadding{};
  int m_font = -1;
  DWORD m_textColor = 0xFF000000;
  bool m_autoWidth = false;
  bool m_handCursor = false;
  bool m_hot = false;
};
