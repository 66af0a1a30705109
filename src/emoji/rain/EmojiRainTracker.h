#pragma once
// The birthday showers still to play: a greeting that arrives while its chat is not on
// screen waits here, by session and message, until the chat is shown; a deleted or edited
// greeting takes its shower back. The chat manager owns the one tracker.

#include <map>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct ChatMessageInfo;

// The kinds of shower a message asks for (one bit each).
enum EmojiRainFlags : UINT {
  kEmojiRainBirthday = 1,
};

// The birthday test of a message record: 1 when its text wishes a happy birthday.
int IsHappyBirthdayText(const ChatMessageInfo& record);

class CEmojiRainTracker final {
 public:
  CEmojiRainTracker() = default;
  CEmojiRainTracker(const CEmojiRainTracker&) = delete;
  CEmojiRainTracker& operator=(const CEmojiRainTracker&) = delete;

  // An arriving message: a greeting rains at once in the chat on screen, else waits for its
  // chat. The record keeps the flags it asked for.
  void AddMessage(ChatMessageInfo& record);
  void RemoveMessage(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId);
  void RemoveSession(const Vrel::CStringW& sessionId);
  // The chat shows: its waiting showers play together, once.
  void PlayPendingRain(const Vrel::CStringW& sessionId);
  void Clear() { m_pending.clear(); }

 private:
  friend class CEmojiRainTrackerTestApi;

  // The flags waiting for the message; 0 when none.
  UINT GetPendingFlags(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId) const;

 public:
  bool HasSession(const Vrel::CStringW& sessionId) const { return m_pending.count(sessionId) > 0; }

 private:
  std::map<Vrel::CStringW, std::map<Vrel::CStringW, UINT>> m_pending;
};
