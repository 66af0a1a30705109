// The message menu of a list: which entries a message gets, by what the backend, the session
// and the row allow, built into the owner's shared menu and shown where the user asked for
// it, or only counted for the hover bar's more button.

#include <memory>

#include "chat/ResourceIds.h"
#include "chat/items/CodeSnippetMsgItemUI.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/MsgContainerElementBase.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/items/TextFormatter.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/panel/PanelMenuCommands.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/IPTUIChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/ControlUI.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "host/IWebFile.h"
#include "module/EditionHook.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "phone/IPTUIPhoneManager.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "skarn/DrawMenu.h"
#include "skarn/PhoneNumberCheck.h"
#include "vadorar/Time.h"
#include "win32/WinUser.h"

namespace {

using ns_kavo_messager::IMessengerMessage;

// Two years in the backend's microseconds: older messages can no longer be deleted.
constexpr int64_t kMenuDeleteAgeLimitUs = 63'072'000'000'000LL;
// AddMenuItem takes this height for each entry and the next one for separators, so the two adding
// helpers below and the separator helper share one layout.
constexpr int kMenuEntryHeight = 22;
constexpr int kMenuSeparatorHeight = 5;
// MenuHookFlag passes this category and the event below to InvokeEditionHook as its first two
// arguments.
constexpr int kMenuHookCategory = 0;
constexpr int kMenuHookEvent = 8;

// Adds a plain entry whose text comes from the resources. The font and icon calls address the
// entry by its id, so they can only follow AddMenuItem. Callers that grey an entry with
// SetMenuEnabled likewise do it after this call.
void MenuAddEntry(Skarn::CDrawMenu* menu, UINT id, UINT textId) {
  menu->AddMenuItem(id, module_res::Text(textId), u"", 0, 0, FALSE, kMenuEntryHeight, 0, u"", u"");
  menu->SetMenuBoldFont(id, FALSE);
  menu->SetMenuIconVisible(id, FALSE);
}

// The same entry for a text put together at run time, such as "open with" plus the name of a
// service.
void MenuAddEntryText(Skarn::CDrawMenu* menu, UINT id, const Vrel::CStringW& text) {
  menu->AddMenuItem(id, text, u"", 0, 0, FALSE, kMenuEntryHeight, 0, u"", u"");
  menu->SetMenuBoldFont(id, FALSE);
  menu->SetMenuIconVisible(id, FALSE);
}

// No menu starts with a separator.
void MenuAddSeparator(Skarn::CDrawMenu* menu) {
  // Only the top of the menu is guarded here. Two calls in a row would add two separators, so
  // callers first work out whether an entry follows, as with "canSticker || owned", and ask for
  // the separator only then.
  if (menu->GetMenuItemCount() > 0)
    menu->AddMenuItem(0, u"", u"", 0, 0, TRUE, kMenuSeparatorHeight, 0, u"", u"");
}

// The edition may take the entries away that need a clear flag.
bool MenuHookFlag() {
  // The flag starts out clear, so if the hook leaves it untouched the result is false and the
  // entries guarded by !hookFlag stay in the menu.
  BOOL flag = FALSE;
  InvokeEditionHook(kMenuHookCategory, kMenuHookEvent, 1, &flag);
  return flag != FALSE;
}

// Younger than two years; a message stamped in the future (a clock ahead) counts as young.
bool MenuIsYoung(const IMessengerMessage* message) {
  // The limit is 730 days of 86,400 seconds, that is 63,072,000 seconds in microseconds. The
  // comparison is strict, so a message of exactly that age is no longer young. The cast keeps the
  // difference signed: a stamp in the future gives a negative age, which is below the limit.
  return Vrel::Time::Now() - static_cast<int64_t>(message->GetTime()) < kMenuDeleteAgeLimitUs;
}

// An empty first string never matches. While the user's own JID is unknown, a message without a
// sender is therefore not taken for an own one. A null second string is compared as an empty one.
bool MenuSameNoCase(const Vrel::CStringW& a, const WCHAR* b) {
  return !a.IsEmpty() && a.CompareNoCase(b ? b : u"") == 0;
}

// Any nonzero flag counts as protected; the builders use this to choose between deleting a file
// and deleting the whole message.
bool MenuIsProtected(const IMessengerMessage* message) { return message->GetProtectionFlag() != 0; }

// A null and an empty linked id mean the same here: the message is not on the server, so no delete
// entry that asks for it is offered.
bool MenuHasServerId(const IMessengerMessage* message) {
  const WCHAR* id = message->GetLinkedId();
  return id && *id;
}

// Messages the star does not apply to: protected, withdrawn or gone, calls, unsettled or
// failed ones.
bool MenuIsNotStarrable(IMessengerMessage* message) {
  // Null counts as not starrable, so the caller adds neither star entry. The test has to come
  // first because the ones below call into the message.
  if (!message) return true;
  if (message->IsWithdrawn() || message->IsUnavailable() || MenuIsProtected(message) ||
      message->IsRestricted())
    return true;
  // Both ends belong to the range: types 50 and 54 are refused, while 49 and 55 go on to the
  // unsettled and failed tests.
  const int type = message->GetMessageType();
  if (type >= 50 && type <= 54) return true;
  return IsBackendMessageUnsettled(message) || IsBackendMessageFailed(message);
}

// What every builder evaluates of the session once.
struct MenuSessionTests {
  // The defaults refuse everything: no service, an empty JID and three false flags. Whatever
  // MenuEvaluateSession cannot find out therefore takes entries away instead of adding them.
  ISessionService* service = nullptr;
  Vrel::CStringW myJid;
  bool ready = false;
  // Comes from the chat session service, while the other values come from the session service; a
  // missing chat service clears this flag alone.
  bool canPost = false;
  bool mayAct = false;
};

// Takes a snapshot of the session for one builder. Without a session service the defaults are
// returned, and since ready is then false the entries that depend on it are dropped.
MenuSessionTests MenuEvaluateSession(const Vrel::CStringW& sessionId) {
  MenuSessionTests tests;
  tests.service = GetSessionService();
  CChatSessionService* chat = GetChatSessionService();
  if (!tests.service) return tests;
  tests.myJid = tests.service->GetMyJid();
  tests.ready = tests.service->IsConnected();
  tests.canPost = chat && chat->CanPostInSession(sessionId.GetString());
  // The permission is asked for the user's own JID, so myJid has to be filled before this call.
  tests.mayAct =
      tests.service->HasSessionPermission(sessionId.GetString(), tests.myJid.GetString());
  return tests;
}

// The own-message delete of the file and voice menus: ready, own, young, on the server and
// not held back.
bool MenuOwnDeleteAllowed(const MenuSessionTests& tests, IMessengerMessage* message,
                          bool needMayAct) {
  // The ready test comes first and fails when there was no session service. needMayAct is true for
  // picture, file, snippet and voice rows and false for the attachments of a text-with-files
  // message, which do not need the session permission. The message must not be null.
  return tests.ready && MenuSameNoCase(tests.myJid, message->GetSenderId()) &&
         MenuIsYoung(message) && MenuHasServerId(message) && !message->IsRestricted() &&
         tests.canPost && (!needMayAct || tests.mayAct);
}

}  // namespace

// ---- the sink operations ----

bool CChatMessageListHelper::ResetContextMenu() {
  // A menu that is on the screen is left as it is, and false tells the caller that it cannot be
  // rebuilt now. The builders below only append and never clear the menu they get, so entries of
  // an earlier build stay in the shared menu unless this ran before.
  if (!m_pMessageMenu || m_pMessageMenu->IsMenuShown()) return false;
  m_pMessageMenu->RemoveAllMenus();
  return true;
}

bool CChatMessageListHelper::ShowContextMenu(const Vrel::CStringW& sessionId,
                                             const Vrel::CStringW& messageId, int rowKind,
                                             CMessageItemBase* row, const Vrel::CStringW& text,
                                             int trigger, CMessageItemBase* origin, int reserved,
                                             POINT anchor) {
  // Builds into the owner's shared menu and shows it in the same call. A false result can come
  // after some entries were added, because the builders of the single kinds run after the common
  // entries.
  return BuildMessageContextMenu(m_pMessageMenu, sessionId, messageId, rowKind, row, text, trigger,
                                 true, origin, reserved, anchor);
}

// Builds the menu that a click would show, but into a temporary one, so the shared menu keeps its
// entries even while it is open. The hover bar gets a number that follows the same rules as the
// real menu.
int CChatMessageListHelper::CountContextMenuItems(const Vrel::CStringW& sessionId,
                                                  const Vrel::CStringW& messageId, int rowKind,
                                                  CMessageItemBase* row, const Vrel::CStringW& text,
                                                  int trigger) {
  // The commands act on the last shown menu's target: counting must leave it alone.
  const Vrel::CStringW keptSession = m_menuTarget.sessionId;
  const Vrel::CStringW keptMessage = m_menuTarget.messageId;
  const Vrel::CStringW keptExtra = m_menuTarget.extra;
  auto counting = std::make_unique<Skarn::CDrawMenu>();
  // With show false the build neither reads nor changes the user's selection and opens nothing.
  // The reserved value 0 lets the pin, unread, edit and delete entries count, and the point (-1,
  // -1) stands for no anchor.
  BuildMessageContextMenu(counting.get(), sessionId, messageId, rowKind, row, text, trigger, false,
                          nullptr, 0, POINT{-1, -1});
  m_menuTarget.sessionId = keptSession;
  m_menuTarget.messageId = keptMessage;
  m_menuTarget.extra = keptExtra;
  // The count is read before the menu is released. If the build stopped at its first checks the
  // menu is still empty and the result is 0.
  const int count = counting->GetMenuItemCount();
  counting->ReleaseMenu();
  return count;
}

// ShowBuiltMenu makes this helper the sink of the menu. This callback and the next two only pass
// the event on to the owner's sink, and the event is dropped when there is none.
void CChatMessageListHelper::OnMenuClosed(int id) {
  if (m_pDrawMenuSink) m_pDrawMenuSink->OnMenuClosed(id);
}

void CChatMessageListHelper::OnMenuReserved(int value) {
  if (m_pDrawMenuSink) m_pDrawMenuSink->OnMenuReserved(value);
}

void CChatMessageListHelper::OnMenuItemSelected(int id) {
  if (m_pDrawMenuSink) m_pDrawMenuSink->OnMenuItemSelected(id);
}

// Unlike the callbacks above, the begin and end events are handled here and not forwarded: they
// bracket the time during which the list is told that a menu is open. Each begin needs its end, or
// the list would go on believing so. A null list or one of another type is skipped by the cast.
void CChatMessageListHelper::OnBeginPopUpMenu() {
  if (auto* list = dynamic_cast<CListUIEx*>(m_pList)) list->SetMenuOpen(true);
}

void CChatMessageListHelper::OnEndPopUpMenu() {
  if (auto* list = dynamic_cast<CListUIEx*>(m_pList)) list->SetMenuOpen(false);
}

// ---- the skeleton ----

bool CChatMessageListHelper::BuildMessageContextMenu(
    Skarn::CDrawMenu* menu, const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
    int rowKind, CMessageItemBase* row, const Vrel::CStringW& text, int trigger, bool show,
    CMessageItemBase* /*origin*/, int reserved, POINT anchor) {
  // These two tests come before the target is written, so a refused call leaves the target of the
  // last menu alone. The paint manager is needed later, when MenuPoint asks it for the window and
  // the focus.
  if (!m_pPaintManager || !menu || !row) return false;
  // A helper bound to a session accepts only that session's messages; one with an empty session id
  // takes any.
  if (!m_strSessionId.IsEmpty() && m_strSessionId != sessionId) return false;

  // The target is filled before the look-ups because the builders of the single kinds read the
  // session, message and file from it and not from parameters. It also means that a build which
  // fails further down has already moved the target to this message.
  m_menuTarget.extra = text;
  m_menuTarget.sessionId = sessionId;
  m_menuTarget.messageId = messageId;
  // Rows with a single file always use index 0. A text-with-files row keeps the index it finds,
  // since TakeAttachmentTarget may have stored the key of one of its attachments there.
  if (row->GetItemType() != CMessageItemBase::kItemTextWithFiles) m_menuTarget.fileIndex = 0;

  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return false;
  ns_kavo_messager::IMessengerSession* session =
      messenger->GetSessionByIdAlt(sessionId.GetString());
  if (!session) return false;
  IMessengerMessage* message = session->GetMessageById(messageId.GetString());
  ISessionService* service = GetSessionService();
  // The thread data manager is checked here once, so that the thread mark test below can call it
  // without a check of its own.
  if (!message || !service || !service->GetThreadDataMgr()) return false;
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  if (!data) return false;

  const MenuSessionTests tests = MenuEvaluateSession(sessionId);
  // Either mark on the session is enough to take the thread mark entry away from all of its
  // messages.
  const bool marked =
      service->IsGroupMarked(sessionId.GetString()) || service->IsBuddyFlagA(sessionId.GetString());
  const bool hookFlag = MenuHookFlag();
  const WCHAR* sid = sessionId.GetString();
  const WCHAR* mid = messageId.GetString();

  // Common entries.
  if (message->HasThreadSupport() && row->IsReplyable() && !marked &&
      !IsBackendMessageUnsettled(message)) {
    // The backend's present state decides which of the two commands appears, so a message never
    // shows both the set and the clear entry.
    if (service->GetThreadDataMgr()->IsMessageMarked(sid, mid))
      MenuAddEntry(menu, panel_menu::kClearThreadMark, chat_res::kStringMenuClearThreadMark);
    else MenuAddEntry(menu, panel_menu::kSetThreadMark, chat_res::kStringMenuSetThreadMark);
  }
  if (!MenuIsNotStarrable(message) && !row->IsActionLocked()) {
    // The star is looked up by the row's session and the message's server time, not by the message
    // id.
    if (messenger->IsMessageStarred(row->GetSessionId().GetString(), message->GetServerTime()))
      MenuAddEntry(menu, panel_menu::kUnstarMessage, chat_res::kStringHoverMenuUnstar);
    else MenuAddEntry(menu, panel_menu::kStarMessage, chat_res::kStringMenuStar);
  }
  // Text-with-files rows are left out because AddTextAndFileMenuItems decides about sharing by its
  // own tests and uses another command.
  if (!hookFlag && row->CanShareFile() && rowKind != CMessageItemBase::kItemTextWithFiles) {
    MenuAddEntry(menu, panel_menu::kShareFile,
                 message->UsesAlternateFileWording() ? chat_res::kStringMenuShareFileAlt
                                                     : chat_res::kStringMenuShare);
    // The window that shares a file with other chats is not there yet.
    menu->SetMenuEnabled(panel_menu::kShareFile, FALSE);
  }
  // Plain text rows are skipped because AddTextMenuItems adds their pin and unread entries itself,
  // by the protection state of the message. A nonzero reserved value drops these entries there as
  // well.
  if (rowKind != CMessageItemBase::kItemText && reserved == 0) {
    const bool canChange = service->CanPinMessage(sid, mid) && !row->IsActionLocked();
    if (canChange) {
      if (service->IsPinnedMessage(sid, mid))
        MenuAddEntry(menu, panel_menu::kUnpinMessage, chat_res::kStringUnpinTitle);
      else MenuAddEntry(menu, panel_menu::kPinMessage, chat_res::kStringHoverMenuPin);
    }
    // Marking read and unread share one command id and differ only in the text, unlike pin and
    // star, which have an id for each direction. The command's handler therefore has to look at
    // the row's state to know which way to go.
    if (service->IsMessageActionAllowed(sid, mid) && !row->IsActionLocked())
      MenuAddEntry(
          menu, panel_menu::kMarkUnread,
          row->IsMarkedUnread() ? chat_res::kStringMenuMarkRead : chat_res::kStringMenuMarkUnread);
  }

  // Entries of the kind.
  bool deleteAdded = false;
  // Two flags steer the closing step after the switch: a builder sets deleteAdded when it has
  // offered a delete entry of its own, and trailingDelete is cleared for kinds that must not get
  // one at all.
  bool trailingDelete = true;
  // The choice goes by rowKind, while the file index above went by the row's own type, so the
  // caller has to pass a matching pair. The text, text-with-files and snippet builders cast the
  // row and return false on a mismatch, which ends the build before anything is shown.
  switch (rowKind) {
    case CMessageItemBase::kItemText:
      if (!AddTextMenuItems(menu, row, trigger, message, deleteAdded, reserved, show)) return false;
      break;
    case CMessageItemBase::kItemTextWithFiles:
      if (!AddTextAndFileMenuItems(menu, row, trigger, message, deleteAdded, reserved, show))
        return false;
      break;
    case CMessageItemBase::kItemImage:
      // Picture, snippet and GIF rows record the backend's type in the target. Attachments get
      // theirs from TakeAttachmentTarget instead.
      m_menuTarget.messageType = message->GetMessageType();
      if (!AddImageMenuItems(menu, row, trigger, message, deleteAdded)) return false;
      break;
    case CMessageItemBase::kItemFile:
      if (!AddFileMenuItems(menu, row, trigger, message, deleteAdded)) return false;
      break;
    case CMessageItemBase::kItemCodeSnippet:
      m_menuTarget.messageType = message->GetMessageType();
      if (!AddCodeSnippetMenuItems(menu, row, trigger, message, deleteAdded)) return false;
      break;
    case CMessageItemBase::kItemGif: {
      m_menuTarget.messageType = message->GetMessageType();
      const WCHAR* gifId = message->GetGifId();
      // Either of the two stored variants of the GIF is enough. The result matters only for the
      // sticker entry; saving and copying are offered regardless.
      const bool gifReady =
          messenger->IsGiphyFileReady(gifId, 1) || messenger->IsGiphyFileReady(gifId, 0);
      MenuAddEntry(menu, panel_menu::kSavePictureAs, chat_res::kStringMenuSaveAs);
      MenuAddEntry(menu, panel_menu::kCopyPicture, chat_res::kStringInputItemCopy);
      if (!hookFlag) {
        const bool fileService = tests.ready && data->IsFileContentAvailable();
        const bool canAddSticker = fileService && !data->IsFileSharingBlocked() && gifReady;
        // An own GIF is judged by sender, posting right and session permission; age and server id,
        // which MenuOwnDeleteAllowed asks for, play no part here.
        const bool canDelete = fileService && MenuSameNoCase(tests.myJid, message->GetSenderId()) &&
                               tests.canPost && tests.mayAct;
        // Both answers are known before the separator is added, so it never ends up as the last
        // line of the menu.
        if (canAddSticker || canDelete) MenuAddSeparator(menu);
        if (canAddSticker)
          MenuAddEntry(menu, panel_menu::kAddToStickers, chat_res::kStringSharedFileAddToEmoji);
        if (canDelete) {
          MenuAddEntry(menu, panel_menu::kDeleteMessage, chat_res::kStringMenuDeleteMessage);
          deleteAdded = true;
        }
      }
      break;
    }
    case CMessageItemBase::kItemVoice:
      // A protected voice message is deleted as a message, any other as a file. The edition's flag
      // takes away only the second of the two entries.
      if (MenuOwnDeleteAllowed(tests, message, true)) {
        if (MenuIsProtected(message)) {
          MenuAddEntry(menu, panel_menu::kDeleteMessage, chat_res::kStringMenuDeleteMessage);
          deleteAdded = true;
        } else if (!hookFlag) {
          MenuAddEntry(menu, panel_menu::kDeleteFile, chat_res::kStringCancelFailedMessage);
          deleteAdded = true;
        }
      }
      break;
    case CMessageItemBase::kItemCall: {
      if (data->IsCopyAllowed())
        MenuAddEntry(menu, panel_menu::kCopyMeetingLink, chat_res::kStringMenuCopyMeetingLink);
      MenuAddEntry(menu, panel_menu::kStartMeetingAgain, chat_res::kStringMenuStartMeetingAgain);
      // The entry is always visible and only its enabled state depends on the meeting. If the
      // state cannot be read, meetingSide is false and the entry is grey. With a state that was
      // read, 0 enables it while 1 and 2 grey it.
      int state = 0;
      LONGLONG since = 0;
      const bool meetingSide = service->GetMeetingState(state, since);
      menu->SetMenuEnabled(panel_menu::kStartMeetingAgain,
                           meetingSide && state != 1 && state != 2 ? TRUE : FALSE);
      break;
    }
    case CMessageItemBase::kItemAppCard:
      if (data->IsCopyAllowed())
        MenuAddEntry(menu, panel_menu::kCopyCard, chat_res::kStringInputItemCopy);
      break;
    // The closing step would offer to delete a failed own message; for this kind it is switched
    // off.
    case CMessageItemBase::kItemNotLoadableThread: trailingDelete = false; break;
    default: break;
  }

  // A failed own message can always be taken away, once.
  if (trailingDelete && IsBackendMessageFailed(message) && !deleteAdded &&
      tests.myJid == Vrel::CStringW(message->GetSenderId()) && tests.canPost && tests.mayAct) {
    // Reached only when the kind's builder offered no delete entry. Neither age nor server id is
    // asked for, since a message that failed to go out may have no id there.
    MenuAddSeparator(menu);
    MenuAddEntry(menu, panel_menu::kDeleteMessage, chat_res::kStringMenuDeleteMessage);
  }

  // The true argument places a menu opened from the keyboard focus below the focused control, so
  // that the control stays visible.
  if (show) ShowBuiltMenu(menu, MenuPoint(anchor, trigger, true));
  return true;
}

// Finds where the menu opens. The mouse position is the fallback, an anchor replaces it, and for
// trigger 1 a focused control replaces both. The result is a screen position in logical units,
// converted from pixels through the window's DPI object.
POINT CChatMessageListHelper::MenuPoint(POINT anchor, int trigger, bool underFocus) const {
  const HWND window = m_pPaintManager->GetPaintWindow();
  POINT at{0, 0};
  GetCursorPos(&at);
  // Only the pair (-1, -1) means no anchor. A point such as (-1, 5) is used, because one of its
  // coordinates differs.
  if (anchor.x != -1 || anchor.y != -1) {
    at = anchor;
    // The anchor comes in client coordinates of the paint window, while the cursor position is
    // already on the screen, so only the anchor is converted.
    ClientToScreen(window, &at);
  }
  const DuiLib::CHighDpi* dpi = m_pPaintManager->GetDPIObj();
  at = POINT{dpi->ToLogic(at.x), dpi->ToLogic(at.y)};
  DuiLib::CControlUI* focused = m_pPaintManager->GetFocus();
  // If nothing has the focus, the cursor or anchor point found above stands.
  if (trigger == 1 && focused) {
    const RECT rc = focused->GetPos();
    // For a focused control from (100, 40) to (180, 60) this gives (140, 60) with underFocus and
    // the centre (140, 50) without it.
    POINT mid{(rc.left + rc.right) / 2, underFocus ? rc.bottom : (rc.top + rc.bottom) / 2};
    ClientToScreen(window, &mid);
    at = POINT{dpi->ToLogic(mid.x), dpi->ToLogic(mid.y)};
  }
  return at;
}

// Expects m_menuTarget to name the message already, because the string handed to the menu is made
// from it. Window and sink are set before ShowMenu so that the begin event and the selection reach
// this helper.
void CChatMessageListHelper::ShowBuiltMenu(Skarn::CDrawMenu* menu, POINT at) {
  const HWND window = m_pPaintManager->GetPaintWindow();
  menu->ChangeParentWnd(window);
  menu->SetSink(static_cast<Skarn::IDrawMenuSink*>(this));
  // The menu tells whoever reads it which message it is for: "<session>\n<message>".
  const Vrel::CStringW about = m_menuTarget.sessionId + u"\n" + m_menuTarget.messageId;
  menu->SetStringData(about.GetString());
  menu->ShowMenu(window, at, 0, TRUE, 0, 0, 0, nullptr);
}

// ---- text rows ----

bool CChatMessageListHelper::AddTextSelectionEntries(Skarn::CDrawMenu* menu, CTextMsgItemUI* row,
                                                     int trigger, bool show,
                                                     const Vrel::CStringW& selected, int spanned,
                                                     int lastIndex, UINT copyText) {
  // Without selected text a shown menu has nothing to open or copy. When only counting, the
  // callers have not read the selection, so an empty text says nothing; the code goes on and
  // counts the copy entry as if there were text.
  if (selected.IsEmpty() && show) return true;
  auto* list = dynamic_cast<CListUIEx*>(m_pList);
  bool copyAllowed = true;
  // With exactly one row selected, copying is offered only if the menu belongs to that row. A
  // selection over several rows may be copied from any of them, so copyAllowed stays true.
  if (spanned == 1 && list) {
    DuiLib::CControlUI* last = list->GetItemAt(lastIndex);
    auto* thread = dynamic_cast<CMessageThreadItem*>(last);
    // The row itself is compared before the thread case, because a row that is selected directly
    // answers for its own content and need not be searched for among comments.
    if (last == row) {
      copyAllowed = row->HasContentSelection();
    } else if (thread) {
      // The outer list can only say that a thread holds the selection; which comment it is has to
      // come from the thread's own list. If that list reports one selected row with index 2, the
      // menu of comment 2 offers copying and the menu of comment 3 does not.
      CListUIEx* comments = thread->GetCommentList();
      copyAllowed = false;
      if (comments) {
        DuiLib::tagSelectedContent inner;
        comments->GetSelectedContent(inner);
        copyAllowed = inner.nFlags == 1 && comments->GetItemAt(inner.nLastItem) == row;
      }
    }
  }
  // Trigger 1 selects the whole row, so its text is not a link the user picked. For the other
  // triggers the selected text has to be one of the row's link texts.
  const bool isLink = trigger != 1 && IsStringInSet(selected, row->GetLinkTexts());
  if (isLink) {
    // The link is kept for the open command, which runs after this call has returned.
    m_strMenuLink = selected;
    MenuAddEntry(menu, panel_menu::kOpenSelectedLink, chat_res::kStringCardMenuOpen);
  }
  // This test stands after the link entry, so opening a link does not depend on whether the
  // selection may be copied.
  if (!copyAllowed) return true;
  // The body takes the focus only if the list itself has it, so a focus that sits in some other
  // control is not pulled away by opening a menu.
  if (spanned == 1 && !row->GetBodySelectedText().IsEmpty() && row->GetFormatterMarks() != 0 &&
      list && list->IsFocused())
    row->FocusBody();
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  if (data && data->IsCopyAllowed())
    MenuAddEntry(menu, panel_menu::kCopySelection,
                 isLink ? chat_res::kStringCardMenuCopyLink : copyText);
  return true;
}

bool CChatMessageListHelper::AddTextMenuItems(Skarn::CDrawMenu* menu, CMessageItemBase* item,
                                              int trigger, IMessengerMessage* message,
                                              bool& deleteAdded, int reserved, bool show) {
  // The cast, the services and the body edit are all needed below. Returning false stops the whole
  // build, so no menu with only the common entries is shown.
  auto* row = dynamic_cast<CTextMsgItemUI*>(item);
  ISessionService* service = GetSessionService();
  if (!row || !menu || !message || !GetPTAppAPI() || !service || !row->GetBodyEdit()) return false;
  // Both pointers look into the strings of m_menuTarget, so the target must not be assigned again
  // while this method uses them.
  const WCHAR* sid = m_menuTarget.sessionId.GetString();
  const WCHAR* mid = m_menuTarget.messageId.GetString();
  ChatMessageInfo record;
  // Only the success of the read matters: a message without a record gets no menu. The content of
  // the record is not used further on.
  if (!service->GetMessageRecord(sid, mid, record)) return false;
  const MenuSessionTests tests = MenuEvaluateSession(m_menuTarget.sessionId);
  IPTUIChatDataManager* data = GetPTUIChatDataManager();

  DuiLib::tagSelectedContent selection;
  auto* list = dynamic_cast<CListUIEx*>(m_pList);
  if (list && show) {
    // For trigger 1 the menu is about the complete message, so the old selection is cleared and
    // the row selected before the selection is read. Both steps are inside the show test because
    // counting must not change what the user has selected.
    if (trigger == 1) {
      list->ClearContentSelection();
      row->SelectAllContent();
    }
    list->GetSelectedContent(selection);
  }
  const Vrel::CStringW selected(selection.sText.GetData());
  const int spanned = selection.nFlags;
  const bool hookFlag = MenuHookFlag();

  // With several rows selected, say three, the entries that act on one message make no sense and
  // are left out; only the selection entries at the end remain.
  if (spanned <= 1) {
    const bool own = MenuSameNoCase(tests.myJid, message->GetSenderId());
    if (tests.ready && message->IsAvailableForActions()) {
      // True when the conversation's JID is the user's own, that is in a chat with oneself. Pin
      // and unread entries are then left out.
      const bool peer = tests.myJid == Vrel::CStringW(message->GetConversationJid());
      const int protection = message->GetProtectedContentState();
      // State 7 lifts the protection for everyone and state 2 for the sender. A protected message
      // in state 2 can thus be shared by the user who wrote it, while for other users it counts as
      // protected and the share entry is missing.
      const bool protectedContent =
          MenuIsProtected(message) && protection != 7 && !(own && protection == 2);
      if (!hookFlag && !protectedContent && data && data->IsCopyAllowed()) {
        MenuAddEntry(menu, panel_menu::kShareMessage, chat_res::kStringMenuShare);
        // The window that shares a message with other chats is not there yet.
        menu->SetMenuEnabled(panel_menu::kShareMessage, FALSE);
      }
      BOOL phone = FALSE, meeting = FALSE;
      LONGLONG number = 0;
      // The selected text is examined only when there is some. It may count as a meeting number
      // and as a phone number at once, so the two answers are handled independently.
      if (!selected.IsEmpty() &&
          Skarn::IsPossibleMeetingOrPhoneNumber(selected.GetString(), phone, meeting, number)) {
        // Starting at -1 keeps the initial value from passing the test for state 0. Joining is
        // offered only when the state was really read, and the number is positive.
        int state = -1;
        LONGLONG since = 0;
        if (meeting && number > 0 && service->GetMeetingState(state, since) && state == 0) {
          MenuAddEntry(menu, panel_menu::kJoinMeetingNumber, chat_res::kStringCardMenuJoin);
          // The text is kept as it was selected; the command that runs later works on this string
          // and not on the parsed number.
          m_strMenuCommandA = selected;
        }
        if (phone) {
          ptui_sipcall_plugin_manager* calls = GetSipcallPluginManager();
          IPTUIPhoneManager* phones = GetPTUIPhoneManager();
          // Calling needs the plug-in, an available SIP service and the phone manager's consent.
          // The plug-in's own number action further down needs only the plug-in.
          if (calls && calls->IsSipCallAvailable() && phones && phones->CanCall())
            MenuAddEntry(menu, panel_menu::kCallPhoneNumber, chat_res::kStringCardMenuCall);
          m_strMenuCommandB = selected;
          if (calls && calls->HasNumberAction())
            MenuAddEntry(menu, panel_menu::kPhoneNumberAction, chat_res::kStringMenuPhoneAction);
        }
      }
      if (!peer && reserved == 0) {
        if (service->CanPinMessage(sid, mid))
          MenuAddEntry(menu,
                       service->IsPinnedMessage(sid, mid) ? panel_menu::kUnpinMessage
                                                          : panel_menu::kPinMessage,
                       service->IsPinnedMessage(sid, mid) ? chat_res::kStringUnpinTitle
                                                          : chat_res::kStringHoverMenuPin);
        // A mark can always be taken away, while setting one depends on the protection state.
        // State 7 allows it for any message, states 2 and 3 for an unprotected one, and state 2
        // also for a protected one of the user's own. A protected message by someone else in state
        // 2 gets no entry.
        if (row->IsMarkedUnread()) {
          MenuAddEntry(menu, panel_menu::kMarkUnread, chat_res::kStringMenuMarkRead);
        } else if (protection == 7 ||
                   (!MenuIsProtected(message) && (protection == 2 || protection == 3)) ||
                   (MenuIsProtected(message) && own && protection == 2)) {
          MenuAddEntry(menu, panel_menu::kMarkUnread, chat_res::kStringMenuMarkUnread);
        }
      }
    }
    // Editing and deleting stand outside the availability test above, so they can appear even when
    // sharing, pinning and marking are not offered.
    if (reserved == 0 && tests.ready && row->CanEdit() && tests.canPost && tests.mayAct)
      MenuAddEntry(menu, panel_menu::kEditMessage, chat_res::kStringAppCardEditTitle);
    // A young own message that has reached the server can be deleted. Setting deleteAdded keeps
    // BuildMessageContextMenu from adding the same command again for a failed message.
    if (reserved == 0 && tests.ready && own && MenuIsYoung(message) && MenuHasServerId(message) &&
        tests.canPost && tests.mayAct) {
      MenuAddEntry(menu, panel_menu::kDeleteMessage, chat_res::kStringMenuDeleteMessage);
      deleteAdded = true;
    }
  }
  return AddTextSelectionEntries(menu, row, trigger, show, selected, spanned, selection.nLastItem,
                                 chat_res::kStringInputItemCopy);
}

bool CChatMessageListHelper::AddTextAndFileMenuItems(Skarn::CDrawMenu* menu, CMessageItemBase* item,
                                                     int trigger, IMessengerMessage* message,
                                                     bool& deleteAdded, int reserved, bool show) {
  // Follows the same steps as AddTextMenuItems, with three differences in the rules: sharing and
  // editing depend on the file sending mode, pinning is left to the common entries, and some
  // messages of others can be deleted.
  auto* row = dynamic_cast<CTextAndFileMsgItemUI*>(item);
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!row || !menu || !message || !GetPTAppAPI() || !service || !messenger || !row->GetBodyEdit())
    return false;
  const WCHAR* sid = m_menuTarget.sessionId.GetString();
  const WCHAR* mid = m_menuTarget.messageId.GetString();
  ChatMessageInfo record;
  if (!service->GetMessageRecord(sid, mid, record)) return false;
  const MenuSessionTests tests = MenuEvaluateSession(m_menuTarget.sessionId);
  IPTUIChatDataManager* data = GetPTUIChatDataManager();

  DuiLib::tagSelectedContent selection;
  auto* list = dynamic_cast<CListUIEx*>(m_pList);
  if (list && show) {
    if (trigger == 1) {
      // As for plain text rows, the order is clear, select, read; otherwise the selection read
      // below would still be the earlier one.
      list->ClearContentSelection();
      row->SelectAllContent();
    }
    list->GetSelectedContent(selection);
  }
  const Vrel::CStringW selected(selection.sText.GetData());
  const int spanned = selection.nFlags;
  // Only mode 1 counts as allowed. Any other value drops the share and edit entries; deleting does
  // not depend on it.
  const bool filesAllowed = messenger->GetFileSendingMode() == 1;

  if (spanned <= 1) {
    const bool own = MenuSameNoCase(tests.myJid, message->GetSenderId());
    if (tests.ready && message->IsAvailableForActions()) {
      const int protection = message->GetProtectedContentState();
      if (filesAllowed && data && !IsBackendMessageUnsettled(message) && row->CanShareFile() &&
          data->IsCopyAllowed()) {
        MenuAddEntry(menu, panel_menu::kShareMessage, chat_res::kStringMenuShare);
        menu->SetMenuEnabled(panel_menu::kShareMessage, FALSE);
      }
      BOOL phone = FALSE, meeting = FALSE;
      LONGLONG number = 0;
      if (!selected.IsEmpty() &&
          Skarn::IsPossibleMeetingOrPhoneNumber(selected.GetString(), phone, meeting, number)) {
        int state = -1;
        LONGLONG since = 0;
        if (meeting && number > 0 && service->GetMeetingState(state, since) && state == 0) {
          MenuAddEntry(menu, panel_menu::kJoinMeetingNumber, chat_res::kStringCardMenuJoin);
          m_strMenuCommandA = selected;
        }
        if (phone) {
          ptui_sipcall_plugin_manager* calls = GetSipcallPluginManager();
          IPTUIPhoneManager* phones = GetPTUIPhoneManager();
          if (calls && calls->IsSipCallAvailable() && phones && phones->CanCall())
            MenuAddEntry(menu, panel_menu::kCallPhoneNumber, chat_res::kStringCardMenuCall);
          m_strMenuCommandB = selected;
          // The plug-in's number command also needs the app's phone number service to accept
          // the number; that service has no checking face here yet, so it is not offered.
        }
      }
      const bool peer = tests.myJid == Vrel::CStringW(message->GetConversationJid());
      if (!peer && reserved == 0) {
        if (row->IsMarkedUnread()) {
          MenuAddEntry(menu, panel_menu::kMarkUnread, chat_res::kStringMenuMarkRead);
        } else if (protection == 7 ||
                   (!MenuIsProtected(message) && (protection == 2 || protection == 3)) ||
                   (MenuIsProtected(message) && own && protection == 2)) {
          MenuAddEntry(menu, panel_menu::kMarkUnread, chat_res::kStringMenuMarkUnread);
        }
      }
    }
    if (reserved == 0 && tests.ready && row->CanEdit() && tests.canPost && filesAllowed)
      MenuAddEntry(menu, panel_menu::kEditMessage, chat_res::kStringAppCardEditTitle);
    // The sender may delete, and so may a group's owner or admin if the row holds an attachment
    // file of their own. An admin without such a file gets no delete entry for another member's
    // message.
    const bool mayDelete = own || (service->IsGroupOwnerOrAdmin(tests.myJid.GetString(), sid) &&
                                   row->HasOwnAttachmentFile());
    if (reserved == 0 && tests.ready && mayDelete && MenuIsYoung(message) &&
        MenuHasServerId(message) && tests.canPost) {
      MenuAddEntry(menu, panel_menu::kDeleteMessage, chat_res::kStringMenuDeleteMessage);
      deleteAdded = true;
    }
  }
  return AddTextSelectionEntries(menu, row, trigger, show, selected, spanned, selection.nLastItem,
                                 chat_res::kStringMenuCopyText);
}

// ---- files and pictures ----

namespace {

// What the file menus read of one file of a message.
struct MenuFileFacts {
  // These values are read once at the start of a file menu, so that all of its entries are decided
  // from the same state even if a transfer moves on meanwhile.
  bool record = false;  // the backend holds the file
  // MenuAddTransferEntries treats 10 and 1 as a transfer that can be cancelled; the other values
  // lead to the open or save entries.
  int transferState = 0;
  // The file is kept by a file service: the backend knows it and reports a nonzero kind.
  bool hasIntegration = false;
  bool uploaded = false;
};

MenuFileFacts MenuReadFile(ISessionService* service, IMessengerMessage* message,
                           const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                           int64_t index) {
  MenuFileFacts facts;
  // GetFile and GetMessageFile take the index as an int, while IsAttachmentOnServer below gets the
  // full 64-bit value.
  const int first = static_cast<int>(index);
  facts.record = message->GetFile(first, 0) != nullptr;
  // The call fills an array of five numbers, so the size must stay, although only the first is
  // used. Until it is filled, the state reads as 0, which means no transfer.
  int numbers[5] = {0, 0, 0, 0, 0};
  message->GetTransferInfo(numbers);
  facts.transferState = numbers[0];
  ns_kavo_messager::ChatFileInfo info;
  // The kind is looked at only after the read has succeeded; a failed read counts as a file
  // without an integration.
  facts.hasIntegration =
      service->GetMessageFile(info, sessionId.GetString(), messageId.GetString(), first, 0, u"") &&
      info.fileKind != 0;
  facts.uploaded = message->IsAttachmentOnServer(index) != FALSE;
  return facts;
}

// The id of the message file's object in the file store; empty when there is none.
Vrel::CStringW MenuFileObjectId(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                                int64_t index, bool attachment) {
  // An attachment is found by its 64-bit key, the file of a simple row by an int index and a
  // second number 0. The two cases use different constructors, which is why the object is created
  // through a pointer.
  std::unique_ptr<ScopedFileObject> file =
      attachment
          ? std::make_unique<ScopedFileObject>(sessionId.GetString(), messageId.GetString(), index)
          : std::make_unique<ScopedFileObject>(sessionId.GetString(), messageId.GetString(),
                                               static_cast<int>(index), 0);
  if (!*file) return Vrel::CStringW();
  // The id is copied into the returned string while the scoped object still holds the file; a null
  // id becomes an empty string.
  const WCHAR* id = file->Get()->GetFileIdText();
  return Vrel::CStringW(id ? id : u"");
}

// The integrations that may open the file, in the messenger's order; kinds without a name
// are skipped.
void MenuAddIntegrations(Skarn::CDrawMenu* menu, ISessionService* service,
                         IMessengerMessage* message, int64_t index) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::FileActionList all, actions;
  // Without a messenger or an action list nothing is added, and the rest of the menu stays as it
  // is.
  if (!messenger || !messenger->GetFileActionList(all)) return;
  message->GetFileActions(all, static_cast<int>(index), 0, actions);
  for (const ns_kavo_messager::FileActionEntry& entry : actions) {
    Vrel::CStringW name;
    // Kinds 1 to 5 map to five consecutive command ids: kind 1 to kFirstIntegration itself and
    // kind 3 to kFirstIntegration + 2. The range test keeps other kinds from running into the ids
    // of unrelated commands.
    if (entry.kind < 1 || entry.kind > 5 || !service->GetFileErrorText(name, entry.kind)) continue;
    const UINT id = panel_menu::kFirstIntegration + static_cast<UINT>(entry.kind - 1);
    // The list may name a kind more than once; the first entry with that id wins and later ones
    // are skipped.
    if (menu->GetMenuItem(id)) continue;
    Vrel::CStringW text;
    text.Format(module_res::Text(chat_res::kStringMenuOpenWith).GetString(), name.GetString());
    MenuAddEntryText(menu, id, text);
  }
}

// Cancel, open or save entries of a file by where it is.
void MenuAddTransferEntries(Skarn::CDrawMenu* menu, ISessionService* service,
                            IMessengerMessage* message, const MenuFileFacts& facts,
                            const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                            int64_t index, bool alternateOpen) {
  // The order of the branches matters: a running transfer can be cancelled whatever else is known,
  // then a file service takes precedence over a local file, and only a file that is in neither
  // place can just be downloaded.
  if (facts.transferState == 10 || facts.transferState == 1) {
    MenuAddEntry(menu, panel_menu::kCancelTransfer, chat_res::kStringPanelCancel);
    if (facts.hasIntegration) {
      MenuAddEntry(menu, panel_menu::kCopyFileLink, chat_res::kStringMenuCopyMeetingLink);
    } else {
      MenuAddEntry(menu, panel_menu::kCopyFile, chat_res::kStringInputItemCopy);
      // The copy entry stays visible during the transfer, but it can be used only once the backend
      // holds the file.
      menu->SetMenuEnabled(panel_menu::kCopyFile, facts.record ? TRUE : FALSE);
    }
  } else if (facts.hasIntegration) {
    // The facts hold only a yes or no for the integration, so the kind is read again to get the
    // service's name. If either call fails, the general name of the file storage stands in.
    ns_kavo_messager::ChatFileInfo info;
    Vrel::CStringW name;
    if (!service->GetMessageFile(info, sessionId.GetString(), messageId.GetString(),
                                 static_cast<int>(index), 0, u"") ||
        !service->GetFileErrorText(name, static_cast<int>(info.fileKind)))
      name = module_res::Text(chat_res::kStringFileStorageServiceName);
    Vrel::CStringW text;
    text.Format(module_res::Text(chat_res::kStringMenuOpenInService).GetString(), name.GetString());
    MenuAddEntryText(menu, panel_menu::kOpenInFileService, text);
    MenuAddEntry(menu, panel_menu::kCopyFileLink, chat_res::kStringMenuCopyMeetingLink);
  } else if (facts.record) {
    // The alternate wording needs both the caller's consent and the message's own setting. File
    // rows pass true for alternateOpen, attachments pass false.
    MenuAddEntry(menu, panel_menu::kOpenFile,
                 alternateOpen && message->UsesAlternateFileWording()
                     ? chat_res::kStringSharedFileOpen
                     : chat_res::kStringMenuOpenFile);
    MenuAddEntry(menu, panel_menu::kShowFileInFolder, chat_res::kStringMenuShowInFolder);
    MenuAddEntry(menu, panel_menu::kCopyFile, chat_res::kStringInputItemCopy);
  } else {
    // The file is not held locally. It can be saved only if the server has it, and since there is
    // nothing to copy yet the copy entry is grey.
    if (facts.uploaded)
      MenuAddEntry(menu, panel_menu::kSaveFileAs, chat_res::kStringSnippetDownload);
    MenuAddEntry(menu, panel_menu::kCopyFile, chat_res::kStringInputItemCopy);
    menu->SetMenuEnabled(panel_menu::kCopyFile, FALSE);
  }
}

}  // namespace

bool CChatMessageListHelper::AddImageMenuItems(Skarn::CDrawMenu* menu, CMessageItemBase* /*row*/,
                                               int /*trigger*/, IMessengerMessage* message,
                                               bool& deleteAdded) {
  ISessionService* service = GetSessionService();
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  if (!menu || !message || !service || !data || !GetKavoMessenger()) return false;
  // Reads the file that the target names, so BuildMessageContextMenu has to fill the target before
  // it calls this builder.
  const MenuFileFacts facts = MenuReadFile(service, message, m_menuTarget.sessionId,
                                           m_menuTarget.messageId, m_menuTarget.fileIndex);
  const MenuSessionTests tests = MenuEvaluateSession(m_menuTarget.sessionId);
  const bool hookFlag = MenuHookFlag();
  const bool protectedContent = MenuIsProtected(message);

  // Saving, opening and showing in a folder need the file in the backend and also a text that came
  // with the menu request. Copying needs only the file, so it stays visible and is greyed without
  // it.
  if (facts.record && !m_menuTarget.extra.IsEmpty()) {
    MenuAddEntry(menu, panel_menu::kSavePictureAs, chat_res::kStringMenuSaveAs);
    MenuAddEntry(menu, panel_menu::kOpenPicture,
                 message->UsesAlternateFileWording() ? chat_res::kStringSharedFileOpen
                                                     : chat_res::kStringMenuOpenPicture);
    MenuAddEntry(menu, panel_menu::kShowPictureInFolder, chat_res::kStringMenuShowInFolder);
  }
  MenuAddEntry(menu, panel_menu::kCopyPicture, chat_res::kStringInputItemCopy);
  menu->SetMenuEnabled(panel_menu::kCopyPicture, facts.record ? TRUE : FALSE);

  // One condition for both delete branches below; the protection of the message then decides which
  // of them can apply.
  const bool groupAllowed = !hookFlag && tests.ready && tests.canPost && tests.mayAct;
  if (groupAllowed && !protectedContent && data->IsFileContentAvailable()) {
    const Vrel::CStringW fileId = MenuFileObjectId(m_menuTarget.sessionId, m_menuTarget.messageId,
                                                   m_menuTarget.fileIndex, false);
    if (!fileId.IsEmpty()) {
      // The sticker entry needs the file itself, while deleting goes by who owns the stored
      // object. Either can appear without the other.
      const bool canSticker = !data->IsFileSharingBlocked() && facts.record;
      const bool owned = IsFileOwnedByMe(fileId.GetString());
      if (canSticker || owned) MenuAddSeparator(menu);
      if (canSticker)
        MenuAddEntry(menu, panel_menu::kAddToStickers, chat_res::kStringSharedFileAddToEmoji);
      if (owned) {
        MenuAddEntry(menu, panel_menu::kDeletePictureFile, chat_res::kStringCancelFailedMessage);
        deleteAdded = true;
      }
    }
  } else if (groupAllowed && protectedContent && MenuOwnDeleteAllowed(tests, message, true)) {
    // A protected picture is not deleted as a file but with its whole message. That way asks for
    // the sender, the age and the server id, which the branch for owned files does not look at.
    MenuAddSeparator(menu);
    MenuAddEntry(menu, panel_menu::kDeleteMessage, chat_res::kStringMenuDeleteMessage);
    deleteAdded = true;
  }
  if (!protectedContent &&
      !MenuFileObjectId(m_strSessionId, m_menuTarget.messageId, m_menuTarget.fileIndex, false)
           .IsEmpty())
    MenuAddIntegrations(menu, service, message, m_menuTarget.fileIndex);
  return true;
}

bool CChatMessageListHelper::AddFileMenuItems(Skarn::CDrawMenu* menu, CMessageItemBase* /*row*/,
                                              int /*trigger*/, IMessengerMessage* message,
                                              bool& deleteAdded) {
  ISessionService* service = GetSessionService();
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  if (!menu || !message || !service || !data || !GetKavoMessenger()) return false;
  const MenuFileFacts facts = MenuReadFile(service, message, m_menuTarget.sessionId,
                                           m_menuTarget.messageId, m_menuTarget.fileIndex);
  const MenuSessionTests tests = MenuEvaluateSession(m_menuTarget.sessionId);
  const bool protectedContent = MenuIsProtected(message);
  // The transfer entries come first and do not depend on the edition's flag or the session's
  // permissions, so even a user who may not post can open, save or cancel.
  MenuAddTransferEntries(menu, service, message, facts, m_menuTarget.sessionId,
                         m_menuTarget.messageId, m_menuTarget.fileIndex, true);

  const bool hookFlag = MenuHookFlag();
  const bool groupAllowed = !hookFlag && tests.ready && tests.canPost && tests.mayAct;
  bool fileDeleted = false;
  if (groupAllowed && !protectedContent && data->IsFileContentAvailable()) {
    const Vrel::CStringW fileId = MenuFileObjectId(m_menuTarget.sessionId, m_menuTarget.messageId,
                                                   m_menuTarget.fileIndex, false);
    // Deleting the file goes by the owner of the stored object and not by the sender of the
    // message. Without such an object there is nothing to delete and the entry is missing.
    if (!fileId.IsEmpty() && IsFileOwnedByMe(fileId.GetString())) {
      MenuAddSeparator(menu);
      MenuAddEntry(menu, panel_menu::kDeleteFile, chat_res::kStringCancelFailedMessage);
      // deleteAdded tells BuildMessageContextMenu that no further delete entry is needed for a
      // failed message, and fileDeleted rules out the message delete below.
      deleteAdded = fileDeleted = true;
    }
  }
  if (!fileDeleted && groupAllowed && protectedContent &&
      MenuOwnDeleteAllowed(tests, message, true)) {
    MenuAddSeparator(menu);
    MenuAddEntry(menu, panel_menu::kDeleteMessage, chat_res::kStringMenuDeleteMessage);
    deleteAdded = true;
  }
  // A file that already lives in a file service has its open entry from MenuAddTransferEntries, so
  // no other integrations are offered for it.
  if (!facts.hasIntegration && !protectedContent &&
      !MenuFileObjectId(m_strSessionId, m_menuTarget.messageId, m_menuTarget.fileIndex, false)
           .IsEmpty())
    MenuAddIntegrations(menu, service, message, m_menuTarget.fileIndex);
  return true;
}

bool CChatMessageListHelper::AddCodeSnippetMenuItems(Skarn::CDrawMenu* menu, CMessageItemBase* row,
                                                     int /*trigger*/, IMessengerMessage* message,
                                                     bool& deleteAdded) {
  ISessionService* service = GetSessionService();
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  // The cast only checks the kind of the row; the entries themselves are decided from the message
  // and the stored file.
  if (!menu || !message || !service || !data || !dynamic_cast<CCodeSnippetMsgItemUI*>(row))
    return false;
  const MenuSessionTests tests = MenuEvaluateSession(m_menuTarget.sessionId);
  const bool hookFlag = MenuHookFlag();
  const bool protectedContent = MenuIsProtected(message);
  // The id is looked up once because saving, copying and deleting all depend on the same stored
  // file. A snippet without one gets neither the save nor the copy entry.
  const Vrel::CStringW fileId = MenuFileObjectId(m_menuTarget.sessionId, m_menuTarget.messageId,
                                                 m_menuTarget.fileIndex, false);
  if (!fileId.IsEmpty()) {
    MenuAddEntry(menu, panel_menu::kSaveSnippet, chat_res::kStringMenuSaveAs);
    MenuAddEntry(menu, panel_menu::kCopySnippet, chat_res::kStringInputItemCopy);
  }
  // Returns true, not false: the flag ends only the delete part, and the entries added so far
  // should still be shown.
  if (hookFlag) return true;
  if (tests.ready && !protectedContent && data->IsFileContentAvailable() && tests.canPost &&
      tests.mayAct) {
    if (!fileId.IsEmpty() && IsFileOwnedByMe(fileId.GetString())) {
      MenuAddSeparator(menu);
      MenuAddEntry(menu, panel_menu::kDeleteFile, chat_res::kStringCancelFailedMessage);
      deleteAdded = true;
    }
  } else if (tests.ready && protectedContent && MenuOwnDeleteAllowed(tests, message, true)) {
    // A protected snippet goes with its whole message, under the same rules as a protected
    // picture.
    MenuAddSeparator(menu);
    MenuAddEntry(menu, panel_menu::kDeleteMessage, chat_res::kStringMenuDeleteMessage);
    deleteAdded = true;
  }
  return true;
}

// ---- attachments of a text-with-files message ----

bool CChatMessageListHelper::ShowAttachmentMenu(CMsgContainerElementBase* element,
                                                const Vrel::CStringW& text, int trigger,
                                                CMsgContainerElementBase* /*origin*/,
                                                int /*reserved*/) {
  // Appends to the shared menu without emptying it, so ResetContextMenu has to run before this
  // call. True means that the message was found and has not failed, not that a menu opened: an
  // element of another kind or a menu without entries also ends in true.
  ISessionService* service = GetSessionService();
  if (!element || !service) return false;
  IMessengerMessage* message =
      service->GetMessage(element->GetSessionId().GetString(), element->GetMessageId().GetString());
  if (!message || IsBackendMessageFailed(message)) return false;
  if (element->GetKind() == CMsgContainerElementBase::kKindImage)
    AddImageAttachmentMenuItems(m_pMessageMenu, element, text, trigger);
  else if (element->GetKind() == CMsgContainerElementBase::kKindFile)
    AddFileAttachmentMenuItems(m_pMessageMenu, element, text, trigger);
  return true;
}

namespace {

// The attachment's message, once the target names it; null when a part is missing.
IMessengerMessage* MenuAttachmentMessage(const CMsgContainerElementBase* element) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  // Session service and data manager are not used here, but the attachment builders call both
  // without checking them again. A non-null message from this function is what tells them that
  // both are there.
  if (!GetSessionService() || !GetPTUIChatDataManager() || !messenger) return nullptr;
  ns_kavo_messager::IMessengerSession* session =
      messenger->GetSessionByIdAlt(element->GetSessionId().GetString());
  return session ? session->GetMessageById(element->GetMessageId().GetString()) : nullptr;
}

// The share entry of an attachment that may be shared; the window that shares it with other
// chats is not there yet.
void MenuAddAttachmentShare(Skarn::CDrawMenu* menu, const CMsgContainerElementBase* element,
                            UINT id) {
  // An attachment that may not be shared gets no entry at all; one that may gets it greyed.
  if (!element->CanShareAttachment()) return;
  MenuAddEntry(menu, id, chat_res::kStringMenuShareAttachment);
  menu->SetMenuEnabled(id, FALSE);
}

}  // namespace

// Points the target at one attachment and returns its message. It has to run before MenuReadFile
// and the delete tests, which take session, message and index from the target. The target is
// changed even when the message is not found and null is returned.
IMessengerMessage* CChatMessageListHelper::TakeAttachmentTarget(
    const CMsgContainerElementBase* element, const Vrel::CStringW& text, int32_t type) {
  m_menuTarget.extra = text;
  m_menuTarget.sessionId = element->GetSessionId();
  m_menuTarget.messageId = element->GetMessageId();
  m_menuTarget.messageType = type;
  // For attachments the field holds the element's key. MenuFileObjectId is therefore called with
  // attachment set to true, which picks the look-up by key.
  m_menuTarget.fileIndex = element->GetAttachmentKey();
  return MenuAttachmentMessage(element);
}

bool CChatMessageListHelper::AddImageAttachmentMenuItems(Skarn::CDrawMenu* menu,
                                                         CMsgContainerElementBase* element,
                                                         const Vrel::CStringW& text, int trigger) {
  if (!menu || !element) return false;
  IMessengerMessage* message = TakeAttachmentTarget(element, text, 1);
  if (!message) return false;
  ISessionService* service = GetSessionService();
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  const MenuFileFacts facts = MenuReadFile(service, message, m_menuTarget.sessionId,
                                           m_menuTarget.messageId, m_menuTarget.fileIndex);
  const MenuSessionTests tests = MenuEvaluateSession(m_menuTarget.sessionId);
  const bool protectedContent = MenuIsProtected(message);

  MenuAddAttachmentShare(menu, element, panel_menu::kShareAttachedPicture);
  // In contrast to a picture row, the copy entry belongs to this group and is missing, not grey,
  // while the file or the text is not there.
  if (facts.record && !text.IsEmpty()) {
    MenuAddEntry(menu, panel_menu::kSavePictureAs, chat_res::kStringMenuSaveAs);
    MenuAddEntry(menu, panel_menu::kOpenPicture, chat_res::kStringMenuOpenPicture);
    MenuAddEntry(menu, panel_menu::kShowPictureInFolder, chat_res::kStringMenuShowInFolder);
    MenuAddEntry(menu, panel_menu::kCopyPicture, chat_res::kStringInputItemCopy);
  }
  // Neither the edition's flag nor the session permission is asked for here, only the connection,
  // the file service and the right to post.
  if (tests.ready && !protectedContent && data->IsFileContentAvailable() && tests.canPost) {
    const Vrel::CStringW fileId = MenuFileObjectId(m_menuTarget.sessionId, m_menuTarget.messageId,
                                                   m_menuTarget.fileIndex, true);
    if (!fileId.IsEmpty()) {
      const bool canSticker = !data->IsFileSharingBlocked() && facts.record;
      const bool owned = IsFileOwnedByMe(fileId.GetString());
      if (canSticker || owned) MenuAddSeparator(menu);
      if (canSticker)
        MenuAddEntry(menu, panel_menu::kAddToStickers, chat_res::kStringSharedFileAddToEmoji);
      if (owned)
        MenuAddEntry(menu, panel_menu::kDeleteAttachedPicture,
                     chat_res::kStringCancelFailedMessage);
    }
  } else if (tests.ready && protectedContent && MenuOwnDeleteAllowed(tests, message, false)) {
    MenuAddSeparator(menu);
    MenuAddEntry(menu, panel_menu::kDeleteMessage, chat_res::kStringMenuDeleteMessage);
  }
  if (!protectedContent &&
      !MenuFileObjectId(m_strSessionId, m_menuTarget.messageId, m_menuTarget.fileIndex, true)
           .IsEmpty())
    MenuAddIntegrations(menu, service, message, m_menuTarget.fileIndex);
  // The attachment builders show the menu themselves, as their last step, because every entry has
  // to be in it before its size and place are settled. A message's menu is shown by
  // BuildMessageContextMenu instead.
  ShowAttachmentMenuIfFilled(menu, trigger);
  return true;
}

bool CChatMessageListHelper::AddFileAttachmentMenuItems(Skarn::CDrawMenu* menu,
                                                        CMsgContainerElementBase* element,
                                                        const Vrel::CStringW& text, int trigger) {
  if (!menu || !element) return false;
  // Pictures are recorded in the target with type 1 and files with type 10, whatever type the
  // message that carries them has.
  IMessengerMessage* message = TakeAttachmentTarget(element, text, 10);
  if (!message) return false;
  ISessionService* service = GetSessionService();
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  const MenuFileFacts facts = MenuReadFile(service, message, m_menuTarget.sessionId,
                                           m_menuTarget.messageId, m_menuTarget.fileIndex);
  const MenuSessionTests tests = MenuEvaluateSession(m_menuTarget.sessionId);
  const bool protectedContent = MenuIsProtected(message);

  MenuAddAttachmentShare(menu, element, panel_menu::kShareAttachedFile);
  // The last argument is false, so an attached file always gets the usual open wording, even if
  // its message uses the alternate one.
  MenuAddTransferEntries(menu, service, message, facts, m_menuTarget.sessionId,
                         m_menuTarget.messageId, m_menuTarget.fileIndex, false);
  bool fileDeleted = false;
  if (tests.ready && !protectedContent && data->IsFileContentAvailable() && tests.canPost) {
    const Vrel::CStringW fileId = MenuFileObjectId(m_menuTarget.sessionId, m_menuTarget.messageId,
                                                   m_menuTarget.fileIndex, true);
    if (!fileId.IsEmpty() && IsFileOwnedByMe(fileId.GetString())) {
      MenuAddSeparator(menu);
      MenuAddEntry(menu, panel_menu::kDeleteAttachedFile, chat_res::kStringCancelFailedMessage);
      // No deleteAdded is set for attachments, since the closing step for failed messages does not
      // run here and ShowAttachmentMenu has turned failed messages away.
      fileDeleted = true;
    }
  }
  if (!fileDeleted && tests.ready && protectedContent &&
      MenuOwnDeleteAllowed(tests, message, false)) {
    MenuAddSeparator(menu);
    MenuAddEntry(menu, panel_menu::kDeleteMessage, chat_res::kStringMenuDeleteMessage);
  }
  if (!facts.hasIntegration && !protectedContent &&
      !MenuFileObjectId(m_strSessionId, m_menuTarget.messageId, m_menuTarget.fileIndex, true)
           .IsEmpty())
    MenuAddIntegrations(menu, service, message, m_menuTarget.fileIndex);
  ShowAttachmentMenuIfFilled(menu, trigger);
  return true;
}

void CChatMessageListHelper::ShowAttachmentMenuIfFilled(Skarn::CDrawMenu* menu, int trigger) {
  // Unlike a message's menu, an attachment's menu without entries stays closed.
  if (!menu || !m_pPaintManager || menu->GetMenuItemCount() == 0) return;
  // An attachment has no anchor, so the menu opens at the mouse or, for trigger 1, at the centre
  // of the focused control instead of below it.
  ShowBuiltMenu(menu, MenuPoint(POINT{-1, -1}, trigger, false));
}
