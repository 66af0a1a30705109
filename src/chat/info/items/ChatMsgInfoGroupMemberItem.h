#pragma once
// One person as a list row: avatar with presence badge, name, tags, the availability-alert
// bell and the chat, meet, add-contact, phone and more buttons that appear while the row is
// hovered or selected. The chat info panel shows members and the add-people row with it;
// the channel members window shows it in several sizes, and one type shows the text the
// user typed instead of a person. Clicks go to the owner's sink; the row never acts on the
// backend itself. Names and texts from others are shown as plain text, never as markup.

#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "chat/info/items/MemberRowMeeting.h"
#include "duilib/DuiString.h"
#include "vadorar/StringT.h"

class IChatMsgInfoAccEventSink;
class IChatMsgInfoGroupMemberItemSink;
namespace DuiLib {
class CButtonUI;
class CLabelUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
namespace Skarn {
class CNewAvatarUI;
}  // namespace Skarn

class CChatMsgInfoGroupMemberItem final : public CChatMsgInfoItemBase {
 public:
  // Row types: the panel's rows; three sizes of the channel members window; its typed text.
  enum RowType {
    kRowTypePanel = 1,
    kRowTypeLarge = 2,
    kRowTypeCompact = 3,
    kRowTypeLargeB = 4,
    kRowTypeLargeC = 5,
    kRowTypeCompactAnnounced = 6,
    kRowTypeTypedText = 7,
  };
  // Highlight modes.
  enum Highlight { kHighlightNone = 0, kHighlightHovered = 1, kHighlightSelected = 2 };
  // The add-people row sits above every section of the panel.
  static constexpr int kSectionAddPeople = 1;

  CChatMsgInfoGroupMemberItem(DuiLib::CPaintManagerUI* manager,
                              DuiLib::IDialogBuilderCallback* callback);
  ~CChatMsgInfoGroupMemberItem() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  UINT GetControlFlags() const override;
  void DoEvent(DuiLib::TEventUI& event) override;
  bool Select(bool select = true) override;
  void HoverItem(bool hover) override;
  void TakeFocus(bool fromStart) override;
  bool HasFocusedChild() const override;
  DuiLib::CDuiString GetAccText() const override;
  int GetAccRole() const override;

  // ---- what the owner sets ----
  void SetSink(IChatMsgInfoGroupMemberItemSink* sink) { m_sink = sink; }
  void SetAccEventSink(IChatMsgInfoAccEventSink* sink) { m_accSink = sink; }
  void SetRowType(int type) { m_rowType = type; }
  int GetRowType() const { return m_rowType; }
  void SetOwnRow(bool own) { m_ownRow = own; }
  // A person who is not a contact of the user yet, shown by name only.
  void SetPending(bool pending, const Vrel::CStringW& name) {
    m_pending = pending;
    m_pendingName = name;
  }
  bool IsPending() const { return m_pending; }

  // Stores the id and whether it names a group.
  void SetMemberId(const Vrel::CStringW& id);
  const Vrel::CStringW& GetMemberId() const { return m_memberId; }
  void SetMemberName(const Vrel::CStringW& name);
  // The status line shows on the large rows only (a non-empty text); the name's font
  // changes with it.
  void SetStatusText(const Vrel::CStringW& text);
  // A group's picture for a group id; a person's picture (or the icon instead) otherwise,
  // with the profile tips on hover when asked.
  void SetMemberAvatar(const Vrel::CStringW& picturePath, DWORD bkColor,
                       const Vrel::CStringW& displayName, bool showProfile,
                       const Vrel::CStringW& iconPath);
  void SetMemberPresence(int state);

 private:
  int GetMemberPresence() const { return m_presence; }

 public:
  void SetAvatarEnabled(bool enabled);
  void SetActionRow(bool action);
  void SetAdmin(bool admin);
  void SetUnavailable(bool unavailable);
  void SetDeactivated(bool deactivated, bool updateEnabled);
  bool IsDeactivated() const { return m_deactivated; }
  void SetPostingAllowed(bool allowed);
  void SetRowEnabled(bool enabled);
  void SetFilterWords(const Vrel::CStringW& text);
  void ShowAsPending();
  void ApplyRowStyle();
  void UpdateAvailableAlertBell();
  void SetHighlight(int mode);

 private:
  int GetHighlight() const { return m_highlight; }

 public:
  // The labels a reader of the row sees: the name and the tag beside it.
  DuiLib::CLabelUI* GetNameLabel() const { return m_pName; }
  DuiLib::CLabelUI* GetTagLabel() const { return m_pTag; }
  void ApplyButtonIcons();

 private:
  friend class CChatMsgInfoGroupMemberItemTestApi;

  void BindControls();
  void SubscribeControls(bool subscribe);
  bool OnBodySize(void* param);
  bool OnLabelSize(void* param);
  bool OnButtonNotify(void* param);
  void OnButtonClick(DuiLib::CControlUI* button);
  void AnswerButtonAccName(DuiLib::TNotifyUI& msg) const;
  void ClickRow();
  void RefreshLookForHover();
  void RefreshLookForSelection();
  bool ShowsActionButtons() const;
  void UpdateActionButtons(bool shown);
  void UpdateExternalTag();
  void UpdateMeetTooltip();
  void UpdateFilterSuffix();
  void FitNameLabel();
  void ApplyHighlightColours();
  void SetFocusFrames(bool selected);
  void UpdateTagVisibility();
  bool IsHighlighted() const;
  void SetExternalText(UINT textId);
  DuiLib::CDuiString PersonAccName() const;

  IChatMsgInfoGroupMemberItemSink* m_sink = nullptr;
  IChatMsgInfoAccEventSink* m_accSink = nullptr;

  DuiLib::CControlUI* m_pFrame = nullptr;
  DuiLib::CControlUI* m_pBody = nullptr;
  Skarn::CNewAvatarUI* m_pAvatar = nullptr;
  DuiLib::CControlUI* m_pInfo = nullptr;
  DuiLib::CControlUI* m_pMemberInfo = nullptr;
  DuiLib::CLabelUI* m_pName = nullptr;
  DuiLib::CLabelUI* m_pExternal = nullptr;
  DuiLib::CLabelUI* m_pPresence = nullptr;
  DuiLib::CLabelUI* m_pTag = nullptr;
  DuiLib::CLabelUI* m_pStatus = nullptr;
  DuiLib::CControlUI* m_pBell = nullptr;
  DuiLib::CButtonUI* m_pChat = nullptr;
  DuiLib::CButtonUI* m_pMeet = nullptr;
  DuiLib::CButtonUI* m_pAddContact = nullptr;
  DuiLib::CButtonUI* m_pPhone = nullptr;
  DuiLib::CButtonUI* m_pMore = nullptr;
  DuiLib::CControlUI* m_pFilter = nullptr;
  DuiLib::CLabelUI* m_pFilterWords = nullptr;
  DuiLib::CLabelUI* m_pFilterSuffix = nullptr;
  bool m_subscribed = false;

  Vrel::CStringW m_memberId;
  int m_rowType = kRowTypePanel;
  bool m_actionRow = false;
  bool m_ownRow = false;
  bool m_admin = false;
  bool m_unavailable = false;
  bool m_postingAllowed = false;
  bool m_deactivated = false;
  bool m_group = false;
  bool m_pending = false;
  Vrel::CStringW m_pendingName;
  Vrel::CStringW m_filterText;
  int m_presence = -1;
  int m_highlight = kHighlightNone;
  DWORD m_nameColour = 0;
  DWORD m_presenceColour = 0;
  DWORD m_tagColour = 0;
  DWORD m_statusColour = 0;
  DWORD m_filterColour = 0;
  DWORD m_suffixColour = 0;
};
