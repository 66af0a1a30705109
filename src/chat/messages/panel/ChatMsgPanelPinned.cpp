// The pinned-message bar above the list: filled from the session's pinned message, opened by
// a click or Return, its menu under the more button, and filled again when the header's
// width changes.

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "chat/ResourceIds.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/messages/panel/PanelMenuCommands.h"
#include "chat/messages/panel/PinnedSnippetText.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/SaveFileHelpers.h"
#include "chat/services/WindowHelpers.h"
#include "duilib/AccProxyObject.h"
#include "duilib/NotifyUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerMessageFile.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/DrawMenu.h"
#include "skarn/NewAvatarUI.h"
#include "win32/Utf.h"
#include "win32/WideCrt.h"
#include "win32/WinBase.h"
#include "win32/WinRes.h"
#include "win32/WinUser.h"

namespace {

using ns_kavo_messager::ChatFileInfo;
using ns_kavo_messager::IMessengerMessage;
using ns_kavo_messager::IMessengerMessageFile;
using ns_kavo_messager::IMessengerSession;

constexpr int kPinnedPinnerNameUnits = 32;
constexpr int kPinnedMenuItemHeight = 22;
// The menu's corner sits this far left of and above the more button's lower left corner.
constexpr int kPinnedMenuOffsetX = 9;
constexpr int kPinnedMenuOffsetY = 5;
constexpr int kPinnedHeaderGap = 18;
constexpr DWORD kPinnedVoiceBackground = 0xFFFEF3DF;
constexpr DWORD kPinnedIconBackground = 0xFFFFFFFF;
constexpr WCHAR kPinnedVoiceIconFormat[] = u"res='%s' restype='TKIMGRES' dest='4,4,20,20' ";
constexpr WCHAR kPinnedIconPlace[] = u" dest='5,4,19,20' ";
constexpr WCHAR kPinnedResourceTypeMark[] = u"'TKIMGRES'";
constexpr WCHAR kPinnedVoiceTextFormat[] = u"%s (%d:%02d)";
constexpr WCHAR kPinnedCutMark[] = u"...";
// Attachment style kinds of a text with files: pictures, and other files.
constexpr int64_t kPinnedPictureKinds[] = {0x100000, 0x800000, 0x1000000, 0x20100000, 0x20800000};
constexpr int64_t kPinnedFileKind = 0x2000000;

// The last press on a pinned bar (screen), shared by every panel; none before the first.
std::optional<POINT> g_pinnedPress;

enum PinnedKind {
  kPinnedNone,
  kPinnedText,
  kPinnedPicture,
  kPinnedVoice,
  kPinnedFile,
  kPinnedSnippet,
  kPinnedAttachments
};

PinnedKind PinnedKindOf(UINT kind) {
  switch (kind) {
    case 0:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55: return kPinnedText;
    case ChatKind_Picture:
    case ChatKind_PictureB:
    case ChatKind_PictureC: return kPinnedPicture;
    case ChatKind_Voice:
    case ChatKind_VoiceB: return kPinnedVoice;
    case ChatKind_File:
    case ChatKind_ExternalFile: return kPinnedFile;
    case ChatKind_CodeSnippet: return kPinnedSnippet;
    case 17: return kPinnedAttachments;
    default: return kPinnedNone;
  }
}

ChatFileInfo PinnedFileInfo(IMessengerMessageFile* file) {
  ChatFileInfo info;
  if (file) file->GetDescription(info);
  return info;
}

bool IsPinnedFileOnDisk(const std::u16string& path) {
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The name without its last extension (from the last dot on).
Vrel::CStringW PinnedWithoutExtension(const Vrel::CStringW& name) {
  const int dot = name.ReverseFind(u'.');
  return dot < 0 ? name : name.Left(dot);
}

// A name of dots only (".", "..") names a folder, never the content file.
bool IsPinnedDotsOnly(const Vrel::CStringW& name) {
  for (int i = 0; i < name.GetLength(); ++i)
    if (name[i] != u'.') return false;
  return true;
}

}  // namespace

// ---- the fill ----

void CChatMsgPanel::ResetPinnedBar() {
  m_strPinnedSnippetName.Empty();
  m_strPinnedSnippetLine.Empty();
  m_strPinnedText.Empty();
  m_bPinnedSnippetMore = 0;
  if (m_pPinContentArea) m_pPinContentArea->SetVisible(false);
  if (m_pPinMsgImg) {
    m_pPinMsgImg->SetVisible(false);
    if (auto* avatar = dynamic_cast<Skarn::CNewAvatarUI*>(m_pPinMsgImg)) {
      avatar->SetRoundDisplay(TRUE);
      avatar->SetInitialsDisplay(TRUE);
    }
  }
  if (m_pPinRichEdit) {
    m_pPinRichEdit->SetText(u"");
    m_pPinRichEdit->SetVisible(false);
  }
}

void CChatMsgPanel::UpdatePinnedMessage(bool sync) {
  if (!m_pPinContentArea || !m_pPinMsgImg || !m_pPinRichEdit || !m_pPinContentMore) return;
  ResetPinnedBar();
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!service || !service->IsPinMessageEnabled() || !messenger) return;
  Vrel::CStringW messageId, pinner;
  bool fetch = sync;
  service->GetPinnedMessage(m_strSessionId.GetString(), messageId, pinner, fetch);

  Vrel::CStringW name;
  int isMe = 0;
  service->GetScreenNameByJid(pinner.GetString(), name, isMe);
  if (isMe) name = module_res::Text(chat_res::kStringPinnedByMe);
  // Cut on a character's boundary: a surrogate pair goes whole or not at all.
  if (name.GetLength() > kPinnedPinnerNameUnits)
    name = module_res::TextHead(name, kPinnedPinnerNameUnits) + kPinnedCutMark;
  // Without a pinner there is nobody to name: the bar keeps its plain suffix.
  DuiLib::CAccProxyObject* acc = m_pPinContentArea->GetAccProxyObject();
  if (acc && !name.IsEmpty())
    acc->SetSuffixName(module_res::Formatted(chat_res::kStringPinnedBy, name));

  m_strPinnedMsgId = messageId;
  if (messageId.IsEmpty() || service->IsPinnedMessageHidden(m_strSessionId.GetString())) return;
  IMessengerSession* session = service->GetSession(m_strSessionId.GetString(), 0);
  IMessengerMessage* message = session ? session->GetMessageById(messageId.GetString()) : nullptr;
  auto* filler = dynamic_cast<CChatSessionService*>(service);
  if (!message || !filler) return;
  ChatMessageInfo record;
  filler->FillMessageRecord(record, message);

  // Protected content shows only while it is readable; state 3 may be asked for again.
  if (record.protectedFlag && record.protectedState != 2 && record.protectedState != 7) {
    const bool again =
        record.protectedState == 3 &&
        messenger->RetryMessageContent(m_strSessionId.GetString(), messageId.GetString()) == 0;
    if (again) {
      record = ChatMessageInfo();
      filler->FillMessageRecord(record, message);
    } else {
      record.kind = 0;
      record.bodyText = module_res::Text(chat_res::kStringPinnedProtected);
    }
  }

  auto* avatar = dynamic_cast<Skarn::CNewAvatarUI*>(m_pPinMsgImg);
  bool content = false;
  bool picture = false;
  switch (PinnedKindOf(record.kind)) {
    case kPinnedText:
      m_pPinRichEdit->SetText(record.bodyText.GetString());
      content = true;
      break;
    case kPinnedPicture:
      if (!ShowPinnedPicture(session, message, 0)) break;
      m_pPinRichEdit->SetText(PinnedFileInfo(message->GetFile(0, 0)).fileName.c_str());
      content = picture = true;
      break;
    case kPinnedVoice: {
      if (!avatar) break;
      int seconds = 0;
      message->GetVoiceValue(seconds);
      if (seconds < 0) seconds = 0;
      avatar->SetRoundDisplay(FALSE);
      avatar->SetAvatarImage(u"", FALSE, FALSE);
      avatar->SetAvatarBkColor(kPinnedVoiceBackground);
      Vrel::CStringW icon;
      icon.Format(kPinnedVoiceIconFormat, chat_res::kImagePinnedVoice);
      avatar->SetAvatarIcon(icon.GetString());
      Vrel::CStringW text;
      text.Format(kPinnedVoiceTextFormat, module_res::Text(chat_res::kStringPinnedVoice),
                  seconds / 60, seconds % 60);
      m_pPinRichEdit->SetText(text.GetString());
      content = picture = true;
      break;
    }
    case kPinnedFile: {
      IMessengerMessageFile* file = message->GetFile(0, 0);
      if (!ShowPinnedFileIcon(file)) break;
      m_pPinRichEdit->SetText(PinnedFileInfo(file).fileName.c_str());
      content = picture = true;
      break;
    }
    case kPinnedSnippet:
      m_pPinRichEdit->SetText(ReadPinnedSnippet(message).GetString());
      content = true;
      break;
    case kPinnedAttachments:
      content = FillPinnedAttachments(record, session, message, picture);
      break;
    case kPinnedNone: break;
  }

  m_pPinContentArea->SetVisible(content);
  m_pPinMsgImg->SetVisible(picture);
  m_pPinRichEdit->SetVisible(true);
  if (!content) m_pPinContentMore->SetVisible(false);
  Vrel::CStringW shown(m_pPinRichEdit->GetText().GetData());
  shown.Trim();
  m_strPinnedText = shown;
  m_pPinRichEdit->SetText(shown.GetString());
  if (acc) acc->SetDisplayName(shown);
  FitPinnedBar();
  if (m_pPaintManager) m_pPaintManager->SendNotify(m_pPinRichEdit, DUI_MSGTYPE_TEXTCHANGED);
}

// The picture shows the file's type: the icon the chat data manager names for it, placed
// in the picture's middle on white.
bool CChatMsgPanel::ShowPinnedFileIcon(IMessengerMessageFile* file) {
  auto* avatar = dynamic_cast<Skarn::CNewAvatarUI*>(m_pPinMsgImg);
  CChatDataManager* data = GetChatDataManager();
  if (!avatar || !data || !file) return false;
  avatar->SetAvatarImage(u"", FALSE, FALSE);
  avatar->RefreshBitmap();
  avatar->SetAvatarBkColor(kPinnedIconBackground);
  const ChatFileInfo info = PinnedFileInfo(file);
  Vrel::CStringW markup;
  data->GetFileIconMarkup(markup, info.fileName.c_str(), static_cast<int>(info.fileKind));
  // The icon's own placement gives way to the bar's.
  const int mark = markup.Find(kPinnedResourceTypeMark);
  const int end =
      mark + static_cast<int>(std::char_traits<char16_t>::length(kPinnedResourceTypeMark));
  if (mark >= 0 && end < markup.GetLength()) markup = markup.Left(end);
  markup += kPinnedIconPlace;
  avatar->SetAvatarIcon(markup.GetString());
  return true;
}

// The picture of the message's file at the index: itself when it is on disk, else its type
// icon while the session fetches a preview (asked once per picture). False when it shows
// neither.
bool CChatMsgPanel::ShowPinnedPicture(IMessengerSession* session, IMessengerMessage* message,
                                      int index) {
  auto* avatar = dynamic_cast<Skarn::CNewAvatarUI*>(m_pPinMsgImg);
  IMessengerMessageFile* file = message ? message->GetFile(index, 0) : nullptr;
  if (!avatar || !file) return false;
  const ChatFileInfo info = PinnedFileInfo(file);
  if (IsPinnedFileOnDisk(info.localPath)) {
    avatar->SetAvatarImage(info.localPath.c_str(), FALSE, FALSE);
    return true;
  }
  if (!ShowPinnedFileIcon(file)) return false;
  const Vrel::CStringW reference(message->GetFileReference(index, index, 0).c_str());
  if (session && m_pinnedPreviewsAsked.emplace(m_strPinnedMsgId, reference).second)
    session->RequestFilePreview(m_strPinnedMsgId.GetString(), reference.GetString());
  return true;
}

// The snippet's name and the first line of its content, read from the content file in the
// package's folder. The title comes from the sender: made a plain file name, it can name no
// file outside that folder.
Vrel::CStringW CChatMsgPanel::ReadPinnedSnippet(IMessengerMessage* message) {
  Vrel::CStringW title(message->GetCodeSnippetTitle());
  MakeValidFileName(title, false);
  Vrel::CStringW package(message->GetFileReference(0, 0, 0).c_str());
  const int slash = std::max(package.ReverseFind(u'\\'), package.ReverseFind(u'/'));
  const Vrel::CStringW folder = slash > 0 ? package.Left(slash) : Vrel::CStringW();
  m_strPinnedSnippetName = PinnedWithoutExtension(PinnedWithoutExtension(title));
  const Vrel::CStringW content = PinnedWithoutExtension(title);
  FILE* file = nullptr;
  if (!folder.IsEmpty() && !IsPinnedDotsOnly(content))
    file = _wfopen((folder + u"\\" + content).GetString(), u"rb");
  if (!file) {
    m_strPinnedSnippetName.Empty();
    return module_res::Text(chat_res::kStringPinnedSnippetMissing);
  }
  m_bPinnedSnippetMore = ReadPinnedSnippetFirstLine(file, m_strPinnedSnippetLine) ? 1 : 0;
  if (m_bPinnedSnippetMore) m_strPinnedSnippetLine += kPinnedCutMark;
  std::fclose(file);
  return m_strPinnedSnippetName + u"\n" + m_strPinnedSnippetLine;
}

// A text with files: its text, else the name of its first file (with the note of more when
// it has more); its first picture, else its first file's icon. Attachments are found by the
// style items' indexes into the message's file list; an index the list does not hold names
// no file. False when nothing is left to show.
bool CChatMsgPanel::FillPinnedAttachments(const ChatMessageInfo& record, IMessengerSession* session,
                                          IMessengerMessage* message, bool& picture) {
  std::set<int> pictures, files;
  for (const auto& [kind, items] : record.styleRanges) {
    if (static_cast<uint64_t>(kind) >> 32) continue;
    const bool isPicture = std::find(std::begin(kPinnedPictureKinds), std::end(kPinnedPictureKinds),
                                     kind) != std::end(kPinnedPictureKinds);
    if (!isPicture && kind != kPinnedFileKind) continue;
    for (const MessageStyleItem& item : items)
      if (item.rangeStart >= 0) (isPicture ? pictures : files).insert(item.rangeStart);
  }
  picture = false;
  if (!record.bodyText.IsEmpty()) {
    m_pPinRichEdit->SetText(record.bodyText.GetString());
  } else {
    if (pictures.empty() && files.empty()) return false;
    const bool fromFiles = !files.empty();
    IMessengerMessageFile* file =
        message->GetFile(fromFiles ? *files.begin() : *pictures.begin(), 0);
    if (file) {
      const Vrel::CStringW name(PinnedFileInfo(file).fileName.c_str());
      const bool more = fromFiles ? files.size() > 1 || !pictures.empty() : pictures.size() > 1;
      m_pPinRichEdit->SetText(
          more ? module_res::Formatted(chat_res::kStringPinnedAttachments, name).GetString()
               : name.GetString());
    }
    // The text names a file: the picture is that file's icon.
    if (fromFiles) {
      picture = ShowPinnedFileIcon(file);
      return file != nullptr;
    }
  }
  if (!pictures.empty()) picture = ShowPinnedPicture(session, message, *pictures.begin());
  else if (!files.empty()) picture = ShowPinnedFileIcon(message->GetFile(*files.begin(), 0));
  return picture || m_pPinRichEdit->GetText().GetLength() > 0;
}

// ---- the bar's pointer and keys ----

bool CChatMsgPanel::OnPinnedBarEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || !m_pPinContentArea || !m_pPinMsgImg || !m_pPinRichEdit || !m_pPinContentMore)
    return true;
  const auto overBar = [this] {
    return IsCursorOverControl(m_pPinContentMore) || IsCursorOverControl(m_pPinContentArea);
  };
  switch (event->Type) {
    case DuiLib::UIEVENT_MOUSEENTER:
    case DuiLib::UIEVENT_SETFOCUS: m_pPinContentMore->SetVisible(true); break;
    case DuiLib::UIEVENT_MOUSELEAVE:
      if (!overBar()) m_pPinContentMore->SetVisible(false);
      break;
    case DuiLib::UIEVENT_KILLFOCUS:
      if (!overBar() && reinterpret_cast<DuiLib::CControlUI*>(event->lParam) != m_pPinContentMore)
        m_pPinContentMore->SetVisible(false);
      break;
    case DuiLib::UIEVENT_MOUSEMOVE:
    case DuiLib::UIEVENT_SETCURSOR: ::SetCursor(::LoadCursorW(nullptr, IDC_HAND)); return false;
    case DuiLib::UIEVENT_BUTTONDOWN: {
      POINT at = {0, 0};
      if (::GetCursorPos(&at)) g_pinnedPress = at;
      break;
    }
    case DuiLib::UIEVENT_BUTTONUP: {
      // Only a release where the press was opens the message: a drag, or a release with no
      // press on a bar before it, opens nothing.
      POINT at = {0, 0};
      const std::optional<POINT> press = g_pinnedPress;
      g_pinnedPress.reset();
      if (press && ::GetCursorPos(&at) && at.x == press->x && at.y == press->y &&
          !IsCursorOverControl(m_pPinContentMore))
        OpenPinnedMessage();
      break;
    }
    case DuiLib::UIEVENT_KEYDOWN:
      if (event->wParam == VK_RETURN && m_pPaintManager &&
          (m_pPaintManager->GetFocus() == m_pPinContentArea ||
           m_pPaintManager->GetFocus() == m_pPinRichEdit))
        OpenPinnedMessage();
      break;
    default: break;
  }
  return true;
}

void CChatMsgPanel::OpenPinnedMessage() {
  ISessionService* service = GetSessionService();
  CChatMsgController* controller = GetMsgController();
  ChatMessageInfo record;
  if (!service || !controller || m_strPinnedMsgId.IsEmpty() ||
      !service->GetMessageRecord(m_strSessionId.GetString(), m_strPinnedMsgId.GetString(), record))
    return;
  controller->SetJumpTarget(record, 0);
}

// ---- the menu ----

void CChatMsgPanel::OnPinnedMoreClick() {
  if (!g_pPinMenu || !m_pPinContentMore || g_pPinMenu->IsMenuShown() || !m_pPaintManager) return;
  Skarn::CSafeDrawMenu& menu = *g_pPinMenu;
  menu.RemoveAllMenus();
  ISessionService* service = GetSessionService();
  const bool canUnpin =
      service && service->CanPinMessage(m_strSessionId.GetString(), m_strPinnedMsgId.GetString());
  const std::pair<UINT, UINT> items[] = {
      {panel_menu::kHidePinned, chat_res::kStringPinnedMenuHide},
      {panel_menu::kUnpinMessage, chat_res::kStringPinnedMenuUnpin},
      {panel_menu::kPinnedInfo, chat_res::kStringPinnedMenuInfo}};
  for (const auto& [command, text] : items) {
    if (command == panel_menu::kUnpinMessage && !canUnpin) continue;
    menu.AddMenuItem(command, module_res::Text(text), u"", 0, 0, FALSE, kPinnedMenuItemHeight, 0,
                     u"", u"");
    menu.SetMenuBoldFont(command, FALSE);
    menu.SetMenuIconVisible(command, FALSE);
  }
  // The item opens the chat information panel, which a page without one lacks.
  if (!GetInfoPanelView()) menu.SetMenuEnabled(panel_menu::kPinnedInfo, FALSE);
  const RECT button = m_pPinContentMore->GetPos();
  POINT at = {button.left - kPinnedMenuOffsetX, button.bottom - kPinnedMenuOffsetY};
  ClientToScreenHdpi(at);
  const HWND owner = m_pPaintManager->GetPaintWindow();
  menu.ChangeParentWnd(owner);
  menu.SetSink(static_cast<Skarn::IDrawMenuSink*>(this));
  menu.ShowMenu(owner, at, 0, TRUE, 0, 0, 0, nullptr);
}

// ---- the header's width ----

bool CChatMsgPanel::OnOptionsBarSize(void*) {
  if (m_pPinContentArea && m_pOptionsBar &&
      m_pPinContentArea->GetFixedWidth() + kPinnedHeaderGap != m_pOptionsBar->GetWidth())
    UpdatePinnedMessage(true);
  return false;
}
