#pragma once
// What a chat list row stands for, for a reader that sees the list only through its controls
// (a host's report of the list): a row hands it out from `GetInterface(kChatListRowFacts)`.
// Only virtual calls, so a reader outside the module needs no symbol of it.

inline constexpr char16_t kChatListRowFacts[] = u"ChatListRowFacts";

class IChatListRowFacts {
 public:
  // 1 a category header, 2 a one-to-one chat, 3 a group, 4 a channel, 5 a meeting room,
  // 6 starred messages, 7 the own chat, 8 all files, 9 new chat, 10 system notifications,
  // 11 a directory contact.
  virtual int GetRowKind() const = 0;
  // 1 starred, 2 the other chats, 3 robots; 0 while the row belongs to none.
  virtual int GetRowCategory() const = 0;

 protected:
  ~IChatListRowFacts() = default;
};
