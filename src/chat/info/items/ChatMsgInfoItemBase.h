#pragma once
// The base of every row of the chat info panel's list: a list element that knows the section
// it belongs to and its kind, and the few operations the panel uses to move the keyboard
// focus between rows and to keep a focused row in sight.

#include "duilib/ListUI.h"

class IChatMsgInfoAccEventSink;
namespace DuiLib {
class CListBodyUI;
}  // namespace DuiLib

class CChatMsgInfoItemBase : public DuiLib::CListContainerElementUI {
 public:
  // The sections of the panel, as the rows' section ids.
  enum Section {
    kSectionContactProfile = 2,
    kSectionDescription = 3,
    kSectionMembers = 4,
    kSectionSharedImages = 5,
    kSectionSharedFiles = 6,
    kSectionPinnedMessages = 7,
    kSectionSharedWhiteboards = 8,
    kSectionStarredMessages = 9,
    kSectionNotifications = 10,
    kSectionMoreOptions = 11,
  };
  // The kinds of row the controller gives them.
  enum ItemKind {
    kKindSectionHeader = 0,
    kKindContactProfile = 1,
    kKindEmptyDescription = 12,
    kKindTextLink = 13,
    kKindLoading = 14,
    kKindViewAll = 15,
    kKindBottomLine = 16,
    kKindOutdatedImages = 17,
    kKindOutdatedWhiteboards = 18,
    kKindOutdatedFiles = 19,
    kKindChannelDescription = 20,
  };

  CChatMsgInfoItemBase() = default;
  ~CChatMsgInfoItemBase() override = default;
  CChatMsgInfoItemBase(const CChatMsgInfoItemBase&) = delete;
  CChatMsgInfoItemBase& operator=(const CChatMsgInfoItemBase&) = delete;

  virtual int SetSectionId(int sectionId);
  virtual int GetSectionId() const;
  virtual int SetItemKind(int kind);
  virtual int GetItemKind() const;
  // Scrolls the list body holding the row so that all of the row shows; nothing when the
  // row sits in no list body.
  virtual void EnsureVisible();
  // Gives the row the keyboard focus. Rows with inner controls select themselves and focus
  // their first control (fromStart) or their last.
  virtual void TakeFocus(bool fromStart);
  virtual bool HasFocusedChild() const;
  // Whether the row, or the control that stands for it, has the focus.
  virtual bool IsItemFocused() const;

 protected:
  // What became of a key-down offered to the key sink.
  enum class KeyRoute {
    kNotKeyDown,  // another event
    kNoListBody,  // the row sits in no list body: the key goes nowhere
    kSent,        // the sink had it
    kNotSent,     // index out of the body's range, or no sink
  };
  KeyRoute RouteKeyDown(const DuiLib::TEventUI& event, IChatMsgInfoAccEventSink* sink);
  // The list body the row sits in, or null (a row being moved sits elsewhere).
  DuiLib::CListBodyUI* GetParentListBody() const;
  // The row's index in its list body; -1 outside one or out of the body's range.
  int GetIndexInListBody() const;

 private:
  int m_sectionId = 0;
  int m_itemKind = 0;
};
