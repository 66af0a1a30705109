#pragma once
// Carries out a command of the meeting item menu through the meeting manager: edit, edit the
// personal meeting, delete, copy the invitation, join, open the web meeting. It keeps no
// state: everything it needs comes with the event.

#include "module/PTUIEventHandlerBase.h"
#include "vadorar/StringT.h"

// The meeting a menu command is for.
struct tagMeetingMenuData {
  LONGLONG meetingNumber = 0;
  LONGLONG secondNumber = 0;  // 0 when none
  Vrel::CStringW joinLink;
  Vrel::CStringW password;
  Vrel::CStringW webMeetingDetails;
};

class CMeetingMenuActionHelper : public CPTUIEventHandlerBase {
 public:
  // The command event: value1 the command id, value2 the tagMeetingMenuData*.
  static constexpr int kEventMenuCommand = 3;

  static CMeetingMenuActionHelper* GetInstance();

  // Only the command event with its meeting does anything.
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;

  // The number the commands act on: the second number when there is one.
  static LONGLONG ActionNumber(LONGLONG meetingNumber, LONGLONG secondNumber);

 private:
  CMeetingMenuActionHelper() = default;
  void RunCommand(int id, const tagMeetingMenuData& data);
  // Runs on the UI thread's turn after the click; the app is looked up then.
  void OpenWebMeeting(Vrel::CStringW details);
};
