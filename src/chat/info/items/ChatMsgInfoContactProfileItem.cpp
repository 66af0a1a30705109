/*
 * Shows a contact's profile as rows of a tag and a read-only value, hides most rows that have no
 * value, and lets the user walk the values by keyboard and copy from them. DoInit binds the
 * layout's controls once, and SetContactInfo then fills them from a buddy, rebuilding the list of
 * shown fields as it goes. That list, its count and the focused index are shared by the filling
 * code and the arrow-key code, so they have to change together. FitHeight adds up the visible rows
 * and belongs after a fill. Notices from the value fields lead to the copy menu, to scrolling
 * among the direct numbers and to the panel's key sink.
 */
#include "chat/info/items/ChatMsgInfoContactProfileItem.h"

#include <string>

#include "chat/ResourceIds.h"
#include "chat/info/items/ChatMsgInfoItemSinks.h"
#include "controls/DebugLine.h"
#include "duilib/DialogBuilder.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "phone/IPTUIPhoneManager.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "skarn/AccHelper.h"
#include "skarn/Clipboard.h"
#include "skarn/DrawMenu.h"
#include "skarn/RichEditWithCopyMenuUI.h"
#include "win32/Win32.h"

namespace {

// The control names of one row and the resource id of its tag. An id of 0 means that BindControls
// leaves the tag alone and the fill sets it.
struct ContactProfileRowNames {
  const char16_t* layout;
  const char16_t* tag;
  const char16_t* value;
  UINT tagText;
};

// In the order of CChatMsgInfoContactProfileItem::Field.
constexpr ContactProfileRowNames kContactProfileRows[] = {
    {u"layout_department", u"label_department_tag", u"edit_department",
     chat_res::kStringProfileDepartment},
    {u"layout_jobtitle", u"label_jobtitle_tag", u"edit_jobtitle", chat_res::kStringProfileJobTitle},
    {u"layout_location", u"label_location_tag", u"edit_location", chat_res::kStringProfileLocation},
    {u"layout_personal_note", u"label_personal_note_tag", u"edit_personal_note",
     chat_res::kStringProfilePersonalNote},
    {u"layout_mobile_phone_number", u"label_mobile_phone_number_tag", u"edit_mobile_phone_number",
     chat_res::kStringProfileMobileNumber},
    // Its tag depends on whether a mobile number shows too: set at each fill.
    {u"layout_profile_phone_number", u"label_profile_phone_number_tag",
     u"edit_profile_phone_number", 0},
    {u"layout_internal_number", u"label_internal_number_tag", u"edit_internal_number",
     chat_res::kStringProfileInternalNumber},
    {u"layout_extension_number", u"label_extension_number_tag", u"edit_extension_number",
     chat_res::kStringProfileExtensionNumber},
    {u"layout_direct_number", u"label_direct_number_tag", u"direct_number_container",
     chat_res::kStringProfileDirectNumber},
    {u"layout_email_address", u"label_email_address_tag", u"edit_email_address",
     chat_res::kStringProfileEmail},
    {u"layout_personal_link", u"label_personal_link_tag", u"edit_personal_link",
     chat_res::kStringProfilePersonalLink},
};
static_assert(sizeof(kContactProfileRows) / sizeof(kContactProfileRows[0]) ==
              CChatMsgInfoContactProfileItem::kFieldCount);

// A direct-number field's height, and how many of them show before the container scrolls.
constexpr int kDirectNumberHeight = 28;
constexpr int kDirectNumbersShown = 3;
// The widest a value grows before it wraps, and the room kept after its text.
constexpr int kProfileValueWidth = 248;
constexpr int kProfileValueSlack = 15;

// Loads a resource string in the string type the controls take.
DuiLib::CDuiString ContactProfileText(UINT id) {
  return DuiLib::CDuiString(module_res::Text(id).GetString());
}

// The buddy's getters may hand back null; the fill treats that the same as an empty value.
const WCHAR* ContactProfileOrEmpty(const WCHAR* text) { return text ? text : u""; }

}  // namespace

CChatMsgInfoContactProfileItem::CChatMsgInfoContactProfileItem(
    DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback)
    : m_callback(callback) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChatInfoContactProfileItem), u"XML",
                      callback, manager, this))
    WriteDebugLine(u"CChatMsgInfoContactProfileItem",
                   u"the row's layout is missing; it shows nothing");
}

CChatMsgInfoContactProfileItem::~CChatMsgInfoContactProfileItem() {
  // Removal matches on object and method, so a delegate built anew here takes off the ones added
  // in BindControls and FillDirectNumbers.
  const auto notify = DuiLib::MakeDelegate(this, &CChatMsgInfoContactProfileItem::OnFieldNotify);
  if (m_bound) {
    for (int i = 0; i < kFieldCount; ++i)
      if (DuiLib::CRichEditUI* value = Value(static_cast<Field>(i))) value->OnNotify -= notify;
    // This walks the whole container and not the focus list, because fields hidden since an
    // earlier, longer fill still carry the delegate.
    if (m_directNumbers)
      for (int i = 0; i < m_directNumbers->GetCount(); ++i)
        m_directNumbers->GetItemAt(i)->OnNotify -= notify;
  }
  // The menu is hidden and its sink cleared before the release, so that it cannot call back into
  // this row if something else still holds a reference to it.
  if (m_menu) {
    if (m_menu->IsMenuShown()) m_menu->HideMenu();
    m_menu->SetSink(nullptr);
    m_menu->Release();
    m_menu = nullptr;
  }
}

void CChatMsgInfoContactProfileItem::DoInit() {
  CChatMsgInfoItemBase::DoInit();
  BindControls();
  // Without a paint manager this makes no menu; ShowCopyMenu tries again when one is asked for.
  CreateCopyMenu();
}

void CChatMsgInfoContactProfileItem::BindControls() {
  // A row can be initialised again when it moves between lists; the delegates go on once.
  if (m_bound) return;
  // Set before the loop and whatever controls are found: a layout that lacks some of them is not
  // searched again, and each user of a row checks its pointers instead.
  m_bound = true;
  m_frame = FindSubControl(u"layout_item_frame");
  for (int i = 0; i < kFieldCount; ++i) {
    const ContactProfileRowNames& names = kContactProfileRows[i];
    FieldRow& row = m_rows[i];
    row.layout = FindSubControl(names.layout);
    DuiLib::CControlUI* tag = FindSubControl(names.tag);
    row.tag = tag ? static_cast<DuiLib::CLabelUI*>(tag->GetInterface(u"Label")) : nullptr;
    DuiLib::CControlUI* value = FindSubControl(names.value);
    // The direct numbers are the one row whose value is a container and not a rich edit. Value()
    // refuses this index for that reason, and the fields inside get their delegates when
    // FillDirectNumbers makes them.
    if (i == kFieldDirectNumbers) {
      m_directNumbers =
          value ? static_cast<DuiLib::CContainerUI*>(value->GetInterface(u"Container")) : nullptr;
      row.value = m_directNumbers;
    } else {
      row.value =
          value ? static_cast<DuiLib::CRichEditUI*>(value->GetInterface(u"RichEdit")) : nullptr;
    }
    if (row.tag && names.tagText) row.tag->SetText(ContactProfileText(names.tagText));
    DuiLib::CRichEditUI* edit = Value(static_cast<Field>(i));
    if (!edit) continue;
    // The profile phone number has no fixed tag text, so its spoken prefix waits until
    // SetContactInfo has chosen the tag.
    if (i != kFieldProfilePhoneNumber) {
      edit->EnableOutlineFocus(true);
      Skarn::CAccHelper::SetAccPrefixName(edit, ContactProfileText(names.tagText));
    }
    edit->OnNotify += DuiLib::MakeDelegate(this, &CChatMsgInfoContactProfileItem::OnFieldNotify);
  }
}

// The cast holds because BindControls stores nothing but rich edits in every row except the direct
// numbers, which are turned away here along with indexes out of range. The result is still null
// when the layout has no such field.
DuiLib::CRichEditUI* CChatMsgInfoContactProfileItem::Value(Field field) const {
  if (field < 0 || field >= kFieldCount || field == kFieldDirectNumbers) return nullptr;
  return static_cast<DuiLib::CRichEditUI*>(m_rows[field].value);
}

DuiLib::CControlUI* CChatMsgInfoContactProfileItem::GetFieldLayout(Field field) const {
  return field >= 0 && field < kFieldCount ? m_rows[field].layout : nullptr;
}

DuiLib::CLabelUI* CChatMsgInfoContactProfileItem::GetFieldTag(Field field) const {
  return field >= 0 && field < kFieldCount ? m_rows[field].tag : nullptr;
}

DuiLib::CRichEditUI* CChatMsgInfoContactProfileItem::GetFieldValue(Field field) const {
  return Value(field);
}

// The order of calls is the order in which the arrow keys walk the fields. The list and the count
// grow together here, and MoveFieldFocus relies on both.
void CChatMsgInfoContactProfileItem::AppendShown(DuiLib::CRichEditUI* value) {
  m_focusList.push_back(value);
  ++m_shownFieldCount;
}

// Fills one row, provided its layout, tag and value all exist. An empty text hides the row and
// keeps its field out of the focus list, so the keys never stop on something that isn't shown.
void CChatMsgInfoContactProfileItem::ShowField(Field field, const DuiLib::CDuiString& text) {
  const FieldRow& row = m_rows[field];
  DuiLib::CRichEditUI* value = Value(field);
  if (!row.layout || !row.tag || !value) return;
  // Values come from other people's profiles: set as plain text, never read as markup.
  value->SetText(text);
  if (text.IsEmpty()) {
    row.layout->SetVisible(false);
    return;
  }
  // FitRow measures the text the field holds, so it has to come after SetText.
  FitRow(row);
  row.layout->SetVisible(true);
  AppendShown(value);
}

// Fills all rows from the top down, which also sets the keyboard order. BindControls must have
// run, since rows without controls are skipped. A null buddy leaves the earlier fill and its focus
// list as they are.
void CChatMsgInfoContactProfileItem::SetContactInfo(ns_kavo_messager::IMessengerBuddy* buddy) {
  if (!buddy) return;
  // The list and its count start again together; every field that turns out to have a value is
  // added back below.
  m_focusList.clear();
  m_shownFieldCount = 0;
  const WCHAR* jid = ContactProfileOrEmpty(buddy->GetJid());

  ShowField(kFieldDepartment, ContactProfileOrEmpty(buddy->GetDepartment()));
  ShowField(kFieldJobTitle, ContactProfileOrEmpty(buddy->GetJobTitle()));
  ShowField(kFieldLocation, ContactProfileOrEmpty(buddy->GetLocation()));
  ShowField(kFieldPersonalNote, ContactProfileOrEmpty(buddy->GetPersonalNote()));
  // Kept for the profile number below, which is compared with it and takes its tag from whether it
  // is empty.
  const DuiLib::CDuiString mobile = FormatPhoneNumber(buddy->GetMobileNumber(), jid);
  ShowField(kFieldMobileNumber, mobile);

  const FieldRow& profile = m_rows[kFieldProfilePhoneNumber];
  if (DuiLib::CRichEditUI* value = Value(kFieldProfilePhoneNumber);
      value && profile.layout && profile.tag) {
    // The comparison uses the formatted texts, so two numbers written differently count as the
    // same once formatting makes them equal.
    const DuiLib::CDuiString number = FormatPhoneNumber(buddy->GetProfilePhoneNumber(), jid);
    value->SetText(number);
    // The profile number repeats the mobile number often; one row is enough then.
    if (!number.IsEmpty() && number != mobile) {
      // With no mobile number the row is tagged simply as the phone number; next to a mobile
      // number it is tagged as the office number. The spoken prefix gets the same text, so the
      // label seen and the label heard agree.
      const DuiLib::CDuiString tag =
          ContactProfileText(mobile.IsEmpty() ? chat_res::kStringProfilePhoneNumber
                                              : chat_res::kStringProfileOfficePhoneNumber);
      profile.tag->SetText(tag);
      Skarn::CAccHelper::SetAccPrefixName(value, tag);
      FitRow(profile);
      profile.layout->SetVisible(true);
      AppendShown(value);
    } else {
      profile.layout->SetVisible(false);
    }
  }

  // Called between the profile number and the email address so that the extension, direct or
  // internal numbers get their place between them in the focus list.
  SetPhoneNumbers(buddy);

  const FieldRow& email = m_rows[kFieldEmail];
  if (DuiLib::CRichEditUI* value = Value(kFieldEmail); value && email.layout && email.tag) {
    const DuiLib::CDuiString address = ContactProfileOrEmpty(buddy->GetEmail());
    value->SetText(address);
    // An empty address keeps its row, as the layout has it, but no field to walk to.
    if (!address.IsEmpty()) {
      FitRow(email);
      email.layout->SetVisible(true);
      AppendShown(value);
    }
  }

  // This row is emptied and hidden at every fill and never joins the focus list.
  const FieldRow& link = m_rows[kFieldPersonalLink];
  if (DuiLib::CRichEditUI* value = Value(kFieldPersonalLink); value && link.layout && link.tag) {
    value->SetText(u"");
    link.layout->SetVisible(false);
  }
  // A focused index of an earlier, longer fill would point past this one.
  if (m_focusedIndex >= m_shownFieldCount) m_focusedIndex = 0;
}

// Shows the numbers of the phone service's current mode. Extension mode is asked about first, and
// internal mode is looked at only when that is off, so a single fill never adds both kinds. It
// needs the messenger and both phone managers, and leaves the rows alone without them.
void CChatMsgInfoContactProfileItem::SetPhoneNumbers(ns_kavo_messager::IMessengerBuddy* buddy) {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  IPTUIPhoneManager* phone = GetPTUIPhoneManager();
  if (!buddy || !GetKavoMessenger() || !sip || !phone) return;
  const WCHAR* jid = ContactProfileOrEmpty(buddy->GetJid());
  if (sip->IsExtensionNumberMode()) {
    std::u16string extension;
    std::vector<std::u16string> direct;
    phone->GetExtensionAndDirectNumbers(jid, extension, direct);
    const FieldRow& ext = m_rows[kFieldExtensionNumber];
    if (!extension.empty()) {
      if (ext.layout && ext.tag && ext.value) ShowField(kFieldExtensionNumber, extension.c_str());
    } else if (ext.layout) {
      ext.layout->SetVisible(false);
    }
    const FieldRow& directRow = m_rows[kFieldDirectNumbers];
    if (!direct.empty()) {
      // The container is filled first, because its height depends on how many fields were really
      // filled and not on how many numbers came in.
      SizeDirectNumbers(FillDirectNumbers(direct, jid));
      if (directRow.layout) directRow.layout->SetVisible(true);
    } else if (directRow.layout) {
      directRow.layout->SetVisible(false);
    }
  } else if (sip->IsInternalNumberMode()) {
    std::u16string internal;
    phone->GetInternalNumber(jid, internal);
    // Internal and extension numbers are shown as the phone manager gives them; only the direct
    // numbers go through FormatPhoneNumber.
    ShowField(kFieldInternalNumber, internal.c_str());
  }
}

// Reuses the container's fields by position and makes new ones only past the last. After a fill of
// four, a fill of two rewrites fields 0 and 1 and hides 2 and 3; a later fill of three takes field
// 2 back into use. Returns the number of fields filled.
int CChatMsgInfoContactProfileItem::FillDirectNumbers(const std::vector<std::u16string>& numbers,
                                                      const WCHAR* jid) {
  if (!m_directNumbers || !GetManager() || !m_callback) return 0;
  int filled = 0;
  const DuiLib::CDuiString prefix = ContactProfileText(chat_res::kStringProfileDirectNumber);
  for (const std::u16string& number : numbers) {
    // The count filled so far is also the index of the next field. A null child means the
    // container has run out of fields and a new one is made.
    DuiLib::CControlUI* child = m_directNumbers->GetItemAt(filled);
    auto* field =
        child ? static_cast<DuiLib::CRichEditUI*>(child->GetInterface(u"RichEdit")) : nullptr;
    if (!child) {
      auto* made = new Skarn::CRichEditWithCopyMenuUI();
      // Once added, the field belongs to the container. If the container refuses it, it is still
      // ours to delete, and the numbers filled so far are kept.
      if (!m_directNumbers->Add(made)) {
        delete made;
        break;
      }
      made->SetFont(2);
      made->SetTextColor(0xFF232333);
      made->SetWantReturn(false);
      made->SetReadOnly(true);
      made->SetAutoWidth(true);
      made->SetCustomizeAccRole(u"statictext");
      made->SetFixedHeight(kDirectNumberHeight);
      made->SetContextMenuUsed(true);
      made->EnableOutlineFocus(true);
      // Attached when the field is made and not at each fill, so a reused field does not report
      // its events twice.
      made->OnNotify += DuiLib::MakeDelegate(this, &CChatMsgInfoContactProfileItem::OnFieldNotify);
      field = made;
    }
    if (!field) break;  // a child of another kind: the container is not ours to fill
    const DuiLib::CDuiString text = FormatPhoneNumber(number.c_str(), jid);
    field->SetText(text);
    field->SetVisible(true);
    Skarn::CAccHelper::SetAccPrefixName(field, prefix);
    Skarn::CAccHelper::SetAccDisplayName(field, text);
    // Reused and new fields alike join the focus list again, since SetContactInfo has emptied it.
    AppendShown(field);
    ++filled;
  }
  // Fields of a longer earlier fill stay for the next one, hidden.
  for (int i = filled; i < m_directNumbers->GetCount(); ++i)
    m_directNumbers->GetItemAt(i)->SetVisible(false);
  return filled;
}

// Two numbers give 2 * 28 = 56; three give 84, and so do five, which then scroll. The row is as
// high as the container plus its tag. These heights are in layout units, so the calls go without
// the pixel flag that FitRow passes.
void CChatMsgInfoContactProfileItem::SizeDirectNumbers(int count) {
  const FieldRow& row = m_rows[kFieldDirectNumbers];
  if (count <= 0 || !row.layout || !row.tag || !m_directNumbers) return;
  const int height = count > kDirectNumbersShown ? kDirectNumberHeight * kDirectNumbersShown
                                                 : kDirectNumberHeight * count;
  m_directNumbers->SetFixedHeight(height);
  row.layout->SetFixedHeight(height + row.tag->GetFixedHeight());
}

// The result is in pixels, measured with the widest value as the limit, so a longer text comes
// back wrapped and higher.
SIZE CChatMsgInfoContactProfileItem::MeasureField(DuiLib::CRichEditUI* value) {
  // The field's fit size already holds its inset (its text padding).
  return value->GetFitContentSize(ToPixel(kProfileValueWidth), true);
}

// Sizes a row to its text. Everything here is in pixels, which is what the true passed to the size
// calls stands for.
void CChatMsgInfoContactProfileItem::FitRow(const FieldRow& row) {
  auto* value = static_cast<DuiLib::CRichEditUI*>(row.value);
  if (!row.layout || !row.tag || !value) return;
  const SIZE size = MeasureField(value);
  // At 100 % scale a text 100 pixels wide gets a field of 100 + 15 = 115.
  if (size.cx + ToPixel(kProfileValueSlack) < ToPixel(kProfileValueWidth))
    value->SetFixedWidth(size.cx + ToPixel(kProfileValueSlack), true);
  value->SetFixedHeight(size.cy, true);
  // The padding is in layout units and has to be scaled, while the measured text height is in
  // pixels already. At 100 % scale a tag of 20, padding of 2 and 2 and a text of 18 make a row of
  // 42.
  const RECT padding = value->GetPadding();
  row.layout->SetFixedHeight(
      row.tag->GetFixedHeight(true) + ToPixel(padding.top + padding.bottom) + size.cy, true);
}

// Adds up the rows that are visible now, each with its own padding. SetContactInfo does not call
// this, so the item's height follows a new fill only once it runs. With every row hidden the
// height is 0.
void CChatMsgInfoContactProfileItem::FitHeight() {
  int height = 0;
  for (const FieldRow& row : m_rows) {
    if (!row.layout || !row.layout->IsVisible()) continue;
    const RECT padding = row.layout->GetPadding();
    height += row.layout->GetFixedHeight(true) + ToPixel(padding.top + padding.bottom);
  }
  SetFixedHeight(height, true);
}

// Null and empty input give an empty string, which the callers read as no number to show.
DuiLib::CDuiString CChatMsgInfoContactProfileItem::FormatPhoneNumber(const WCHAR* raw,
                                                                     const WCHAR* jid) {
  if (!raw || !*raw) return DuiLib::CDuiString();
  // The text starts out as the raw number, so without a phone manager the number is shown as it
  // came.
  std::u16string text = raw;
  if (IPTUIPhoneManager* phone = GetPTUIPhoneManager()) {
    // The region belongs to the contact whose jid is given, so the number is formatted for that
    // contact's region.
    const std::u16string region = phone->GetRegionCode(jid);
    phone->FormatPhoneNumber(text, raw, region.c_str(), 0);
  }
  return DuiLib::CDuiString(text.c_str());
}

// The direct-number fields are made at run time and have no entry in m_rows, so they are known by
// their parent.
bool CChatMsgInfoContactProfileItem::IsDirectNumberField(DuiLib::CControlUI* control) const {
  return control && m_directNumbers && control->GetParent() == m_directNumbers;
}

// The direct-number row is passed over in the loop because its value is the container; the fields
// inside it are tested by the last line.
bool CChatMsgInfoContactProfileItem::IsOwnField(DuiLib::CControlUI* control) const {
  if (!control) return false;
  for (int i = 0; i < kFieldCount; ++i)
    if (i != kFieldDirectNumbers && m_rows[i].value == control) return true;
  return IsDirectNumberField(control);
}

// One handler serves the fixed fields and the direct numbers, so it works from the sender and
// checks that it is one of this row's fields before acting.
bool CChatMsgInfoContactProfileItem::OnFieldNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !msg->pSender) return false;
  DuiLib::CControlUI* sender = msg->pSender;
  if (msg->sType == DUI_MSGTYPE_MENU) {
    if (IsOwnField(sender))
      ShowCopyMenu(static_cast<DuiLib::CRichEditUI*>(sender->GetInterface(u"RichEdit")));
  } else if (msg->sType == DUI_MSGTYPE_SETFOCUS) {
    // The field is scrolled into its container first, so it is already in place when the sink
    // hears of the focus and may move the panel.
    if (IsDirectNumberField(sender)) ScrollDirectNumberIntoView(sender);
    if (IsOwnField(sender) && m_keySink) m_keySink->OnItemFieldFocused(1);
  } else if (msg->sType == DUI_MSGTYPE_KILLFOCUS) {
    // The selection goes with the focus. One left behind would count as the user's own choice in
    // ShowCopyMenu, which selects the whole value only when nothing is selected.
    if (IsOwnField(sender))
      if (auto* edit = static_cast<DuiLib::CRichEditUI*>(sender->GetInterface(u"RichEdit")))
        edit->SetSel(-1, 0);
  }
  return false;
}

// Both rectangles are in the same window coordinates. With a box from 100 to 184 and a field from
// 184 to 212, the scroll position grows by 212 - 184 = 28. A field that ends exactly at the box's
// bottom passes the early return, but its offset is 0.
void CChatMsgInfoContactProfileItem::ScrollDirectNumberIntoView(DuiLib::CControlUI* field) {
  if (!m_directNumbers || !field) return;
  const RECT item = field->GetPos();
  const RECT box = m_directNumbers->GetPos();
  if (item.top >= box.top && item.bottom < box.bottom) return;
  // The positions already include the current scroll, so the distance found is added to it and
  // does not replace it.
  SIZE scroll = m_directNumbers->GetScrollPos();
  // A field cut at the bottom scrolls up to show its bottom, even when its top is cut too.
  if (item.bottom > box.bottom) scroll.cy += item.bottom - box.bottom;
  else if (item.top < box.top) scroll.cy += item.top - box.top;
  m_directNumbers->SetScrollPos(scroll);
}

// Makes the menu once and reports whether there is one. It needs the paint manager's window, so a
// call that comes too early returns false and a later one can still succeed.
bool CChatMsgInfoContactProfileItem::CreateCopyMenu() {
  if (m_menu) return true;
  DuiLib::CPaintManagerUI* manager = GetManager();
  if (!manager) return false;
  const auto picture = [](const char16_t* name, RECT corner) {
    Skarn::tagPicResData data;
    data.strImageName = name;
    data.rcCorner = corner;
    return data;
  };
  // This row holds a reference to the menu until its destructor releases it.
  m_menu = new Skarn::CSafeDrawMenu();
  m_menu->InitDrawMenu(manager->GetPaintWindow(), this,
                       picture(u"Menu_bk_default.png", {14, 14, 14, 14}), Skarn::tagPicResData(),
                       picture(u"MENU_ITEM_SELECTED.PNG", {0, 4, 0, 4}),
                       picture(u"Menu_seperatorbk_default.png", {0, 0, 0, 0}),
                       picture(u"MenuItemChecked.png", {0, 0, 0, 0}), 9, 13, 9, 13, TRUE);
  m_menu->SetMenuTextColor(0, 0xFFFFFF);
  m_menu->SetLeftInnerMargin(24);
  m_menu->SetRightInnerMargin(24);
  m_menu->AddMenuItem(kCommandCopy, ContactProfileText(chat_res::kStringProfileCopy), u"", 0, 0,
                      FALSE, 0, 0);
  return true;
}

// Opens the menu for one field and returns false when there is no field, menu or window, or when
// the menu is already open.
bool CChatMsgInfoContactProfileItem::ShowCopyMenu(DuiLib::CRichEditUI* field) {
  if (!field || (m_menu && m_menu->IsMenuShown())) return false;
  if (!CreateCopyMenu()) return false;
  DuiLib::CPaintManagerUI* manager = GetManager();
  HWND window = manager ? manager->GetPaintWindow() : nullptr;
  if (!window) return false;
  long start = 0, end = 0;
  field->GetSel(start, end);
  // Equal ends mean that nothing is selected, so the whole value is taken. A part the user has
  // marked stays as it is.
  if (start == end) field->SetSelAll();

  POINT point{};
  GetCursorPos(&point);
  // The field's rectangle is in client coordinates, so the cursor is brought into them for the
  // test and the result is turned back into screen coordinates afterwards.
  ScreenToClient(window, &point);
  const RECT rc = field->GetPos();
  // The menu may be asked for from the keyboard with the cursor elsewhere; it then opens at the
  // field's bottom right corner.
  if (!PtInRect(&rc, point)) point = {rc.right, rc.bottom};
  ClientToScreen(window, &point);
  point = {ToLogic(point.x), ToLogic(point.y)};

  m_menu->SetSink(this);
  // The menu is kept between uses while the row may have moved to another window, so the parent is
  // set at each showing.
  m_menu->ChangeParentWnd(window);
  // The point is in the row's logical units, which the menu takes at the system's scale.
  return m_menu->ShowMenu(window, point, 0, TRUE, 0, 0, 0, nullptr) != FALSE;
}

void CChatMsgInfoContactProfileItem::OnMenuCommand(int id) {
  if (id == kCommandCopy) CopySelection();
}

// Looks for the field that has the focus when the command arrives, first among the fixed rows and
// then among the direct numbers. Returns false when no field is focused or nothing in it is
// selected, and the clipboard is then left alone.
bool CChatMsgInfoContactProfileItem::CopySelection() {
  DuiLib::CRichEditUI* focused = nullptr;
  for (int i = 0; i < kFieldCount && !focused; ++i)
    if (DuiLib::CRichEditUI* value = Value(static_cast<Field>(i)); value && value->IsFocused())
      focused = value;
  if (!focused && m_directNumbers)
    for (int i = 0; i < m_directNumbers->GetCount() && !focused; ++i) {
      DuiLib::CControlUI* child = m_directNumbers->GetItemAt(i);
      if (child->IsFocused())
        focused = static_cast<DuiLib::CRichEditUI*>(child->GetInterface(u"RichEdit"));
    }
  DuiLib::CPaintManagerUI* manager = GetManager();
  if (!focused || !manager) return false;
  const DuiLib::CDuiString text = focused->GetSelText();
  if (text.IsEmpty()) return false;
  return Skarn::StringToClipboard(manager->GetPaintWindow(), text.GetData()) != 0;
}

// Brings m_focusedIndex in line with the real focus, which a mouse click can move without the
// index knowing. MoveFieldFocus steps from the index, so this should run before it. When no field
// is focused the index keeps its value.
bool CChatMsgInfoContactProfileItem::FindFocusedField() {
  for (size_t i = 0; i < m_focusList.size(); ++i)
    if (m_focusList[i] && m_focusList[i]->IsFocused()) {
      m_focusedIndex = static_cast<int>(i);
      return true;
    }
  return false;
}

// Steps through the shown fields and hands the key to the sink at either end. With three fields,
// Down at index 1 focuses index 2, and Down again goes to the sink with this row's index. With no
// fields at all, both keys go straight to the sink, so an empty row does not trap the keyboard.
void CChatMsgInfoContactProfileItem::MoveFieldFocus(int keyCode) {
  const int rowIndex = GetIndexInListBody();
  // Outside a list there is no neighbouring row to move to, so the key does nothing.
  if (!GetParentListBody()) return;
  const int count = static_cast<int>(m_focusList.size());
  // The index was found in an earlier fill's list: never step from outside this one.
  if (m_focusedIndex < 0 || m_focusedIndex >= count) m_focusedIndex = count > 0 ? count - 1 : 0;
  if (keyCode == VK_UP) {
    if (m_focusedIndex == 0) {
      if (m_keySink) m_keySink->OnItemKeyDown(VK_UP, rowIndex);
      return;
    }
    --m_focusedIndex;
  } else if (keyCode == VK_DOWN) {
    if (m_focusedIndex >= m_shownFieldCount - 1) {
      if (m_keySink) m_keySink->OnItemKeyDown(VK_DOWN, rowIndex);
      return;
    }
    ++m_focusedIndex;
  }
  // A key other than Up or Down leaves the index alone and puts the focus back on the current
  // field.
  if (m_focusedIndex >= 0 && m_focusedIndex < count && m_focusList[m_focusedIndex])
    m_focusList[m_focusedIndex]->SetFocus();
}

// Enters the row at its first field or, coming from the other end, at its last. The row is
// selected even when it has no field to focus. m_focusedIndex is not set here; FindFocusedField
// picks the new position up.
void CChatMsgInfoContactProfileItem::TakeFocus(bool fromStart) {
  Select(true);
  if (m_focusList.empty()) return;
  DuiLib::CRichEditUI* field = fromStart ? m_focusList.front() : m_focusList.back();
  if (field) field->SetFocus();
}
