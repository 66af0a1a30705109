// The simulated messenger's answers to the message rows and the compose box: the session's
// file folder, buddy data, attachment downloads, decryption, plain web requests, snippet
// edits and the content policy.

#include "sim/messenger/SimMessenger.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "sim/SimDiskFiles.h"
#include "sim/UiPoster.h"
#include "vadorar/FileSystem.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WinBase.h"

namespace sim {

using ns_kavo_messager::IKavoMessengerUI;

namespace {

// The presence list's event that renews every subscription.
constexpr int kPresenceListRenewed = 6;

}  // namespace

// A session's folder (and the new-chat page's) is made the first time it is asked for.
void SimMessenger::GetSessionFileFolder(std::u16string& folder, const WCHAR* sessionId) {
  // An empty folder is the answer for every failure below, so it is cleared before the first
  // return.
  folder.clear();
  const std::u16string id = pt::WideString(sessionId);
  // The id becomes the last part of a path, so it has to pass as a plain file name before it is
  // joined to the root.
  if (id.empty() || !IsPlainFileName(id)) return;
  // The new-chat page has no session of its own, so its id is let through by name.
  if (id != u"special_session_new_chat" && !FindSimSession(id)) return;
  const std::string native = pt::DataRoot() + "/sessions/" + pt::Utf16ToUtf8(id);
  std::error_code failed;
  std::filesystem::create_directories(native, failed);
  // The error code is tested and not the return value, because create_directories returns false
  // without an error when the folder already exists.
  if (failed) return;
  folder = pt::FromNativePath(native);
}

// Takes a session id or a JID, so unlike GetSessionFileFolder it does not look for a session: each
// plain name gets its folder. An empty result means failure.
std::u16string SimMessenger::GetVoiceFolder(const WCHAR* sessionOrJid) {
  calls_.Add("GetVoiceFolder", sessionOrJid);
  const std::u16string id = pt::WideString(sessionOrJid);
  if (!IsPlainFileName(id)) return {};
  const std::string native = pt::DataRoot() + "/voice/" + pt::Utf16ToUtf8(id);
  std::error_code failed;
  std::filesystem::create_directories(native, failed);
  if (failed) return {};
  return pt::FromNativePath(native);
}

// The data of the buddies it knows arrives on the next pump: their presence, then the
// presence list's renewal with the same ids.
void SimMessenger::RequestBuddiesData(const ns_kavo_messager::IdList& jids, int flag) {
  calls_.Add("RequestBuddiesData", jids, flag);
  ns_kavo_messager::IdList known;
  for (const std::u16string& jid : jids)
    if (buddies_.Get(jid)) known.push_back(jid);
  // With no known buddy there is no report at all, so a caller cannot count on an answer.
  if (known.empty()) return;
  // There is no state to change, hence the null step. The two reports go out in this order.
  Post(nullptr, {{"IKavoMessengerUI::OnBuddiesPresenceChanged",
                  [known](IKavoMessengerUI* ui) { ui->OnBuddiesPresenceChanged(known); }},
                 {"IKavoMessengerUI::OnPresenceListEvent", [known](IKavoMessengerUI* ui) {
                    ui->OnPresenceListEvent(known, kPresenceListRenewed);
                  }}});
}

// Cancels by taking the key out of attachmentDownloads_. The report that StartAttachmentDownload
// has posted still runs, but finds its key gone and then neither writes the file nor tells the UI.
void SimMessenger::StopAttachmentDownload(const WCHAR* sessionId, const WCHAR* messageId,
                                          LONGLONG key, int flag) {
  calls_.Add("StopAttachmentDownload", sessionId, messageId, key, flag);
  const std::u16string session = pt::WideString(sessionId);
  const std::u16string message = pt::WideString(messageId);
  // With no download running the attachment is left alone, so a state such as a failed download
  // survives a needless stop.
  if (attachmentDownloads_.erase({session, message, key}) == 0) return;
  SimSession* s = FindAnySession(session);
  SimMessage* m = s ? s->Find(message) : nullptr;
  if (SimAttachment* attachment = m ? m->FindAttachment(key) : nullptr) {
    attachment->transferState = 0;
    // Stopping a repeated download of a file that is already here goes back to complete: with a
    // size of 4096 transferred becomes 4096, and 0 if the file was never downloaded.
    attachment->transferred = attachment->downloaded ? attachment->size : 0;
  }
}

// Finds the message by its second id, not its own, and answers with an empty string if the
// session, message or attachment is missing. The cast is unchecked and relies on the session
// handing out only SimMessage objects.
std::u16string SimMessenger::FindAttachmentFileId(const std::u16string& sessionId,
                                                  const std::u16string& secondId,
                                                  LONGLONG key) const {
  SimSession* session = FindAnySession(sessionId);
  auto* message = session
                      ? static_cast<SimMessage*>(session->FindMessageBySecondId(secondId.c_str()))
                      : nullptr;
  const SimAttachment* attachment = message ? message->FindAttachment(key) : nullptr;
  return attachment ? attachment->fileId : std::u16string();
}

// Returns false, with nothing changed, for an unknown attachment, an empty target, a file that is
// not on the server or a download already running. Otherwise the attachment shows as downloading
// at once, and the file is written later by the posted report, which builds its UI calls only when
// it runs.
bool SimMessenger::StartAttachmentDownload(SimSession& session, const std::u16string& messageId,
                                           const std::u16string& target, LONGLONG key) {
  SimMessage* message = session.Find(messageId);
  SimAttachment* attachment = message ? message->FindAttachment(key) : nullptr;
  if (!attachment || target.empty() || !attachment->onServer ||
      attachment->transferState == SimAttachment::kDownloading)
    return false;
  attachment->transferState = SimAttachment::kDownloading;
  attachment->transferred = 0;
  // The data set's percent and reason told of the state before this download.
  attachment->percent = -1;
  attachment->failureReason = 0;
  attachment->targetPath = target;
  const std::u16string sessionId = session.GetSessionId();
  // The key marks the download as running. It must be in the set before the report runs, since the
  // report takes a missing key for a stop.
  attachmentDownloads_.insert({sessionId, messageId, key});
  PostReport([this, sessionId, messageId, key, target]() -> std::vector<SinkOp> {
    // Stopped meanwhile, or the message went.
    if (attachmentDownloads_.erase({sessionId, messageId, key}) == 0) return {};
    // Looked up again by id, because the pointers from the call may no longer be valid when this
    // runs.
    SimSession* s = FindAnySession(sessionId);
    SimMessage* m = s ? s->Find(messageId) : nullptr;
    SimAttachment* a = m ? m->FindAttachment(key) : nullptr;
    if (!a) return {};
    std::string bytes;
    // An attachment without a data file counts as read, so an empty file is written and the
    // download succeeds with size 0.
    const bool read = a->dataFile.empty() || ReadDataFile(a->dataFile, bytes);
    // The messenger makes its own folder of the session's files when it first writes there.
    const std::filesystem::path native(pt::ToNativePath(target));
    // Only targets below the data root's sessions folder get their parent folder made here.
    if (native.string().rfind(pt::DataRoot() + "/sessions/", 0) == 0) {
      std::error_code ignored;
      std::filesystem::create_directories(native.parent_path(), ignored);
    }
    int result = 0;
    if (read && WriteDiskFile(target, bytes)) {
      a->localPath = target;
      a->downloaded = true;
      // The size becomes the number of bytes really written, replacing what was announced, so that
      // transferred and size agree at the end.
      a->size = static_cast<LONGLONG>(bytes.size());
      a->transferred = a->size;
      a->transferState = 0;
    } else {
      a->transferState = SimAttachment::kDownloadFailed;
      a->transferred = 0;
      // A data file that cannot be read is reported with the same code as a failed write.
      result = kDiskWriteFailed;
    }
    return {{"IKavoMessengerUI::OnFileTransferResult",
             [sessionId, messageId, key, result](IKavoMessengerUI* ui) {
               ui->OnFileTransferResult(sessionId.c_str(), messageId.c_str(), key, result);
             }}};
  });
  return true;
}

// Returns false for an unknown message or one the user did not send. Otherwise it returns true,
// and the message changes only in the posted step; the outcome reaches the UI through
// OnMessageEdited, with 1 for done and 0 for failed.
bool SimMessenger::EditOwnMessage(SimSession& session,
                                  const ns_kavo_messager::EditMessageRequest& request) {
  // An edit names its message by the second id the rows keep, or by its own id.
  SimMessage* message = session.Find(request.messageId);
  if (!message) message = session.FindByLinkedId(request.messageId);
  if (!message || message->senderJid != selfJid_) return false;
  ns_kavo_messager::MessageChangeInfo info;
  info.sessionId = session.GetSessionId();
  info.messageId = message->id;
  info.serverTime = message->serverTime;
  // A failing edit is taken and then reported as failed, the message as it was.
  const bool fail = failNextEdit_;
  // The flag serves one edit. It is used up only here, so an edit turned down above leaves it set
  // for the next.
  failNextEdit_ = false;
  Post(
      [this, request, fail, sessionId = info.sessionId, messageId = info.messageId] {
        if (fail) return;
        SimSession* s = FindAnySession(sessionId);
        SimMessage* m = s ? s->Find(messageId) : nullptr;
        if (!m) return;
        m->body = request.body;
        SimMessage::Details& details = m->Edit();
        details.mentions = request.mentions;
        details.styleRanges = request.styleRanges;
        m->RekeyAttachments(request.styleRanges);
        details.spans = request.spans;
        details.auxTime = NextTime();
        // Comes last so that the session sees the new mentions already in the message.
        s->OnMentionsChanged(*m);
      },
      {{"IKavoMessengerUI::OnMessageEdited",
        [info, fail](IKavoMessengerUI* ui) { ui->OnMessageEdited(info, fail ? 0 : 1); }}});
  return true;
}

// Records the command that GetLastUsedSlashCommand answers with. An unknown bot or an empty line
// leaves the earlier command in place.
void SimMessenger::KeepSlashCommand(const std::u16string& line, const std::u16string& botJid) {
  const SimBuddy* bot = FindBuddy(botJid);
  if (!bot || line.empty()) return;
  ns_kavo_messager::tagStringTriple command;
  command.first = botJid;
  // The backend keeps the whole command line. A card's command button sends only the words
  // after the bot's prefix, so the prefix is put in front of those.
  const std::u16string& prefix = bot->commandPrefix;
  // The prefix must end at a space or at the end of the line. With the prefix "/bot", "/bot help"
  // is kept as it is, while "/bottle" does not count as having it and becomes "/bot /bottle".
  const bool hasPrefix = !prefix.empty() && line.compare(0, prefix.size(), prefix) == 0 &&
                         (line.size() == prefix.size() || line[prefix.size()] == u' ');
  command.second = prefix.empty() || hasPrefix ? line : prefix + u" " + line;
  // The description of the bot's command whose word is one of the line's words.
  std::vector<std::u16string> words;
  for (size_t at = 0; at < line.size();) {
    // Without a further space find gives npos, and the minimum turns that into the end of the
    // line. Repeated spaces give no empty words: "a  b" yields "a" and "b".
    const size_t end = std::min(line.find(u' ', at), line.size());
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  // The order of the bot's command list decides, not that of the words: if the line holds the
  // words of two commands, the one listed first gives the description. With no match it stays
  // empty.
  for (const ns_kavo_messager::tagSlashCommand& known : bot->commands)
    if (std::find(words.begin(), words.end(), known.word) != words.end()) {
      command.third = known.third;
      break;
    }
  lastSlashCommand_ = std::move(command);
}

// Returns TRUE only if at least one of the three counts is not zero. The outputs are set to zero
// first, so they are defined in every case.
BOOL SimMessenger::GetMessageRetention(LONGLONG& years, LONGLONG& months, LONGLONG& days) {
  years = months = days = 0;
  if (!retentionCounts_) return FALSE;
  years = retentionCounts_->a;
  months = retentionCounts_->b;
  days = retentionCounts_->c;
  return years != 0 || months != 0 || days != 0 ? TRUE : FALSE;
}

BOOL SimMessenger::IsFileResumeSupported(const WCHAR* sessionId) {
  return fileResume_ && FindSimSession(pt::WideView(sessionId)) ? TRUE : FALSE;
}

// Leaves command untouched when it returns FALSE.
BOOL SimMessenger::GetLastUsedSlashCommand(ns_kavo_messager::tagStringTriple& command) {
  if (!lastSlashCommand_) return FALSE;
  command = *lastSlashCommand_;
  return TRUE;
}

// Asks the same collection by which UnfurlLinks picks its links.
BOOL SimMessenger::IsCardLink(const WCHAR* link) {
  return cardLinks_.count(pt::WideString(link)) ? TRUE : FALSE;
}

// Returns false only if the session or the message is unknown. True does not promise a card: if
// none of the links has one, nothing is posted. The cards are created when the report runs, as new
// messages of the session that point back to their source.
bool SimMessenger::UnfurlLinks(const ns_kavo_messager::LinkUnfurlRequest& request,
                               AttachLinkCard attach) {
  calls_.Add("UnfurlLinks", request.sessionId, request.messageId, request.links);
  SimSession* session = FindSimSession(request.sessionId);
  if (!session || !session->Find(request.messageId)) return false;
  ns_kavo_messager::IdList cards;
  // Keeps the order and the repeats of the request, so a link given twice gets two cards.
  for (const std::u16string& link : request.links)
    if (cardLinks_.count(link)) cards.push_back(link);
  if (cards.empty()) return true;
  const std::u16string sessionId = request.sessionId;
  const std::u16string sourceId = request.messageId;
  PostReport([this, sessionId, sourceId, cards, attach]() -> std::vector<SinkOp> {
    SimSession* s = FindSimSession(sessionId);
    SimMessage* source = s ? s->Find(sourceId) : nullptr;
    // The source may have gone since the request; then no card is made.
    if (!source) return {};
    std::vector<SinkOp> ops;
    const std::u16string senderJid = source->senderJid;
    const std::u16string senderName = source->senderName;
    for (const std::u16string& link : cards) {
      auto card = std::make_unique<SimMessage>();
      card->id = NextMessageId();
      card->senderJid = senderJid;
      card->senderName = senderName;
      // A card message: an update of the source's link previews (kind 16).
      card->type = 16;
      card->body = link;
      card->time = card->serverTime = NextTime();
      card->Edit().cardLink = link;
      card->Edit().targetMessageId = sourceId;
      // Copied now because the next line gives the card away to the session.
      const std::u16string cardId = card->id;
      s->Append(std::move(card));
      auto linked = linkCards_.find(link);
      // Runs after the append, so the callback can find the card in the session by its id. A card
      // link without an entry in linkCards_ still gets its message, only without this call.
      if (attach && linked != linkCards_.end()) attach(sessionId, cardId, linked->second);
      source->Edit().cardMessageIds.push_back(cardId);
      // The arrivals of all the cards are gathered and go to the UI together, in the order of the
      // links.
      for (SinkOp& op : ArrivalOps(sessionId, senderJid, cardId)) ops.push_back(std::move(op));
    }
    return ops;
  });
  return true;
}

// Hands back the answer stored with the message and changes nothing in it, so repeated calls
// answer alike.
int SimMessenger::RetryDecrypt(const WCHAR* sessionId, const WCHAR* messageId) {
  calls_.Add("RetryDecrypt", sessionId, messageId);
  SimSession* session = FindAnySession(pt::WideView(sessionId));
  const SimMessage* message = session ? session->Find(pt::WideString(messageId)) : nullptr;
  // An unknown message has no key to find either.
  return message ? message->Read().retryDecrypt : 37;
}

int SimMessenger::RetryMessageContent(const WCHAR* sessionId, const WCHAR* messageId) {
  calls_.Add("RetryMessageContent", sessionId, messageId);
  SimSession* session = FindAnySession(pt::WideView(sessionId));
  SimMessage* message = session ? session->Find(pt::WideString(messageId)) : nullptr;
  if (!message) return 1;
  const int answer = message->Read().retryContent;
  // Only the answer 0 changes the message, at once and without a report to the UI; any other
  // answer leaves it as it was.
  if (answer == 0) message->Edit().protectedState = 2;
  return answer;
}

// Sends nothing: the call is logged and gets an id. The counter is shared with SendHttpPost and
// EditFileMessage, so a get numbered "sim-request-1" may be followed by an edit numbered
// "sim-edit-2".
BOOL SimMessenger::SendHttpGet(const WCHAR* url, std::u16string& requestId) {
  calls_.Add("SendHttpGet", url);
  requestId = pt::Utf8ToUtf16("sim-request-" + std::to_string(++requestCounter_));
  return TRUE;
}

BOOL SimMessenger::SendHttpPost(const WCHAR* url,
                                const std::map<std::u16string, std::u16string>& values,
                                std::u16string& requestId) {
  ns_kavo_messager::IdList pairs;
  // The map gives the pairs in the order of their names, so the log does not depend on how the
  // caller filled it: b=2 and a=1 are logged as a=1, b=2. Nothing is escaped.
  for (const auto& [name, value] : values) pairs.push_back(name + u"=" + value);
  calls_.Add("SendHttpPost", url, pairs);
  requestId = pt::Utf8ToUtf16("sim-request-" + std::to_string(++requestCounter_));
  return TRUE;
}

// Returns FALSE with an empty requestId if the message is unknown or its new package cannot be
// read. Otherwise the change is posted, and OnFileMessageEditResult reports it under the id given
// out here.
BOOL SimMessenger::EditFileMessage(const ns_kavo_messager::SnippetEditRequest& request,
                                   std::u16string& requestId) {
  calls_.Add("EditFileMessage", request.sessionId, request.messageId, request.fileName);
  requestId.clear();
  SimSession* session = FindAnySession(request.sessionId);
  SimMessage* message = session ? session->Find(request.messageId) : nullptr;
  if (!message) return FALSE;
  // A new package is read now, as the backend takes it; one that cannot be read is refused.
  Vrel::CStringA package;
  // An empty local path means that only the name changes, so there is nothing to read.
  if (!request.localPath.empty() && !vrel_fs_read(request.localPath.c_str(), package)) return FALSE;
  requestId = pt::Utf8ToUtf16("sim-edit-" + std::to_string(++requestCounter_));
  const std::u16string id = requestId;
  const std::u16string sessionId = request.sessionId;
  const std::u16string messageId = request.messageId;
  const std::u16string fileName = request.fileName;
  const std::u16string localPath = request.localPath;
  // The step works on this copy, so the file at localPath may change or go once the call has
  // returned.
  const std::string bytes = package.Str();
  const LONGLONG serverTime = message->serverTime;
  const int result = message->Read().editResult;
  Post(
      [this, sessionId, messageId, fileName, localPath, bytes, result] {
        SimSession* s = FindAnySession(sessionId);
        SimMessage* m = s ? s->Find(messageId) : nullptr;
        // A result other than 0 is still reported, but the message stays as it was.
        if (!m || result != 0) return;
        SimMessage::Details& d = m->Edit();
        // An empty name keeps the present one.
        if (!fileName.empty()) d.fileName = fileName;
        // A changed snippet holds its new package from now on, under the new name.
        if (!localPath.empty() && !d.snippetTitle.empty()) {
          // Remembered before KeepSnippetPackage, which is given the details to update.
          const std::u16string old = d.snippetPackage;
          const std::u16string name = LeafName(fileName.empty() ? localPath : fileName);
          // The old package is deleted only after the new one is kept, and only if their paths
          // differ. With the same path the new package has taken the old one's place, and deleting
          // it would lose the snippet.
          if (KeepSnippetPackage(sessionId, messageId, name, bytes, d) && !old.empty() &&
              old != d.snippetPackage)
            DeleteFileW(old.c_str());
        }
      },
      {{"IKavoMessengerUI::OnFileMessageEditResult",
        [id, result, sessionId, messageId, serverTime](IKavoMessengerUI* ui) {
          ui->OnFileMessageEditResult(id.c_str(), 0, result, 0, 0, sessionId.c_str(),
                                      messageId.c_str(), serverTime);
        }}});
  return TRUE;
}

// Starts from the standing contentPolicy_ and lets a word found in the text override its code and
// details; with no word found the standing result is returned as it is.
int SimMessenger::CheckContentPolicy(const WCHAR* sessionId, const WCHAR* text,
                                     ns_kavo_messager::ContentPolicyResult& result) {
  calls_.Add("CheckContentPolicy", sessionId, text);
  result = contentPolicy_;
  // The policy word that stands first in the text decides; the details name it as written.
  const std::u16string lowered = SimLowered(text ? text : u"");
  size_t first = std::u16string::npos;
  for (const auto& [word, verdict] : contentWords_) {
    const size_t at = lowered.find(SimLowered(word));
    // The comparison ignores case on both sides. In "My Secret plan" the word "secret" is found at
    // 3 and "plan" at 10, so "secret" decides whichever is listed first. Of two words found at the
    // same place, the one met first stays.
    if (at == std::u16string::npos || (first != std::u16string::npos && at >= first)) continue;
    first = at;
    result.code = verdict;
    // The position comes from the lowered text but cuts the original, giving "Secret" in that
    // example. This holds only as long as SimLowered keeps the length of the text.
    result.details = std::u16string(text).substr(at, word.size());
  }
  return result.code;
}

// A report without a message id is logged but not kept.
BOOL SimMessenger::ReportContentPolicy(const ns_kavo_messager::ContentPolicyReport& report) {
  calls_.Add("ReportContentPolicy", report.sessionId, report.messageId, report.result.code,
             report.answer);
  if (report.messageId.empty()) return FALSE;
  contentReports_.push_back(report);
  return TRUE;
}

// Accepts a line that is not empty in a known session; otherwise answer stays empty. The target
// need not be a known bot: KeepSlashCommand then records nothing, and the command is accepted all
// the same.
bool SimMessenger::SendSlashCommand(const WCHAR* sessionId, const WCHAR* command,
                                    std::u16string& answer, const WCHAR* targetId) {
  calls_.Add("SendSlashCommand", sessionId, command, targetId);
  answer.clear();
  const std::u16string line = pt::WideString(command);
  if (!sessionId || !FindAnySession(sessionId) || line.empty()) return false;
  KeepSlashCommand(line, pt::WideString(targetId));
  answer = u"accepted";
  return true;
}

// Only logs the command; the one kept for GetLastUsedSlashCommand does not change.
void SimMessenger::NotifyCommandSent(const ns_kavo_messager::tagStringTriple& command) {
  calls_.Add("NotifyCommandSent", command.first, command.second, command.third);
}

}  // namespace sim
