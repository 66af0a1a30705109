#pragma once
// What a chat's message panel knows beyond its controls, for a reader that sees the panel
// only through its controls (a host's report of the page): the panel hands it out from
// `GetInterface(kMessagePanelFacts)`. Only virtual calls, so a reader outside the module
// needs no symbol of it.

#include <string>
#include <vector>

inline constexpr char16_t kMessagePanelFacts[] = u"MessagePanelFacts";

namespace DuiLib {
class CControlUI;
}

class IMessagePanelFacts {
 public:
  // The session the panel is bound to; empty before it is.
  virtual std::u16string GetPanelSessionId() const = 0;
  // The compose box shows while all four allow bits (15) are set; the notice box shows
  // while any of its reason bits is.
  virtual int GetComposeAllowMask() const = 0;
  virtual int GetNoticeMask() const = 0;
  // The kind of the list's first item (the row base's item type); -1 for an empty list.
  virtual int GetFirstItemKind() const = 0;
  // The shared upload menu as built: its items' texts in order, and its height in layout
  // units; empty and 0 while no panel has built it.
  virtual std::vector<std::u16string> GetUploadMenuTexts() const = 0;
  virtual int GetUploadMenuHeight() const = 0;
  // The session's meeting as the meet button follows it: 0 none, 1 and 2 one runs.
  virtual int GetMeetButtonState() const = 0;

  // The compose box's font styles as its input handler keeps them: kind, start and end of
  // each range, kinds in order.
  struct ComposeStyle {
    int kind = 0;
    int start = 0;
    int end = 0;
  };
  virtual std::vector<ComposeStyle> GetComposeStyles() const = 0;
  // The compose box's text as its input handler reads it (inline emoji as their texts), and
  // the inline emoji and pictures the handler keeps.
  struct ComposeObjects {
    std::u16string plainText;
    int emoji = 0;
    int pictures = 0;
  };
  virtual ComposeObjects GetComposeObjects() const = 0;
  // Hands a local file to the compose box as an attachment, with the box's own checks, as a
  // drop on the box does; answers how many attachments the box holds afterwards.
  virtual int AttachComposeFile(const std::u16string& path) = 0;
  // The text of the list's newest message item as the item shows it; empty for a list
  // without message items.
  virtual std::u16string GetNewestItemText() const = 0;

  // ---- the new-messages separator ----
  // The message id of the item the new-messages separator stands above; empty while the
  // list holds no separator (or nothing follows it).
  virtual std::u16string GetMessageBelowNewMessageHint() const = 0;

  // ---- new messages in the open chat ----
  // The labels of the list's day dividers, oldest first.
  virtual std::vector<std::u16string> GetDayDividerLabels() const = 0;

  // ---- unread marks and jumps ----
  // Where the message shows now: 0 nowhere in view, 1 in the chat's list, 2 in the list of
  // the messages around a jump's target.
  virtual int GetMessageViewPlace(const std::u16string& messageId) const = 0;
  // How many of the session's messages carry the user's unread mark.
  virtual int GetMarkedUnreadCount() const = 0;
  // Scrolls the chat's list so that the message's row is its top row; false when the list
  // holds no row of the message.
  virtual bool ShowMessageAtTop(const std::u16string& messageId) = 0;
  // The list's row of the message (its thread part with it), or null.
  virtual DuiLib::CControlUI* GetMessageRow(const std::u16string& messageId) const = 0;

  // ---- files dropped on the panel ----
  // The file names of the compose box's attachments, in the order they show.
  virtual std::vector<std::u16string> GetAttachmentNames() const = 0;
  // The message ids of the list's newest message items, at most `count`, oldest first.
  virtual std::vector<std::u16string> GetNewestMessageIds(int count) const = 0;

  // ---- the pinned message bar ----
  // Whether the bar shows, and the text it shows.
  virtual bool IsPinnedBarShown() const = 0;
  virtual std::u16string GetPinnedBarText() const = 0;

  // ---- attachments of a text-with-files row ----
  // Each picture (its shown size in layout units and corner mode) and each file (its name,
  // size line and display state) of the message's row, in their order; empty without one.
  struct AttachmentFact {
    bool picture = false;
    int width = 0;
    int height = 0;
    int corner = 0;
    std::u16string name;
    std::u16string sizeLine;
    int state = 0;
  };
  virtual std::vector<AttachmentFact> GetAttachmentFacts(const std::u16string& messageId) const = 0;

  // ---- the compose box's mentions ----
  // Each mention the compose box holds: the id, its range and its kind, in text order.
  struct ComposeMention {
    std::u16string id;
    int start = 0;
    int end = 0;
    int kind = 0;
  };
  virtual std::vector<ComposeMention> GetComposeMentions() const = 0;

 protected:
  ~IMessagePanelFacts() = default;
};
