/*
 * Runs an in-memory messenger for a simulation: the constructor turns a data set into buddies,
 * sessions, messages and devices, and the methods answer the messenger interface from that state.
 * Requests are mostly recorded in calls_ and checked at once, while many changes and the events
 * that report them are queued through Post and PostReport to run later on the UI thread. Post does
 * its work first and then calls the sink, so a handler that reads the messenger back sees the new
 * state. Sessions live in two maps, active and prepared, and sessionsGeneration_ tells the indexed
 * walk when the active map has changed. The steps of the constructor depend on one another:
 * buddies come before sessions, sessions before messages, and messages before thread counts and
 * the thread service.
 */
#include "sim/messenger/SimMessenger.h"

#include <algorithm>

#include "sim/SimComponents.h"
#include "sim/SimDiskFiles.h"
#include "sim/UiPoster.h"
#include "vadorar/StringT.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace sim {

using namespace ns_kavo_messager;

// The prefix and the number in decimal, without a round through UTF-8: bulk builds make
// hundreds of thousands of these.
std::u16string NumberedText(std::u16string_view prefix, long long number) {
  // The longest result is 20 characters, the smallest 64-bit value with its sign, so 24 are
  // enough.
  char16_t digits[24];
  int at = 24;
  // Negating in unsigned arithmetic also works for the smallest long long, whose positive
  // counterpart does not fit the signed type. For -5 the subtraction wraps round to 5.
  unsigned long long n = number < 0 ? 0ULL - static_cast<unsigned long long>(number)
                                    : static_cast<unsigned long long>(number);
  // Digits are written from the end of the buffer backwards: 120 stores '0', '2', '1' and leaves
  // `at` at 21. The test comes after the body so that zero still gives one digit.
  do {
    digits[--at] = static_cast<char16_t>(u'0' + n % 10);
    n /= 10;
  } while (n);
  if (number < 0) digits[--at] = u'-';
  std::u16string text;
  text.reserve(prefix.size() + static_cast<size_t>(24 - at));
  text.append(prefix);
  text.append(digits + at, digits + 24);
  return text;
}

namespace {

// A snippet's package lies in a folder of its own message, under the last component of its
// title; its content file, the title without its last extension, beside it when the title
// is a plain file name and the data set gives the content.
void StageSnippet(const SimMessageData& m, SimMessage::Details& d) {
  // The id becomes a folder name and the leaf a file name, so nothing is staged when the leaf is
  // empty or the id is not a plain name. The details then keep no package path.
  const std::u16string leaf = LeafName(m.snippetTitle);
  if (leaf.empty() || !IsPlainFileName(m.id)) return;
  const std::u16string folder = SimDiskFolder("snippets/" + pt::Utf16ToUtf8(m.id));
  // The explicit length makes the content exactly four bytes. snippetPackage is set below only
  // once the folder exists and the write has succeeded.
  if (folder.empty() || !WriteDiskFile(folder + leaf, std::string("PK\x05\x06", 4))) return;
  d.snippetPackage = folder + leaf;
  // Only the last extension is cut: "notes.txt.zip" gives the content file "notes.txt". A name
  // without a dot, or with its only dot at the start, leaves no content name, so just the package
  // is written.
  const size_t dot = leaf.find_last_of(u'.');
  if (!m.snippetText || leaf != m.snippetTitle || dot == std::u16string::npos || dot == 0) return;
  // The package path is already recorded, so the outcome of this write does not change the
  // message.
  WriteDiskFile(folder + leaf.substr(0, dot), *m.snippetText);
}

// A message of the data set as the session keeps it.
std::unique_ptr<SimMessage> MessageOf(const SimMessageData& m, const std::u16string& senderName,
                                      const std::u16string& selfJid) {
  // Builds the message without touching any session; the caller decides whether it is appended,
  // kept as a comment or handed to the server store.
  auto message = std::make_unique<SimMessage>();
  message->id = m.id;
  message->senderJid = m.sender;
  message->senderName = senderName;
  message->body = m.body;
  message->time = m.time;
  // A record without a server time uses its own time for both, so serverTime can serve as a key
  // for every message built here.
  message->serverTime = m.serverTime ? *m.serverTime : m.time;
  message->type = m.kind;
  if (m.starred) message->Edit().starred = true;
  // A state given by the data set wins. Without one, a message from the user counts as sent and a
  // message from anyone else has no send state.
  message->SetSendState(m.state               ? *m.state
                        : m.sender == selfJid ? MessageSend_Sent
                                              : MessageSend_None);
  message->SetUnread(!m.read);
  message->overridesMute = m.overridesMute;
  message->retained = m.retained;
  SimMessage::Details& d = message->Edit();
  d.linkedId = m.linkedId;
  d.auxText = m.auxText;
  d.auxTime = m.auxTime;
  d.textList = m.textList;
  d.mentions = m.mentions;
  d.styleRanges = m.styleRanges;
  d.spans = m.spans;
  d.auxValue = m.auxValue;
  d.auxValue2 = m.auxValue2;
  d.skipsEffectTest = m.skipsEffectTest;
  d.usable = m.usable;
  d.scaledValue = m.scaledValue;
  // The comma joins both assignments into the single loop body, so both arrays are copied over the
  // same five indexes.
  for (int i = 0; i < 5; ++i) d.marks[i] = m.marks[i], d.transfer[i] = m.transfer[i];
  d.previewPath = m.preview;
  d.localPath = m.localPath;
  d.localState = m.localState;
  d.mediaState = m.mediaState;
  d.voiceValue = m.voiceValue;
  // A voice file still on the server is kept by name only. Otherwise it is staged on disk, and the
  // resulting path replaces the localPath copied above; an empty path means the staging gave
  // nothing, and fileOnDisk follows from that.
  if (!m.voiceFile.empty() && m.voiceOnServer) {
    d.serverVoiceFile = m.voiceFile;
  } else if (!m.voiceFile.empty()) {
    d.localPath = StageDataFile(m.voiceFile);
    d.fileOnDisk = !d.localPath.empty();
  }
  d.fileName = m.fileName;
  d.fileNameValue = m.fileNameValue;
  d.transferFlag = m.transferFlag;
  if (m.file) {
    d.file.emplace(*m.file);
    d.file->available = m.fileAvailable;
  }
  d.gifId = m.gifId;
  // Only a thread reply takes its thread id here. For a comment the constructor sets the id and
  // the flag itself after this call.
  if (m.threadReply) {
    d.threadId = m.thread;
    d.threadReply = true;
  }
  d.unsupported = m.unsupported;
  d.notReady = m.notReady;
  d.restricted = m.restricted;
  d.silent = m.silent;
  d.hidden = m.hidden;
  d.fileState = {m.fileState[0], m.fileState[1]};
  d.meetingCard = m.meetingCard;
  d.timeAnchored = m.timeAnchor;
  d.targetMessageId = m.target;
  d.mergedIds = m.merged;
  d.allowsRichText = m.allowsRichText;
  d.retryDecrypt = m.retryDecrypt;
  d.cardLink = m.cardLink;
  for (const SimAttachmentData& a : m.attachments) {
    SimAttachment attachment;
    attachment.key = a.key;
    attachment.fileName = a.name;
    attachment.localPath = a.localPath;
    attachment.downloaded = a.downloaded;
    attachment.onServer = a.onServer;
    attachment.dataFile = a.dataFile;
    attachment.fallbackPath = a.fallbackPicture;
    attachment.fileId = a.fileId;
    attachment.transferState = a.state;
    // -1 stands for a percentage the data set does not give, which keeps it apart from a real 0.
    attachment.percent = a.percent.value_or(-1);
    attachment.failureReason = a.reason;
    std::string bytes;
    // An explicit size wins and the data file is then not read here, so `bytes` stays empty.
    // Without one, the length of the data file is the size: a 2048-byte file gives 2048.
    if (a.size) attachment.size = *a.size;
    else if (!a.dataFile.empty() && ReadDataFile(a.dataFile, bytes))
      attachment.size = static_cast<LONGLONG>(bytes.size());
    // A downloaded attachment counts as fully transferred, so this must follow the choice of size
    // above.
    if (attachment.downloaded) attachment.transferred = attachment.size;
    // A downloaded attachment named only by its data file is that file's copy on disk.
    if (attachment.downloaded && attachment.localPath.empty() &&
        (!bytes.empty() || ReadDataFile(a.dataFile, bytes))) {
      // The copy takes only the last component of the data file's name, and localPath is set only
      // after the write succeeds. Two attachments with the same data file name therefore share one
      // path.
      const std::u16string folder = SimDiskFolder("files");
      const std::u16string path = folder + LeafName(a.dataFile);
      if (!folder.empty() && WriteDiskFile(path, bytes)) attachment.localPath = path;
    }
    d.attachments.push_back(std::move(attachment));
  }
  // Attachments end up in ascending key order whatever their order in the data set. The sort is
  // not stable, so the order of equal keys is unspecified.
  std::sort(d.attachments.begin(), d.attachments.end(),
            [](const SimAttachment& a, const SimAttachment& b) { return a.key < b.key; });
  for (const ChatFileInfo& file : m.files) d.files.emplace_back(file);
  d.previewFile = m.previewFile;
  d.snippetTitle = m.snippetTitle;
  if (!m.snippetTitle.empty()) StageSnippet(m, d);
  d.editResult = m.editResult;
  d.protectionFlag = m.protection[0];
  d.protectedState = m.protection[1];
  d.retryContent = m.retryContent;
  return message;
}

}  // namespace

// Checks the record and gives it an id now, but appends it later on the UI thread. The returned id
// is therefore known before the session holds the message; an empty result means the record was
// refused, and no id was used up for it.
std::u16string SimMessenger::DeliverSessionRecord(const std::u16string& sessionId,
                                                  SimMessageData record) {
  if (!FindSimSession(sessionId)) return {};
  // Without a sender the record comes from the session's own id, which in a one-to-one session is
  // the peer.
  if (record.sender.empty()) record.sender = sessionId;
  // The data set's file names are plain names of sim/data/files; anything else could reach
  // outside the data folder.
  if (!record.voiceFile.empty() && !IsPlainFileName(record.voiceFile)) return {};
  if (!record.previewFile.empty() && !IsPlainFileName(record.previewFile)) return {};
  const bool own = record.sender == selfJid_;
  // An arrival is unread unless it is the user's own (sent from another device).
  record.read = own;
  // The session and the id of the record are overwritten, so values the caller put there have no
  // effect.
  record.session = sessionId;
  record.id = NextMessageId();
  const std::u16string messageId = record.id;
  const std::u16string senderJid = record.sender;
  Post(
      [this, sessionId, record] {
        // The session is looked up again because it may have been removed between the call and
        // this turn of the UI thread.
        SimSession* session = FindSimSession(sessionId);
        if (!session) return;
        // The captured record is const inside the lambda, so the time is set on a copy.
        SimMessageData arrived = record;
        // The time is taken on delivery, so queued records are stamped in the order in which they
        // are processed. A serverTime given in the record is kept by MessageOf.
        arrived.time = NextTime();
        const SimBuddy* sender = FindBuddy(arrived.sender);
        session->Append(MessageOf(arrived, sender ? sender->screenName : arrived.sender, selfJid_));
      },
      ArrivalOps(sessionId, senderJid, messageId));
  return messageId;
}

// The order of the steps matters. The buddy loop finds selfJid_, which the sessions, the
// own-message test and the thread service need; AddSession looks up the peer among the buddies
// already stored; and replies can be counted only when all messages are in.
SimMessenger::SimMessenger(const SimMessengerData& data)
    : state_(data.state), alive_(std::make_shared<bool>(true)) {
  // Keyed by address, so a later entry with the same address replaces an earlier one.
  for (const SimDownloadData& d : data.downloads) downloadTable_[d.address] = d;
  // The code editor's package, at the address the app module gives for its component (the
  // server reads no query, so a wrong checksum there still fetches the package).
  if (!downloadTable_.count(kCodeEditorPackageAddress)) {
    SimDownloadData package;
    package.address = kCodeEditorPackageAddress;
    package.built = kCodeEditorPackage;
    downloadTable_[package.address] = package;
  }
  devices_ = data.devices;
  for (const SimGifData& g : data.gifs) {
    // The record is created on first use of the id; a second entry with the same id writes over
    // the same record.
    GifRecord& gif = gifs_[g.id];
    gif.record.gifId = g.id;
    for (int i = 0; i < 2; ++i) gif.dataFiles[i] = g.files[i], gif.ready[i] = g.ready[i];
    gif.record.pageLink = g.page;
    gif.record.searchKeys = g.keys;
    for (int i = 0; i < 3; ++i) {
      gif.record.renditions[i].address = g.renditionAddresses[i];
      gif.record.renditions[i].size = g.renditionSizes[i];
    }
    gif.known = g.known;
  }
  pendingRequests_ = data.pendingRequests;
  for (const auto& b : data.buddies) {
    auto buddy = std::make_unique<SimBuddy>();
    buddy->jid = b.jid;
    buddy->screenName = b.name;
    buddy->email = b.email;
    // A plain name is a picture of sim/data/files, copied to the data root as a backend
    // keeps its downloaded pictures.
    buddy->picturePath =
        IsPlainFileName(b.picturePath) ? StageDataFile(b.picturePath) : b.picturePath;
    buddy->presence = b.presence;
    buddy->personalNote = b.note;
    buddy->busyDetail = b.busyDetail;
    buddy->accountStatus = b.accountStatus;
    buddy->contact = b.contact;
    buddy->barred = b.barred;
    buddy->secondName = b.secondName;
    buddy->thirdName = b.thirdName;
    buddy->kindCode = b.kind;
    for (int i = 0; i < 5; ++i) buddy->flags[i] = b.flags[i];
    buddy->chatBlock = b.chatBlock;
    buddy->listExcluded = b.listExcluded;
    buddy->restricted = b.restricted;
    buddy->jidExcluded = b.jidExcluded;
    buddy->alertOn = b.alert;
    buddy->external = b.external;
    buddy->crossAccount = b.crossAccount;
    buddy->chatAllowed = b.chatAllowed;
    buddy->buddyText = b.buddyText;
    buddy->contentMode = b.contentMode;
    // An inactive block still counts as blocked, but membershipActive is then false. With blocked
    // false and blockedInactive true, the buddy is blocked with an inactive membership.
    buddy->blocked = b.blocked || b.blockedInactive;
    buddy->membershipActive = !b.blockedInactive;
    buddy->chatPermission = b.chatPermission;
    buddy->refused = b.refused;
    buddy->commandPrefix = b.commandPrefix;
    buddy->commands = b.commands;
    // A command of the data set that names no app is its buddy's own.
    for (ns_kavo_messager::tagSlashCommand& command : buddy->commands)
      if (command.first.empty()) command.first = buddy->jid;
    buddy->meetingRoom = b.meetingRoom;
    buddy->robot = b.robot;
    buddy->robotReady = b.robotReady;
    buddy->hiddenFromChat = b.hiddenFromChat;
    buddy->specialMember = b.specialMember;
    buddy->mentionExcluded = b.mentionExcluded;
    buddy->encryptionState = b.encryptionState;
    buddy->roomSystem = b.roomSystem;
    buddy->phoneNumber = b.phone;
    buddy->removalOffered = b.removalOffered;
    buddy->removalOnly = b.removalOnly;
    buddy->alertAllowed = b.alertAllowed;
    buddy->presenceFlagB = b.presenceFlagB;
    buddy->titleStyleFlag = b.titleStyleFlag;
    // The group gets a plain pointer. It stays valid when the unique_ptr is moved below, because
    // the move transfers ownership and leaves the buddy at its address. This comes before the
    // second-store branch, so blocked buddies of that store are listed too.
    if (buddy->blocked) blocked_.Add(buddy.get());
    if (b.self) selfJid_ = b.jid;
    // Buddies of the second store are kept out of buddies_, so FindBuddy does not see them, and
    // they are not entered in robotJids_ either.
    if (b.secondStore) {
      secondStore_.buddies.push_back(std::move(buddy));
      continue;
    }
    if (buddy->robot) robotJids_.insert(b.jid);
    // The key comes from the data record, not from the buddy, whose pointer is given away in the
    // same call.
    buddies_.Put(b.jid, std::move(buddy));
  }
  customGroupState_ = data.customGroupState;
  giphyState_ = data.giphyState;
  directory_ = data.directory;
  for (const SimCustomGroupData& g : data.customGroups) {
    auto group = std::make_unique<SimBuddyGroup>(500, g.key, g.name);
    // Members are found through buddies_, so an unknown jid, or one of the second store, is left
    // out of the group.
    for (const std::u16string& jid : g.members)
      if (SimBuddy* member = FindBuddy(jid)) group->Add(member);
    customGroups_.push_back(std::move(group));
  }
  // The chat with oneself (the user's notes) always exists, if only prepared: a data set
  // need not list it.
  bool selfListed = false;
  // The scan runs before any session is added, so a listed session with the user's own id is not
  // created twice. Without a self buddy selfJid_ is empty and no such chat is made.
  for (const auto& s : data.sessions) selfListed |= !selfJid_.empty() && s.id == selfJid_;
  if (!selfListed && !selfJid_.empty()) AddSession(selfJid_, false, true);
  for (const auto& s : data.sessions) {
    SimSession& session = AddSession(s.id, s.group, s.prepared);
    session.members = s.members;
    session.name = s.name;
    session.flags = static_cast<ULONGLONG>(s.flags);
    session.subject = s.subject;
    session.starred = s.starred;
    session.unreadDotOnly = s.muted;
    session.channel = s.channel;
    session.broadcast = s.broadcast;
    session.encrypted = s.encrypted;
    session.groupKind = s.groupKind;
    session.description = s.description;
    session.publicMark = s.isPublic;
    session.activeTime = s.activityTime;
    session.owner = s.owner;
    session.admins = s.admins;
    session.postingCode = s.postingCode;
    session.postingRestricted = s.postingRestricted;
    session.contentRestricted = s.contentRestricted;
    for (int i = 0; i < 6; ++i) session.groupFlags[i] = s.groupFlags[i];
    session.groupMarked = s.groupMarked;
    session.flagGWithAdmins = s.flagGWithAdmins;
    session.flagGWithoutAdmins = s.flagGWithoutAdmins;
    session.groupOption = s.groupOption;
    session.valueFor = s.valueFor;
    MarkInChatList(session, s.chatList);
    session.starMark = s.starMark;
    session.pinned = s.pinned;
    session.secondUnread = s.secondUnread;
    // The two lists run in parallel: markedUnreadTimes needs at least as many entries as
    // markedUnread.
    for (size_t k = 0; k < s.markedUnread.size(); ++k)
      session.KeepMark(s.markedUnread[k], s.markedUnreadTimes[k]);
    session.KeepDraft(s.draft);
    if (s.lastReadTime) session.KeepLastReadTime(*s.lastReadTime);
    // A group that lists its members without the user is one the user has left.
    if (s.group && !s.members.empty())
      session.left = std::find(s.members.begin(), s.members.end(), selfJid_) == s.members.end();
  }
  // Holds server-side messages until the thread service exists, which is created only after the
  // message passes below.
  std::vector<std::pair<std::u16string, std::unique_ptr<SimMessage>>> serverOnly;
  for (const auto& m : data.messages) {
    // The clock rises to the newest time in the data, even for a message skipped just below, so
    // times handed out later by NextTime come after the whole data set.
    clock_ = std::max<LONGLONG>({clock_, m.time, m.serverTime ? *m.serverTime : m.time});
    // Comments live in their thread, with the thread-data service; a thread reply is a
    // message of its session.
    SimSession* session = FindAnySession(m.session);
    // A message whose session is neither active nor prepared is dropped.
    if (!session) continue;
    SimBuddy* sender = FindBuddy(m.sender);
    // The branches are tried in order: a comment goes to its session's comments even if it is also
    // marked as server-held, then server-held messages are set aside, and the rest join the
    // session.
    if (!m.thread.empty() && !m.threadReply) {
      // Found by id for the records of its thread's pages.
      auto comment = MessageOf(m, sender ? sender->screenName : u"", selfJid_);
      // MessageOf copies the thread id only when threadReply is set in the data, which is not so
      // in this branch.
      comment->Edit().threadId = m.thread;
      comment->Edit().threadReply = true;
      session->KeepComment(std::move(comment));
      continue;
    }
    // What only the server holds goes to the thread-data service's server store below.
    if (m.server) {
      serverOnly.emplace_back(m.session, MessageOf(m, sender ? sender->screenName : u"", selfJid_));
      continue;
    }
    session->Append(MessageOf(m, sender ? sender->screenName : u"", selfJid_));
    if (m.linkedCount) session->linkedCounts[m.linkedId] = *m.linkedCount;
  }
  // A message that a reply of its session names is that thread's root; every reply, a
  // comment of the thread-data service too, counts in its thread.
  for (const auto& m : data.messages) {
    if (m.thread.empty()) continue;
    SimSession* session = FindAnySession(m.session);
    SimMessage* root = session ? session->Find(m.thread) : nullptr;
    if (!root) continue;
    // A reply is counted with its server time, or with its own time if it has none, the same rule
    // MessageOf uses.
    root->CountReply(m.serverTime ? *m.serverTime : m.time);
    // Comments raise the root's count, but only a thread reply marks it as a thread root.
    if (m.threadReply) root->Edit().threadRoot = true;
  }
  // The unread threads are keyed by their roots' server times, known once the messages are in.
  for (const SimSessionData& s : data.sessions) {
    SimSession* session = FindAnySession(s.id);
    // An entry whose session or root cannot be found is skipped. Two entries for the same root
    // share a key, and the later one wins.
    for (const SimSessionData::UnreadThread& thread : s.unreadThreads)
      if (const SimMessage* root = session ? session->Find(thread.root) : nullptr)
        session->unreadThreads[root->serverTime] = {0, thread.count, thread.readTime};
  }
  // These steps run once sessions and messages are in place, and before the thread service is
  // built.
  ApplyChatData(data);
  ApplyPinData(data.pins);
  ApplyMessageActionData(data.messageActions);
  ApplySystemNotices(data.systemNotices);
  // The lookup given to the service goes through FindSimSession, so it finds active sessions and
  // not prepared ones.
  threads_ = std::make_unique<SimThreadDataService>(
      data, [this](const std::u16string& id) { return FindSimSession(id); });
  threads_->SetSelfJid(selfJid_);
  threads_->SetParentLoader(
      [this](const std::u16string& sessionId, const std::u16string& parentId) {
        return LoadStagedParent(sessionId, parentId);
      });
  // Each message is moved out, which leaves null pointers in the local list; the list is not used
  // after this loop.
  for (auto& [sessionId, message] : serverOnly)
    threads_->AddServerMessage(sessionId, std::move(message));
  for (const auto& s : data.sessions)
    if (s.isPublic) publicChannels_.push_back(s.id);
  // The channel list is built afresh on each call from the live sessions, so names and member
  // counts are current and a channel whose session has been removed drops out.
  rooms_ = std::make_unique<SimPublicRoomSearch>(
      [this] {
        std::vector<SimPublicRoomSearch::Channel> channels;
        for (const std::u16string& id : publicChannels_)
          if (SimSession* session = FindSimSession(id))
            channels.push_back({id, session->name, static_cast<int>(session->members.size())});
        return channels;
      },
      [this](const std::u16string& id) { return JoinPublicChannel(id); });
}

// Queued lambdas hold a weak pointer to this flag and test both the pointer and its value before
// they touch the messenger, so one that runs after destruction does nothing.
SimMessenger::~SimMessenger() { *alive_ = false; }

IMessengerBuddy* SimMessenger::GetMyself() {
  // signedIn_ is optional: with no function set, the user counts as signed in.
  if (signedIn_ && !signedIn_()) return nullptr;
  return FindBuddy(selfJid_);
}

// The two integers have no influence on the answer. The buddies are tried first, then the result
// of the last directory search, with an exact comparison of the jid.
IMessengerBuddy* SimMessenger::GetBuddyWithJid(const WCHAR* jid, int, int) {
  if (!jid) return nullptr;
  if (SimBuddy* buddy = FindBuddy(jid)) return buddy;
  // The people the last directory search loaded from the server are known until the next.
  for (SimBuddy* found : secondStore_.answer)
    if (found->jid == jid) return found;
  return nullptr;
}

IMessengerSession* SimMessenger::GetSessionById(const WCHAR* sessionId) {
  return sessionId ? FindSimSession(sessionId) : nullptr;
}

int SimMessenger::SendChatMessage(const SendMessageRequest& request, SendMessageResult& result) {
  return Send("SendChatMessage", request, result);
}

// `force` is only recorded. The answer says whether the buddy is known; nothing is reloaded and no
// event is posted.
bool SimMessenger::RefreshBuddyInfo(const WCHAR* jid, int force) {
  calls_.Add("RefreshBuddyInfo", jid, force);
  return jid && FindBuddy(jid);
}

// Replaces the caller's set, so an empty watch list clears it; the call succeeds in that case too.
bool SimMessenger::GetAlertWatchList(IdSet& jids) {
  jids = IdSet(waitingBuddies_.begin(), waitingBuddies_.end());
  return true;
}

IMessengerGroup* SimMessenger::GetGroupById(const WCHAR* groupId) { return FindGroup(groupId); }

// Accepts null and gives null for an unknown id, for a prepared session and for a one-to-one
// session, so callers need just one test.
SimSession* SimMessenger::FindGroup(const WCHAR* id) const {
  SimSession* session = id ? FindSimSession(id) : nullptr;
  return session && session->IsGroup() ? session : nullptr;
}

// The group stays in the session map with `left` set, which is what CheckGroup and JoinGroup look
// for. Leaving a second time returns false.
bool SimMessenger::LeaveSession(const WCHAR* sessionId, int flag) {
  calls_.Add("LeaveSession", sessionId, flag);
  SimSession* group = FindGroup(sessionId);
  if (!group || group->left) return false;
  group->left = true;
  std::erase(group->members, selfJid_);
  return true;
}

bool SimMessenger::RemoveSession(const WCHAR* sessionId) {
  calls_.Add("RemoveSession", sessionId);
  // Raised before the erase and even if nothing is erased. An unneeded rise costs one rebuild in
  // GetSessionAt, while a missed one could leave a pointer to a destroyed session in walkOrder_.
  ++sessionsGeneration_;
  return sessionId && sessions_.erase(sessionId) > 0;
}

bool SimMessenger::IsSessionStarred(const WCHAR* sessionId) {
  SimSession* session = sessionId ? FindSimSession(sessionId) : nullptr;
  return session && session->starred;
}

// Succeeds only for a group the user has left; otherwise `name` keeps the caller's value.
bool SimMessenger::CheckGroup(const WCHAR* groupId, std::u16string& name) {
  SimSession* group = FindGroup(groupId);
  if (!group || !group->left) return false;
  name = group->name;
  return true;
}

// Undoes LeaveSession: it needs a group marked as left, clears the mark and puts the user at the
// end of the members. openChat and notify are only recorded.
bool SimMessenger::JoinGroup(const WCHAR* groupId, int openChat, int notify) {
  calls_.Add("JoinGroup", groupId, openChat, notify);
  SimSession* group = FindGroup(groupId);
  if (!group || !group->left) return false;
  group->left = false;
  group->members.push_back(selfJid_);
  return true;
}

// Replaces name, members and flags as a whole; a null name makes the name empty. All members are
// checked before the first change, so a single unknown jid leaves the group as it was.
int SimMessenger::UpdateGroup(const WCHAR* groupId, const WCHAR* name, const IdList& members,
                              ULONGLONG optionFlags) {
  calls_.Add("UpdateGroup", groupId, name, members, optionFlags);
  SimSession* group = FindGroup(groupId);
  if (!group) return kNoSuchGroup;
  for (const std::u16string& jid : members)
    if (!FindBuddy(jid)) return kUnknownMember;
  group->name = name ? name : u"";
  group->members = members;
  group->flags = optionFlags;
  return 0;
}

// Available means that the buddy can still be added: known, not the user, with an active account
// and not yet a contact. After AddContact succeeds, the answer for the same jid turns false.
bool SimMessenger::IsBuddyAvailable(const WCHAR* jid) {
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  return buddy && buddy->jid != selfJid_ && buddy->accountStatus == BuddyAccount_Active &&
         !buddy->contact;
}

bool SimMessenger::IsBuddyBarred(const WCHAR* jid) {
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  return buddy && buddy->barred;
}

// Queues the event without changing any state. The id is captured by value because the caller's
// string may be gone when the event runs.
bool SimMessenger::PostSessionUpdated(const std::u16string& sessionId) {
  if (!FindSimSession(sessionId)) return false;
  Post(nullptr, {{"IKavoMessengerUI::OnSessionUpdated",
                  [sessionId](IKavoMessengerUI* ui) { ui->OnSessionUpdated(sessionId.c_str()); }}});
  return true;
}

bool SimMessenger::RequestSessionSync(const ns_kavo_messager::IdList& sessionIds, int flag) {
  calls_.Add("RequestSessionSync", sessionIds, flag);
  bool any = false;
  // The call stands before `||` so that it runs for every id. The other way round, the first
  // success would skip the events of the remaining sessions.
  for (const auto& id : sessionIds) any = PostSessionUpdated(id) || any;
  return any;
}

bool SimMessenger::RefreshGroupMembers(const WCHAR* groupId) {
  calls_.Add("RefreshGroupMembers", groupId);
  // Any active session will do here; whether it is a group is not tested.
  return groupId && PostSessionUpdated(groupId);
}

bool SimMessenger::RefreshGroupSession(const WCHAR* groupId) {
  calls_.Add("RefreshGroupSession", groupId);
  return groupId && PostSessionUpdated(groupId);
}

bool SimMessenger::IsNoticeLinkOffered(const WCHAR* sessionId, int flag) {
  calls_.Add("IsNoticeLinkOffered", sessionId, flag);
  return sessionId && noticeLinkSessions_.count(sessionId) > 0;
}

void SimMessenger::SetNoticeLinkOffered(const std::u16string& sessionId, bool offered) {
  if (offered) noticeLinkSessions_.insert(sessionId);
  else noticeLinkSessions_.erase(sessionId);
}

bool SimMessenger::SetBuddyBarred(const std::u16string& jid, bool barred) {
  SimBuddy* buddy = FindBuddy(jid);
  if (!buddy) return false;
  buddy->barred = barred;
  return true;
}

bool SimMessenger::AddContact(const WCHAR* jid, int flag) {
  calls_.Add("AddContact", jid, flag);
  if (!IsBuddyAvailable(jid)) return false;
  // The pointer needs no test, because IsBuddyAvailable has just rejected a null or unknown jid.
  FindBuddy(jid)->contact = true;
  // Adding the one who asked answers the request: it is accepted.
  AnswerContactRequest(jid, 1);
  return true;
}

bool SimMessenger::RemoveSessions(const IdList& sessionIds) {
  calls_.Add("RemoveSessions", sessionIds);
  bool any = false;
  ++sessionsGeneration_;
  // The erase comes first in the expression so that it runs for every id, also after one has
  // already been removed. The result is true if at least one session existed.
  for (const std::u16string& id : sessionIds) any = sessions_.erase(id) > 0 || any;
  return any;
}

bool SimMessenger::ForwardMessage(const WCHAR* sessionId, const WCHAR* messageId,
                                  std::u16string& answer) {
  calls_.Add("ForwardMessage", sessionId, messageId);
  if (!sessionId || !FindSimSession(sessionId)) return false;
  // The number comes from the counter that ResendMessage uses too, so the two cannot hand out the
  // same request id. After number 6 the next answer is "sim-request-7".
  answer = pt::Utf8ToUtf16("sim-request-" + std::to_string(++requestCounter_));
  return true;
}

bool SimMessenger::ResendMessage(const WCHAR* messageId, std::u16string& answer) {
  calls_.Add("ResendMessage", messageId);
  // The answer is written and a number used up even for a null message id; only the return value
  // tells the two cases apart.
  answer = pt::Utf8ToUtf16("sim-request-" + std::to_string(++requestCounter_));
  return messageId != nullptr;
}

bool SimMessenger::RemoveGroupMembers(const WCHAR* groupId, const IdList& jids) {
  calls_.Add("RemoveGroupMembers", groupId, jids);
  SimSession* group = FindGroup(groupId);
  if (!group) return false;
  // A jid that is not a member is passed over. The return value says that the group exists, not
  // that somebody was removed.
  for (const std::u16string& jid : jids) std::erase(group->members, jid);
  return true;
}

// Lets a buddy send the user a one-to-one message. The id is returned at once and the message is
// stored later on the UI thread; an unknown buddy, or the user as sender, gives an empty id.
std::u16string SimMessenger::DeliverMessage(const std::u16string& buddyJid,
                                            const std::u16string& text) {
  SimBuddy* buddy = FindBuddy(buddyJid);
  if (!buddy || buddyJid == selfJid_) return {};
  std::u16string messageId = NextMessageId();
  Post(
      [this, buddyJid, messageId, text] {
        SimBuddy* sender = FindBuddy(buddyJid);
        if (!sender) return;
        // An active session is used if there is one, then a prepared one is promoted, and only
        // then is a new one created. Creating first would pass over a prepared session with the
        // same id.
        SimSession* session = FindSimSession(buddyJid);
        if (!session) session = Promote(buddyJid);
        if (!session) session = &AddSession(buddyJid, false);
        auto message = std::make_unique<SimMessage>();
        message->id = messageId;
        message->senderJid = buddyJid;
        message->senderName = sender->screenName;
        message->body = text;
        // Both times get the same value from one NextTime call, so the clock advances once per
        // message.
        message->time = message->serverTime = NextTime();
        message->SetUnread(true);
        message->Edit().linkedId = messageId + u"-l";
        session->Append(std::move(message));
      },
      {{"IKavoMessengerUI::OnMessageArrived",
        [buddyJid, messageId](IKavoMessengerUI* ui) {
          // A one-to-one session is named after the peer, who is also the sender.
          ui->OnMessageArrived(buddyJid.c_str(), buddyJid.c_str(), messageId.c_str());
        }},
       // Its unread count went up, as marking it read reports the count going down.
       {"IKavoMessengerUI::OnSessionUpdated",
        [buddyJid](IKavoMessengerUI* ui) { ui->OnSessionUpdated(buddyJid.c_str()); }}});
  return messageId;
}

// The presence changes only when the queued work runs, so a read right after this call still gives
// the old value. SetMyPresence, in contrast, changes it at once and queues just the event.
bool SimMessenger::SetBuddyPresence(const std::u16string& jid, int presence) {
  if (!FindBuddy(jid)) return false;
  Post(
      [this, jid, presence] {
        if (SimBuddy* b = FindBuddy(jid)) b->presence = presence;
      },
      {{"IKavoMessengerUI::OnBuddyPresenceChanged",
        [jid](IKavoMessengerUI* ui) { ui->OnBuddyPresenceChanged(jid.c_str()); }}});
  return true;
}

int SimMessenger::GetMyPresence() {
  SimBuddy* me = FindBuddy(selfJid_);
  return me ? me->presence : 0;
}

int SimMessenger::GetMyBusyDetail() {
  SimBuddy* me = FindBuddy(selfJid_);
  return me ? me->busyDetail : 0;
}

int SimMessenger::SetMyPresence(int code) {
  SimBuddy* me = FindBuddy(selfJid_);
  // Codes 0 to 4 are accepted. A refusal returns 0, changes nothing and posts no event.
  if (!me || code < 0 || code > 4) return 0;
  me->presence = code;
  const std::u16string jid = selfJid_;
  // The user's own change is reported through the same event as any other buddy's, with the user's
  // jid.
  Post(nullptr, {{"IKavoMessengerUI::OnBuddyPresenceChanged",
                  [jid](IKavoMessengerUI* ui) { ui->OnBuddyPresenceChanged(jid.c_str()); }}});
  return 1;
}

// Null and unknown jids give false, as in the four queries that follow.
bool SimMessenger::IsBlocked(const WCHAR* jid) {
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  return buddy && buddy->blocked;
}

bool SimMessenger::IsJidExcluded(const WCHAR* jid) {
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  return buddy && buddy->jidExcluded;
}

bool SimMessenger::IsMyContact(const WCHAR* jid) {
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  return buddy && buddy->contact;
}

bool SimMessenger::IsRemovalOffered(const WCHAR* jid) {
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  return buddy && buddy->removalOffered;
}

bool SimMessenger::IsAlertAllowed(const WCHAR* jid) {
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  return buddy && buddy->alertAllowed;
}

// The blocked group takes one place in front of the custom groups, so two custom groups give a
// count of 3.
int SimMessenger::GetBuddyGroupCount() { return 1 + static_cast<int>(customGroups_.size()); }

IKavoBuddyGroup* SimMessenger::GetBuddyGroupAt(int index) {
  if (index == 0) return &blocked_;
  // An index equal to the size is still valid because custom groups start at 1. With two of them,
  // index 2 reads element 1 and index 3 gives null.
  if (index < 0 || index > static_cast<int>(customGroups_.size())) return nullptr;
  return customGroups_[static_cast<size_t>(index - 1)].get();
}

// The return value tells only whether the request was taken. The outcome arrives later in
// OnPersonalNoteResult under the id given here; a refused request leaves that id empty.
int SimMessenger::SetPersonalNote(const WCHAR* note, std::u16string& requestId) {
  requestId.clear();
  if (!note || !FindBuddy(selfJid_)) return 0;
  requestId = u"note-";
  // Decimal digits are ASCII, so each can be widened to UTF-16 by itself.
  for (char c : std::to_string(++noteRequests_)) requestId += static_cast<char16_t>(c);
  // The failure switch is used up when a request is accepted, not when its result is delivered, so
  // it hits exactly one request even if several are queued. A refused call above leaves it set.
  const bool fail = failNextNote_;
  failNextNote_ = false;
  // Copies for the queued lambdas: `note` and `requestId` belong to the caller and may change or
  // disappear before they run.
  const std::u16string text = note, id = requestId;
  Post(
      [this, text, fail] {
        // A failed request still reports its result but leaves the note as it was.
        if (SimBuddy* me = FindBuddy(selfJid_); me && !fail) me->personalNote = text;
      },
      {{"IKavoMessengerUI::OnPersonalNoteResult",
        [id, fail](IKavoMessengerUI* ui) { ui->OnPersonalNoteResult(id.c_str(), fail ? 1 : 0); }}});
  return 1;
}

void SimMessenger::DropConnection() {
  // Sends are refused from now on; the sink hears of it on the next pump.
  connected_ = false;
  Post(nullptr, {{"IKavoMessengerUI::OnConnectionStateChanged",
                  [](IKavoMessengerUI* ui) { ui->OnConnectionStateChanged(kConnectionLost); }}});
}

void SimMessenger::RestoreConnection() {
  // Set at once, like the loss of the connection, while the sink learns of it on a later turn.
  connected_ = true;
  Post(nullptr, {{"IKavoMessengerUI::OnConnectionStateChanged",
                  [](IKavoMessengerUI* ui) { ui->OnConnectionStateChanged(0); }}});
}

void SimMessenger::RaiseBuddyNotice(const std::u16string& jid, int code) {
  // Like the other Raise methods around it that post no work, this only sends the event; the state
  // the messenger keeps does not change.
  Post(nullptr, {{"IKavoMessengerUI::OnBuddyNotice",
                  [jid, code](IKavoMessengerUI* ui) { ui->OnBuddyNotice(jid.c_str(), code); }}});
}

void SimMessenger::RaiseChatServiceState(int state) {
  Post(nullptr, {{"IKavoMessengerUI::OnChatServiceStateChanged",
                  [state](IKavoMessengerUI* ui) { ui->OnChatServiceStateChanged(state); }}});
}

void SimMessenger::RaiseChatListReloaded() {
  Post(nullptr, {{"IKavoMessengerUI::OnChatListReloaded",
                  [](IKavoMessengerUI* ui) { ui->OnChatListReloaded(); }}});
}

void SimMessenger::RaiseLeaveNotice(int countdown, int value) {
  Post(nullptr, {{"IKavoMessengerUI::OnLeaveNotice", [countdown, value](IKavoMessengerUI* ui) {
                    ui->OnLeaveNotice(countdown, value);
                  }}});
}

void SimMessenger::RaiseGroupPropertyChanged(GroupPropertyChange change) {
  Post(nullptr, {{"IKavoMessengerUI::OnGroupPropertyChanged",
                  [change](IKavoMessengerUI* ui) { ui->OnGroupPropertyChanged(change); }}});
}

void SimMessenger::RaiseAddContactResult(ContactRequestInfo request, int code) {
  Post(nullptr, {{"IKavoMessengerUI::OnAddContactResult", [request, code](IKavoMessengerUI* ui) {
                    ui->OnAddContactResult(request, code);
                  }}});
}

void SimMessenger::RaiseMeetingChatEvent(MessageStateRecord event) {
  Post(nullptr, {{"IKavoMessengerUI::OnMeetingChatEvent",
                  [event](IKavoMessengerUI* ui) { ui->OnMeetingChatEvent(event); }}});
}

// Covers the main buddies only. The second store and the results of a directory search have to be
// searched separately, as GetBuddyWithJid does for the latter.
SimBuddy* SimMessenger::FindBuddy(std::u16string_view jid) const { return buddies_.Get(jid); }

SimSession* SimMessenger::FindSimSession(std::u16string_view id) const { return sessions_.Get(id); }

SimSession* SimMessenger::FindAnySession(std::u16string_view id) const {
  // The active map comes first, so an active session hides a prepared one with the same id.
  if (SimSession* session = FindSimSession(id)) return session;
  auto it = prepared_.find(id);
  return it == prepared_.end() ? nullptr : it->second.get();
}

// Creates a session, connects its callbacks to this messenger and stores it in one of the two
// maps. The callbacks capture `this`, so a session must not be used after the messenger is gone.
// Only a one-to-one session gets a peer, which is null if no buddy has that id.
SimSession& SimMessenger::AddSession(const std::u16string& id, bool group, bool prepared) {
  auto onRead = [this](SimSession& s) {
    // The id is copied out because the event runs later, when the session itself may already have
    // been removed.
    std::u16string sessionId = s.GetSessionId();
    Post(nullptr, {{"IKavoMessengerUI::OnSessionUpdated", [sessionId](IKavoMessengerUI* ui) {
                      ui->OnSessionUpdated(sessionId.c_str());
                    }}});
  };
  auto session =
      std::make_unique<SimSession>(id, group, group ? nullptr : FindBuddy(id), onRead, &calls_);
  // Taken before the unique_ptr is moved into the map; the move does not relocate the session, so
  // the reference stays good for the wiring and for the caller.
  SimSession& ref = *session;
  ref.SetSelfJid(selfJid_);
  ref.ListFailedSendsIn(&failedHolders_);
  ref.memberLookup = [this](const std::u16string& jid) { return FindBuddy(jid); };
  ref.onPinRequest = [this](SimSession& s, SimSession::PinAction action, LONGLONG time) {
    return HandlePinRequest(s, action, time);
  };
  ref.onFileDownload = [this](SimSession& s, const std::u16string& reference,
                              const std::u16string& messageId) {
    return DownloadMessageFile(s, reference, messageId);
  };
  ref.onFilePreview = [this](SimSession& s, const std::u16string& messageId) {
    return DownloadFilePreview(s, messageId);
  };
  ref.onDelete = [this](SimSession& s, const std::u16string& messageId) {
    DeleteMessage(s.GetSessionId(), messageId);
  };
  ref.onAttachmentDownload = [this](SimSession& s, const std::u16string& messageId,
                                    const std::u16string& target, LONGLONG key) {
    return StartAttachmentDownload(s, messageId, target, key);
  };
  ref.onEdit = [this](SimSession& s, const EditMessageRequest& request) {
    return EditOwnMessage(s, request);
  };
  ref.onFileTransfer = [this](SimSession& s, SimSession::FileTransferOp op,
                              const std::u16string& messageId, LONGLONG index, int value,
                              const std::u16string& path) {
    return HandleFileTransfer(s, op, messageId, index, value, path);
  };
  ref.onRobotCommand = [this](SimSession&, const std::u16string& line, const std::u16string& bot) {
    KeepSlashCommand(line, bot);
  };
  ref.onStarsChanged = [this](SimSession&) {
    Post(nullptr, {{"IKavoMessengerUI::OnStarredMessagesChanged",
                    [](IKavoMessengerUI* ui) { ui->OnStarredMessagesChanged(); }}});
  };
  // A prepared session does not raise sessionsGeneration_, because GetSessionAt walks only the
  // active map.
  if (prepared) {
    prepared_.Put(id, std::move(session));
    // A prepared session may carry a chat-list mark, and prepared ones are listed too.
    ++chatListMarksGeneration_;
    return ref;
  }
  ++sessionsGeneration_;
  sessions_.Put(id, std::move(session));
  return ref;
}

std::u16string SimMessenger::NextMessageId() {
  // The counter is raised first: after 41 the next id is "sim-msg-42". DeliverMessage and
  // DeliverSessionRecord share it, so their ids do not collide.
  return NumberedText(u"sim-msg-", ++messageCounter_);
}

LONGLONG SimMessenger::NextTime() {
  // Server times only move forward, one millisecond (in µs) per event, and never stay
  // behind the server's clock.
  clock_ = std::max<LONGLONG>(clock_ + 1000, Vrel::Time::MM_Svr_Now());
  return clock_;
}

// Queues `decide` for the UI thread and sends the events it returns. The sink is noted now, not
// when the work runs: a sink installed in between does not receive events from before its time,
// though `decide` still runs and its changes take effect.
void SimMessenger::PostReport(std::function<std::vector<SinkOp>()> decide) {
  IKavoMessengerUI* target = sink_.Get();
  const uint64_t generation = sink_.Generation();
  std::weak_ptr<bool> alive = alive_;
  bool posted = PostToUiThread([this, alive, target, generation, decide = std::move(decide)] {
    // The flag is tested before any member is used. It also has to hold true, since a strong
    // reference elsewhere could keep it alive after the destructor has cleared it.
    auto lock = alive.lock();
    if (!lock || !*lock) return;
    // `decide` runs once, before the first event, so the whole state change is in place when the
    // sink is called.
    for (const SinkOp& op : decide()) {
      // Tested again before each event, because the handler of the one before may have replaced or
      // removed the sink; the remaining events are then dropped.
      if (!sink_.IsCurrent(target, generation)) return;
      sink_.Invoke(target, op.name, op.call);
    }
  });
  // Without a UI thread both the events and the state change in `decide` are lost.
  if (!posted) OutputDebugStringA("sim: messenger event lost, no UI thread installed\n");
}

// The list of events is fixed at the time of the call. An event that needs values found by the
// work must share them with it, as the group results below do through a shared_ptr.
void SimMessenger::Post(std::function<void()> work, std::vector<SinkOp> ops) {
  PostReport([work = std::move(work), ops = std::move(ops)] {
    if (work) work();
    return ops;
  });
}

// ---- channel and group results ----

GroupActionResult SimMessenger::GroupResultOf(const SimSession& group) const {
  GroupActionResult result;
  result.groupId = group.GetSessionId();
  result.secondId = group.name;
  result.text = group.name;
  // Reads the clock without advancing it, so a result carries the time of the latest event and
  // does not count as one.
  result.time = clock_;
  for (const std::u16string& jid : group.members) {
    SimBuddy* buddy = FindBuddy(jid);
    // A member who is not among the buddies keeps an entry, with an empty name.
    result.members.push_back({jid, buddy ? buddy->screenName : u"", 0});
  }
  return result;
}

void SimMessenger::RaiseCreateGroupResult(const std::u16string& groupId, const std::u16string& name,
                                          int code, int openChat) {
  // The event is built before the work has run, so both hold this object: the work fills it and
  // the event reads it afterwards.
  auto result = std::make_shared<GroupActionResult>();
  Post(
      [this, result, groupId, name, code, openChat] {
        // Only a success with a new, non-empty id creates the group, with the user as its sole
        // member. For an existing group its current name and members are reported instead of
        // `name`.
        if (code == 0 && !groupId.empty() && !FindSimSession(groupId)) {
          SimSession& group = AddSession(groupId, true);
          group.name = name;
          group.members = {selfJid_};
        }
        SimSession* group = code == 0 ? FindGroup(groupId.c_str()) : nullptr;
        if (group) *result = GroupResultOf(*group);
        // These fields are set after GroupResultOf because that assignment replaces the whole
        // result. On a failure they are the only ones filled in.
        result->code = code;
        result->firstId = selfJid_;
        result->groupId = groupId;
        result->openChat = openChat;
      },
      {{"IKavoMessengerUI::OnCreateGroupResult",
        [result](IKavoMessengerUI* ui) { ui->OnCreateGroupResult(*result); }}});
}

void SimMessenger::RaiseMemberLeftResult(const std::u16string& groupId, const std::u16string& jid) {
  auto result = std::make_shared<GroupActionResult>();
  Post(
      [this, result, groupId, jid] {
        SimSession* group = FindGroup(groupId.c_str());
        // Whether the jid is a member is settled when the work runs, so a removal queued earlier
        // is taken into account.
        const bool member = group && std::find(group->members.begin(), group->members.end(), jid) !=
                                         group->members.end();
        if (member) {
          std::erase(group->members, jid);
          if (jid == selfJid_) group->left = true;
          *result = GroupResultOf(*group);
          // The members the result is about: the one who left, by themselves (value 0).
          result->members = EntriesOf({jid}, 0);
        }
        // The same code stands for an unknown group and for a jid that is not in the group;
        // neither case changes any state.
        result->code = member ? 0 : kGroupNotFound;
        result->firstId = jid;
        result->groupId = groupId;
      },
      {{"IKavoMessengerUI::OnGroupMemberLeftResult",
        [result](IKavoMessengerUI* ui) { ui->OnGroupMemberLeftResult(*result); }}});
}

bool SimMessenger::RaiseGroupRemoved(const std::u16string& groupId) {
  // The check is made now and the removal follows on the UI thread, so the group can still be
  // found right after a true result.
  if (!FindGroup(groupId.c_str())) return false;
  Post(
      [this, groupId] {
        // The order kept by GetSessionAt holds plain pointers, so it has to be rebuilt once this
        // session is destroyed.
        ++sessionsGeneration_;
        sessions_.erase(groupId);
      },
      {{"IKavoMessengerUI::OnGroupRemoved",
        [groupId](IKavoMessengerUI* ui) { ui->OnGroupRemoved(groupId.c_str()); }}});
  return true;
}

std::unique_ptr<SimMessenger> CreateSimMessenger(const SimMessengerData& data) {
  return std::make_unique<SimMessenger>(data);
}

// ---- Public channels ----

IKavoPublicRoomSearch* SimMessenger::GetPublicRoomSearch() { return rooms_.get(); }

bool SimMessenger::JoinPublicChannel(const std::u16string& id) {
  // Only channels marked public in the data set can be joined this way, and their session must
  // still exist.
  if (std::find(publicChannels_.begin(), publicChannels_.end(), id) == publicChannels_.end())
    return false;
  SimSession* session = FindSimSession(id);
  if (!session) return false;
  // A user who is already a member is not added twice, so joining again succeeds and changes
  // nothing in the list.
  if (std::find(session->members.begin(), session->members.end(), selfJid_) ==
      session->members.end())
    session->members.push_back(selfJid_);
  session->left = false;
  return true;
}

IMessengerBuddy* SimMessenger::SecondStore::FindBuddy(const WCHAR* jid) {
  if (!jid) return nullptr;
  // The comparison ignores case, so a jid is found however its letters are written; the first
  // match in the order of the data set wins.
  const Vrel::CStringW wanted(jid);
  for (const auto& buddy : buddies) {
    if (wanted.CompareNoCase(buddy->jid.c_str()) == 0) return buddy.get();
  }
  return nullptr;
}

// ---- the account's devices ----

int SimMessenger::RequestDeviceList() {
  calls_.Add("RequestDeviceList");
  // The list itself does not change; the event invites the sink to read it again.
  Post(nullptr, {{"IKavoMessengerUI::OnDeviceListUpdated",
                  [](IKavoMessengerUI* ui) { ui->OnDeviceListUpdated(); }}});
  return 1;
}

int SimMessenger::SignOutDevice(const WCHAR* deviceId, const WCHAR* resource) {
  const std::u16string id(pt::WideView(deviceId));
  // The resource is recorded but plays no part in choosing the device.
  calls_.Add("SignOutDevice", id, std::u16string(pt::WideView(resource)));
  auto found = std::find_if(devices_.begin(), devices_.end(),
                            [&id](const kDeviceInfo& d) { return d.deviceId == id; });
  if (id.empty() || found == devices_.end()) {
    OutputDebugStringA("sim: device sign-out refused, no such device\n");
    return 0;
  }
  // The copy is needed because the work below erases the entry before the result event passes the
  // device to the sink.
  const kDeviceInfo device = *found;
  // The server answers a round later than the request, so whatever the caller posts while
  // it handles the request (its own immediate reply) comes first.
  std::weak_ptr<bool> alive = alive_;
  // Two rounds: this lambda runs on a later turn and only then queues the real work. The sink is
  // therefore the one installed at that time, not the one present when the request was made.
  PostToUiThread([this, alive, id, device] {
    auto lock = alive.lock();
    if (!lock || !*lock) return;
    Post(
        [this, id] {
          std::erase_if(devices_, [&id](const kDeviceInfo& d) { return d.deviceId == id; });
        },
        {{"IKavoMessengerUI::OnSignOutDeviceResult",
          [device](IKavoMessengerUI* ui) { ui->OnSignOutDeviceResult(0, device); }},
         {"IKavoMessengerUI::OnDeviceListUpdated",
          [](IKavoMessengerUI* ui) { ui->OnDeviceListUpdated(); }}});
  });
  return 1;
}

void SimMessenger::KeepOnlyCurrentDevice() {
  // The devices go at once and without an event; a caller that wants the sink to know must raise
  // one separately.
  std::erase_if(devices_, [](const kDeviceInfo& d) { return d.isCurrentSession == 0; });
}

// ---- the main window's status ----

IMessengerSession* SimMessenger::GetSessionAt(int index) {
  if (index < 0 || index >= GetSessionCount()) return nullptr;
  // Any change of the map makes the order again, once; every walk after it reads the array.
  if (walkGeneration_ != sessionsGeneration_ || walkOrder_.size() != sessions_.size()) {
    walkOrder_.clear();
    walkOrder_.reserve(sessions_.size());
    // Plain pointers in the order of the map; they hold only until a session is removed, which is
    // why every erase must raise the generation.
    for (auto& [id, session] : sessions_) walkOrder_.push_back(session.get());
    walkGeneration_ = sessionsGeneration_;
  }
  return walkOrder_[static_cast<size_t>(index)];
}

bool SimMessenger::GetPendingRequestAt(int index, tagPendingRequestItem& item) {
  // An index out of range returns false and leaves `item` as the caller passed it.
  if (index < 0 || index >= GetPendingRequestCount()) return false;
  item = pendingRequests_[static_cast<size_t>(index)];
  return true;
}

int SimMessenger::GetOwnRequestCount() {
  // A value of 0 or more is a fixed answer that replaces the count. A negative one means counting:
  // three requests, one of a finished kind, give 2.
  if (ownRequestCount_ >= 0) return ownRequestCount_;
  int open = 0;
  for (const tagPendingRequestItem& item : pendingRequests_)
    open += IsFinishedPendingRequestKind(item.kind) ? 0 : 1;
  return open;
}

void SimMessenger::SetRequestTipShown() {
  calls_.Add("SetRequestTipShown");
  requestTipShown_ = true;
}

void SimMessenger::AddPendingRequest(const tagPendingRequestItem& item) {
  const std::u16string jid = item.firstId;
  // The request joins the list when the work runs, just before the event, so a handler that reads
  // the list finds it there.
  Post([this, item] { pendingRequests_.push_back(item); },
       {{"IKavoMessengerUI::OnContactRequestReceived",
         [jid](IKavoMessengerUI* ui) { ui->OnContactRequestReceived(jid.c_str(), 0); }}});
}

bool SimMessenger::RemovePendingRequest(const std::u16string& firstId,
                                        const std::u16string& secondId) {
  // The ids are captured by value because this test is used twice: now, to answer the caller, and
  // later on the UI thread for the removal.
  auto between = [firstId, secondId](const tagPendingRequestItem& item) {
    return item.firstId == firstId && item.secondId == secondId;
  };
  if (std::none_of(pendingRequests_.begin(), pendingRequests_.end(), between)) return false;
  // Removes every request between the two ids, not just the first, and reports them with a single
  // event.
  Post([this, between] { std::erase_if(pendingRequests_, between); },
       {{"IKavoMessengerUI::OnContactRequestRemoved",
         [firstId](IKavoMessengerUI* ui) { ui->OnContactRequestRemoved(firstId.c_str()); }}});
  return true;
}

bool SimMessenger::ReportUnreadCounts(const std::u16string& sessionId, int unread, int badge,
                                      int priority) {
  if (!FindSimSession(sessionId)) return false;
  Post(
      [this, sessionId, unread, badge, priority] {
        // The session may have been removed since the check above, so it is looked up again and
        // the counts are dropped if it is gone.
        if (SimSession* session = FindSimSession(sessionId))
          session->reported = SimSession::ReportedCounts{unread, badge, priority};
      },
      {{"IKavoMessengerUI::OnSessionUpdated",
        [sessionId](IKavoMessengerUI* ui) { ui->OnSessionUpdated(sessionId.c_str()); }}});
  return true;
}

bool SimMessenger::SetUnreadDotOnly(const std::u16string& sessionId, bool dotOnly) {
  if (!FindSimSession(sessionId)) return false;
  Post(
      [this, sessionId, dotOnly] {
        // The flag changes on the UI thread right before its event, so a read directly after the
        // call still gives the old setting.
        if (SimSession* session = FindSimSession(sessionId)) session->unreadDotOnly = dotOnly;
      },
      {{"IKavoMessengerUI::OnSessionUpdated",
        [sessionId](IKavoMessengerUI* ui) { ui->OnSessionUpdated(sessionId.c_str()); }}});
  return true;
}

}  // namespace sim
