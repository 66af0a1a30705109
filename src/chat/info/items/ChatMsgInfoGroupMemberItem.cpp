// The member row's parts and what the owner sets on them: its controls bound once after the
// layout is built, the sizes of each row type, tags, colours and the typed-text suffix.

#include "chat/info/items/ChatMsgInfoGroupMemberItem.h"

#include <algorithm>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/services/ChatSessionService.h"
#include "controls/ControlBinding.h"
#include "controls/DebugLine.h"
#include "controls/UIHelpers.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/EmailCheck.h"
#include "skarn/NewAvatarUI.h"

namespace {

// The name label changes between these three opaque colours as the row's state changes. The
// setters store the choice in m_nameColour, so it outlives a highlight, which paints the labels
// white for a while.
constexpr DWORD kMemberNameDark = 0xFF232333;
constexpr DWORD kMemberNameBlue = 0xFF0E71EB;
constexpr DWORD kMemberNameGrey = 0xFF747487;
constexpr DWORD kMemberWhite = 0xFFFFFFFF;
constexpr DWORD kMemberPendingAvatarBk = 0xFFEFEFF4;
constexpr DWORD kMemberBadgeRingSelected = 0xFF0E71EB;
// The 8-unit corners keep the rounded edge from stretching when the picture is drawn over a body
// of another size.
constexpr LPCTSTR kMemberBodyHighlight =
    u"res='BTN_BLUE_24.SVG' restype='TKIMGRES' corner='8,8,8,8' ";

// The sizes of one row type (design units); 0 keeps the layout's.
struct MemberRowStyle {
  int rowHeight;
  int avatarSize;
  int avatarCorner;
  int avatarFont;
  int avatarPaddingLeft;
  int nameFont;  // -1 keeps the layout's
  // True for the panel's rows only: it selects the body's fixed padding, moves the avatar up to
  // make up for it, and gives the add-contact button the common button size.
  bool panelBody;
};

constexpr MemberRowStyle kMemberPanelStyle = {32, 24, 6, 11, 2, 1, true};
constexpr MemberRowStyle kMemberLargeStyle = {48, 36, 8, 2, 6, -1, false};
constexpr MemberRowStyle kMemberCompactStyle = {40, 28, 8, 7, 6, 2, false};
constexpr int kMemberTypedTextHeight = 40;
constexpr int kMemberButtonSize = 24;
constexpr int kMemberBodyPaddingRight = 8;

// A label that the layout lacks yields 0. That value is never painted, because MemberSetColour
// skips the same null label.
DWORD MemberSavedColour(DuiLib::CLabelUI* label) { return label ? label->GetTextColor() : 0; }

void MemberSetColour(DuiLib::CLabelUI* label, DWORD colour) {
  if (label) label->SetTextColor(colour);
}

void MemberSetText(DuiLib::CControlUI* control, const Vrel::CStringW& text) {
  if (control) control->SetText(text.GetString());
}

void MemberSetSize(DuiLib::CControlUI* control, int size) {
  if (!control) return;
  control->SetFixedWidth(size);
  control->SetFixedHeight(size);
}

}  // namespace

// The order matters: the layout has to exist before its controls can be looked up, and
// SubscribeControls walks the pointers that BindControls stores. The binding runs even after a
// failed build, so code that uses these pointers has to test them first.
CChatMsgInfoGroupMemberItem::CChatMsgInfoGroupMemberItem(DuiLib::CPaintManagerUI* manager,
                                                         DuiLib::IDialogBuilderCallback* callback) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChatInfoGroupMember), u"XML", callback,
                      manager, this))
    WriteDebugLine(u"CChatMsgInfoGroupMemberItem",
                   u"the row's layout is missing; it shows nothing");
  BindControls();
  SubscribeControls(true);
}

// The delegates hold a pointer to this row. They are removed before its members go, so a late size
// or click event from a child control cannot reach a destroyed object.
CChatMsgInfoGroupMemberItem::~CChatMsgInfoGroupMemberItem() { SubscribeControls(false); }

void CChatMsgInfoGroupMemberItem::BindControls() {
  m_pFrame = FindSubControl(u"layout_item_frame");
  m_pBody = FindSubControl(u"layout_item_body");
  m_pAvatar = FindNamedControl<Skarn::CNewAvatarUI>(this, u"avatar_group_member", u"NewAvatar");
  m_pInfo = FindSubControl(u"layout_item_info");
  m_pMemberInfo = FindSubControl(u"layout_member_info");
  m_pName = FindNamedControl<DuiLib::CLabelUI>(this, u"label_member_name", u"Label");
  m_pExternal = FindNamedControl<DuiLib::CLabelUI>(this, u"icon_external", u"Label");
  m_pPresence = FindNamedControl<DuiLib::CLabelUI>(this, u"label_member_presence_status", u"Label");
  m_pTag = FindNamedControl<DuiLib::CLabelUI>(this, u"label_admin_tag", u"Label");
  m_pStatus = FindNamedControl<DuiLib::CLabelUI>(this, u"label_status_text", u"Label");
  m_pBell = FindSubControl(u"lb_available_alert_bell");
  m_pChat = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_chat", u"Button");
  m_pMeet = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_meet", u"Button");
  m_pAddContact = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_add_contact", u"Button");
  m_pPhone = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_phone", u"Button");
  m_pMore = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_more", u"Button");
  m_pFilter = FindSubControl(u"layout_filter_words");
  m_pFilterWords = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_filter_words", u"Label");
  m_pFilterSuffix = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_filter_words_suffix", u"Label");

  // The layout's colours are read here, before any highlight is applied. Read later, they could be
  // the highlight's white, and ApplyHighlightColours would then restore white as the normal
  // colour.
  m_nameColour = MemberSavedColour(m_pName);
  m_presenceColour = MemberSavedColour(m_pPresence);
  m_tagColour = MemberSavedColour(m_pTag);
  m_statusColour = MemberSavedColour(m_pStatus);
  m_filterColour = MemberSavedColour(m_pFilterWords);
  m_suffixColour = MemberSavedColour(m_pFilterSuffix);
  // The tag label is shared: it starts with the admin text, and SetUnavailable, SetPostingAllowed
  // and ShowAsPending write their own text into it. The presence and external labels get their
  // first text here too.
  MemberSetText(m_pTag, module_res::Text(chat_res::kStringMemberAdminTag));
  MemberSetText(m_pPresence, module_res::Text(chat_res::kStringMemberBlocked));
  MemberSetText(m_pExternal, module_res::Text(chat_res::kStringMemberExternalTag));
  SetControlToolTipById(m_pChat, chat_res::kStringMemberTipChat);
  SetControlToolTipById(m_pMeet, chat_res::kStringMemberTipMeet);
  SetControlToolTipById(m_pAddContact, chat_res::kStringMemberTipAddContact);
  SetControlToolTipById(m_pPhone, chat_res::kStringMemberTipPhone);
  SetControlToolTipById(m_pMore, chat_res::kStringMemberTipMore);
  // The more button opens the member menu: screen readers announce it as a drop-down.
  if (m_pMore) m_pMore->SetCustomizeAccRole(u"56");
}

// Adds or removes the row's handlers on its child controls. m_subscribed makes a repeated call
// with the same value do nothing, and controls the layout lacks are skipped.
void CChatMsgInfoGroupMemberItem::SubscribeControls(bool subscribe) {
  if (subscribe == m_subscribed) return;
  m_subscribed = subscribe;
  // The name is fitted to the info column, which takes its width after the body does: the
  // column's own size change fits it again.
  for (DuiLib::CControlUI* sized : {m_pBody, m_pInfo}) {
    if (!sized) continue;
    // Removing comes first in both directions: it is the whole job when unsubscribing, and when
    // subscribing it keeps a handler from being attached twice.
    sized->OnSize -= DuiLib::MakeDelegate(this, &CChatMsgInfoGroupMemberItem::OnBodySize);
    if (subscribe)
      sized->OnSize += DuiLib::MakeDelegate(this, &CChatMsgInfoGroupMemberItem::OnBodySize);
  }
  for (DuiLib::CLabelUI* label : {m_pName, m_pStatus}) {
    if (!label) continue;
    label->OnSize -= DuiLib::MakeDelegate(this, &CChatMsgInfoGroupMemberItem::OnLabelSize);
    if (subscribe)
      label->OnSize += DuiLib::MakeDelegate(this, &CChatMsgInfoGroupMemberItem::OnLabelSize);
  }
  for (DuiLib::CButtonUI* button : {m_pChat, m_pMeet, m_pAddContact, m_pPhone, m_pMore}) {
    if (!button) continue;
    button->OnNotify -= DuiLib::MakeDelegate(this, &CChatMsgInfoGroupMemberItem::OnButtonNotify);
    if (subscribe)
      button->OnNotify += DuiLib::MakeDelegate(this, &CChatMsgInfoGroupMemberItem::OnButtonNotify);
  }
}

LPCTSTR CChatMsgInfoGroupMemberItem::GetClass() const { return u"ChatMsgInfoGroupMemberItem"; }

LPVOID CChatMsgInfoGroupMemberItem::GetInterface(LPCTSTR name) {
  // The null test comes before the name is turned into a string; a null or foreign name goes on to
  // the base class.
  if (name && DuiLib::CDuiString(name) == u"ChatMsgInfoGroupMemberItem") return this;
  return CChatMsgInfoItemBase::GetInterface(name);
}

UINT CChatMsgInfoGroupMemberItem::GetControlFlags() const {
  return UIFLAG_SETCURSOR | UIFLAG_WANTRETURN;
}

// ---- what the owner sets ----

void CChatMsgInfoGroupMemberItem::SetMemberId(const Vrel::CStringW& id) {
  m_memberId = id;
  // Whether the id names a group is asked once and kept, and SetMemberAvatar relies on the answer,
  // so the id must be set before the avatar. With an empty id or no session service the row counts
  // as a person.
  ISessionService* service = GetSessionService();
  m_group = service && !id.IsEmpty() && service->IsGroup(id.GetString());
}

// A new text has a new width, so the label's maximum is worked out again; otherwise the name would
// stay cut to the old text's size.
void CChatMsgInfoGroupMemberItem::SetMemberName(const Vrel::CStringW& name) {
  MemberSetText(m_pName, name);
  FitNameLabel();
}

void CChatMsgInfoGroupMemberItem::SetStatusText(const Vrel::CStringW& text) {
  if (!m_pStatus) return;
  // Only kRowTypeLarge has a status line. Types 4 and 5 share its sizes but hide the line, as do
  // the remaining types. The row type must therefore be set before this call.
  if (m_rowType != kRowTypeLarge) {
    m_pStatus->SetVisible(false);
    return;
  }
  // The font is set even when the text is empty and the line stays hidden. ApplyRowStyle does not
  // undo it, since the large style's name font is -1.
  if (m_pName) m_pName->SetFont(2);
  MemberSetText(m_pStatus, text);
  m_pStatus->SetVisible(!text.IsEmpty());
}

// Chooses between three sources: a group's own picture, a person's picture with name, or an icon
// in place of both. It depends on the id and group flag that SetMemberId stored.
void CChatMsgInfoGroupMemberItem::SetMemberAvatar(const Vrel::CStringW& picturePath, DWORD bkColor,
                                                  const Vrel::CStringW& displayName,
                                                  bool showProfile,
                                                  const Vrel::CStringW& iconPath) {
  if (!m_pAvatar) return;
  // For a group only the id counts; path, colour, name and icon are ignored. Without a service, or
  // when the id is neither a channel nor a group chat, the avatar stays as it was.
  if (m_group) {
    ISessionService* service = GetSessionService();
    if (!service) return;
    if (service->IsChannelSession(m_memberId.GetString()))
      m_pAvatar->SetChannelAvatar(m_memberId.GetString(), false, false);
    else if (service->IsGroupChat(m_memberId.GetString()))
      m_pAvatar->SetMucAvatar(m_memberId.GetString(), false, false);
    else return;
    m_pAvatar->SetShowTipInfoType(0);
    return;
  }
  // Icon and picture exclude each other, and each branch also resets the other's part, so a row
  // that is filled again does not keep its former look.
  if (iconPath.IsEmpty()) {
    m_pAvatar->SetIconShown(false);
    m_pAvatar->SetAvatarImage(picturePath.GetString());
    m_pAvatar->SetUserName(displayName.GetString());
  } else {
    m_pAvatar->SetAvatarImage(u"");
    m_pAvatar->SetUserName(u"");
    m_pAvatar->SetIconImage(iconPath.GetString());
    m_pAvatar->SetIconShown(true);
  }
  m_pAvatar->SetAvatarBkColor(bkColor);
  m_pAvatar->SetAccDisplayName(displayName.GetString());
  if (showProfile) {
    m_pAvatar->SetSesssionID(m_memberId.GetString());
    m_pAvatar->SetShowTipInfoType(1);
  }
}

// The state is stored as well as shown, because ApplyHighlightColours hands it to the avatar again
// whenever the highlight changes. Only state 10 shows the label that carries the blocked text;
// that label takes room from the name, hence the new fit.
void CChatMsgInfoGroupMemberItem::SetMemberPresence(int state) {
  m_presence = state;
  if (m_pAvatar) m_pAvatar->SetPresence(state, IsSelected() || IsHot());
  if (m_pPresence) m_pPresence->SetVisible(state == 10);
  FitNameLabel();
}

void CChatMsgInfoGroupMemberItem::SetAvatarEnabled(bool enabled) {
  if (m_pAvatar) m_pAvatar->SetEnabled(enabled);
}

// The colour goes through m_nameColour rather than straight to the label: on a highlighted row the
// name stays white now and takes the new colour once the highlight ends. Passing false does not
// bring a hidden avatar back.
void CChatMsgInfoGroupMemberItem::SetActionRow(bool action) {
  m_actionRow = action;
  m_nameColour = action ? kMemberNameBlue : kMemberNameDark;
  ApplyHighlightColours();
  if (action && m_pAvatar) m_pAvatar->SetVisible(false);
}

// The stored flag also protects the tag from other setters: SetPostingAllowed returns early for an
// admin, and UpdateTagVisibility leaves the tag alone.
void CChatMsgInfoGroupMemberItem::SetAdmin(bool admin) {
  m_admin = admin;
  if (m_pTag) m_pTag->SetVisible(admin);
  FitNameLabel();
}

// Marks a person who has already been added: the row is disabled, its name grey and the tag says
// so. While this holds, SetRowEnabled has no effect, nor does clearing the deactivated state.
void CChatMsgInfoGroupMemberItem::SetUnavailable(bool unavailable) {
  m_unavailable = unavailable;
  SetEnabled(!unavailable);
  m_nameColour = unavailable ? kMemberNameGrey : kMemberNameDark;
  ApplyHighlightColours();
  if (unavailable) {
    MemberSetText(m_pTag, module_res::Text(chat_res::kStringMemberAlreadyAdded));
    if (m_pTag) m_pTag->SetVisible(true);
  } else if ((m_rowType == kRowTypeCompact || m_rowType == kRowTypeCompactAnnounced) && m_pTag &&
             !m_deactivated && !m_admin) {
    // The tag is hidden again only on the compact types, and only when neither the deactivated nor
    // the admin state needs it. On other types its visibility stays as it is.
    m_pTag->SetVisible(false);
  }
  FitNameLabel();
}

void CChatMsgInfoGroupMemberItem::SetDeactivated(bool deactivated, bool updateEnabled) {
  // Clearing the deactivated state must not enable or darken a row that is still unavailable, so
  // the call stops before it changes anything.
  if (!deactivated && m_unavailable) return;
  m_deactivated = deactivated;
  if (updateEnabled) SetEnabled(!deactivated);
  // This reads m_deactivated, so the new value has to be stored first.
  UpdateTagVisibility();
  m_nameColour = deactivated ? kMemberNameGrey : kMemberNameDark;
  ApplyHighlightColours();
}

// Works on types 1 and 2 only, and not while the person is deactivated or an admin, since those
// states come first in the shared tag. An ignored call leaves m_postingAllowed unchanged, so type,
// admin and deactivated state should be set beforehand.
void CChatMsgInfoGroupMemberItem::SetPostingAllowed(bool allowed) {
  if (m_rowType != kRowTypePanel && m_rowType != kRowTypeLarge) return;
  if (m_deactivated || m_admin) return;
  m_postingAllowed = allowed;
  if (!m_pTag) return;
  if (allowed)
    MemberSetText(m_pTag, u"(" + module_res::Text(chat_res::kStringMemberCanPost) + u")");
  m_pTag->SetVisible(allowed);
  FitNameLabel();
}

// Applies to type 3 alone, not to the announced compact type 6. The unavailable and deactivated
// states win over the owner's wish.
void CChatMsgInfoGroupMemberItem::SetRowEnabled(bool enabled) {
  if (m_rowType != kRowTypeCompact || m_unavailable || m_deactivated) return;
  SetEnabled(enabled);
  m_nameColour = enabled ? kMemberNameDark : kMemberNameGrey;
  ApplyHighlightColours();
}

void CChatMsgInfoGroupMemberItem::SetFilterWords(const Vrel::CStringW& text) {
  m_filterText = text;
  // The row's own text joins the typed words and the suffix, while on screen the two parts sit in
  // separate labels.
  SetText((text + u" " + module_res::Text(chat_res::kStringMemberTypedSuffix)).GetString());
  MemberSetText(m_pFilterWords, text);
  UpdateFilterSuffix();
}

// Judges the typed text as an address only once it holds an '@'. With "ann" Find gives -1 and the
// suffix hides; with "@ann" it gives 0, so the text is checked, and the result picks the suffix
// and enables or disables the row.
void CChatMsgInfoGroupMemberItem::UpdateFilterSuffix() {
  if (!m_pFilterSuffix) return;
  if (m_filterText.IsEmpty()) {
    SetEnabled(false);
    return;
  }
  if (m_filterText.Find(u'@') < 0) {
    m_pFilterSuffix->SetVisible(false);
    return;
  }
  const bool valid = Skarn::IsValidEmail(m_filterText.GetString());
  MemberSetText(m_pFilterSuffix, module_res::Text(valid ? chat_res::kStringMemberValidAddress
                                                        : chat_res::kStringMemberInvalidAddress));
  m_pFilterSuffix->SetVisible(true);
  SetEnabled(valid);
}

// Does nothing unless SetPending was called with true before. The avatar is built from the pending
// name, while the name label keeps the text that SetMemberName gave it.
void CChatMsgInfoGroupMemberItem::ShowAsPending() {
  if (!m_pending) return;
  // The pending name borrows the suffix label's layout colour. Storing it in m_nameColour lets it
  // come back after a highlight has ended.
  m_nameColour = m_suffixColour;
  MemberSetColour(m_pName, m_nameColour);
  if (m_pName) m_pName->SetVisible(true);
  MemberSetText(m_pTag, module_res::Text(chat_res::kStringMemberPending));
  if (m_pTag) m_pTag->SetVisible(true);
  if (m_pAvatar) {
    m_pAvatar->SetAvatarBkColor(kMemberPendingAvatarBk);
    m_pAvatar->SetAvatarImage(u"");
    m_pAvatar->SetUserName(m_pendingName.GetString());
    m_pAvatar->SetVisible(true);
  }
  FitNameLabel();
}

// Only ever hides the tag, and only when none of the four states that use it is set. An admin
// whose deactivated state is cleared, for example, keeps the tag. Showing it is left to the
// setters.
void CChatMsgInfoGroupMemberItem::UpdateTagVisibility() {
  if (m_pTag && !m_deactivated && !m_unavailable && !m_admin && !m_postingAllowed)
    m_pTag->SetVisible(false);
}

// ---- the row types ----

void CChatMsgInfoGroupMemberItem::ApplyRowStyle() {
  if (m_rowType == kRowTypeTypedText) {
    SetFixedHeight(kMemberTypedTextHeight);
    // The list mixes avatar, label, button and plain control pointers. The casts give its elements
    // one type, without which the loop's list could not be deduced.
    for (DuiLib::CControlUI* control :
         {static_cast<DuiLib::CControlUI*>(m_pAvatar), m_pMemberInfo,
          static_cast<DuiLib::CControlUI*>(m_pStatus), m_pBell,
          static_cast<DuiLib::CControlUI*>(m_pChat), static_cast<DuiLib::CControlUI*>(m_pMeet),
          static_cast<DuiLib::CControlUI*>(m_pAddContact),
          static_cast<DuiLib::CControlUI*>(m_pPhone), static_cast<DuiLib::CControlUI*>(m_pMore)})
      if (control) control->SetVisible(false);
    if (m_pFilter) m_pFilter->SetVisible(true);
  } else {
    // Type 1 takes the panel style, types 3 and 6 the compact one, and whatever is left, namely 2,
    // 4 and 5, the large one.
    const MemberRowStyle& style =
        m_rowType == kRowTypePanel ? kMemberPanelStyle
        : (m_rowType == kRowTypeCompact || m_rowType == kRowTypeCompactAnnounced)
            ? kMemberCompactStyle
            : kMemberLargeStyle;
    SetFixedHeight(style.rowHeight);
    if (m_pAvatar) {
      MemberSetSize(m_pAvatar, style.avatarSize);
      m_pAvatar->SetAvatarCornerRadius(style.avatarCorner, style.avatarCorner);
      m_pAvatar->SetFont(style.avatarFont);
      RECT padding = m_pAvatar->GetPadding();
      padding.left = style.avatarPaddingLeft;
      // Centres the avatar vertically. Large gives (48 - 36) / 2 = 6 and compact (40 - 28) / 2 =
      // 6; the panel gives (32 - 24) / 2 = 4, less the 2 units that its body's top padding already
      // adds, so 2.
      padding.top =
          std::max(0, (style.rowHeight - style.avatarSize) / 2 - (style.panelBody ? 2 : 0));
      m_pAvatar->SetPadding(padding);
    }
    if (style.panelBody) {
      if (m_pBody) m_pBody->SetPadding(RECT{4, 2, 4, 2});
    } else {
      if (m_pFrame) m_pFrame->SetPadding(RECT{0, 0, 0, 0});
      if (m_pBody) {
        // Only the right side changes; the other three keep the layout's padding, which is why it
        // is read first.
        RECT padding = m_pBody->GetPadding();
        padding.right = kMemberBodyPaddingRight;
        m_pBody->SetPadding(padding);
      }
    }
    if (m_pName && style.nameFont >= 0) m_pName->SetFont(style.nameFont);
    const bool compact = m_rowType == kRowTypeCompact || m_rowType == kRowTypeCompactAnnounced;
    // Compact rows keep the button sizes from the layout. Of the others, only the panel's rows
    // also resize the add-contact button.
    if (!compact) {
      MemberSetSize(m_pChat, kMemberButtonSize);
      MemberSetSize(m_pMeet, kMemberButtonSize);
      MemberSetSize(m_pPhone, kMemberButtonSize);
      MemberSetSize(m_pMore, kMemberButtonSize);
      if (style.panelBody) MemberSetSize(m_pAddContact, kMemberButtonSize);
    }
  }
  // These run for each type, after the sizes and fonts they depend on. For typed text the bell
  // update returns at once, so the bell hidden above stays hidden.
  UpdateAvailableAlertBell();
  FitNameLabel();
  UpdateExternalTag();
}

void CChatMsgInfoGroupMemberItem::UpdateAvailableAlertBell() {
  if (!m_pBell || GetSectionId() == kSectionAddPeople || m_rowType == kRowTypeTypedText) return;
  if (!GetChatUIManager()) return;
  // On a hovered, enabled row the bell gives way to the action buttons. It is worked out afresh on
  // each call, so it returns when the hover ends and this runs again.
  if (IsHot() && IsEnabled()) {
    m_pBell->SetVisible(false);
    return;
  }
  CChatSessionService* service = GetChatSessionService();
  m_pBell->SetVisible(service && !m_memberId.IsEmpty() &&
                      service->IsBuddyAlertOn(m_memberId.GetString()));
}

bool CChatMsgInfoGroupMemberItem::OnBodySize(void*) {
  FitNameLabel();
  return false;
}

// The name takes the room its tags leave, and no more than its text needs.
void CChatMsgInfoGroupMemberItem::FitNameLabel() {
  // Without a paint manager the row is not yet in a window and its text cannot be measured with
  // the right font. The size events that follow once it is laid out do the fit.
  if (!m_pName || !m_pInfo || !m_pName->GetManager()) return;
  // With an info column of 200 and a visible tag of 40, the room is 160: a text of 180 is cut to
  // 160, and one of 90 takes just 90, so the tag follows right after the name. Tags wider than the
  // column give 0, not a negative width.
  int room = m_pInfo->GetWidth();
  for (DuiLib::CLabelUI* label : {m_pTag, m_pPresence})
    if (label && label->IsVisible()) room -= label->GetWidth();
  const int text = CalcLabelTextSize(m_pName, m_pName->GetText(), true);
  const int width = std::max(0, std::min(room, text));
  // This also runs from size events, so an unchanged maximum is not written again and a repeated
  // event with the same result changes nothing.
  if (m_pName->GetMaxWidth() != width) m_pName->SetMaxWidth(width);
}

bool CChatMsgInfoGroupMemberItem::OnLabelSize(void* param) {
  auto* label = static_cast<DuiLib::CLabelUI*>(param);
  if (label != m_pName && label != m_pStatus) return false;
  const DuiLib::CDuiString text = label->GetText();
  // The full text is offered as a tooltip only when the label is too narrow for it. Checking on
  // each size change keeps this right after FitNameLabel or a window resize alters the width.
  const bool cut = CalcLabelTextSize(label, text, true) > label->GetWidth();
  label->SetToolTip(cut ? text.GetData() : u"");
  return false;
}

// ---- colours ----

void CChatMsgInfoGroupMemberItem::SetHighlight(int mode) {
  m_highlight = mode;
  ApplyHighlightColours();
  // The icons follow the row's own hot, selected and enabled state, not the mode passed in, so
  // that state must be current before SetHighlight is called.
  ApplyButtonIcons();
}

void CChatMsgInfoGroupMemberItem::ApplyHighlightColours() {
  // This array and the next are paired by index; a label added to one needs its colour at the same
  // place in the other.
  DuiLib::CLabelUI* labels[] = {m_pName,   m_pPresence,    m_pTag,
                                m_pStatus, m_pFilterWords, m_pFilterSuffix};
  const DWORD saved[] = {m_nameColour,   m_presenceColour, m_tagColour,
                         m_statusColour, m_filterColour,   m_suffixColour};
  if (m_highlight == kHighlightHovered || m_highlight == kHighlightSelected) {
    for (DuiLib::CLabelUI* label : labels) MemberSetColour(label, kMemberWhite);
    if (m_pBody) m_pBody->SetBkImage(kMemberBodyHighlight);
    if (m_pAvatar) {
      m_pAvatar->SetSelectedRingColor(kMemberBadgeRingSelected);
      // The presence is sent again because the avatar draws its badge differently on a highlighted
      // row.
      m_pAvatar->SetPresence(m_presence, TRUE);
    }
  } else if (m_highlight == kHighlightNone) {
    // Returns each label to its stored colour, including a name colour that was chosen during the
    // highlight. A mode outside the three known values leaves the look untouched.
    for (size_t i = 0; i < std::size(labels); ++i) MemberSetColour(labels[i], saved[i]);
    if (m_pBody) m_pBody->SetBkImage(u"");
    if (m_pAvatar) {
      m_pAvatar->SetSelectedRingColor(kMemberWhite);
      m_pAvatar->SetPresence(m_presence, FALSE);
    }
  }
}

bool CChatMsgInfoGroupMemberItem::IsHighlighted() const {
  // A disabled row never counts as highlighted, even under the pointer or when selected.
  return (IsHot() || IsSelected()) && IsEnabled();
}

void CChatMsgInfoGroupMemberItem::ApplyButtonIcons() {
  const bool highlighted = IsHighlighted();
  SetContactActionButtonIcon(m_pChat, kActionChat, highlighted, false);
  // Only the meet icon has a video variant. The setting is read on each call, so a change shows at
  // the next refresh of the icons.
  SetContactActionButtonIcon(m_pMeet, kActionMeet, highlighted, IsMeetStartWithVideo() != 0);
  SetContactActionButtonIcon(m_pAddContact, kActionAddContact, highlighted, false);
  SetContactActionButtonIcon(m_pPhone, kActionPhone, highlighted, false);
  SetContactActionButtonIcon(m_pMore, kActionMore, highlighted, false);
}
