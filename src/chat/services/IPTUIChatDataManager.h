#pragma once
// The chat data manager's main face: the chat settings and backend options the chat views
// ask for. Every query answers 0 (false) when the object it needs is missing; the messenger
// is the one the session service hands out at the time of the call.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IPTUIChatDataManager {
 public:
  virtual ~IPTUIChatDataManager() = default;

  // With checkToaster set, false while the desktop notifier reports state 1; otherwise
  // whether the app module's e-mail masker shows addresses masked.
  virtual bool IsEmailOptionOn(int checkToaster) = 0;
  virtual bool IsFileContentOptionOn() = 0;
  virtual int GetAppValueC() = 0;

  // The messenger's options, each as the views test it.
  virtual bool IsMessengerOptionA() = 0;
  virtual bool IsMessengerOptionB() = 0;
  virtual int QueryMessengerOptionC(int value) = 0;
  virtual bool IsMessengerOptionD() = 0;
  virtual bool IsMessengerOptionE() = 0;
  // Asked by the code-snippet items.
  virtual bool IsMessengerOptionF() = 0;
  virtual int GetMessengerOptionG() = 0;
  virtual bool IsMessengerOptionH() = 0;
  virtual bool IsMessengerOptionI() = 0;

  // The user's link-preview option, unless the administrator turned previews off (91).
  virtual bool IsLinkPreviewEnabled() = 0;
  virtual bool IsPolicy186On() = 0;
  // Stores 186 as the user's setting and tells the chat views (kNotifyPolicy186Changed).
  virtual void SetPolicy186On() = 0;
  virtual bool IsPolicy184On() = 0;
  // The lowest bit of policy 267; 1 until the settings are loaded.
  virtual int GetPolicy267Flag() = 0;
  // Message lists ordered by thread activity instead of by sent time; off until the chat
  // settings turn it on.
  virtual bool IsThreadActivityOrdering() { return false; }
  virtual void SetThreadActivityOrdering(bool /*on*/) {}
  // Changes of unread counts are read out to screen readers; on until a setting turns it
  // off.
  virtual bool IsUnreadAnnouncementEnabled() { return true; }
  virtual void SetUnreadAnnouncementEnabled(bool /*on*/) {}

  // Notification settings the conference process hands on. A kind outside 0-2 is taken
  // as 0; the answers are the session service's.
  virtual bool SetGlobalNotifyKind(int kind) = 0;
  // "flag;HH:MMtoHH:MM": the quiet hours, on unless the flag is true. A text whose hours or
  // minutes are out of range changes nothing and answers false.
  virtual bool ApplyDoNotDisturbText(const WCHAR* text) = 0;
  virtual bool SetNotifyOptionB(int value) = 0;

  // The image markup of a file item's icon, chosen by the name's extension (kind 6, a code
  // snippet, always gets the code icon).
  virtual void GetFileIconMarkup(Vrel::CStringW& markup, const WCHAR* fileName, int fileKind) = 0;

  // The app module's file-sharing switch: while it is on, files and images of others show
  // as a notice, windows take no dropped files and the all-files row is hidden. False
  // without the app module.
  virtual bool IsFileSharingBlocked() = 0;
  // The messenger holds back the files and pictures others send (its file mode 2): the
  // chat shows a notice in their place. False without a messenger.
  virtual bool IsFileReceiveRestricted() = 0;
  // The app module's file-content manager offers the all-files page. False without it.
  virtual bool IsAllFilesEnabled() = 0;
  // The messenger's state is 2 (chat is not usable now). False without a messenger.
  virtual bool IsMessengerStateTwo() = 0;

  // ---- opening and transferring message attachments ----
  // The messenger can pause and resume file transfers in the session. False without a
  // messenger.
  virtual bool CanPauseFileTransfer(const WCHAR* sessionId) = 0;
  // The file-content store is offered (its option 1): attachments may be opened through it.
  virtual bool IsFileContentAvailable() = 0;
  // The messenger holds back the files others send (its file mode 2). False without one.
  virtual bool IsFileContentBlockedByMessenger() = 0;
  // The app module's file-sharing switch is on. False without the app module.
  virtual bool IsFileContentBlockedByApp() = 0;

  // ---- copying from the message list ----
  // The messenger's copy setting is 1. False without a messenger.
  virtual bool IsCopyAllowed() = 0;

  // ---- the chat info panel's shared-content sections ----
  // The two file-feature answers: the panel shows shared content while the first is true
  // (the file-content store is offered) and the second false (the app module's
  // file-sharing switch is off).
  virtual bool IsFileFeatureOffered() { return IsFileContentAvailable(); }
  virtual bool IsFileFeatureWithheld() { return IsFileSharingBlocked(); }
};
