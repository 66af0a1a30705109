/*
 * Turns the actions of a card element into a row of buttons and sends the chosen action to the
 * card manager. SetActionsElement copies the actions into two maps, one keyed by button and one by
 * menu id; from then on OnNotify and OnMenuCommand look the record up there and hand it to
 * SendAction. DoInit has to run first, because it finds the container the buttons go into. The
 * overflow menu is shared with other users, so the item takes a hold on it, fills it anew when it
 * opens and gives it back on destruction.
 */
#include "chat/items/cards/AppTemplateButtonActionsItem.h"

#include <string>
#include <vector>

#include "chat/ResourceIds.h"
#include "chat/items/cards/MarkdownSafeDrawMenu.h"
#include "chat/items/cards/ScrollCardControlIntoView.h"
#include "chat/items/cards/SharedLinkMenu.h"
#include "controls/DebugLine.h"
#include "duilib/SystemVersion.h"
#include "host/IKavoMessenger.h"
#include "host/IMessageTemplateAction.h"
#include "host/IMessageTemplateActions.h"
#include "host/IMessageTemplateMgr.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/ClickGuard.h"
#include "vadorar/Guid.h"
#include "win32/VersionHelpers.h"
#include "win32/WideCrt.h"
#include "win32/Win32.h"

namespace {

// Starts with a space because Picture appends it straight after the closing quote of the res
// value.
constexpr const WCHAR* kImageSuffix = u" restype='TKIMGRES' corner='6,6,6,6'";
// An action of this style gets a button that can't be pressed or, in the overflow menu, a greyed
// entry.
constexpr int kStyleDisabled = 3;

struct ButtonLook {
  const WCHAR* text[3];   // normal, hot, pushed; null: none set
  const WCHAR* image[3];  // normal, hot, pushed pictures
};

// Styles other than 1 and 2 get the default look, so an unknown number still makes a usable
// button. The tables are static, which keeps the returned reference valid after the call.
const ButtonLook& LookOf(int style) {
  static const ButtonLook kPrimary = {
      {u"#FFFFFFFF", u"#FFFFFFFF", u"#FFFFFFFF"},
      {u"template_msg_btn_primary_normal.svg", u"template_msg_btn_primary_hover.svg",
       u"template_msg_btn_primary_press.svg"}};
  static const ButtonLook kDanger = {
      {u"#FFFFFFFF", u"#FFFFFFFF", u"#FFFFFFFF"},
      {u"template_msg_btn_danger_normal.svg", u"template_msg_btn_danger_hover.svg",
       u"template_msg_btn_danger_press.svg"}};
  static const ButtonLook kDefault = {
      {u"#FF232333", u"#FF0E71EB", u"#FF0C63CE"},
      {u"template_msg_btn_normal.svg", u"template_msg_btn_hover.svg",
       u"template_msg_btn_press.svg"}};
  switch (style) {
    case 1: return kPrimary;
    case 2: return kDanger;
    default: return kDefault;
  }
}

// For template_msg_btn_press.svg this gives res='template_msg_btn_press.svg' restype='TKIMGRES'
// corner='6,6,6,6'.
std::u16string Picture(const WCHAR* file) {
  return std::u16string(u"res='") + file + u"'" + kImageSuffix;
}

Vrel::CStringW ActionText(const std::u16string& text) { return Vrel::CStringW(text.c_str()); }

}  // namespace

// A layout that can't be built is logged and nothing more: m_pButtons then stays null, and the
// methods that use the container check for that.
CAppTemplateButtonActionsItem::CAppTemplateButtonActionsItem(
    DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutAppCardButtonActions), u"XML", callback,
                      manager, this))
    WriteDebugLine(u"CAppTemplateButtonActionsItem", u"the actions item's layout is missing");
}

// The sink is cleared first, since the menu would otherwise keep a pointer to a destroyed item. It
// is cleared only when it is this item, so another item that has since taken the menu over keeps
// its picks.
CAppTemplateButtonActionsItem::~CAppTemplateButtonActionsItem() {
  // The shared menu may be open for this item: releasing the hold closes it.
  if (CMarkdownSafeDrawMenu* menu = GetSharedLinkMenu())
    if (menu->GetSink() == this) menu->SetSink(nullptr);
  ReleaseSharedLinkMenu(m_nMenuHold);
}

// The class has several bases, so the returned void pointer must be cast back to exactly the class
// that was asked for.
LPVOID CAppTemplateButtonActionsItem::GetInterface(LPCTSTR name) {
  if (name && _wcsicmp(name, u"AppTemplateButtonActionsItem") == 0) return this;
  return CAppTemplateContentElementUI::GetInterface(name);
}

void CAppTemplateButtonActionsItem::DoInit() {
  CAppTemplateContentElementUI::DoInit();
  if (m_pManager)
    m_pButtons = dynamic_cast<DuiLib::CContainerUI*>(
        m_pManager->FindSubControlByName(this, u"container_button_actions"));
}

void CAppTemplateButtonActionsItem::SetActionsElement(
    ns_kavo_messager::IMessageTemplateActions* element) {
  if (!m_pButtons || !element) return;
  std::u16string id;
  element->GetId(id);
  const Vrel::CStringW elementId = ActionText(id);
  // The element can lower the limit but not raise it: a reported 3 gives 3, a reported 10 gives 6,
  // and no report gives 6.
  unsigned limit = kMaxButtons;
  unsigned reported = 0;
  if (element->GetLimit(reported)) limit = std::min(reported, kMaxButtons);
  // A limit of 0 would leave every action unreachable: the More button alone stands in.
  if (limit == 0) limit = 1;
  std::vector<ns_kavo_messager::IMessageTemplateAction*> actions;
  if (!element->GetActions(actions)) return;
  // Example with 8 actions and a limit of 6: five actions get their own button, the sixth button
  // becomes More, and actions 6, 7 and 8 become menu entries 1, 2 and 3.
  const bool overflow = actions.size() > limit;
  unsigned made = 0;
  int lastMenuId = 0;
  for (ns_kavo_messager::IMessageTemplateAction* action : actions) {
    if (!action) continue;
    // This text stays on the button when GetText writes nothing, as its result is not checked.
    std::u16string text = u"Empty content!";
    action->GetText(text);
    std::u16string value;
    action->GetValue(value);
    const int style = action->GetStyle();
    // The record holds its own strings, so a later click does not need the action object any more.
    AppTemplateActionRecord record{ActionText(text), elementId, ActionText(value), Vrel::CStringW(),
                                   style != kStyleDisabled};
    // The buttons are used up, so the action goes to the menu. Ids rise in card order, and the
    // map's ordering by id later gives the menu that same order.
    if (made >= limit) {
      m_menuActions[++lastMenuId] = record;
      continue;
    }
    auto* button = new DuiLib::CButtonUI;
    // The container owns the button once Add succeeds; until then it has to be deleted here.
    if (!m_pButtons->Add(button)) {
      delete button;
      continue;
    }
    button->OnNotify += DuiLib::MakeDelegate(this, &CAppTemplateButtonActionsItem::OnNotify);
    ++made;
    // The last slot goes to More, and the action that would have had it becomes menu entry 1. The
    // pre-increment above then continues with 2.
    if (made == limit && overflow) {
      MakeMoreButton(button);
      m_buttonActions[button] = {module_res::Text(chat_res::kStringAppCardMore), Vrel::CStringW(),
                                 Vrel::CStringW(), Vrel::CStringW(), true};
      lastMenuId = 1;
      m_menuActions[lastMenuId] = record;
      // The hold is taken just for an element that overflows, and it needs the paint window, hence
      // the manager check.
      if (m_pManager) AcquireSharedLinkMenu(m_nMenuHold, m_pManager->GetPaintWindow());
    } else {
      MakeActionButton(button, record, style);
      m_buttonActions[button] = record;
    }
  }
}

void CAppTemplateButtonActionsItem::MakeActionButton(DuiLib::CButtonUI* button,
                                                     const AppTemplateActionRecord& record,
                                                     int style) {
  button->SetText(record.text.GetString());
  button->SetToolTip(record.text.GetString());
  button->SetAttribute(u"font", u"2");
  button->SetAttribute(u"textpadding", u"12,0,12,0");
  const ButtonLook& look = LookOf(style);
  // A disabled button is given its one disabled picture; the look's text colours and its three
  // state pictures are not applied.
  if (style == kStyleDisabled) {
    button->SetAttribute(u"disabledimage", Picture(u"template_msg_btn_disable.svg").c_str());
  } else {
    const WCHAR* colours[] = {u"textcolor", u"hottextcolor", u"pushedtextcolor"};
    const WCHAR* images[] = {u"normalimage", u"hotimage", u"pushedimage"};
    for (int i = 0; i < 3; ++i) {
      button->SetAttribute(colours[i], look.text[i]);
      button->SetAttribute(images[i], Picture(look.image[i]).c_str());
    }
  }
  button->SetAttribute(u"valign", u"vcenter");
  button->SetAttribute(u"align", u"center,singleline");
  button->SetAttribute(u"height", u"24");
  button->SetAttribute(u"showhandcursor", u"true");
  button->SetAttribute(u"endellipsis", u"true");
  button->SetEnabled(style != kStyleDisabled);
  button->SetVisible(true);
  // A long text is cut at the widest button with an ellipsis; its tooltip keeps it whole.
  button->SetAutoWidth(true);
  // Measured with practically no width limit to learn what the text wants. The cap is scaled
  // before comparing: at 150% scaling 120 becomes 180 pixels, so a button wanting 170 keeps its
  // automatic width.
  const int natural = button->EstimateSize(SIZE{9999, 9999}).cx;
  if (natural > (m_pManager ? m_pManager->ToPixel(kMaxButtonWidth) : kMaxButtonWidth)) {
    // Automatic width has to go off for the fixed width below to count.
    button->SetAutoWidth(false);
    // The order of these two checks matters, as Windows 10 passes both and the second padding must
    // win: Windows 8 ends with 10, Windows 10 with 12, and older systems keep the 12 set above.
    if (IsWindows8OrGreater()) button->SetAttribute(u"textpadding", u"10,0,10,0");
    if (DuiLib::IsWindows10OrGreater()) button->SetAttribute(u"textpadding", u"12,0,12,0");
    button->SetFixedWidth(kMaxButtonWidth);
  }
}

void CAppTemplateButtonActionsItem::MakeMoreButton(DuiLib::CButtonUI* button) {
  button->SetText(module_res::Text(chat_res::kStringAppCardMore).GetString());
  button->SetAttribute(u"font", u"2");
  // The wide right padding keeps the text clear of the arrow, which is drawn at the right edge as
  // the foreground image.
  button->SetAttribute(u"textpadding", u"10,0,22,0");
  button->SetAttribute(u"textcolor", u"#FF232333");
  button->SetAttribute(u"hottextcolor", u"#FF0E71EB");
  button->SetAttribute(u"pushedtextcolor", u"#FF0C63CE");
  button->SetAttribute(u"normalimage", Picture(u"template_msg_btn_normal.svg").c_str());
  button->SetAttribute(u"hotimage", Picture(u"template_msg_btn_hover.svg").c_str());
  button->SetAttribute(u"pushedimage", Picture(u"template_msg_btn_press.svg").c_str());
  const WCHAR* fores[][2] = {{u"foreimage", u"template_msg_dropdown_normal.svg"},
                             {u"hotforeimage", u"template_msg_dropdown_hover.svg"},
                             {u"pushedforeimage", u"template_msg_dropdown_press.svg"}};
  for (const auto& fore : fores) {
    const std::u16string image = std::u16string(u"res='") + fore[1] +
                                 u"' restype='TKIMGRES' inset='0,4,8,4' halign='right' "
                                 u"valign='center'";
    button->SetAttribute(fore[0], image.c_str());
  }
  button->SetAttribute(u"valign", u"vcenter");
  button->SetAttribute(u"align", u"left,singleline");
  button->SetAttribute(u"height", u"24");
  button->SetAttribute(u"autowidth", u"true");
  button->SetAttribute(u"showhandcursor", u"true");
  button->SetVisible(true);
  // A fresh id in the button's user data is how OnNotify tells this button from the action
  // buttons, which get no user data.
  m_strMoreId = Vrel::VrelGUID::GetStr();
  button->SetUserData(m_strMoreId.GetString());
}

// The container is fixed to the offered width first, so the height returned is the one for that
// width. Without a container the offered size comes back unchanged.
SIZE CAppTemplateButtonActionsItem::EstimateSize(SIZE available) {
  if (!m_pButtons) return available;
  if (m_pButtons->GetFixedWidth() != available.cx) m_pButtons->SetFixedWidth(available.cx);
  return m_pButtons->EstimateSize(available);
}

bool CAppTemplateButtonActionsItem::OnNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg) return true;
  auto* button = dynamic_cast<DuiLib::CButtonUI*>(msg->pSender);
  // One handler serves all the buttons; the sender picks the record, and a sender not in the map
  // is ignored.
  auto found = button ? m_buttonActions.find(button) : m_buttonActions.end();
  if (found == m_buttonActions.end()) return true;
  if (msg->sType == DUI_MSGTYPE_CLICK) {
    // The emptiness check comes first because, without a More button, an empty id would equal the
    // empty user data of an ordinary button and open the menu instead of sending.
    if (!m_strMoreId.IsEmpty() && m_strMoreId == Vrel::CStringW(button->GetUserData().GetData())) {
      ShowMoreMenu(button);
      return false;
    }
    // Drops a click while the guard reports a recent one, so that a double click does not send the
    // action twice. Opening the menu above is not held back by it.
    if (Skarn::ButtonJustClicked()) return false;
    SendAction(found->second);
    return true;
  }
  // Tabbing to a button outside the visible part of the chat brings it into view.
  if (msg->sType == DUI_MSGTYPE_SETFOCUS) ScrollCardControlIntoView(button);
  return true;
}

void CAppTemplateButtonActionsItem::ShowMoreMenu(DuiLib::CControlUI* anchor) {
  CMarkdownSafeDrawMenu* menu = GetSharedLinkMenu();
  if (m_menuActions.empty() || !menu || menu->IsMenuShown()) return;
  // Other items fill the same menu, so their entries are removed and this item's are added on each
  // opening.
  menu->RemoveAllMenus();
  for (const auto& [id, record] : m_menuActions) {
    const UINT entry = static_cast<UINT>(id);
    menu->AddMenuItem(entry, record.text.GetString(), u"", 0, 0, FALSE, 22, 0, u"", u"");
    menu->SetMenuBoldFont(entry, FALSE);
    menu->SetMenuIconVisible(entry, FALSE);
    menu->SetMenuEnabled(entry, record.enabled ? TRUE : FALSE);
  }
  if (!m_pManager) return;
  HWND window = m_pManager->GetPaintWindow();
  POINT at{};
  ::GetCursorPos(&at);
  if (anchor) {
    const RECT& rc = anchor->GetPos();
    // Example: a button from x 100 to 180 with its bottom at 60 gives client point (140, 60). With
    // the client area at screen (200, 300) that is (340, 360), and at 100% scaling the menu is
    // placed at (340, 352).
    at = POINT{(rc.left + rc.right) / 2, rc.bottom};
    ::ClientToScreen(::GetActiveWindow() ? ::GetActiveWindow() : window, &at);
  }
  at.x = m_pManager->ToLogic(at.x);
  at.y = m_pManager->ToLogic(at.y);
  if (anchor) at.y -= 8;
  menu->ChangeParentWnd(window);
  // Set before the menu is shown, so that the pick comes to this item's OnMenuCommand and not to
  // the previous user's.
  menu->SetSink(this);
  menu->ShowMenu(window, at, 0, TRUE);
}

// The id is the key SetActionsElement gave the entry; an id without a record is ignored.
void CAppTemplateButtonActionsItem::OnMenuCommand(int id) {
  auto found = m_menuActions.find(id);
  if (found != m_menuActions.end()) SendAction(found->second);
}

// Without a connection or a card manager the press is dropped silently and not queued. The
// record's text goes along with its value, so the receiver gets both.
void CAppTemplateButtonActionsItem::SendAction(const AppTemplateActionRecord& record) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !messenger->IsConnected()) return;
  ns_kavo_messager::IMessageTemplateMgr* manager = GetMessageTemplateMgr();
  if (!manager) return;
  ns_kavo_messager::TemplateActionRequest request;
  request.sessionId = m_strSessionId.GetString();
  request.messageId = m_strMessageId.GetString();
  request.elementId = record.elementId.GetString();
  request.actionText = record.text.GetString();
  request.actionValue = record.value.GetString();
  manager->SendButtonAction(request);
}

// Walks the container and not m_buttonActions, because that map is ordered by pointer and would
// lose the order on screen.
template <class F>
void CAppTemplateButtonActionsItem::ForEachButton(F&& f) {
  if (!m_pButtons) return;
  for (int i = 0; i < m_pButtons->GetCount(); ++i)
    if (auto* button = dynamic_cast<DuiLib::CButtonUI*>(m_pButtons->GetItemAt(i))) f(button);
}

// Buttons "Yes" and "No" give "Yes No " and a line break. The More button is read by its own text,
// without its menu entries.
void CAppTemplateButtonActionsItem::GetAccessibleText(Vrel::CStringW& text) {
  text.Empty();
  ForEachButton([&](DuiLib::CButtonUI* button) {
    text += Vrel::CStringW(button->GetText().GetData());
    text += u" ";
  });
  if (!text.IsEmpty()) text += u"\r\n";
}

void CAppTemplateButtonActionsItem::SetKeyboardNavigable(bool navigable) {
  ForEachButton([&](DuiLib::CButtonUI* button) { button->SetKeyboardEnabled(navigable); });
}

bool CAppTemplateButtonActionsItem::HasFocus() {
  bool focused = false;
  ForEachButton([&](DuiLib::CButtonUI* button) { focused = focused || button->IsFocused(); });
  return focused;
}
