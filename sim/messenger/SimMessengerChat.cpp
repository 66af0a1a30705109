// The simulated messenger's chat services: sessions as the chat list finds them, the marks,
// the blocked buddies, the send gates and the sends of every kind, the entry list, the
// pass-through values and the script's bulk of sessions and messages.

#include "sim/messenger/SimMessenger.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "sim/SimDiskFiles.h"
#include "sim/UiPoster.h"
#include "vadorar/FileSystem.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WideCrt.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"

namespace sim {

using namespace ns_kavo_messager;

namespace {

// IsStarred compares ids with this one without regard to case.
constexpr WCHAR kContactRequestSessionId[] = u"ContactRequestSessionID";
// A file message of the computer, and its transfer record's state once it is up.
constexpr UINT kSimFileMessageKind = 10;
constexpr int kSimTransferUploaded = 4;
// A code snippet: its file is the snippet's package.
constexpr UINT kSimSnippetMessageKind = 13;
// The request mode that makes a send a thread reply. Send then logs the thread's message id with
// the call and files the message under that thread.
constexpr UINT kSimThreadReplyMode = 2;

// The last part of a Windows or native path.
std::u16string BaseName(const std::u16string& path) {
  // Either separator counts, whichever comes last, so "C:\docs/a.txt" gives "a.txt". A path with
  // no separator comes back whole, and one that ends in a separator gives an empty name.
  const size_t slash = path.find_last_of(u"\\/");
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Most settings overwrite the current value, but the known ids, member pairs, card links and list
// entries are added to what is already held. A second call therefore appends its list entries
// after the earlier ones.
void SimMessenger::ApplyChatData(const SimMessengerData& data) {
  const SimMessengerSettings& settings = data.settings;
  contentMode_ = settings.contentMode;
  fileMode_ = settings.fileMode;
  sendBlockState_ = settings.sendBlockState;
  sendBlockQueryFails_ = settings.sendBlockQueryFails;
  maxFileSize_ = settings.maxFileSize;
  cloudSources_ = settings.cloudSources;
  cloudUploadUrl_ = settings.cloudUploadUrl;
  // The mode is optional in the settings; when it is absent the messenger keeps the mode it has.
  if (settings.mode) messengerMode_ = *settings.mode;
  chatValues_ = settings.values;
  optionC_ = settings.optionC;
  minSearchKeyLength_ = settings.minSearchKeyLength;
  requestStatusMode = settings.requestStatusMode;
  suggestionsFirst = settings.suggestionsFirst;
  suggestionsSecond = settings.suggestionsSecond;
  selfSuggestionMode = settings.selfSuggestionMode;
  gifDefaults_ = settings.gifDefaults;
  knownIds_.insert(settings.knownIds.begin(), settings.knownIds.end());
  memberPairs_.insert(settings.memberPairs.begin(), settings.memberPairs.end());
  chatListIds_ = settings.chatList;
  // Counts as a change of marks, so the next AppendChatListIds rebuilds its cached order.
  ++chatListMarksGeneration_;
  for (const SimListEntryData& entry : settings.listEntries)
    listEntries_.push_back(std::make_unique<SimListEntry>(entry.id, entry.flagged, calls_));
  retentionRecord_ = settings.retentionRecord;
  retentionPeriod_ = settings.retentionPeriod;
  retentionCounts_ = settings.retentionCounts;
  retentionMode_ = settings.retentionMode;
  cardLinks_.insert(settings.cardLinks.begin(), settings.cardLinks.end());
  linkCards_ = settings.linkCards;
  editEncrypted_ = settings.editEncrypted;
  fileResume_ = settings.fileResume;
  lastSlashCommand_ = settings.lastSlashCommand;
  contentWords_ = settings.contentCheck;
  mixedMode_ = settings.mixedMode;
  resourceVersions_ = settings.resourceVersions;
}

std::string SimMessenger::GetResourceVersions() { return resourceVersions_; }

IMessengerSession* SimMessenger::FindSession(const WCHAR* sessionId) {
  return sessionId ? FindAnySession(sessionId) : nullptr;
}

// Moves a session from the prepared map to the live one and returns it, or null when the id is not
// prepared. Ownership moves but the session object itself does not, so a pointer the caller
// already holds stays good.
SimSession* SimMessenger::Promote(const std::u16string& id) {
  auto found = prepared_.find(id);
  if (found == prepared_.end()) return nullptr;
  // Taken before the move, which leaves the map's own pointer empty.
  SimSession* session = found->second.get();
  sessions_.Put(id, std::move(found->second));
  prepared_.erase(found);
  ++sessionsGeneration_;
  return session;
}

IKavoBuddyGroup* SimMessenger::GetBuddyGroupByType(int type) {
  return type == blocked_.GetType() ? &blocked_ : nullptr;
}

// ---- marks ----

bool SimMessenger::IsInChatList(const WCHAR* sessionId) {
  SimSession* session = sessionId ? FindAnySession(sessionId) : nullptr;
  return session && session->chatList;
}

// The call is logged before the lookup, so a call for an unknown session still shows in the log.
// The return value says whether the session was found, not whether the mark changed.
bool SimMessenger::SetInChatList(const WCHAR* sessionId, bool on) {
  calls_.Add("SetInChatList", sessionId, on);
  SimSession* session = sessionId ? FindAnySession(sessionId) : nullptr;
  if (!session) return false;
  MarkInChatList(*session, on);
  return true;
}

int SimMessenger::GetStarMark(const WCHAR* sessionId) {
  SimSession* session = sessionId ? FindAnySession(sessionId) : nullptr;
  return session ? session->starMark : 0;
}

// Stores the raw mark as given. It neither applies the inversion that IsStarred knows about nor
// posts an event; StarSession does both.
int SimMessenger::SetStarMark(const WCHAR* sessionId, int value) {
  calls_.Add("SetStarMark", sessionId, value);
  SimSession* session = sessionId ? FindAnySession(sessionId) : nullptr;
  if (!session) return 0;
  session->starMark = value;
  return 1;
}

int SimMessenger::GetInfoPanelHiddenFlag(const WCHAR* groupId) {
  SimSession* group = groupId ? FindGroup(groupId) : nullptr;
  return group ? group->infoPanelHidden : 0;
}

void SimMessenger::SetInfoPanelHiddenFlag(const WCHAR* groupId, int hidden) {
  calls_.Add("SetInfoPanelHiddenFlag", groupId, hidden);
  if (SimSession* group = groupId ? FindGroup(groupId) : nullptr) group->infoPanelHidden = hidden;
}

// Only sets a flag on the group, and LoadGroupMembers clears it again. The result is false when
// there is no such group.
bool SimMessenger::UnloadGroupMembers(const std::u16string& groupId) {
  SimSession* group = FindGroup(groupId.c_str());
  if (group) group->membersUnloaded = true;
  return group != nullptr;
}

void SimMessenger::LoadGroupMembers(const std::u16string& groupId) {
  if (SimSession* group = FindGroup(groupId.c_str())) group->membersUnloaded = false;
}

// An unknown id is refused at once. The posted step looks the session up again by id instead of
// holding a pointer, and does nothing if it is gone by then.
bool SimMessenger::StarSession(const std::u16string& sessionId, bool on) {
  if (!FindAnySession(sessionId.c_str())) return false;
  Post(
      [this, sessionId, on] {
        SimSession* session = FindAnySession(sessionId.c_str());
        if (!session) return;
        // Tries 1 and lets IsStarred judge it, so the inversion rule lives in one place. To star
        // an ordinary session, 1 already reads as starred and stays; for an inverted one, 1 reads
        // as not starred, so the mark becomes 0.
        session->starMark = 1;
        if (IsStarred(*session) != on) session->starMark = 0;
        session->starred = on;
      },
      {{"IKavoMessengerUI::OnStarredSessionsChanged",
        [](IKavoMessengerUI* ui) { ui->OnStarredSessionsChanged(); }}});
  return true;
}

// The contact-request session and the channels under the posting restriction keep their
// star inverted: 0 there means starred.
bool SimMessenger::IsStarred(const SimSession& session) {
  const bool inverted =
      session.postingRestricted || _wcsicmp(session.GetSessionId(), kContactRequestSessionId) == 0;
  return inverted ? session.starMark == 0 : session.starMark != 0;
}

// Each real change moves the generation that AppendChatListIds checks; setting the same value
// again keeps its cache. Code that wrote chatList directly would leave the cached order stale.
void SimMessenger::MarkInChatList(SimSession& session, bool on) {
  if (session.chatList == on) return;
  session.chatList = on;
  ++chatListMarksGeneration_;
}

// Appends to the caller's list without clearing it: first the ids from the settings in their given
// order, then the marked sessions sorted by id. The sorted part is cached and rebuilt only when
// one of the two generations has moved since it was made.
void SimMessenger::AppendChatListIds(IdList& ids) {
  if (!chatListOrderMade_ || listedSessionsGeneration_ != sessionsGeneration_ ||
      listedMarksGeneration_ != chatListMarksGeneration_) {
    chatListOrder_.clear();
    // Each map walks in order, so the two runs need only merging.
    for (const auto* map : {&sessions_, &prepared_}) {
      // Marks where this map's run begins. With a and d marked in the first map and b in the
      // second, the list is a, d, b with middle at 2, and the merge gives a, b, d. In the first
      // round middle is 0 and the merge changes nothing.
      const size_t middle = chatListOrder_.size();
      for (const auto& [id, session] : *map)
        if (session->chatList) chatListOrder_.push_back(id);
      std::inplace_merge(chatListOrder_.begin(),
                         chatListOrder_.begin() + static_cast<std::ptrdiff_t>(middle),
                         chatListOrder_.end());
    }
    chatListOrderMade_ = true;
    // Remembers which state the order was built from; without these two values the next call could
    // not tell whether the cache is current.
    listedSessionsGeneration_ = sessionsGeneration_;
    listedMarksGeneration_ = chatListMarksGeneration_;
  }
  ids.reserve(ids.size() + chatListIds_.size() + chatListOrder_.size());
  ids.insert(ids.end(), chatListIds_.begin(), chatListIds_.end());
  ids.insert(ids.end(), chatListOrder_.begin(), chatListOrder_.end());
}

// Unlike AppendChatListIds, this replaces the caller's list and works it out afresh on every call,
// since a change of starMark moves no generation that a cache could check.
int SimMessenger::GetStarredSessionIds(IdList& ids) {
  ids.clear();
  for (const auto* map : {&sessions_, &prepared_})
    for (const auto& [id, session] : *map)
      if (IsStarred(*session)) ids.push_back(id);
  // The two maps were walked one after the other, so the combined list needs its own sort.
  std::sort(ids.begin(), ids.end());
  return static_cast<int>(ids.size());
}

// ---- send gates and sends ----

int SimMessenger::QuerySendBlockState(int& state) {
  // The state is written even when the query reports failure, as 0 if none was set. The result is
  // 1 for failure, either because no state is set or because the settings make the query fail, and
  // 0 otherwise.
  state = sendBlockState_.value_or(0);
  return !sendBlockState_ || sendBlockQueryFails_ ? 1 : 0;
}

int SimMessenger::SendGifChatMessage(const SendMessageRequest& request, SendMessageResult& result) {
  return Send("SendGifChatMessage", request, result);
}

// Before the first send there is no request to refer to, so a static empty one stands in and the
// reference is valid in either case.
const SendMessageRequest& SimMessenger::LastRequest() const {
  static const SendMessageRequest none;
  return requests_.empty() ? none : requests_.back();
}

// Logs and records the request first, so refused sends also appear in the log and in LastRequest.
// Then come the gates: connection, session, content, file and snippet package. A message that
// passes is appended in the sending state, and a posted step later settles it as sent or failed.
int SimMessenger::Send(const char* op, const SendMessageRequest& request,
                       SendMessageResult& result) {
  // Pictures (JPEG, PNG, GIF) carry their preview block: its bytes and their count.
  const bool picture = request.kind == 1 || request.kind == 5 || request.kind == 6;
  // The first picture value is the address of the preview bytes and the second their count. A null
  // address makes the count 0, so the copy further down never reads through it.
  const size_t previewCount = picture && request.pictureValues[0] ? request.pictureValues[1] : 0;
  if (picture)
    calls_.Add(op, request.sessionId, request.kind, request.mode, request.bodyText,
               request.filePath, request.gifId, "preview " + std::to_string(previewCount));
  else if (request.mode == kSimThreadReplyMode)
    calls_.Add(op, request.sessionId, request.kind, request.mode, request.bodyText,
               request.filePath, request.gifId, request.replyTarget.threadMessageId);
  else
    calls_.Add(op, request.sessionId, request.kind, request.mode, request.bodyText,
               request.filePath, request.gifId);
  requests_.push_back(request);
  // The builder holds the spans of this message only: whatever the outcome, it starts
  // empty for the next one.
  const bool withBuilder = request.styleBuilder == &builder_;
  std::vector<StyleSpan> spans = std::move(builder_.spans);
  builder_.spans.clear();
  // A copy, because the spans themselves are moved into the message below. It is empty when the
  // request did not use this messenger's builder.
  lastRequestSpans_ = withBuilder ? spans : std::vector<StyleSpan>{};

  if (!connected_) return SendChat_NotConnected;
  SimSession* session = request.sessionId.empty() ? nullptr : FindAnySession(request.sessionId);
  // A first message to a buddy the messenger knows starts their one-to-one chat.
  const bool startsChat = !session && !request.sessionId.empty() && FindBuddy(request.sessionId);
  if (!session && !startsChat) return SendChat_NoSession;
  // Attachments that travel in the style ranges are content of their own.
  if (request.bodyText.empty() && request.filePath.empty() && request.gifId.empty() &&
      request.styleRanges.empty())
    return SendChat_Empty;
  if (!request.filePath.empty()) {
    // A missing file and a directory are both refused, with the same result as a message without
    // content.
    const DWORD attributes = GetFileAttributesW(request.filePath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      OutputDebugStringA("sim: send refused, its file is not on disk\n");
      return SendChat_Empty;
    }
  }
  // A code snippet travels as its package: the server keeps a copy, so the message holds the
  // package whatever the sender does with its own.
  const bool snippet = request.kind == kSimSnippetMessageKind && !request.filePath.empty();
  Vrel::CStringA package;
  // Read before any session is added or promoted, so a package that cannot be read leaves the
  // session maps as they were.
  if (snippet && !vrel_fs_read(request.filePath.c_str(), package)) {
    OutputDebugStringA("sim: send refused, its snippet package cannot be read\n");
    return SendChat_Empty;
  }
  // The first message of a new or prepared chat makes it one of the user's chats: the chat
  // list hears of it with the message's events.
  if (startsChat) session = &AddSession(request.sessionId, false);
  // A chat just started was added to the live sessions directly, so Promote is skipped for it. For
  // other sessions Promote returns null unless the chat was still prepared, which makes this true
  // just for a chat's first message.
  const bool firstOfChat = startsChat || Promote(request.sessionId) != nullptr;

  auto owned = std::make_unique<SimMessage>();
  owned->id = NextMessageId();
  owned->senderJid = selfJid_;
  if (SimBuddy* self = FindBuddy(selfJid_)) owned->senderName = self->screenName;
  owned->body = request.bodyText;
  owned->type = static_cast<int>(request.kind);
  // Accepted now: its server time is later than any the messenger gave before.
  owned->time = owned->serverTime = NextTime();
  owned->SetSendState(MessageSend_Sending);
  SimMessage::Details& d = owned->Edit();
  d.mentions = request.mentions;
  d.styleRanges = request.styleRanges;
  if (withBuilder) d.spans = std::move(spans);
  d.localPath = request.filePath;
  if (!request.filePath.empty()) d.fileName = BaseName(request.filePath);
  d.voiceValue = static_cast<int>(request.voiceValue);
  d.gifId = request.gifId;
  // The bytes are copied, so the message does not depend on the caller's buffer after the call.
  if (previewCount)
    d.previewBytes.assign(reinterpret_cast<const char*>(request.pictureValues[0]), previewCount);
  if (request.file.fileKind != 0) d.file.emplace(request.file);
  // The sim's server is this machine: a file of the computer is up as soon as it is sent.
  // The transfer record says so, with the file's size, and the sender keeps its copy.
  if (request.kind == kSimFileMessageKind && !request.filePath.empty()) {
    std::error_code error;
    const auto size = std::filesystem::file_size(pt::ToNativePath(request.filePath), error);
    // The size is held in an int, so a 3 GiB file is recorded as 2147483647. On error file_size
    // returns the largest value of its type, which would be clamped to that same number, hence the
    // separate test that gives 0.
    d.fileNameValue = error ? 0 : static_cast<int>(std::min<uintmax_t>(size, INT32_MAX));
    d.transfer[0] = kSimTransferUploaded;
    d.transfer[2] = d.fileNameValue;
    d.localState = 1;
  }
  const bool threadReply = request.mode == kSimThreadReplyMode;
  if (threadReply) {
    d.threadId = request.replyTarget.threadMessageId;
    d.threadReply = true;
  }
  if (snippet && !KeepSnippetPackage(request.sessionId, owned->id, LeafName(request.filePath),
                                     package.Str(), d)) {
    OutputDebugStringA("sim: send refused, its snippet package cannot be kept\n");
    return SendChat_Empty;
  }
  // The message's second id, its own as every message's is: edits and reports name it so.
  d.linkedId = owned->id + u"-l";
  // The session owns the message from here and owned is empty, so the rest of the method reads
  // through this reference.
  SimMessage& message = session->Append(std::move(owned));
  result.messageId = message.id;
  result.secondId = message.GetLinkedId();

  // The callbacks below capture these copies, because they may run after this call has returned.
  const std::u16string sessionId = session->GetSessionId();
  const std::u16string messageId = message.id;
  const LONGLONG serverTime = message.serverTime;
  // The failure is used up by one send. A send refused by the gates above does not reach this line
  // and leaves it set for the next one.
  const bool fail = failNextSend_;
  failNextSend_ = false;
  if (fail) {
    Post(
        [this, sessionId, messageId] {
          if (SimSession* s = FindAnySession(sessionId))
            if (SimMessage* m = s->Find(messageId)) m->SetSendState(MessageSend_Failed);
        },
        {{"IKavoMessengerUI::OnMessageSendFailed", [sessionId, messageId](IKavoMessengerUI* ui) {
            ui->OnMessageSendFailed(sessionId.c_str(), messageId.c_str(), 0);
          }}});
    // The caller still gets the accepted code and learns of the failure from the event. A failed
    // reply returns here, before it would be added to its thread or counted by its root.
    return SendChat_Accepted;
  }
  std::vector<SinkOp> ops = {
      {"IKavoMessengerUI::OnMessageSendResult",
       [sessionId, messageId, serverTime](IKavoMessengerUI* ui) {
         ui->OnMessageSendResult(sessionId.c_str(), messageId.c_str(), serverTime, 0);
       }},
      {"IKavoMessengerUI::OnMessageUpdated", [sessionId, messageId](IKavoMessengerUI* ui) {
         ui->OnMessageUpdated(sessionId.c_str(), messageId.c_str(), 0);
       }}};
  // A file that is up changes the session's latest message, as an arrival does.
  if (snippet || firstOfChat)
    ops.push_back({"IKavoMessengerUI::OnSessionUpdated",
                   [sessionId](IKavoMessengerUI* ui) { ui->OnSessionUpdated(sessionId.c_str()); }});
  // The step finds the session and message again by id, and a message no longer there is skipped.
  Post(
      [this, sessionId, messageId] {
        if (SimSession* s = FindAnySession(sessionId))
          if (SimMessage* m = s->Find(messageId)) m->SetSendState(MessageSend_Sent);
      },
      std::move(ops));
  // A reply lands in its thread as an arrived reply does: the root counts it, the thread's
  // pages end with it, and the thread-data service tells of the changed replies.
  if (threadReply) LandSentReply(*session, message, message.Read().threadId);
  return SendChat_Accepted;
}

// The comment and the state event do not depend on the parent. When the session does not hold the
// parent, there is no root to mark or count on, and the reply gets no thread time.
void SimMessenger::LandSentReply(SimSession& session, SimMessage& reply,
                                 const std::u16string& parentId) {
  const std::u16string sessionId = session.GetSessionId();
  Threads().AddComment(sessionId, parentId,
                       {reply.id, reply.senderJid, reply.body, reply.serverTime, false});
  if (SimMessage* parent = session.Find(parentId)) {
    parent->Edit().threadRoot = true;
    // Counted with the reply's server time, while the thread time set next is the parent's.
    parent->CountReply(reply.serverTime);
    Threads().SetMessageThreadTime(sessionId, reply.id, parent->serverTime);
  }
  Threads().Raise("ThreadDataUI::OnThreadStateChanged", [sessionId, parentId](ThreadDataUI* ui) {
    // The two values are the addresses of the text in the callback's own copies, so they point to
    // live strings while the listener runs.
    ui->OnThreadStateChanged(reinterpret_cast<INT_PTR>(sessionId.c_str()),
                             reinterpret_cast<INT_PTR>(parentId.c_str()));
  });
}

// Fills the snippet details only after the package is on disk; on false they are untouched and
// Send drops the message. For message m1 and leaf a.py.zip the file ends up at m1\a.py.zip under
// the session's file folder.
bool SimMessenger::KeepSnippetPackage(const std::u16string& sessionId,
                                      const std::u16string& messageId, const std::u16string& leaf,
                                      const std::string& bytes, SimMessage::Details& details) {
  // The package keeps its name (title, extension and ".zip") in a folder of its message
  // inside the session's file folder, where the snippet row unpacks it.
  std::u16string folder;
  GetSessionFileFolder(folder, sessionId.c_str());
  // The message id becomes a folder name, so it is checked before it is joined to the path.
  if (leaf.empty() || folder.empty() || !IsPlainFileName(messageId)) return false;
  folder += u"\\" + messageId;
  std::error_code failed;
  // A folder that already exists is not an error here, and a failure is reported through the error
  // code instead of an exception.
  std::filesystem::create_directories(pt::ToNativePath(folder), failed);
  const std::u16string kept = folder + u"\\" + leaf;
  if (failed || !WriteDiskFile(kept, bytes)) return false;
  details.snippetTitle = leaf;
  details.snippetPackage = kept;
  details.fileOnDisk = true;
  return true;
}

// ---- files ----

std::u16string SimMessenger::GetFileLinkText(const ChatFileInfo& file) { return file.fileTextA; }

// Builds the path from the file name alone and does not look at the disk, so a result does not
// mean that the file exists.
std::u16string SimMessenger::GetLocalPathForFile(const ChatFileInfo& file) {
  if (file.fileName.empty()) return {};
  return pt::FromNativePath(pt::DataRoot() + "/files/" + pt::Utf16ToUtf8(file.fileName));
}

// Finds the first message whose file has the same text and returns the name recorded there. Only
// live sessions are searched, not prepared ones, and an empty text matches nothing.
std::u16string SimMessenger::GetFileRecordName(const ChatFileInfo& file) {
  if (file.fileTextA.empty()) return {};
  for (const auto& [id, session] : sessions_)
    for (const auto& message : session->Messages()) {
      const std::optional<SimMessageFile>& held = message->Read().file;
      if (held && held->info.fileTextA == file.fileTextA) return held->info.fileName;
    }
  return {};
}

// ---- the entry list and the pass-through values ----

IMessengerListEntry* SimMessenger::GetListEntryAt(int index) {
  if (index < 0 || index >= GetListEntryCount()) return nullptr;
  return listEntries_[static_cast<size_t>(index)].get();
}

std::u16string SimMessenger::ListEntryText(const std::u16string& id) const {
  for (const auto& entry : listEntries_)
    if (entry->Id() == id) return entry->Text();
  return {};
}

int SimMessenger::GetChatValue(int which) {
  auto found = chatValues_.find(which);
  return found == chatValues_.end() ? 0 : found->second;
}

void SimMessenger::SetValuePair(int first, int second) {
  calls_.Add("SetValuePair", first, second);
  valuePairs_.emplace_back(first, second);
}

bool SimMessenger::IsKnownId(const WCHAR* id) { return id && knownIds_.count(id) != 0; }

// The first argument plays no part; the answer rests on the id alone.
bool SimMessenger::QueryMemberPair(int, const WCHAR* id) {
  return id && memberPairs_.count(id) != 0;
}

bool SimMessenger::IsGroupOptionOn(const WCHAR* groupId) {
  SimSession* group = FindGroup(groupId);
  return group && group->groupOption;
}

// The second store is asked only when the first does not know the jid, so a buddy in the first
// decides even if the answer is no. A jid in neither store has no permission, and the two numbers
// are ignored.
bool SimMessenger::QueryChatPermission(const WCHAR* jid, int, int) {
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  if (!buddy && jid) buddy = static_cast<SimBuddy*>(secondStore_.FindBuddy(jid));
  return buddy && buddy->chatPermission;
}

// Looks in the stores in the same order as QueryChatPermission. A jid found in neither counts as
// not refused.
bool SimMessenger::IsPeerRefused(const WCHAR* jid) {
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  if (!buddy && jid) buddy = static_cast<SimBuddy*>(secondStore_.FindBuddy(jid));
  return buddy && buddy->refused;
}

// When no record is set, the caller's record is left as it was.
bool SimMessenger::GetRetentionRecord(RetentionRecord& record) {
  if (!retentionRecord_) return false;
  record = *retentionRecord_;
  return true;
}

bool SimMessenger::GetRetentionPeriod(RetentionPeriod& period) {
  if (!retentionPeriod_) return false;
  period = *retentionPeriod_;
  return true;
}

// ---- the script's bulk ----

void SimMessenger::BuildSessions(int count, int messagesPerSession) {
  for (int i = 0; i < count; ++i) {
    // The counter runs on across calls, so a second call makes new buddies instead of adding to
    // the first ones.
    const int n = bulkBuddies_++;
    AddBulkSession(NumberedText(u"bulk-", n) + u"@sim.local", messagesPerSession, 0,
                   NumberedText(u"Bulk ", n));
  }
}

// Members are numbered from 0 on every call, so all the groups share the same buddies and later
// calls reuse them.
void SimMessenger::BuildCustomGroups(int groups, int members) {
  std::vector<SimBuddy*> buddies;
  for (int i = 0; i < members; ++i) {
    const std::u16string jid = NumberedText(u"bulk-", i) + u"@sim.local";
    if (!FindBuddy(jid)) {
      AddBulkSession(jid, 0, 0, NumberedText(u"Bulk ", i));
      // Keeps the shared counter past the numbers used here. If it stood at 2 and member 4 was
      // just created, it becomes 5, and BuildSessions will not take that number again.
      bulkBuddies_ = std::max(bulkBuddies_, i + 1);
    }
    buddies.push_back(FindBuddy(jid));
  }
  for (int g = 0; g < groups; ++g) {
    // Numbers continue from the groups already held: with three of them, the next is number 3.
    const int n = static_cast<int>(customGroups_.size());
    auto group = std::make_unique<SimBuddyGroup>(500, NumberedText(u"bulk-group-", n),
                                                 NumberedText(u"Bulk group ", n));
    for (SimBuddy* buddy : buddies)
      if (buddy) group->Add(buddy);
    customGroups_.push_back(std::move(group));
  }
}

// The name matters only when the buddy is new, and an empty one falls back to the jid. An existing
// session is reused, and the messages are added after those it holds.
SimSession& SimMessenger::AddBulkSession(const std::u16string& jid, int count, int unread,
                                         const std::u16string& name) {
  buddies_.Ensure(jid, [&] {
    auto buddy = std::make_unique<SimBuddy>();
    buddy->jid = jid;
    buddy->screenName = name.empty() ? jid : name;
    buddy->email = jid;
    return buddy;
  });
  SimSession* session = FindSimSession(jid);
  if (!session) session = &AddSession(jid, false);
  AddBulkMessages(*session, count, unread);
  return *session;
}

IdList SimMessenger::BuildListedSessions(int count, int messagesPerSession) {
  IdList ids;
  // A negative count would turn into a huge size here, so it is raised to 0; the loop then does
  // not run and the list is empty.
  ids.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const int n = bulkBuddies_++;
    SimSession& session = AddBulkSession(NumberedText(u"bulk-", n) + u"@sim.local",
                                         messagesPerSession, 0, NumberedText(u"Bulk ", n));
    MarkInChatList(session, true);
    ids.push_back(session.GetSessionId());
  }
  return ids;
}

bool SimMessenger::BuildMessages(const std::u16string& sessionId, int count) {
  SimSession* session = FindAnySession(sessionId);
  if (!session) return false;
  AddBulkMessages(*session, count);
  return true;
}

void SimMessenger::AddBulkMessages(SimSession& session, int count, int unread) {
  // The peer writes, and every other message is the user's answer; all read but the peer's
  // newest `unread`.
  std::u16string peer;
  if (!session.IsGroup()) {
    peer = session.GetSessionId();
  } else {
    for (const std::u16string& jid : session.members)
      if (jid != selfJid_ && peer.empty()) peer = jid;
  }
  // A group with no member but the user has no peer, so the user writes both halves.
  if (peer.empty()) peer = selfJid_;
  SimBuddy* peerBuddy = FindBuddy(peer);
  SimBuddy* self = FindBuddy(selfJid_);
  session.Reserve(count);
  // The peer writes the even ones: from this index on, the peer's are unread.
  const int peerFromEnd = (count + 1) / 2 - std::min(std::max(unread, 0), (count + 1) / 2);
  // With 5 messages and 2 unread, the peer writes 0, 2 and 4, one of them stays read, and this is
  // 2, so 2 and 4 are unread. A request for 9 is capped at the peer's three and gives 0; a request
  // for none gives 6, past the end.
  const int firstUnread = 2 * peerFromEnd;
  for (int i = 0; i < count; ++i) {
    const bool mine = i % 2 == 1;
    auto message = std::make_unique<SimMessage>();
    message->id = NextMessageId();
    message->senderJid = mine ? selfJid_ : peer;
    SimBuddy* sender = mine ? self : peerBuddy;
    if (sender) message->senderName = sender->screenName;
    message->body = NumberedText(u"Message ", i);
    message->time = message->serverTime = NextTime();
    // Tests the sender and not the index, so when the user stands in for a missing peer the even
    // messages count as sent too and are not unread.
    message->SetSendState(message->senderJid == selfJid_ ? MessageSend_Sent : MessageSend_None);
    message->SetUnread(!mine && i >= firstUnread && message->senderJid != selfJid_);
    session.Append(std::move(message));
  }
}

}  // namespace sim
