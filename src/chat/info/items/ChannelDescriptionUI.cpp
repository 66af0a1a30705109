// The description row of the chat info panel: showing, editing and saving a group's
// description, and following the messenger's notices about the group.

#include "chat/info/items/ChannelDescriptionUI.h"

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/input/RichTextMarking.h"
#include "chat/services/ISessionService.h"
#include "controls/DebugLine.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditFormat.h"
#include "duilib/RichEditUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerGroup.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "notifications/presence/AccNotify.h"

namespace {

constexpr DWORD kDescEditLinkEvents = 0x04000000;    // ENM_LINK
constexpr DWORD kDescEditChangeEvents = 0x00000001;  // ENM_CHANGE
constexpr int kDescButtonMinWidth = 60;
constexpr int kDescEditLimit = 500;
// Larger than the typing limit, since the shown text also carries the appended edit link.
constexpr int kDescShowLimit = 1500;
constexpr int kDescEditMinHeight = 70;
constexpr int kDescShowMinHeight = 25;
// Room the rows keep beside the field when the field has no width of its own yet (before
// its first layout), in logical pixels.
constexpr int kDescLeftMargin = 10;
constexpr int kDescRightMargin = 18;
constexpr int kDescButtonBarHeight = 20;
constexpr int kDescRowBottom = 10;
constexpr int kDescEditExtra = 20;
constexpr int kDescEditSlack = 5;

#ifndef EM_AUTOURLDETECT
#define EM_AUTOURLDETECT (WM_USER + 91)
#endif

constexpr const WCHAR* kDescEditImage = u"res='input_box.svg' restype='TKIMGRES' corner='8,8,8,8'";
constexpr const WCHAR* kDescFocusImage =
    u"res='input_box.svg?focus' restype='TKIMGRES' corner='8,8,8,8'";
constexpr const WCHAR* kDescErrorImage =
    u"res='input_box.svg?error' restype='TKIMGRES' corner='8,8,8,8'";

// Takes its argument by value, so the caller's text keeps its blanks.
Vrel::CStringW DescTrimmed(Vrel::CStringW text) {
  text.Trim();
  return text;
}

DuiLib::CDuiString DescToDui(const Vrel::CStringW& text) {
  return DuiLib::CDuiString(text.GetString());
}

Vrel::CStringW DescFromDui(const DuiLib::CDuiString& text) {
  return Vrel::CStringW(text.GetData());
}

bool DescSameNoCase(const Vrel::CStringW& a, const DuiLib::CDuiString& b) {
  return a.CompareNoCase(b.GetData()) == 0;
}

}  // namespace

// Builds the child controls from the layout into this row. They are looked up later, in DoInit,
// and the methods that use them check for null, so a failed layout leaves an empty row.
CChannelDescriptionUI::CChannelDescriptionUI(DuiLib::CPaintManagerUI* manager,
                                             DuiLib::IDialogBuilderCallback* callback) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChannelDescription), u"xml", callback,
                      manager, this))
    WriteDebugLine(u"CChannelDescriptionUI", u"the row's layout is missing; it shows nothing");
  SubscribeNotifications();
}

// A delegate made again from the same object and method equals the one DoInit added, so it takes
// that handler off. Controls that were not found are skipped.
CChannelDescriptionUI::~CChannelDescriptionUI() {
  auto notify = DuiLib::MakeDelegate(this, &CChannelDescriptionUI::OnControlNotify);
  for (DuiLib::CControlUI* control :
       {static_cast<DuiLib::CControlUI*>(m_pEdit), m_pCancel, m_pSave})
    if (control) control->OnNotify -= notify;
}

void CChannelDescriptionUI::SubscribeNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  if (!hub) return;
  hub->AddHandler(kNotifyGroupSettingResult, this);
  hub->AddHandler(kNotifyGroupMembersAdded, this);
}

// Finds the layout's controls and wires them once. A found edit marks the row as done, so a
// repeated call neither adds the handlers twice nor loads the text again.
void CChannelDescriptionUI::DoInit() {
  CChatMsgInfoItemBase::DoInit();
  if (m_pEdit) return;
  DuiLib::CControlUI* edit = FindSubControl(u"textmsg_edit_input");
  m_pEdit = edit ? static_cast<DuiLib::CRichEditUI*>(edit->GetInterface(u"RichEdit")) : nullptr;
  m_pCancel = FindSubControl(u"textmsg_btn_cancel_edit");
  m_pSave = FindSubControl(u"textmsg_btn_save_edit");
  m_pButtonBar = FindSubControl(u"textmsg_bar");
  m_pErrorBox = FindSubControl(u"win_error");
  m_pErrorLabel = FindSubControl(u"lb_error");
  auto notify = DuiLib::MakeDelegate(this, &CChannelDescriptionUI::OnControlNotify);
  if (m_pEdit) {
    m_pEdit->OnNotify += notify;
    // The bits are added to the existing mask. Without the link bit no click reaches
    // OnLinkClicked, and without the change bit typing would not reach OnTextChanged.
    m_pEdit->SetEventMask(m_pEdit->GetEventMask() | kDescEditLinkEvents | kDescEditChangeEvents);
    // The row marks links itself; the edit's own detection would mark others.
    LRESULT ignored = 0;
    m_pEdit->TxSendMessage(EM_AUTOURLDETECT, FALSE, 0, &ignored);
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    // Remembers the field's own text colour, which Refresh sets again in both modes.
    m_pEdit->GetDefaultCharFormat(format);
    m_textColor = format.crTextColor;
  }
  const std::pair<DuiLib::CControlUI*, UINT> buttons[] = {{m_pCancel, chat_res::kStringPanelCancel},
                                                          {m_pSave, chat_res::kStringEditSave}};
  for (const auto& [button, text] : buttons) {
    if (!button) continue;
    button->SetText(DescToDui(module_res::Text(text)));
    button->OnNotify += notify;
    button->SetMinWidth(kDescButtonMinWidth);
  }
  if (m_pErrorLabel)
    m_pErrorLabel->SetText(DescToDui(module_res::Text(chat_res::kStringDescSaveFailed)));
  // Fills m_description only; the field shows it at the next Refresh. The group id has to be set
  // by then, or nothing is loaded.
  LoadDescription();
}

void CChannelDescriptionUI::SetFocus() {
  Select(true);
  if (m_pEdit) m_pEdit->SetFocus();
}

// Refresh comes last, so that the heights are worked out after the edit and the base row have been
// rescaled.
void CChannelDescriptionUI::ReLayout(int oldScale, int newScale) {
  if (m_pEdit) m_pEdit->ReLayoutSelf(oldScale, newScale);
  CChatMsgInfoItemBase::ReLayout(oldScale, newScale);
  Refresh();
}

// When the service, the group id or the group is missing, the previous description stays. A null
// description from the group becomes an empty one. The text is stored trimmed, which lets
// OnTextChanged compare it directly with the trimmed typed text.
void CChannelDescriptionUI::LoadDescription() {
  ISessionService* sessions = GetSessionService();
  ns_kavo_messager::IMessengerGroup* group =
      sessions && !m_groupId.IsEmpty() ? sessions->GetGroupById(m_groupId.GetString()) : nullptr;
  if (!group) return;
  const WCHAR* description = group->GetDescription();
  m_description = DescTrimmed(Vrel::CStringW(description ? description : u""));
}

// Asks the service each time and keeps no answer, so changed rights take effect at the next
// refresh or click.
bool CChannelDescriptionUI::CanEditDescription() const {
  ISessionService* sessions = GetSessionService();
  return sessions && !m_groupId.IsEmpty() && sessions->CanManageGroup(m_groupId.GetString());
}

Vrel::CStringW CChannelDescriptionUI::GetPromptText(bool mayEdit) const {
  if (!mayEdit) return module_res::Text(chat_res::kStringDescNoneReadOnly);
  ISessionService* sessions = GetSessionService();
  const bool group = sessions && sessions->IsGroupChat(m_groupId.GetString());
  return module_res::Text(group ? chat_res::kStringDescAddGroup : chat_res::kStringDescAddChannel);
}

// With no description the whole prompt serves as the link; otherwise a short edit word follows the
// text. OnLinkClicked recognises these same two texts, so a new wording must be added in both
// places.
Vrel::CStringW CChannelDescriptionUI::GetEditLinkText(const Vrel::CStringW& text) const {
  if (text.IsEmpty()) return GetPromptText(true);
  return module_res::Text(chat_res::kStringInputItemEdit);
}

void CChannelDescriptionUI::ApplyImages() {
  // While the error box is visible, the error frame set by ShowError must stay, so the images are
  // left alone.
  if (!m_pEdit || (m_pErrorBox && m_pErrorBox->IsVisible())) return;
  m_pEdit->SetNormalImage(m_editing ? kDescEditImage : u"");
  m_pEdit->SetFocusedImage(m_editing ? kDescFocusImage : u"");
}

// Rebuilds the field from m_description and m_editing: text, frame, limits, links, height and
// accessible name. Whatever was typed is overwritten, so callers that want to keep it go through
// RefreshKeepingTypedText.
void CChannelDescriptionUI::Refresh() {
  if (!m_pEdit || m_inRefresh) return;
  // Setting the text tells of a change, whose handler may come back here.
  m_inRefresh = true;
  m_pEdit->SetText(DescToDui(m_description));
  // Recorded so that a later change notice with this same text is not measured again.
  m_lastEditText = m_description;
  m_pEdit->SetReadOnly(!m_editing);
  ApplyImages();
  ISessionService* sessions = GetSessionService();
  if (!sessions) {
    // The guard has to be lowered on this exit too, or every later Refresh would return at once.
    m_inRefresh = false;
    return;
  }
  // While editing, a visible error stays, so the message of a refused save survives the refresh
  // that follows it.
  if (!m_editing) ShowError(false);
  const bool mayEdit = CanEditDescription();
  m_pEdit->SetPromptText(DescToDui(GetPromptText(mayEdit)));
  if (m_pButtonBar) m_pButtonBar->SetVisible(m_editing);
  if (m_editing) {
    m_pEdit->SetRich(false);
    m_pEdit->SetMinHeight(kDescEditMinHeight);
    m_pEdit->SetLimitText(kDescEditLimit);
    m_pEdit->SetWantReturn(true);
    m_pEdit->SetMouseEnabled(true);
    m_pEdit->SetTextColor(m_textColor);
  } else {
    // The link formatting added below needs rich text; editing uses plain text.
    m_pEdit->SetRich(true);
    m_pEdit->SetMinHeight(kDescShowMinHeight);
    m_pEdit->SetLimitText(kDescShowLimit);
    m_pEdit->SetTextColor(m_textColor);
    // The edit link goes in before the marking, because AppendEditLink sets the whole text anew
    // and would wipe marks made earlier.
    if (mayEdit) AppendEditLink();
    MarkedRangeSet marked;
    MarkLinksInRichEdit(m_pEdit, marked);
    MarkPhoneNumbersInRichEdit(m_pEdit, marked);
    m_pEdit->SetWantReturn(false);
    // The mouse is turned off only for an empty description the user may not edit, where there is
    // no link to click.
    m_pEdit->SetMouseEnabled(!(m_description.IsEmpty() && !mayEdit));
  }
  // Runs after text, minimum height and error box are settled, since it measures all three.
  FitHeight();
  UpdateAccName(mayEdit);
  m_inRefresh = false;
}

// Height the field needs for its text at the given width, never under its minimum. At a scale of 1
// with no insets, 40 pixels of text give 40 + 5 + 20 = 65; that is kept while showing (minimum 25)
// but raised to 70 while editing.
int CChannelDescriptionUI::EditContentHeight(int width) {
  const RECT inset = ToPixel(m_pEdit->GetInset());
  const SIZE content =
      m_pEdit->GetTextSize(std::max<int>(1, width - inset.left - inset.right), true);
  const int height =
      content.cy + ToPixel(kDescEditSlack) + inset.top + inset.bottom + ToPixel(kDescEditExtra);
  return std::max(height, ToPixel(m_pEdit->GetMinHeight()));
}

// Sets the field's height and then the row's around it; the callers make sure the edit exists. At
// a scale of 1, an edit of 70 gives a row of 70 + 10 + 20 = 100 while editing; shown without the
// button bar, an edit of 65 gives 75. A visible error box adds its height and padding.
void CChannelDescriptionUI::FitHeight() {
  RECT area = m_pEdit->GetPos();
  // Before its first layout the field has no width: it will sit in the row between the
  // row's margins.
  if (area.right - area.left <= 0 && GetParent()) {
    // A parent 300 wide leaves 300 - 10 - 18 = 272 for the field at a scale of 1.
    area = GetParent()->GetPos();
    area.left += ToPixel(kDescLeftMargin);
    area.right -= ToPixel(kDescRightMargin);
  }
  int editHeight = EditContentHeight(area.right - area.left);
  if (m_editing) {
    const RECT own = m_pEdit->GetPos();
    if (own.right - own.left > 0) editHeight = EditContentHeight(own.right - own.left);
  }
  if (m_pEdit->GetFixedHeight(true) != editHeight) m_pEdit->SetFixedHeight(editHeight, true);
  int rowHeight = editHeight + ToPixel(kDescRowBottom);
  if (m_editing) rowHeight += ToPixel(kDescButtonBarHeight);
  if (m_pErrorBox && m_pErrorBox->IsVisible()) {
    const RECT padding = ToPixel(m_pErrorBox->GetPadding());
    rowHeight += m_pErrorBox->GetFixedHeight(true) + padding.top + padding.bottom;
  }
  if (GetFixedHeight(true) != rowHeight) SetFixedHeight(rowHeight, true);
}

// Tells assistive tools what the field is. The role is text, except for an empty description the
// user may edit, where the prompt acts as a button. While editing the name is set to empty.
void CChannelDescriptionUI::UpdateAccName(bool mayEdit) {
  m_pEdit->SetCustomizeAccRole(u"text");
  Vrel::CStringW name;
  if (!m_editing) {
    if (m_description.IsEmpty()) {
      name = GetPromptText(mayEdit);
      if (mayEdit) m_pEdit->SetCustomizeAccRole(u"pushbutton");
    } else {
      ISessionService* sessions = GetSessionService();
      const bool group = sessions && sessions->IsGroupChat(m_groupId.GetString());
      name =
          module_res::Text(group ? chat_res::kStringJoinedGroup : chat_res::kStringJoinedChannel);
      name += m_description;
      if (mayEdit) {
        name += u"\n";
        name += module_res::Formatted(chat_res::kStringDescEditHint,
                                      module_res::Text(chat_res::kStringInputItemEdit).GetString());
      }
    }
  }
  if (m_pEdit->HasAccObject()) m_pEdit->GetAccProxyObject()->SetDisplayName(DescToDui(name));
}

// Adds the link to the shown text only; m_description stays as it is. For "Team" and a link
// "Edit", the text becomes "Team Edit", start is 5 and the selection runs from 5 to 9. An empty
// description starts at 0, without the blank.
void CChannelDescriptionUI::AppendEditLink() {
  if (!m_pEdit || m_editing) return;
  Vrel::CStringW text = DescFromDui(m_pEdit->GetText());
  const Vrel::CStringW link = GetEditLinkText(text);
  if (!text.IsEmpty()) text += u" ";
  const long start = text.GetLength();
  text += link;
  m_pEdit->SetText(DescToDui(text));
  m_pEdit->SetSel(start, start + link.GetLength());
  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  // The mask limits the change to colour and link state, so the font and the rest of the format
  // stay.
  format.dwMask = CFM_COLOR | CFM_LINK;
  format.dwEffects = CFE_LINK;
  format.crTextColor = kRichTextLinkColor;
  m_pEdit->SetSelectionCharFormat(format);
  m_pEdit->SetSelNone();
}

void CChannelDescriptionUI::EnterEditMode() {
  // Set before Refresh, which chooses the limits, frame and button bar from it.
  m_editing = true;
  Refresh();
  Vrel::CStringW announcement = m_description;
  announcement += u" ";
  announcement += GetEditLinkText(m_description);
  NotifyAccText(announcement.GetString());
}

// The edit link carries no address, so it is known by its text. Links found in the description
// match neither text and do nothing here. Rights are asked again, as they may have changed since
// the link was drawn.
void CChannelDescriptionUI::OnLinkClicked(const DuiLib::CDuiString& link) {
  const bool mayEdit = CanEditDescription();
  if (!mayEdit) return;
  if (DescSameNoCase(GetPromptText(true), link) ||
      DescSameNoCase(module_res::Text(chat_res::kStringInputItemEdit), link))
    EnterEditMode();
}

// Routes the events of the edit and both buttons; events it has no branch for are ignored.
bool CChannelDescriptionUI::OnControlNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg) return false;
  const DuiLib::CDuiString& type = msg->sType;
  if (type == DUI_MSGTYPE_CLICK && msg->pSender == m_pCancel) {
    // Leaving edit mode before Refresh drops the typed text, restores the stored description and
    // hides an error.
    m_editing = false;
    Refresh();
    if (m_pEdit) m_pEdit->SetFocus();
  } else if (type == DUI_MSGTYPE_CLICK && msg->pSender == m_pSave && m_pEdit) {
    // A refused text stays in the box for the user to try again.
    if (SaveDescription(DescFromDui(m_pEdit->GetText())) == 0 && m_editing)
      RefreshKeepingTypedText();
    else Refresh();
    m_pEdit->SetFocus();
  } else if (type == DUI_MSGTYPE_TEXTCHANGED && msg->pSender == m_pEdit) {
    OnTextChanged();
  } else if (type == DUI_MSGTYPE_RICHEDITLINK && msg->pSender == m_pEdit) {
    OnLinkClicked(m_pEdit->GetActionLinkerURL());
  } else if (type == DUI_MSGTYPE_RETURN && msg->pSender == m_pEdit && !m_editing &&
             CanEditDescription()) {
    EnterEditMode();
  }
  return true;
}

// Runs for typing and for text set by code. Outside edit mode it does nothing, so the texts
// Refresh and AppendEditLink set for showing are ignored.
void CChannelDescriptionUI::OnTextChanged() {
  if (!m_editing || !m_pEdit) return;
  const DuiLib::CDuiString text = m_pEdit->GetText();
  // Both sides are trimmed, so blanks added at the ends alone do not enable Save.
  if (m_pSave)
    m_pSave->SetEnabled(!DescSameNoCase(m_description, DescToDui(DescTrimmed(DescFromDui(text)))));
  m_pEdit->SetLimitText(kDescEditLimit);
  const Vrel::CStringW now = DescFromDui(text);
  // A repeated notice for the same text stops here, before the costly measuring.
  if (now == m_lastEditText) return;
  m_lastEditText = now;
  const RECT own = m_pEdit->GetPos();
  const int height = EditContentHeight(own.right - own.left);
  const int current = std::max(m_pEdit->GetFixedHeight(true), ToPixel(m_pEdit->GetMinHeight()));
  if (height == current) return;
  m_pEdit->SetFixedHeight(height, true);
  // The row moves by the difference only, which keeps the room for buttons and error box: when the
  // edit grows from 70 to 90, a row of 100 becomes 120.
  SetFixedHeight(GetFixedHeight(true) + height - current, true);
}

void CChannelDescriptionUI::RefreshKeepingTypedText() {
  if (!m_pEdit) return;
  // Read before Refresh, which overwrites the field with the stored description.
  const DuiLib::CDuiString typed = m_pEdit->GetText();
  Refresh();
  if (!m_editing) return;
  // The typed text goes back in as a change, so the save state and height follow it.
  m_pEdit->SetText(typed);
  m_pEdit->SetSel(-1, -1);
  // Covers a SetText that raised no notice; if one did come, the m_lastEditText check stops a
  // second resize.
  OnTextChanged();
}

// Returns 0 when the group cannot be found or the messenger refuses; only a refusal shows the
// error. An accepted save ends edit mode but leaves m_description alone, which LoadDescription
// renews when a notice comes in.
int CChannelDescriptionUI::SaveDescription(const Vrel::CStringW& text) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerGroup* group =
      messenger && !m_groupId.IsEmpty() ? messenger->GetGroupById(m_groupId.GetString()) : nullptr;
  if (!group) return 0;
  ns_kavo_messager::GroupPropertyRecord record;
  // The current record is read first, so that the other properties are sent back with the values
  // they have.
  group->GetPropertyRecord(record);
  record.description = DescTrimmed(text).GetString();
  const int result = messenger->ModifyGroupProperty(m_groupId.GetString(), record);
  if (result == 0) ShowError(true);
  else m_editing = false;
  return result;
}

void CChannelDescriptionUI::ShowError(bool show) {
  if (!m_pErrorBox || !m_pErrorLabel || !m_pEdit) return;
  const bool wasShown = m_pErrorBox->IsVisible();
  m_pErrorBox->SetVisible(show);
  if (show) {
    DuiLib::CControlUI* parent = m_pErrorBox->GetParent();
    const RECT area = parent ? parent->GetPos() : RECT{0, 0, 0, 0};
    // The sentence wraps at the box's width; its height is what it needs there.
    int height = m_pErrorLabel->EstimateSize({area.right - area.left, 0}).cy;
    if (auto* label = static_cast<DuiLib::CLabelUI*>(m_pErrorLabel->GetInterface(u"Label"))) {
      const RECT padding = ToPixel(label->GetTextPadding());
      const int width = std::max<int>(1, area.right - area.left - padding.left - padding.right);
      // Takes the larger of the label's estimate and its wrapped height with padding, so that a
      // sentence running over several lines is not cut off.
      height = std::max<int>(
          height, label->CalculateControlSize({width, 0}).cy + padding.top + padding.bottom);
    }
    m_pErrorBox->SetFixedHeight(height, true);
    m_pEdit->SetFocusedImage(kDescErrorImage);
  } else {
    m_pEdit->SetFocusedImage(m_editing ? kDescFocusImage : u"");
  }
  // The row's height is worked out whole again, so a second refusal adds nothing.
  if (wasShown != show || show) FitHeight();
}

// Both notices are filtered by group id, ignoring case, so changes to other groups leave the row
// untouched.
void CChannelDescriptionUI::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  if (id == kNotifyGroupSettingResult) {
    const auto [result, code] = HubRead<kNotifyGroupSettingResult>(value1, value2);
    (void)code;
    if (!result || !result->hasGroupPart || m_groupId.CompareNoCase(result->groupId.c_str()) != 0)
      return;
  } else if (id == kNotifyGroupMembersAdded) {
    const auto [unused, info] = HubRead<kNotifyGroupMembersAdded>(value1, value2);
    (void)unused;
    if (!info || m_groupId.CompareNoCase(info->g3.GetString()) != 0) return;
    // A change of members can take away the right to edit; edit mode then ends and the typed text
    // is dropped by the plain Refresh below.
    if (m_editing && !CanEditDescription()) m_editing = false;
  } else {
    return;
  }
  // Either notice may bring a new description; what the user is typing stays.
  LoadDescription();
  // The typed text is compared with the newly loaded description, so Save is enabled or disabled
  // against the current one.
  if (m_editing) RefreshKeepingTypedText();
  else Refresh();
}
