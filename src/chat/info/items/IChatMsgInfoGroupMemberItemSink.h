#pragma once
// What a member row reports to its owner (the chat info panel, the channel members window).
// The row never acts on the backend itself: every click on it or on one of its buttons
// becomes one of these calls, and the owner decides what follows.

#include "vadorar/StringT.h"
#include "win32/Win32.h"

class IChatMsgInfoGroupMemberItemSink {
 public:
  // The row itself was clicked (or Space/Enter pressed on it).
  virtual void OnMemberClicked(const Vrel::CStringW& memberId) = 0;
  // The typed-text row was clicked.
  virtual void OnTypedTextClicked() = 0;
  virtual void OpenChatWithMember(const Vrel::CStringW& memberId) = 0;
  virtual void StartMeetingWithMember(const Vrel::CStringW& memberId) = 0;
  virtual void CallMember(const Vrel::CStringW& memberId) = 0;
  // The add-contact button: `id` is the member id with `pending` 0, or the name of a person
  // who is not a contact yet with `pending` 1.
  virtual void RunContactAction(const Vrel::CStringW& id, int pending) = 0;
  // The more button: the member menu opens at `popupPoint` (screen coordinates); `id` and
  // `pending` as for the add-contact button.
  virtual void ShowMemberMenu(const Vrel::CStringW& id, POINT popupPoint, int pending) = 0;
  // While the member menu is open, hovering other rows leaves the selection alone.
  virtual bool IsMemberMenuShown() = 0;

 protected:
  ~IChatMsgInfoGroupMemberItemSink() = default;
};
