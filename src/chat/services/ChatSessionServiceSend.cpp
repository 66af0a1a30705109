// Every message the user sends leaves the module here: each operation fills one request for
// the messenger and, when the messenger accepts it, tells the hub (kNotifyMessageSent) with the
// session id. A refused send answers false and tells nobody; the sent message itself comes back
// later through the messenger's events.

#include "chat/input/ChatFileNames.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/IPTUIChatDataManager.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IRichTextBuilder.h"
#include "host/MessageItemRecords.h"
#include "module/ClientConfig.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "vadorar/FileName.h"
#include "vadorar/Guid.h"
#include "win32/Win32.h"

using ns_kavo_messager::IKavoMessenger;
using ns_kavo_messager::IRichTextBuilder;
using ns_kavo_messager::SendMessageRequest;
using ns_kavo_messager::SendMessageResult;

const Vrel::CStringW kAtAllSuffix(u".atall");

ns_kavo_messager::StyleSpan ConvertSpanInfoToStyleSpan(const MessageSpanInfo& span) {
  ns_kavo_messager::StyleSpan style;
  style.start = static_cast<int32_t>(span.start);
  style.end = static_cast<int32_t>(span.end);
  style.styleKind = span.styleKind;
  style.styleValue = span.styleValue;
  style.firstText = span.textB.Str();
  style.secondText = span.textA.Str();
  return style;
}

namespace {

constexpr UINT kKindVoice = 7;
constexpr UINT kKindFile = 10;
constexpr UINT kKindGif = 12;
constexpr UINT kKindCodeSnippet = 13;
constexpr UINT kKindExternalFile = 15;
constexpr UINT kKindWithBlock = 17;
constexpr UINT kMentionOfAll = 2;
constexpr UINT kModeThreadReply = 2;
// The request every send starts from: the target, whether it is the chat with oneself, and
// the text that clients which cannot show the message show instead.
SendMessageRequest NewRequest(CChatSessionService& service, const WCHAR* sessionId, UINT kind) {
  SendMessageRequest request;
  request.kind = kind;
  request.sessionId = sessionId;
  const Vrel::CStringW myJid = service.GetMyJid();
  request.isSelfChat = !myJid.IsEmpty() && myJid.Str() == request.sessionId ? 1 : 0;
  request.fallbackText = module_res::Text(module_res::kStringSendFallback).Str();
  return request;
}

// A reply inside a thread names the message it answers; false when that message is gone,
// and then nothing may be sent.
bool TakeReplyTarget(CChatSessionService& service, const WCHAR* sessionId,
                     const Vrel::CStringW& threadMessageId, SendMessageRequest& request) {
  if (threadMessageId.IsEmpty()) return true;
  if (!service.GetReplyTargetInfo(sessionId, threadMessageId, request.replyTarget)) return false;
  request.mode = kModeThreadReply;
  return true;
}

void AddSpans(IRichTextBuilder& builder, const MessageSpanList& spans) {
  for (const MessageSpanInfo& span : spans) builder.AddStyleSpan(ConvertSpanInfoToStyleSpan(span));
}

// Hands the request over; the hub hears of an accepted send before the caller goes on. The
// ids are taken from the result whatever the answer.
int Deliver(IKavoMessenger& messenger, const WCHAR* sessionId, const SendMessageRequest& request,
            Vrel::CStringW& newMessageId, Vrel::CStringW* secondId = nullptr, bool gif = false) {
  SendMessageResult result;
  const int code = gif ? messenger.SendGifChatMessage(request, result)
                       : messenger.SendChatMessage(request, result);
  if (code == ns_kavo_messager::SendChat_Accepted) SendHub<kNotifyMessageSent>(sessionId, 0);
  newMessageId = result.messageId;
  if (secondId) *secondId = result.secondId;
  return code;
}

// The file name another user gave a file, made a plain name for a file of our own folder:
// its last path component, without the characters no file name may hold, and without
// trailing dots and blanks (which the system drops).
Vrel::CStringW PeerFileLeaf(const std::u16string& name) {
  const Vrel::CStringW leaf = LastPathComponent(Vrel::CStringW(name));
  std::u16string clean;
  constexpr std::u16string_view kRefused = u":*?\"<>|";
  for (WCHAR c : leaf.View())
    if (c >= 0x20 && c != 0x7F && kRefused.find(c) == std::u16string_view::npos) clean += c;
  while (!clean.empty() && (clean.back() == u'.' || clean.back() == u' ')) clean.pop_back();
  return Vrel::CStringW(clean);
}

// The text with "@1" and "@2" filled in one pass, so that a filled-in name is never read for
// placeholders itself.
Vrel::CStringW FillPlaceholders(const Vrel::CStringW& text, const Vrel::CStringW& first,
                                const Vrel::CStringW& second) {
  std::u16string out;
  const std::u16string_view in = text.View();
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == u'@' && i + 1 < in.size() && (in[i + 1] == u'1' || in[i + 1] == u'2')) {
      out += (in[i + 1] == u'1' ? first : second).View();
      ++i;
    } else {
      out += in[i];
    }
  }
  return Vrel::CStringW(out);
}

HANDLE CreateStubFile(const Vrel::CStringW& path) {
  return CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Creates the stub file in a new folder of its own below the user's "3rd_File" folder, named
// after the file when that name can be a file there, else after the folder's GUID with the
// name's extension. The file never lands outside that folder.
HANDLE CreateStubFileFor(const Vrel::CStringW& myJid, const ChatFileInfo& file,
                         Vrel::CStringW& path) {
  // The JID names a folder of the data folder; one that could climb out of it fails.
  if (!IsSafeConfigFolderName(myJid)) return INVALID_HANDLE_VALUE;
  const Vrel::CStringW base = Vrel::CFileName::GetSpecialDirectory(kClientDataFolder, true);
  if (base.IsEmpty()) return INVALID_HANDLE_VALUE;
  const Vrel::CStringW userFolder = base + u"\\" + myJid;
  const Vrel::CStringW stubs = userFolder + u"\\3rd_File";
  const Vrel::CStringW guid = Vrel::CmmGUID::GetStr();
  const Vrel::CStringW folder = stubs + u"\\" + guid;
  CreateDirectoryW(userFolder, nullptr);
  CreateDirectoryW(stubs, nullptr);
  CreateDirectoryW(folder, nullptr);

  const Vrel::CStringW name = PeerFileLeaf(file.fileName);
  if (IsSafeConfigFolderName(name)) {
    path = folder + u"\\" + name;
    HANDLE handle = CreateStubFile(path);
    if (handle != INVALID_HANDLE_VALUE) return handle;
  }
  const int dot = name.ReverseFind(u'.');
  path = folder + u"\\" + guid + (dot >= 0 ? name.Mid(dot) : Vrel::CStringW());
  return CreateStubFile(path);
}

bool WriteAnsiText(HANDLE handle, const Vrel::CStringW& text) {
  const int length = text.GetLength();
  const int size = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return false;
  std::string bytes(static_cast<size_t>(size), '\0');
  if (WideCharToMultiByte(CP_ACP, 0, text, length, bytes.data(), size, nullptr, nullptr) != size)
    return false;
  DWORD written = 0;
  return WriteFile(handle, bytes.data(), static_cast<DWORD>(size), &written, nullptr) &&
         written == static_cast<DWORD>(size);
}

}  // namespace

bool CChatSessionService::SendMessage(const WCHAR* sessionId, const Vrel::CStringW& body,
                                      Vrel::CStringW& newMessageId, Vrel::CStringW& secondId,
                                      const MentionList& mentions, const StyleRangeMap& styleRanges,
                                      const MessageSpanList& spans, int flag, int extraFlag,
                                      int kind, const Vrel::CStringW& threadMessageId) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  IRichTextBuilder* builder = messenger->GetRichTextBuilder();
  if (!builder) return false;
  SendMessageRequest request = NewRequest(*this, sessionId, static_cast<UINT>(kind));
  // Asked before the spans go to the builder, so that a refused reply leaves nothing in it
  // for the next message.
  if (!TakeReplyTarget(*this, sessionId, threadMessageId, request)) return false;
  AddSpans(*builder, spans);

  request.flag = static_cast<UINT>(flag);
  request.bodyText = body.Str();
  request.styleBuilder = builder;
  if (request.kind == kKindWithBlock && extraFlag) request.blockA.number = 4;
  request.mentions = mentions;
  const Vrel::CStringW session(sessionId);
  for (MentionItem& mention : request.mentions) {
    if (mention.type == kMentionOfAll && session.CompareNoCase(mention.jid.c_str()) == 0) {
      mention.jid += kAtAllSuffix.View();
      request.mentionsAll = 1;
    }
  }
  request.styleRanges = styleRanges;
  return Deliver(*messenger, sessionId, request, newMessageId, &secondId) ==
         ns_kavo_messager::SendChat_Accepted;
}

int CChatSessionService::BuildEditMessageRequest(
    ns_kavo_messager::EditMessageRequest& request, const WCHAR* sessionId, const WCHAR* messageId,
    const Vrel::CStringW& text, const int* restrictionCode, const MentionList& mentions,
    const StyleRangeMap& styles, const MessageSpanList& spans) {
  if (!GetMessenger()) return 0;
  request.sessionId = sessionId ? sessionId : u"";
  request.messageId = messageId ? messageId : u"";
  request.body = text.Str();
  request.mentions = mentions;
  request.styleRanges = styles;
  request.spans.clear();
  for (const MessageSpanInfo& span : spans)
    request.spans.push_back(ConvertSpanInfoToStyleSpan(span));
  request.restrictionCode = restrictionCode ? *restrictionCode : 0;
  return 1;
}

bool CChatSessionService::SendLocalFileMessage(const WCHAR* sessionId,
                                               const Vrel::CStringW& filePath,
                                               Vrel::CStringW& newMessageId, int kind,
                                               UINT_PTR valueA, int valueB, int valueC, int flag,
                                               int localFileValue,
                                               const Vrel::CStringW& threadMessageId) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  // The check shows its own notice for a file that is too large.
  if (CheckFileSizeLimit(GetFileSizeByPath(filePath))) return false;
  SendMessageRequest request = NewRequest(*this, sessionId, static_cast<UINT>(kind));
  request.flag = static_cast<UINT>(flag);
  request.localFileValue = static_cast<UINT>(localFileValue);
  request.filePath = filePath.Str();
  request.pictureValues[0] = static_cast<uintptr_t>(valueA);
  request.pictureValues[1] = static_cast<uintptr_t>(static_cast<UINT>(valueB));
  request.pictureValues[2] = static_cast<uintptr_t>(static_cast<UINT>(valueC));
  if (!TakeReplyTarget(*this, sessionId, threadMessageId, request)) return false;
  return Deliver(*messenger, sessionId, request, newMessageId) ==
         ns_kavo_messager::SendChat_Accepted;
}

bool CChatSessionService::SendVoiceMessage(const WCHAR* sessionId, const Vrel::CStringW& filePath,
                                           int voiceValue, Vrel::CStringW& newMessageId,
                                           int& resultCode, const Vrel::CStringW& threadMessageId) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  SendMessageRequest request = NewRequest(*this, sessionId, kKindVoice);
  request.filePath = filePath.Str();
  request.voiceValue = static_cast<UINT>(voiceValue);
  request.flag = IsSessionRestrictedMode(sessionId) ? 1 : 0;
  if (!TakeReplyTarget(*this, sessionId, threadMessageId, request)) return false;
  resultCode = Deliver(*messenger, sessionId, request, newMessageId);
  return resultCode == ns_kavo_messager::SendChat_Accepted;
}

bool CChatSessionService::CanSendVoiceMessage(const WCHAR* sessionId) {
  IKavoMessenger* messenger = GetMessenger();
  return messenger && !IsNullOrEmpty(sessionId) && messenger->CanSendVoiceMessage(sessionId);
}

bool CChatSessionService::SendFileMessage(const WCHAR* sessionId, const Vrel::CStringW& filePath,
                                          Vrel::CStringW& newMessageId, int& resultCode, int flag,
                                          const Vrel::CStringW& threadMessageId) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  SendMessageRequest request = NewRequest(*this, sessionId, kKindFile);
  request.filePath = filePath.Str();
  request.flag = static_cast<UINT>(flag);
  if (!TakeReplyTarget(*this, sessionId, threadMessageId, request)) return false;
  resultCode = Deliver(*messenger, sessionId, request, newMessageId);
  return resultCode == ns_kavo_messager::SendChat_Accepted;
}

bool CChatSessionService::SendExternalFileMessage(const WCHAR* sessionId, const ChatFileInfo& file,
                                                  Vrel::CStringW& newMessageId, int& resultCode,
                                                  int flag, const Vrel::CStringW& threadMessageId) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || !GetChatDataManager() || IsNullOrEmpty(sessionId)) return false;
  SendMessageRequest request = NewRequest(*this, sessionId, kKindExternalFile);
  // A reply to a message that is gone leaves no stub file behind either.
  if (!TakeReplyTarget(*this, sessionId, threadMessageId, request)) return false;

  Vrel::CStringW path;
  HANDLE stub = CreateStubFileFor(GetMyJid(), file, path);
  if (stub == INVALID_HANDLE_VALUE) return false;
  Vrel::CStringW serviceName;
  GetFileErrorText(serviceName, static_cast<int>(file.fileKind));
  ns_kavo_messager::IMessengerBuddy* self = GetMyself();
  const Vrel::CStringW myName(self ? self->GetScreenName() : nullptr);
  const Vrel::CStringW text =
      FillPlaceholders(module_res::Text(module_res::kStringExternalFileShared), myName,
                       serviceName) +
      u"\r\n" + module_res::Text(module_res::kStringExternalFileOpen) +
      Vrel::CStringW(messenger->GetFileLinkText(file));
  const bool written = WriteAnsiText(stub, text);
  CloseHandle(stub);
  if (!written) return false;

  request.flag = static_cast<UINT>(flag);
  request.filePath = path.Str();
  request.file = file;
  resultCode = Deliver(*messenger, sessionId, request, newMessageId);
  return resultCode == ns_kavo_messager::SendChat_Accepted;
}

bool CChatSessionService::SendGifMessage(const WCHAR* sessionId, const Vrel::CStringW& gifId,
                                         const Vrel::CStringW& body, const Vrel::CStringW& filePath,
                                         Vrel::CStringW& newMessageId, int flag,
                                         const Vrel::CStringW& threadMessageId) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  SendMessageRequest request = NewRequest(*this, sessionId, kKindGif);
  request.gifId = gifId.Str();
  request.bodyText = body.Str();
  request.filePath = filePath.Str();
  request.flag = static_cast<UINT>(flag);
  if (!TakeReplyTarget(*this, sessionId, threadMessageId, request)) return false;
  return Deliver(*messenger, sessionId, request, newMessageId, nullptr, true) ==
         ns_kavo_messager::SendChat_Accepted;
}

bool CChatSessionService::SendCodeSnippetMessage(const WCHAR* sessionId,
                                                 const Vrel::CStringW& snippetPath,
                                                 Vrel::CStringW& newMessageId,
                                                 const Vrel::CStringW& threadMessageId) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  SendMessageRequest request = NewRequest(*this, sessionId, kKindCodeSnippet);
  request.filePath = snippetPath.Str();
  request.flag = IsSessionRestrictedMode(sessionId) ? 1 : 0;
  if (!TakeReplyTarget(*this, sessionId, threadMessageId, request)) return false;
  return Deliver(*messenger, sessionId, request, newMessageId) ==
         ns_kavo_messager::SendChat_Accepted;
}

bool CChatSessionService::PrepareTextMessageRecord(
    PreparedTextMessage& record, const WCHAR* sessionId, const Vrel::CStringW& textA,
    const Vrel::CStringW& textB, int number, const SessionIdList& texts,
    const MessageSpanList& spans, const MentionList& mentions, const StyleRangeMap& styleRanges) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return false;
  IRichTextBuilder* builder = messenger->GetRichTextBuilder();
  if (!builder) return false;
  AddSpans(*builder, spans);

  const Vrel::CStringW session(sessionId);
  SessionIdList list = texts;
  UINT mentionsAll = 0;
  if (!mentions.empty() && !session.IsEmpty()) {
    if (mentions.front().type != 0) {
      for (const MentionItem& mention : mentions)
        if (mention.type == kMentionOfAll && session.CompareNoCase(mention.jid.c_str()) == 0)
          mentionsAll = 1;
    } else {
      // Plain-id mentions name everybody by the session's own id in the text list; that
      // entry gives way to the id with the suffix below.
      const size_t before = list.size();
      std::erase_if(list, [&](const Vrel::CStringW& id) { return id.CompareNoCase(session) == 0; });
      if (list.size() != before) mentionsAll = 1;
    }
  }

  record.sessionId = session;
  record.textA = textA;
  record.textB = textB;
  record.builder = builder;
  record.texts = std::move(list);
  record.mentions = mentions;
  record.styleRanges = styleRanges;
  record.mentionsAll = mentionsAll;
  record.number = number;
  record.fallbackText = module_res::Text(module_res::kStringSendFallback);
  if (mentionsAll) record.texts.push_back(session + kAtAllSuffix);
  return true;
}
