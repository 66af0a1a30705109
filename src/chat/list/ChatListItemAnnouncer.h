#pragma once
// What a chat list row tells screen readers of its own accord: more unread messages, or the
// unread dot appearing. It speaks only while the chat page is shown and the user has not
// turned unread announcements off, and only of a rise, so a row refreshed again with the
// same counts says nothing.

class CChatListItem;

class ChatListItemAnnouncer {
 public:
  explicit ChatListItemAnnouncer(const CChatListItem& row) : m_row(row) {}

  // The row's total unread now, and whether it shows only the dot for it (then the number is
  // not read out). The count is kept in any case.
  void AnnounceUnreadCount(int count, bool redDotOnly);
  // The row shows its unread dot now, or not.
  void AnnounceRedDot(bool shown);
  // A row taken for another session starts with nothing announced.
  void Reset();

 private:
  // Numbers are read out as the badge shows them: above 99 they stop rising.
  static constexpr int kMaxSpokenCount = 99;
  static bool MaySpeak();

  const CChatListItem& m_row;
  int m_lastCount = 0;
  bool m_dotShown = false;
};
