// The chat message record: one pass over the messenger's message into the module's own copy,
// and the two lookups that hand a message of a session to that pass.

#include "chat/input/ChatFileNames.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "vadorar/Time.h"

namespace {

bool IsSpecialKind(UINT kind) { return (kind >= 20 && kind <= 28) || kind == 82 || kind == 88; }

// What decides how the file-transfer item draws a file message.
struct FileDisplayInputs {
  bool own = false;
  UINT state = 0;
  UINT localState = 0;
  UINT mediaState = 0;
  int transfer = 0;  // the transfer record's first number, its transfer state
  UINT fileKind = 0;
  bool transferFlag = false;
};

// The first rule that matches wins. An own message with media decides on its own rules; every
// other message decides by its transfer state alone.
UINT FileDisplayState(const FileDisplayInputs& in) {
  if (in.fileKind != 0 && !in.transferFlag) return 17;
  if (!in.own && in.localState) return 10;
  if (in.own && in.transferFlag) return 4;
  if (in.own && in.state == 6) return 5;
  if (in.own && in.mediaState) {
    if (in.localState) return 3;
    switch (in.transfer) {
      case 12: return 13;
      case 10: return 9;
      case 11: return 11;
      default: return 0;
    }
  }
  switch (in.transfer) {
    case 0: return in.own ? 4 : 0;
    case 1: return 2;
    case 2: return 4;
    case 3: return 6;
    case 4: return in.localState ? 3 : 0;
    case 10: return 9;
    case 11: return 11;
    case 12: return 13;
    case 13: return 10;
    case 18: return in.state == 6 ? 5 : 0;
    default: return in.own ? 7 : 0;
  }
}

}  // namespace

MessageSpanInfo ToMessageSpanInfo(const ns_kavo_messager::StyleSpan& span) {
  MessageSpanInfo info;
  info.start = static_cast<UINT>(span.start);
  info.end = static_cast<UINT>(span.end);
  info.styleKind = span.styleKind;
  info.styleValue = span.styleValue;
  info.textA = span.secondText;
  info.textB = span.firstText;
  return info;
}

void CChatSessionService::FillMessageRecord(ChatMessageInfo& record,
                                            ns_kavo_messager::IMessengerMessage* message) {
  if (!message) return;
  ns_kavo_messager::IThreadDataService* threads = GetThreadDataMgr();
  if (!threads) return;

  record.sessionId = message->GetConversationJid();
  record.kind = static_cast<UINT>(message->GetMessageType());
  record.messageId = message->GetMessageId();
  record.linkedId = message->GetLinkedId();
  record.auxText = message->GetAuxText();
  record.auxTime = message->GetAuxTime();
  record.sendTime = Vrel::Time::ToTimeT(message->GetTime());
  record.threadTime = threads->GetMessageThreadTime(message);
  record.serverTime = message->GetServerTime();
  record.senderJid = message->GetSenderId();
  record.senderName = message->GetSenderName();
  record.state = static_cast<UINT>(message->GetSendState());
  ns_kavo_messager::IdList texts;
  message->GetTextList(texts);
  record.textList.assign(texts.begin(), texts.end());
  message->GetMentions(record.mentions);
  message->GetStyleRanges(record.styleRanges);
  record.auxValue = static_cast<UINT>(message->GetAuxValue());
  record.isUsable = message->IsUsable() ? 1 : 0;
  record.scaledValue = message->GetScaledValue() / 1000;
  record.markA = static_cast<UINT>(message->GetMarkA());
  record.markB = static_cast<UINT>(message->GetMarkB());
  record.markC = message->GetMarkB() == 0 && message->GetMarkC() != 0 ? 1 : 0;
  record.markD = message->GetMarkB() == 0 && message->GetMarkD() != 0 ? 1 : 0;
  record.markE = static_cast<UINT>(message->GetMarkE());
  record.threadReply = message->IsThreadReply() ? 1 : 0;
  record.threadFlagB = message->GetThreadFlagB() ? 1 : 0;
  record.sortTime = message->GetServerTime() / 1000;
  record.threadId = message->GetThreadId();
  record.threadKey = GetThreadKey(message);
  record.threadPosition = message->HasThreadPosition();
  record.threadState = static_cast<UINT>(message->GetThreadState());
  record.contentState = static_cast<UINT>(message->GetFileState(0).state);
  record.protectedFlag = static_cast<UINT>(message->GetProtectionFlag());
  record.protectedState = static_cast<UINT>(message->GetProtectedContentState());
  // A withdrawn message that is gone altogether is not shown as withdrawn.
  record.withdrawnMark = message->IsWithdrawn() && !message->IsUnavailable() ? 1 : 0;
  record.unavailableMark = message->IsUnavailable() ? 1 : 0;
  // A deleted message whose thread has replies stays as its thread's root: the replies keep
  // a row to hang under.
  record.threadRootDeleted =
      message->IsWithdrawn() && message->IsThreadRoot() && message->GetCommentCount() > 0 ? 1 : 0;

  // A message this client cannot show still gets a row: a text with the ids, times and
  // sender read above.
  if (!record.isUsable) {
    record.kind = ChatKind_Text;
    record.bodyText = module_res::Text(module_res::kStringUnusableMessage);
    record.state = 3;
    record.auxValue = 0;
    return;
  }

  std::vector<ns_kavo_messager::StyleSpan> spans;
  if (message->GetSpans(spans))
    for (const ns_kavo_messager::StyleSpan& span : spans)
      record.styles.push_back(ToMessageSpanInfo(span));

  const Vrel::CStringW myJid = GetMyJid();
  record.isOwn = !myJid.IsEmpty() && record.senderJid.CompareNoCase(myJid) == 0 ? 1 : 0;

  bool takesText = true;
  switch (record.kind) {
    case ChatKind_Picture:
    case ChatKind_PictureB:
    case ChatKind_PictureC: {
      const Vrel::CStringW preview(message->GetPreviewPath());
      record.bodyText = message->HasPreview() ? preview : Vrel::CStringW();
      record.localState = static_cast<UINT>(message->GetLocalState());
      record.mediaState = static_cast<UINT>(message->GetMediaState());
      record.imagePath = message->GetLocalPath();
      takesText = false;
      break;
    }
    case ChatKind_Voice:
    case ChatKind_VoiceB: {
      int voice = 0;
      message->GetVoiceValue(voice);
      record.voiceValue = static_cast<UINT>(voice);
      record.bodyText = message->GetLocalPath();
      record.localState = message->GetLocalState() != 0 ? 1 : 0;
      takesText = false;
      break;
    }
    case ChatKind_File:
    case ChatKind_ExternalFile: {
      GetMessageFile(record.file, record.sessionId, record.messageId, 0, 0, u"");
      record.filePath = message->GetLocalPath();
      std::u16string name;
      int nameValue = 0;
      message->GetFileNameInfo(name, nameValue);
      record.fileNameValue = static_cast<UINT>(nameValue);
      StripDirectionMarksFromFileName(record.bodyText, name.c_str());
      int transfer[5] = {0, 0, 0, 0, 0};
      message->GetTransferInfo(transfer);
      record.transferValueA = static_cast<UINT>(transfer[3]);
      record.transferValueB = static_cast<UINT>(transfer[1]);
      record.transferValueC = static_cast<UINT>(transfer[4]);
      record.localState = static_cast<UINT>(message->GetLocalState());
      record.mediaState = static_cast<UINT>(message->GetMediaState());
      FileDisplayInputs inputs;
      inputs.own = record.isOwn != 0;
      inputs.state = record.state;
      inputs.localState = record.localState;
      inputs.mediaState = record.mediaState;
      inputs.transfer = transfer[0];
      inputs.fileKind = record.file.fileKind;
      inputs.transferFlag = message->IsTransferFlagSet();
      record.fileDisplayState = FileDisplayState(inputs);
      takesText = false;
      break;
    }
    case ChatKind_Gif: record.gifId = message->GetGifId(); break;
    default:
      if (IsSpecialKind(record.kind)) {
        record.isSpecialKind = 1;
        record.specialKindSeen = 1;
        record.noticeKind = 1;
      } else {
        record.isSpecialKind = 0;
      }
      break;
  }
  if (takesText) record.bodyText = message->GetBody();

  record.auxValue2 = static_cast<UINT>(message->GetAuxValue2());
  record.skipsEffectTest = message->SkipsEffectTest() != 0 ? 1 : 0;
  record.isPinned = IsPinnedMessage(record.sessionId, record.messageId) ? 1 : 0;

  if (record.kind == ChatKind_Text) {
    ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
    ns_kavo_messager::IMessengerSession* session =
        messenger ? messenger->GetSessionById(record.sessionId) : nullptr;
    if (session) record.linkedCount = static_cast<UINT>(session->GetLinkedCount(record.linkedId));
  }
}

bool CChatSessionService::GetMessageRecord(const WCHAR* sessionId, const WCHAR* messageId,
                                           ChatMessageInfo& record) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger || !sessionId || !messageId) return false;
  ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(sessionId);
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageById(messageId) : nullptr;
  if (!message) return false;
  record.sessionId = sessionId;
  FillMessageRecord(record, message);
  return true;
}

bool CChatSessionService::GetMessageRecordByIndex(const WCHAR* sessionId, int index,
                                                  ChatMessageInfo& record, int flag) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger || !sessionId) return false;
  ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(sessionId);
  ns_kavo_messager::IMessengerMessage* message = session ? session->GetMessageAt(index) : nullptr;
  if (!message) return false;
  record.sessionId = sessionId;
  FillMessageRecord(record, message);
  if (flag) message->SetFlag(1);
  return true;
}
