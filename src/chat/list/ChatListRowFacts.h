#pragma once
// What a chat list row stands for, for a reader that sees the list only through its controls
// (a host's report of the list): a row hands it out from `GetInterface(kChatListRowFacts)`.
// Only virtual calls, so a reader outside the module needs no symbol of it.

#include <string>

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

// What the chat list panel knows beyond its controls, handed out from the panel's
// `GetInterface(kChatListPanelFacts)`.
inline constexpr char16_t kChatListPanelFacts[] = u"ChatListPanelFacts";

class IChatListPanelFacts {
 public:
  // The session the chat page shows; empty without one.
  virtual std::u16string GetCurrentSessionId() const = 0;
  // The session of the list's row at the index; empty for a row without one.
  virtual std::u16string GetRowSessionId(int index) const = 0;
  // The row at the index is the one of the shown chat.
  virtual bool IsRowCurrent(int index) const = 0;
  // The session one step back (back) or forward in the visit history, as the back and
  // forward buttons hold it; empty when that button has no step.
  virtual std::u16string GetHistoryStepId(bool back) const = 0;
  // The session of the search result row at the index of "list_searchedcontacts"; empty for
  // a hidden row or one without a session.
  virtual std::u16string GetSearchRowSessionId(int index) const = 0;

 protected:
  ~IChatListPanelFacts() = default;
};
