#pragma once
// The search detail page's view, the panel the main window's layout places for
// "SearchDetailView": a fake popup view over the main window that its controller makes and
// the control tree owns. It tells the controller when the tree initialises it (view event 0)
// and when it goes (view event 1, from its destructor). Its sections, filters and results
// come with its layout; until then it keeps what the main window sets and reads: the tab,
// the key word, the start (empty) state, the channel tab's visibility, the wide-window wish
// and the minimum width. Its size follows the window through CMaskControl::SetMaskSize.

#include "duilib/DuiString.h"
#include "module/PTUIViewBase.h"
#include "search/widgets/FakePopupView.h"

class IFakePopupViewHost;

class CSearchDetailPanel : public CPTUIViewBase, public CFakePopupView {
 public:
  // The narrowest the page may be, in DPI-independent units.
  static constexpr int kMinWidth = 655;
  static constexpr int kTabCount = 4;

  CSearchDetailPanel();
  ~CSearchDetailPanel() override;

  LPCTSTR GetClass() const override;
  void DoInit() override;

  // The host the view asks to close it (its close button, Escape); not owned.
  void SetFakePopupViewHost(IFakePopupViewHost* host);
  // A key of the window while the view shows: Escape closes it (true); any other key is left.
  bool OnKey(UINT key) { return HandleEscapeKey(key); }

  // Tabs 0 messages, 1 files, 2 contact directory, 3 channels; another value is ignored.
  // The selected tab is -1 until one is selected.
  void SelectTab(int tab);
  int GetSelectedTab() const { return m_nSelectedTab; }
  // The key word; reading trims blanks at both ends. notify is kept for the key word box's
  // change notice, which comes with the box.
  void SetKeyword(LPCTSTR text, bool notify);
  DuiLib::CDuiString GetKeyword() const;
  // The start state of an empty search; a key word that is not empty leaves it.
  void ResetToStart();
  // The restricted-state child: the channel tab, shown only while channels can be used.
  void ShowChannelTab(bool show) { m_bChannelTabShown = show; }

  // The view's minimum width in DPI-independent units: kMinWidth, or the layout's minimum
  // width when that is larger.
  int GetViewMinWidth() const;
  // Whether the view wants the wider minimum window (its filter zone open); off at first.
  bool IsWideWindowWanted() const { return m_bWideWindowWanted; }

 private:
  // The view's own states, which only tests read back: its host, the start state and the
  // channel tab; and the wide-window wish, which nothing in the view sets yet.
  IFakePopupViewHost* GetFakePopupViewHost() const { return m_pHost; }
  bool IsAtStart() const { return m_bAtStart; }
  bool IsChannelTabShown() const { return m_bChannelTabShown; }
  void SetWideWindowWanted(bool wanted) { m_bWideWindowWanted = wanted; }
  friend class SearchDetailPanelTestApi;

  IFakePopupViewHost* m_pHost = nullptr;
  int m_nSelectedTab = -1;
  DuiLib::CDuiString m_sKeyword;
  bool m_bAtStart = false;
  bool m_bChannelTabShown = true;
  bool m_bWideWindowWanted = false;
};
