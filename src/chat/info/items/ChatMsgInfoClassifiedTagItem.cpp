// The chat info section header: its look per section and state, its clicks and keys, and
// the state it reports to screen readers.

#include "chat/info/items/ChatMsgInfoClassifiedTagItem.h"

#include "chat/ResourceIds.h"
#include "chat/info/items/ChatMsgInfoItemSinks.h"
#include "controls/DebugLine.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/PaintManagerUI.h"

namespace {

// SectionIcon puts either name between single quotes in an attribute string as it stands, so a
// name may carry a ?pressed or a colour suffix but no quote of its own.
struct SectionIconNames {
  int section;
  const char16_t* collapsed;
  const char16_t* expanded;
};

// Sections 6 and 8 tint their collapsed icon grey with a colour after the bar.
constexpr SectionIconNames kSectionIconNames[] = {
    {2, u"profile_info_normal.svg", u"profile_info_pressed.svg"},
    {3, u"desc_normal.svg", u"desc_pressed.svg"},
    {4, u"members_normal.svg", u"members_normal.svg?pressed"},
    {5, u"photo_normal.svg", u"photo_pressed.svg"},
    {6, u"g_file.svg|:#FF747487", u"g_file.svg"},
    {7, u"pin_msg_info_normal.svg", u"pin_msg_info_pressed.svg"},
    {8, u"g_whiteboard.svg|:#FF747487", u"g_whiteboard.svg"},
    {9, u"star_normal.svg", u"star_pressed.svg"},
    {10, u"notifications_normal.svg", u"notifications_pressed.svg"},
    {11, u"setting_normal.svg", u"setting_normal.svg?pressed"},
};

// Both arrow strings go whole to SetForeImage and differ in the picture only, so the arrow keeps
// its place when the section toggles.
constexpr char16_t kArrowCollapsed[] =
    u"res='collapse_on_normal.svg' restype='TKIMGRES' halign='right' valign='center' "
    u"inset='0,0,4,0' highcontrast_coloradaptive='true'";
constexpr char16_t kArrowExpanded[] =
    u"res='collapse_off_normal.svg' restype='TKIMGRES' halign='right' valign='center' "
    u"inset='0,0,4,0' highcontrast_coloradaptive='true'";
constexpr char16_t kTextColourCollapsed[] = u"#FF747487";
constexpr char16_t kTextColourExpanded[] = u"#FF232333";

}  // namespace

CChatMsgInfoClassifiedTagItem::CChatMsgInfoClassifiedTagItem(
    DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback) {
  // The layout's controls are built into this row. If that fails, DoInit finds no button,
  // m_pButton stays null and the methods that use it do nothing or return null.
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChatInfoSectionHeader), u"XML", callback,
                      manager, this))
    WriteDebugLine(u"CChatMsgInfoClassifiedTagItem", u"the header's layout is missing");
}

CChatMsgInfoClassifiedTagItem::~CChatMsgInfoClassifiedTagItem() {
  // The button is a child and still exists at this point, so the delegate that holds this row
  // comes off before the row is gone.
  if (m_pButton)
    m_pButton->OnNotify -=
        DuiLib::MakeDelegate(this, &CChatMsgInfoClassifiedTagItem::OnButtonNotify);
}

void CChatMsgInfoClassifiedTagItem::DoInit() {
  CChatMsgInfoItemBase::DoInit();
  SetFixedHeight(kHeaderHeight);
  // DoInit may run again. A second delegate on the same button would report each click twice, so
  // the binding is done once.
  if (m_pButton) return;
  m_pBackground = FindSubControl(u"layout_bkground");
  DuiLib::CControlUI* button = FindSubControl(u"btn_tag");
  m_pButton = button ? static_cast<DuiLib::CButtonUI*>(button->GetInterface(u"Button")) : nullptr;
  if (m_pButton)
    m_pButton->OnNotify +=
        DuiLib::MakeDelegate(this, &CChatMsgInfoClassifiedTagItem::OnButtonNotify);
}

// Builds the attribute string by looking the section up in the table: section 3, collapsed, starts
// with res='desc_normal.svg', and section 12, which has no entry, falls through to the empty
// string.
DuiLib::CDuiString CChatMsgInfoClassifiedTagItem::SectionIcon(int sectionId, bool collapsed) {
  for (const SectionIconNames& names : kSectionIconNames) {
    if (names.section != sectionId) continue;
    DuiLib::CDuiString icon = u"res='";
    icon += collapsed ? names.collapsed : names.expanded;
    icon += u"' restype='TKIMGRES' halign='left' valign='center' inset='";
    icon += sectionId == kSectionContactProfile ? u"9" : u"8";
    icon += u",0,0,0' highcontrast_coloradaptive='true'";
    return icon;
  }
  return DuiLib::CDuiString();
}

// SetCollapsed and SetTitle only store their values; the button shows them once this runs. Before
// DoInit has found the button it does nothing.
void CChatMsgInfoClassifiedTagItem::UpdateView() {
  if (!m_pButton) return;
  const bool collapsed = m_collapsed != 0;
  m_pButton->SetForeStatusImage(SectionIcon(GetSectionId(), collapsed).GetData());
  m_pButton->SetAttribute(u"textcolor", collapsed ? kTextColourCollapsed : kTextColourExpanded);
  m_pButton->SetText(m_title.GetData());
  m_pButton->SetForeImage(collapsed ? kArrowCollapsed : kArrowExpanded);
}

void CChatMsgInfoClassifiedTagItem::ToggleCollapsed() {
  // Any non-zero value counts as collapsed, so 2 becomes 0 and the next call gives 1.
  m_collapsed = m_collapsed != 0 ? 0 : 1;
  UpdateView();
}

DuiLib::CAccProxyObject* CChatMsgInfoClassifiedTagItem::GetButtonAccProxy() {
  return m_pButton ? m_pButton->GetAccProxyObject() : nullptr;
}

// The direction does not matter here, because the button is the only place in the row for the
// focus to go.
void CChatMsgInfoClassifiedTagItem::TakeFocus(bool) {
  Select(true);
  if (m_pButton) m_pButton->SetFocus();
}

bool CChatMsgInfoClassifiedTagItem::IsItemFocused() const {
  return m_pButton && m_pButton->IsFocused();
}

void CChatMsgInfoClassifiedTagItem::DoEvent(DuiLib::TEventUI& event) {
  // Only a release on the row itself: the button's own release is its click, which tells
  // the controller already, so one click toggles once.
  if (event.Type == DuiLib::UIEVENT_BUTTONUP && event.pSender == this) {
    // The row is still used after the sink returns, so the sink must not delete it during this
    // call.
    if (m_pTagSink) m_pTagSink->OnClassifiedTagClicked(GetSectionId());
    CChatMsgInfoItemBase::DoEvent(event);
    return;
  }
  // A header keeps every key-down from the list's default handling.
  if (RouteKeyDown(event, m_pKeySink) != KeyRoute::kNotKeyDown) return;
  CChatMsgInfoItemBase::DoEvent(event);
}

bool CChatMsgInfoClassifiedTagItem::OnButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pButton || msg->pSender != m_pButton) return false;
  if (msg->sType == DUI_MSGTYPE_CLICK) {
    Select(true);
    if (m_pTagSink) m_pTagSink->OnClassifiedTagClicked(GetSectionId());
    // m_collapsed is not changed here; that is left to the sink. The notice follows the sink's
    // call so that a state query it prompts reads the value the sink left.
    m_pButton->NotifyAccStatusChange();
  } else if (msg->sType == DUI_MSGTYPE_SETFOCUS) {
    EnsureVisible();
  } else if (msg->sType == u"query_acc_status") {
    // The query carries two pointers, one to the answered flag and one to the state. Both are
    // needed before either is written.
    auto* answered = reinterpret_cast<int*>(msg->wParam);
    auto* state = reinterpret_cast<DWORD*>(msg->lParam);
    if (answered && state) {
      *answered = 1;
      // Each flag is a separate bit added at most once, so the sum equals an OR: a disabled,
      // collapsed header gives 0x1 + 0x400 = 0x401.
      DWORD bits = 0;
      if (!IsVisible()) bits += STATE_SYSTEM_INVISIBLE;
      if (!IsEnabled()) bits += STATE_SYSTEM_UNAVAILABLE;
      bits += m_collapsed != 0 ? STATE_SYSTEM_COLLAPSED : STATE_SYSTEM_EXPANDED;
      *state = bits;
    }
  }
  return false;
}
