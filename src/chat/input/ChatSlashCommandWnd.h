#pragma once
// The slash-command popup above the compose box: the chat apps' commands under their
// titles, the client's own commands and the command used last, one command row selected.
// It reports the selected command to the compose box, which puts it into the text, and hides
// when a command is chosen or the user escapes. The window container keeps one and reuses
// it; its rows are pooled.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "chat/input/ChatSlashCommandItem.h"
#include "chat/input/ISlashCommandWndSink.h"
#include "chat/services/ISessionService.h"
#include "controls/PopupWindow.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CLayeredWndFrame;
namespace DuiLib {
class CListUI;
}

class CChatSlashCommandWnd : public CPopupWindow,
                             public ISlashCommandItemSink,
                             public Vrel::CTimerProc {
 public:
  static constexpr int kPreferredWidth = 528;
  static constexpr int kMaxHeight = 307;
  static constexpr UINT kSelectDelayMs = 20;
  static constexpr int kTitleGap = 16;
  // How Tab (with the compose text) and Enter choose (ChooseCommand); the values are the
  // message panel's flags.
  enum ChooseMode { kChooseTab = 0, kChooseEnter = 1 };

  CChatSlashCommandWnd(const Vrel::CStringW& sessionId, ISlashCommandWndSink* sink);
  ~CChatSlashCommandWnd() override;

  // A new request reuses the popup: its rows are kept for reuse, the session and the sink
  // replaced.
  void Reuse(const Vrel::CStringW& sessionId, ISlashCommandWndSink* sink);
  ISlashCommandWndSink* GetSink() const { return m_pSink; }
  const Vrel::CStringW& GetSessionId() const { return m_sSessionId; }
  // The owner window went: nothing reaches the sink any more.
  void DropSink() { m_pSink = nullptr; }

  // Builds the rows for the entries: app commands under their titles (from the last entry
  // to the first), the client's own commands, then the command used last when asked for.
  void SetCommands(const SlashCommandList& entries, bool showLastUsed);
  void ResetRows();
  void ShowAtAnchor(POINT anchor, int minWidth);
  int GetListHeight() const;
  // Up and Down among the visible command rows, then the selected row is reported.
  bool MoveSelectionByKey(WPARAM key);
  void MoveSelection(bool down);
  void ReportSelection(CChatSlashCommandItem* row);
  // Enter: commits and reports the selected row; Tab: as the description of the popup says,
  // with the compose box's text.
  void ChooseCommand(int mode, const Vrel::CStringW& composeText = Vrel::CStringW());

 private:
  int GetRowsInUse() const { return m_nRowsInUse; }
  DuiLib::CListUI* GetList() const { return m_pList; }

 public:
  CChatSlashCommandItem* GetRow(int index) const;
  CChatSlashCommandItem* GetSelectedRow() const;

  // ---- the popup ----
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  UINT GetSkinRes() override;
  bool HidePopup() override;
  void InitControls() override;
  SIZE GetContentSize() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  // ---- the rows ----
  void OnSlashRowClicked(CChatSlashCommandItem* row) override;
  void OnSlashRowSelected(CChatSlashCommandItem* row) override;
  int GetShownCommandRowCount() const override { return m_nCommandRows; }

  // The avatars of the rows; the rest comes from the common controls.
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

 protected:
  LPCTSTR GetWindowClassName() const override;

 private:
  friend class CChatSlashCommandWndTestApi;

  // Resets and hides the rows the new commands did not take; the rows in use are not
  // visited again (each was told its place as it was added).
  void FinishRows();
  void FillRows(const SlashCommandList& entries, bool showLastUsed);
  struct SlashAppFacts;
  // No title row of this fill has the app's id yet (any case). Either way `facts` is the
  // app's record, emptied the first time the fill sees the app. `entry` is the entry's place
  // in the list.
  bool IsNewApp(const std::u16string& appId, size_t entry, SlashAppFacts*& facts);
  CChatSlashCommandItem* TakeRow();
  void SizeRow(CChatSlashCommandItem* row);
  void AddRow(CChatSlashCommandItem* row);
  CChatSlashCommandItem* AddTitleRow(int kind, const Vrel::CStringW& ownerId,
                                     const Vrel::CStringW& title);
  bool FindLastUsedCommand(const SlashCommandList& entries, tagSlashCommand& out) const;
  void PlaceAtAnchor(POINT anchor, int minWidth);
  // The visible command rows in list order.
  std::vector<CChatSlashCommandItem*> VisibleCommandRows() const;
  void OnDestroy();
  bool OnKeyDown(WPARAM key);

  DuiLib::CListUI* m_pList = nullptr;
  // The list's rows in its order, found without asking the list.
  std::vector<CChatSlashCommandItem*> m_rows;
  int m_nRowsInUse = 0;
  // The command rows of the last fill, counted as they are added.
  int m_nCommandRows = 0;
  Vrel::CStringW m_sSessionId;
  ISlashCommandWndSink* m_pSink = nullptr;
  CLayeredWndFrame* m_pFrame = nullptr;
  HWND m_hParent = nullptr;
  Vrel::CTimerID m_selectTimer;
  // The apps seen by the fills, lower-cased, with the name and the command prefix looked up
  // for the app's title row: one look per entry, not a walk of the rows or a contact lookup.
  // An app has its title in this fill when its record carries the fill's number. The records
  // outlive a fill, so a refill of the same apps allocates none and finds them where they were.
  struct SlashAppFacts {
    Vrel::CStringW name;
    Vrel::CStringW prefix;
    std::uint64_t fill = 0;
  };
  using SlashAppMap = std::unordered_map<std::u16string, SlashAppFacts>;
  SlashAppMap m_titledApps;
  std::uint64_t m_nFill = 0;
  std::u16string m_lowered;
  // The app of the entry before: a session lists an app's commands together, so most
  // entries need no look-up at all.
  std::u16string m_lastAppId;
  SlashAppMap::value_type* m_pLastApp = nullptr;
  // The record of each entry's app in the fills before, by the entry's place: a refill of the
  // same entries finds each app by comparing its id once, neither lowered into a buffer nor
  // hashed. Cleared with the records.
  std::vector<SlashAppMap::value_type*> m_entryApps;
};
