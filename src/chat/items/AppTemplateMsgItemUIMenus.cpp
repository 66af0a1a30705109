// The app card's links and menus: the card hears its window's right clicks and the link
// activations of its rich edits; links open pages, mail drafts, chats, calls and meeting
// joins, and the one shared link menu offers the choices (open, copy, call, join).

#include <ctime>

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/LinkAddress.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/cards/AppTemplateSubBody.h"
#include "chat/items/cards/CardShellRequests.h"
#include "chat/items/cards/MarkdownSafeDrawMenu.h"
#include "chat/items/cards/SharedLinkMenu.h"
#include "chat/items/richtext/RichText.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/IPTUIChatDataManager.h"
#include "chat/services/WindowHelpers.h"
#include "host/IYLPTAppAPI.h"
#include "host/JoinMeetingRecords.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "skarn/Clipboard.h"
#include "skarn/EmailCheck.h"
#include "skarn/PhoneNumberCheck.h"
#include "vadorar/Convert.h"
#include "win32/Win32.h"

namespace {

// The menu's commands.
enum CardMenuCommand : UINT {
  // These ids are given to the shared menu and come back through OnMenuCommand, so a new id needs
  // both an AddCardMenuItem call and a case there.
  kCardMenuCopyText = 1,
  kCardMenuCopyTarget = 2,
  kCardMenuJoin = 3,
  kCardMenuCall = 4,
  kCardMenuOpen = 5,
};
constexpr int kCardMenuItemHeight = 22;
// The shell request's mode that opens its text as a link: the card's targets are links.
constexpr LPARAM kOpenAsLink = 2;

// Copying counts as barred while there is no data manager.
bool CopyAllowed() {
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  return data && data->IsCopyAllowed();
}

// The item is added first because the three setters find it by its id.
void AddCardMenuItem(CMarkdownSafeDrawMenu* menu, UINT id, UINT text, bool enabled) {
  const Vrel::CStringW label = module_res::Text(text);
  menu->AddMenuItem(id, label.GetString(), u"", 0, 0, FALSE, kCardMenuItemHeight, 0, u"", u"");
  menu->SetMenuBoldFont(id, FALSE);
  menu->SetMenuIconVisible(id, FALSE);
  menu->SetMenuEnabled(id, enabled ? TRUE : FALSE);
}

// A control counts as inside itself, and a null control is inside nothing.
bool IsInside(const DuiLib::CControlUI* control, const DuiLib::CControlUI* ancestor) {
  for (; control; control = control->GetParent())
    if (control == ancestor) return true;
  return false;
}

// The rich edits of the card, collected without looking into anything but the card's tree.
void CollectEdits(DuiLib::CControlUI* control, std::vector<CMarkdownUIRichEdit*>& edits) {
  if (auto* edit = dynamic_cast<CMarkdownUIRichEdit*>(control)) edits.push_back(edit);
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(control);
  for (int i = 0; container && i < container->GetCount(); ++i)
    CollectEdits(container->GetItemAt(i), edits);
}

}  // namespace

// Walks the card's present tree and returns the pointer found there, not the one received, so a
// caller may use the result as a live edit. It is null for address zero, an unknown address or a
// card without its body.
CMarkdownUIRichEdit* CAppTemplateMsgItemUI::FindOwnEdit(WPARAM address) {
  if (!address) return nullptr;
  std::vector<CMarkdownUIRichEdit*> edits;
  if (m_pTemplateMessageBody) CollectEdits(m_pTemplateMessageBody, edits);
  // Only the address is compared: a stray message may name anything at all.
  for (CMarkdownUIRichEdit* edit : edits)
    if (reinterpret_cast<WPARAM>(edit) == address) return edit;
  return nullptr;
}

LRESULT CAppTemplateMsgItemUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam,
                                              bool& bHandled) {
  // Stays false for messages that are not this card's, so that others can still take them.
  bHandled = false;
  if (uMsg == WM_CONTEXTMENU) {
    if (m_pManager) bHandled = OnContextMenuAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    return 0;
  }
  if (uMsg != CMarkdownUIRichEdit::kMsgSegmentAction) return 0;
  // For this message wParam holds the address of the sending edit and lParam how the link was
  // activated: 0 for the pointer, 1 for the keyboard.
  CMarkdownUIRichEdit* edit = FindOwnEdit(wParam);
  if (!edit) return 0;
  // From here the message is consumed, even when the pointer has left the link and nothing opens.
  bHandled = true;
  if (lParam == 0) {
    if (edit->IsHovering()) {
      const RichTextSegment segment = edit->GetCurrentSegment();
      OnLinkActivated(segment, edit, 1);
    }
  } else if (lParam == 1) {
    OnLinkActivated(edit->GetFocusedSegment(), edit, 2);
  }
  return 0;
}

bool CAppTemplateMsgItemUI::OnContextMenuAt(POINT screen) {
  HWND window = m_pManager->GetPaintWindow();
  if (!window) return false;
  // The message gives screen coordinates while FindControl works in those of the window, hence the
  // conversion on a copy.
  POINT client = screen;
  ::ScreenToClient(window, &client);
  DuiLib::CControlUI* control = m_pManager->FindControl(client);
  // Right clicks elsewhere (another row, the card's own header part) are the list's.
  if (!control || !m_pTemplateMessageBody || !IsInside(control, m_pTemplateMessageBody))
    return false;
  auto* rich = dynamic_cast<DuiLib::CRichEditUI*>(control);
  // A click in the body beside its texts counts as handled, without a menu.
  if (!rich) return true;
  const long length = static_cast<long>(rich->GetText().GetLength());
  long start = 0;
  long end = 0;
  rich->GetSel(start, end);
  const bool empty = start == end;
  // With a text of 12 characters, a selection from 0 to 12 is the whole text, 3 to 7 is a part,
  // and 5 to 5 is empty.
  const bool all = !empty && end - start == length;
  if (auto* edit = dynamic_cast<CMarkdownUIRichEdit*>(rich)) {
    // The address the edit keeps belongs to the link under the pointer only while one is.
    const CHARRANGE over = edit->GetHighlightRange();
    const DuiLib::CDuiString url =
        over.cpMax > over.cpMin ? edit->GetActionLinkerURL() : DuiLib::CDuiString();
    // The link menu needs the whole text selected or nothing. With a part selected the code goes
    // on to the text menu, so the user's selection can be copied.
    if (!url.IsEmpty() && (all || empty)) {
      if (empty) edit->SetSelAll();
      m_menuSegment = RichTextSegment{};
      m_menuSegment.kind = 1;
      m_menuSegment.link = url;
      m_menuSegment.text = edit->GetSelText();
      ShowLinkMenu(edit);
      return true;
    }
    // Second way to a link, for an edit that reports no address: the segment under the pointer, if
    // it is of kind 1.
    if (url.IsEmpty() && edit->IsHovering() && edit->GetCurrentSegment().kind == 1) {
      const RichTextSegment segment = edit->GetCurrentSegment();
      // For a segment from 4 to 9, a selection of exactly 4 to 9 or an empty one opens the link
      // menu; 4 to 7 falls through to the text menu.
      const bool onSegment = start == segment.start && end == segment.end;
      if (onSegment || empty) {
        edit->SetSel(segment.start, segment.end);
        m_menuSegment = segment;
        m_menuSegment.kind = 1;
        ShowLinkMenu(edit);
        return true;
      }
    }
  }
  // The reset drops the link of an earlier menu, so no command can act on an old target.
  m_menuSegment = RichTextSegment{};
  m_menuSegment.text = rich->GetSelText();
  ShowTextMenu(rich);
  return true;
}

// The segment's kind picks the action: 1 a web link, 2 a phone number, 3 a mail address, 5 a chat
// session; other kinds do nothing. Without the session service no kind is acted on, calls and mail
// included.
void CAppTemplateMsgItemUI::OnLinkActivated(const RichTextSegment& segment,
                                            CMarkdownUIRichEdit* edit, int positionMode) {
  CChatSessionService* service = GetChatSessionService();
  if (!service) return;
  const Vrel::CStringW target(segment.link.GetData());
  switch (segment.kind) {
    case 1:
      // A target that looks like a meeting or phone number gets a menu, as it can mean several
      // things. Other targets are offered to the app first, and go out as a link when it declines.
      if (Skarn::IsPossibleMeetingOrPhoneNumber(target.GetString()))
        ShowNumberMenu(segment, edit, positionMode);
      else if (!service->HandleLinkInApp(target.GetString())) OpenUrl(target);
      break;
    case 2:
      // A number is dialled at once just when the visible text is the number itself. Text "Help
      // desk" over target 100 opens the menu, so the user sees a choice before a call starts; text
      // 100 over target 100 calls directly.
      if (target != segment.text.GetData()) ShowNumberMenu(segment, edit, positionMode);
      else DialNumber(target);
      break;
    case 3:
      if (Skarn::IsValidEmail(target.GetString())) OpenUrl(MailtoLinkOfAddress(target));
      break;
    case 5:
      // A chat opens only if its session is already known; an unknown id is ignored.
      if (service->GetSession(target.GetString(), 0)) {
        if (IPTUIChatManager* chats = GetPTUIChatManager())
          chats->OpenChatSession(target.GetString(), 1, 1);
      }
      break;
    default: break;
  }
}

void CAppTemplateMsgItemUI::OpenUrl(const Vrel::CStringW& url) {
  SendCardShellRequest(m_pManager, url, kOpenAsLink);
}

bool CAppTemplateMsgItemUI::CanDialNumbers() {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  // Calls need the plug-in present, its service available and at least one of the two calling
  // capabilities.
  return sip && sip->IsSipCallAvailable() != 0 &&
         (sip->HasCallingCapabilityA() || sip->HasCallingCapabilityB());
}

void CAppTemplateMsgItemUI::DialNumber(const Vrel::CStringW& number) {
  // This check also covers the pointer used on the next line: it fails when there is no plug-in
  // manager.
  if (!CanDialNumbers()) return;
  GetSipcallPluginManager()->CallNumber(number.GetString(), u"");
}

POINT CAppTemplateMsgItemUI::MenuPosition(const RichTextSegment& segment, CMarkdownUIRichEdit* edit,
                                          int positionMode) const {
  POINT at{0, 0};
  if (!m_pManager) return at;
  if (positionMode == 1) {
    ::GetCursorPos(&at);
  } else if (positionMode == 2 && edit) {
    // The character position is relative to the window, so it is turned into screen coordinates to
    // match what the pointer branch yields.
    at = edit->GetCharPos(segment.end);
    ::ClientToScreen(m_pManager->GetPaintWindow(), &at);
  } else {
    // An unknown mode, or mode 2 without an edit, gives the point 0, 0.
    return at;
  }
  // Both branches yield device pixels. If the manager scales by 150 percent, a pointer at 300, 150
  // becomes 200, 100.
  return POINT{m_pManager->ToLogic(at.x), m_pManager->ToLogic(at.y)};
}

void CAppTemplateMsgItemUI::ShowSharedMenu(POINT at) {
  CMarkdownSafeDrawMenu* menu = GetSharedLinkMenu();
  HWND window = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
  if (!menu || !window) return;
  // The menu is shared, so its parent window and sink are set anew at every showing; otherwise a
  // choice could reach the card that used it before.
  menu->ChangeParentWnd(window);
  menu->SetSink(this);
  menu->ShowMenu(window, at, 0, TRUE);
}

void CAppTemplateMsgItemUI::ShowNumberMenu(const RichTextSegment& segment,
                                           CMarkdownUIRichEdit* edit, int positionMode) {
  IYLPTAppAPI* app = GetPTAppAPI();
  CMarkdownSafeDrawMenu* menu = GetSharedLinkMenu();
  // Tested before anything changes: rebuilding an open menu would swap the items and the kept
  // segment under the user's choice.
  if (!app || !edit || !menu || menu->IsMenuShown()) return;
  menu->RemoveAllMenus();
  m_menuSegment = segment;
  // Forgets the meeting of an earlier menu, so Join can act just on a number found below.
  m_numberToJoin.Empty();
  if (segment.kind == 1) {
    BOOL phone = FALSE;
    BOOL meeting = FALSE;
    LONGLONG number = 0;
    // One number may pass as both a phone and a meeting number; the menu then offers Join first
    // and Call after it, if calls can be placed.
    Skarn::IsPossibleMeetingOrPhoneNumber(segment.link.GetData(), phone, meeting, number);
    if (meeting) {
      // Join is still listed, but greyed, while the join state is not 0.
      AddCardMenuItem(menu, kCardMenuJoin, chat_res::kStringCardMenuJoin,
                      app->GetMeetingJoinState() == 0);
      m_numberToJoin = Vrel::Int64ToString(number);
    }
    if (phone && CanDialNumbers())
      AddCardMenuItem(menu, kCardMenuCall, chat_res::kStringCardMenuCall, true);
  } else if (segment.kind == 2 && CanDialNumbers()) {
    AddCardMenuItem(menu, kCardMenuCall, chat_res::kStringCardMenuCall, true);
  }
  if (CopyAllowed())
    AddCardMenuItem(menu, kCardMenuCopyTarget, chat_res::kStringCardMenuCopy, true);
  ShowSharedMenu(MenuPosition(segment, edit, positionMode));
}

void CAppTemplateMsgItemUI::ShowLinkMenu(CMarkdownUIRichEdit* edit) {
  CMarkdownSafeDrawMenu* menu = GetSharedLinkMenu();
  if (!CopyAllowed() || !edit || !menu || menu->IsMenuShown()) return;
  menu->RemoveAllMenus();
  AddCardMenuItem(menu, kCardMenuOpen, chat_res::kStringCardMenuOpen, true);
  AddCardMenuItem(menu, kCardMenuCopyTarget, chat_res::kStringCardMenuCopyLink, true);
  // The menu keeps a plain integer without a type, and OnMenuCommand reads such data back as a
  // CControlUI pointer. Casting to that base first keeps the address right should the edit have
  // several bases.
  menu->SetData(reinterpret_cast<UINT_PTR>(static_cast<DuiLib::CControlUI*>(edit)));
  if (m_pManager) ShowSharedMenu(MenuPosition(m_menuSegment, edit, 1));
}

void CAppTemplateMsgItemUI::ShowTextMenu(DuiLib::CControlUI* control) {
  CMarkdownSafeDrawMenu* menu = GetSharedLinkMenu();
  if (!CopyAllowed() || !control || !menu || menu->IsMenuShown()) return;
  menu->RemoveAllMenus();
  AddCardMenuItem(menu, kCardMenuCopyText, chat_res::kStringCardMenuCopy, true);
  // Keeps the control and not its text: the copy command reads the selection when the item is
  // chosen.
  menu->SetData(reinterpret_cast<UINT_PTR>(control));
  // Mode 1 takes the pointer's position, so neither the segment nor an edit is needed.
  if (m_pManager) ShowSharedMenu(MenuPosition(m_menuSegment, nullptr, 1));
}

// Called by the shared menu on the card last set as its sink. It works on what was kept when the
// menu was built, so m_menuSegment and m_numberToJoin must be set before the menu is shown.
void CAppTemplateMsgItemUI::OnMenuCommand(int id) {
  HWND window = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
  // A copy, so the target does not depend on m_menuSegment, which the cases below reset.
  const Vrel::CStringW target(m_menuSegment.link.GetData());
  switch (id) {
    case kCardMenuCopyText: {
      CMarkdownSafeDrawMenu* menu = GetSharedLinkMenu();
      auto* held = menu ? reinterpret_cast<DuiLib::CControlUI*>(menu->GetData()) : nullptr;
      // The menu's data is only ever one of this card's edits; it is compared, not trusted.
      auto* edit = dynamic_cast<DuiLib::CRichEditUI*>(held);
      // The edit must still sit in this card's tree, or nothing is copied.
      if (edit && m_pManager && IsInside(edit, this))
        Skarn::StringToClipboard(edit->GetSelText().GetData(), window);
      break;
    }
    case kCardMenuCopyTarget:
      if (!target.IsEmpty() && m_pManager) Skarn::StringToClipboard(target.GetString(), window);
      m_menuSegment = RichTextSegment{};
      break;
    case kCardMenuJoin: {
      IYLPTAppAPI* app = GetPTAppAPI();
      LONGLONG number = 0;
      // The kept number is read back with the same checks: a bad one joins nothing.
      BOOL phone = FALSE;
      BOOL meeting = FALSE;
      Skarn::IsPossibleMeetingOrPhoneNumber(m_numberToJoin.GetString(), phone, meeting, number);
      // The number must parse as a meeting and be above zero, and the request is filled from the
      // parsed value and not from the kept text.
      if (app && meeting && number > 0) {
        JoinMeetingRequest request;
        FillJoinMeetingParam(request, Vrel::Int64ToString(number).GetString(), u"", u"", u"", 0, 0,
                             u"", u"", u"", u"", static_cast<int>(std::time(nullptr)), 0);
        app->JoinMeeting(request);
      }
      // Cleared whether or not a join was sent, so one menu choice leads to at most one join.
      m_numberToJoin.Empty();
      m_menuSegment = RichTextSegment{};
      break;
    }
    case kCardMenuCall:
      if (!target.IsEmpty()) DialNumber(target);
      m_menuSegment = RichTextSegment{};
      break;
    case kCardMenuOpen:
      if (!target.IsEmpty()) OpenUrl(target);
      m_menuSegment = RichTextSegment{};
      break;
    default: break;
  }
}

// Bound for the two header lines: a notification from any other sender is passed over. The result
// is true in every case, which lets duilib go on to further handlers of the same event.
bool CAppTemplateMsgItemUI::OnHeaderNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  auto* edit = msg ? dynamic_cast<CMarkdownUIRichEdit*>(msg->pSender) : nullptr;
  if (!edit || (edit != m_pEditHeader && edit != m_pEditSubHeader)) return true;
  // Entering and leaving a link come as a pair, and the hover card is shown and hidden for the
  // same edit.
  if (msg->sType == DUI_MSGTYPE_MOUSEENTERLINK) richtext::ShowLinkHoverCard(edit);
  else if (msg->sType == DUI_MSGTYPE_MOUSELEAVELINK) richtext::HideLinkHoverCard(edit);
  return true;
}
