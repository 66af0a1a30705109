#pragma once
// The face of the main window's data model that the other subsystems use, operations in
// slot order. Pages: 1 home, 2 chat, 3 phone, 4 meetings, 5 contacts; modes: 1 wide, 0
// narrow. The setters of page and mode send their hub ids synchronously, after storing.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IPTMainFrameDataModel {
 public:
  // The pages of SetPage and GetPage.
  static constexpr int kHomePage = 1;
  static constexpr int kChatPage = 2;
  static constexpr int kPhonePage = 3;
  static constexpr int kMeetingsPage = 4;
  static constexpr int kContactsPage = 5;

  virtual ~IPTMainFrameDataModel() = default;

  // Unchanged: nothing; else stores it and sends kNotifyMainFrameWideLayout with the mode.
  virtual void SetLandscapeMode(int mode) = 0;
  virtual int IsLandscapeMode() = 0;
  // Unchanged: nothing; else the current page becomes the previous one and
  // kNotifyMainFramePageChanged is sent with the new page.
  virtual void SetPage(int page) = 0;
  virtual int GetPage() = 0;
  virtual int GetPreviousPage() = 0;
  // The window rectangle (pixels) of a mode: wide for a non-zero mode. Set answers 1; Get
  // answers 0 while that rectangle is empty.
  virtual int SetSavedRect(const RECT& rc, int mode) = 0;
  virtual int GetSavedRect(RECT& rc, int mode) = 0;
  // The user's "client.config"; nothing without the app module.
  virtual void Load() = 0;
  virtual void Save() = 0;
  virtual void SetViewSwitchText(const Vrel::CStringW& text) = 0;
  virtual Vrel::CStringW GetViewSwitchText() = 0;
  virtual void SetRestrictionApplied(int applied) = 0;
  virtual int IsRestrictionApplied() = 0;
  // Where the in-app toasters start, kept with the monitors' arrangement it was saved for;
  // Get answers the default corner when the arrangement changed. Get always answers 1.
  virtual void SaveToasterBasePoint(int x, int y) = 0;
  virtual int GetToasterBasePoint(POINT& pt) = 0;
  // Keeps what the clipboard holds (a non-blank text, else a bitmap) while the copy hot key
  // borrows it, and puts it back.
  virtual void SaveClipboard() = 0;
  virtual void RestoreClipboard() = 0;
  virtual Vrel::CStringW GetClipboardText() = 0;
  // The keyboard navigation list of popup windows.
  virtual void AddNavigableWindow(HWND hWnd) = 0;
  virtual void RemoveNavigableWindow(HWND hWnd) = 0;
};
