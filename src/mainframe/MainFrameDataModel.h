#pragma once
// The main window's state that outlives the window (it is destroyed and rebuilt across
// sign-outs): page, layout mode, a rectangle per mode, the toasters' base point and the
// clipboard the copy hot key borrows. Owned by the data-model manager; UI thread only.

#include "mainframe/IPTMainFrameDataModel.h"
#include "module/PTUIDataModelBase.h"
#include "skarn/TKImage.h"
#include "vadorar/StringT.h"

class CMainFrameDataModel : public IPTMainFrameDataModel, public CPTUIDataModelBase {
 public:
  CMainFrameDataModel();
  ~CMainFrameDataModel() override;

  void SetLandscapeMode(int mode) override;
  int IsLandscapeMode() override { return m_landscape; }
  void SetPage(int page) override;
  int GetPage() override { return m_page; }
  int GetPreviousPage() override { return m_previousPage; }
  int SetSavedRect(const RECT& rc, int mode) override;
  int GetSavedRect(RECT& rc, int mode) override;
  void Load() override;
  void Save() override;
  void SetViewSwitchText(const Vrel::CStringW& text) override { m_viewSwitchText = text; }
  Vrel::CStringW GetViewSwitchText() override { return m_viewSwitchText; }
  void SetRestrictionApplied(int applied) override { m_restrictionApplied = applied ? 1 : 0; }
  int IsRestrictionApplied() override { return m_restrictionApplied; }
  void SaveToasterBasePoint(int x, int y) override;
  int GetToasterBasePoint(POINT& pt) override;
  void SaveClipboard() override;
  void RestoreClipboard() override;
  Vrel::CStringW GetClipboardText() override;
  void AddNavigableWindow(HWND hWnd) override;
  void RemoveNavigableWindow(HWND hWnd) override;

  // The shortcut manager's name for SetViewSwitchText: the keys of the view-mode switch.
  void SetViewModeShortcutText(const Vrel::CStringW& text) { SetViewSwitchText(text); }

 private:
  // Reads one mode's rectangle from its pixel key, else from its older key in logical
  // units; a stored value that is cut, overflows when converted, or is inverted or empty
  // leaves the rectangle as it was.
  static bool OpensOnChatWithoutStoredPage();
  static void LoadRect(const WCHAR* pixelKey, const WCHAR* logicalKey, RECT& rc);

  int m_page = 1;
  int m_previousPage = 1;
  int m_landscape = 1;
  int m_restrictionApplied = 0;
  RECT m_wideRect = {0, 0, 0, 0};
  RECT m_narrowRect = {0, 0, 0, 0};
  Vrel::CStringW m_viewSwitchText;
  Vrel::CStringW m_clipboardText;
  Skarn::CTKImage m_clipboardImage;
  UINT m_clipboardFormat = 0;
};

// The selected page of the main window; 0 without the data model.
int GetMainFramePage();
// Through the data model's setters, so a change sends kNotifyMainFramePageChanged (page) or
// kNotifyMainFrameWideLayout (1 wide, 0 narrow).
void SetMainFramePage(int page);
void SetMainFrameLandscapeMode(int mode);
