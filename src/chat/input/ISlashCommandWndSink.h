#pragma once
// What the slash-command popup tells the compose box it was opened for, and what one row of
// the popup tells the popup.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CChatSlashCommandItem;

class ISlashCommandWndSink {
 public:
  // The selected command changed, or is the one chosen: the row's owner id (the app, or the
  // signed-in user for a built-in command) and its line, the prefix, a space and the
  // parameters.
  virtual void OnSlashCommandSelected(const Vrel::CStringW& ownerId,
                                      const Vrel::CStringW& commandLine) = 0;
  // The popup is about to hide.
  virtual void OnSlashPopupClosing() = 0;
  // Where the popup stands (logical screen pixels) and how wide it is at least; returns the
  // width.
  virtual int GetSlashPopupPlacement(POINT& anchor, int& minWidth) = 0;
  // The selection report that follows at once is the user's final choice (always 1).
  virtual void CommitSlashCommand(int flag) = 0;

 protected:
  ~ISlashCommandWndSink() = default;
};

class ISlashCommandItemSink {
 public:
  // A press on a command row: it is chosen as Enter chooses.
  virtual void OnSlashRowClicked(CChatSlashCommandItem* row) = 0;
  // The mouse selected the row.
  virtual void OnSlashRowSelected(CChatSlashCommandItem* row) = 0;
  // How many command rows the popup shows now: a row says its place among them.
  virtual int GetShownCommandRowCount() const = 0;

 protected:
  ~ISlashCommandItemSink() = default;
};
