#pragma once
// The meeting card a chat message carries, and the join request the module hands to the
// app module for it. Values without a known meaning carry role names.

#include <string>

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

// A message's meeting card: the meeting's number and the card's three texts.
struct MeetingCardInfo {
  LONGLONG meetingNumber = 0;
  std::u16string firstText;
  std::u16string secondText;
  std::u16string thirdText;
};

}  // namespace ns_kavo_messager

// A join request of the app module's join operation (IYLPTAppAPI::JoinMeeting), its fields
// in the order the meetings code lays them out.
struct JoinMeetingRequest {
  // The three leading texts (the meeting's number first) and a fourth.
  std::u16string meetingNumber;
  std::u16string firstText;
  std::u16string secondText;
  std::u16string fourthText;
  // Four values; the first two are always 0.
  int valueA = 0;
  int valueB = 0;
  int valueC = 0;
  int valueD = 0;
  // Three further texts.
  std::u16string fifthText;
  std::u16string sixthText;
  std::u16string seventhText;
  // A text whose presence the flag after it says (1 when it is not empty).
  std::u16string extraText;
  int hasExtraText = 0;
  int clearedFlag = 0;  // always 0
  // The two final values; a meeting card's join puts the time of the request first.
  int finalValueA = 0;
  int finalValueB = 0;
};
