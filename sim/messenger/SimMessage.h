#pragma once

#include "host/IMessengerAttachment.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerMessageFile.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class SimSession;

// What a message hands out as the reference of its file, which its session's download
// takes back.
std::u16string MessageFileReference(const std::u16string& sessionId,
                                    const std::u16string& messageId, long long index);

// The file a message hands out: its description record.
class SimMessageFile final : public ns_kavo_messager::IMessengerMessageFile {
 public:
  explicit SimMessageFile(ns_kavo_messager::ChatFileInfo info) : info(std::move(info)) {}
  void GetDescription(ns_kavo_messager::ChatFileInfo& file) const override { file = info; }
  int GetState() const override { return state; }
  int GetFlag() const override { return flag; }
  bool IsAvailable() const override { return available; }
  ns_kavo_messager::ChatFileInfo info;
  int state = 0;
  int flag = 0;
  bool available = true;  // false once the server no longer keeps the file
};

// One attachment of a message, by its key. The transfer fields follow its downloads: the
// state is kDownloading while one runs and kDownloadFailed after a failed one, 0 otherwise.
class SimAttachment final : public ns_kavo_messager::IMessengerAttachment {
 public:
  static constexpr int kDownloading = 10;
  static constexpr int kDownloadFailed = 11;
  const WCHAR* GetLocalPath() const override { return localPath.c_str(); }
  const WCHAR* GetFileName() const override { return fileName.c_str(); }
  bool IsDownloaded() const override { return downloaded; }
  LONGLONG key = 0;
  std::u16string fileName;
  std::u16string localPath;  // empty while it is not on disk
  bool downloaded = false;
  bool onServer = true;         // false once the server no longer keeps it
  std::u16string dataFile;      // the plain name in sim/data/files of what a download writes
  std::u16string fallbackPath;  // the picture shown in its place; empty: none
  std::u16string targetPath;    // where the last download went; empty: none asked yet
  LONGLONG size = 0;
  int transferState = 0;
  LONGLONG transferred = 0;
  // The file of the store it is (empty: none); a percent the data set gives (negative: from
  // the bytes moved) and the failure reason of the state.
  std::u16string fileId;
  int percent = -1;
  int failureReason = 0;
};

// A message of the simulated messenger. The plain fields every message has are members; what
// only some kinds carry (files, spans, mentions, thread marks...) lives in Details, made the
// first time it is written, so that a bulk of plain text messages stays small.
class SimMessage final : public ns_kavo_messager::IMessengerMessage {
  friend class SimSession;  // reads a whole session at once without a report per message

 public:
  struct Details {
    std::u16string linkedId;
    std::u16string auxText;
    LONGLONG auxTime = 0;
    ns_kavo_messager::IdList textList;
    ns_kavo_messager::MentionList mentions;
    ns_kavo_messager::StyleRangeMap styleRanges;
    std::optional<std::vector<ns_kavo_messager::StyleSpan>> spans;  // absent: no span list
    int auxValue = 0;
    int auxValue2 = 0;
    int skipsEffectTest = 0;
    bool usable = true;
    LONGLONG scaledValue = 0;
    int marks[5] = {};
    std::u16string previewPath;  // HasPreview when not empty
    std::u16string localPath;
    int localState = 0;
    int mediaState = 0;
    int voiceValue = 0;
    std::u16string fileName;
    int fileNameValue = 0;
    int transfer[5] = {};
    bool transferFlag = false;
    std::optional<SimMessageFile> file;
    std::u16string gifId;
    // A picture's preview as the send handed it over (its bytes copied): empty without one.
    std::string previewBytes;
    std::u16string threadId;
    bool threadReply = false;
    bool threadRoot = false;  // a reply in the session names it
    ns_kavo_messager::FileStateRecord fileState;
    int unsupported = 0;
    bool notReady = false;
    int flag = 0;  // as the module's SetFlag left it
    // The arrival tests and the thread marks of IMessengerMessage.
    bool skippedOnArrival = false;
    int alertMode = 0;
    bool threadKnown = false;
    int threadState = 0;
    bool threadDataFlag = false;
    bool threadFlagB = false;
    // What pinning and the message actions test, the link of its preview, its star.
    bool stateChecked = false;
    int pinBlock = 0;
    bool availableForActions = true;
    int actionBlock = 0;
    std::u16string linkText;
    bool starred = false;
    // The administrator's file policy holds its file back; its file's entry in the file
    // store (set when the host links them) and whether that file is on disk.
    bool restricted = false;
    bool silent = false;  // the sender asked for no notification
    bool hidden = false;  // content the desktop toasts must not repeat
    std::u16string fileId;
    bool fileOnDisk = false;
    ns_kavo_messager::MessageUpdateRecord lastUpdate;  // as UpdateFromRecord left it
    std::optional<ns_kavo_messager::MeetingCardInfo> meetingCard;
    bool timeAnchored = false;  // UsesTimeAnchor
    // The message a link-preview update changes, and the messages merged into this one.
    std::u16string targetMessageId;
    ns_kavo_messager::IdList mergedIds;
    bool allowsRichText = false;
    int retryDecrypt = 37;  // RetryDecrypt's answer: 0 decrypted, 37 the key is still missing
    // The replies of its thread (comments and thread replies alike) and the server time of
    // the latest (µs).
    int commentCount = 0;
    LONGLONG latestReplyTime = 0;
    LONGLONG emojiReactionCount = 0;  // every emoji's reactions, as the thread service counts
    // What the file actions test: withdrawn, gone altogether, not to be shared or sent
    // again, a notice; its status record (absent: it fills none) and the kinds of the
    // messenger's file actions its file offers.
    bool withdrawn = false;
    bool unavailable = false;
    bool notShareable = false;
    bool notResendable = false;
    int notice = 0;
    std::optional<ns_kavo_messager::MessageStatusRecord> statusRecord;
    std::vector<int> fileActionKinds;
    // Its attachments in key order; the link it is a card message of, and the card
    // messages that unfurled its own links.
    std::vector<SimAttachment> attachments;
    std::u16string cardLink;
    ns_kavo_messager::IdList cardMessageIds;
    // A text-with-files message's file list (empty: the one file answers every index); the
    // plain name in sim/data/files a preview request of its picture downloads.
    std::vector<SimMessageFile> files;
    std::u16string previewFile;
    // A voice clip the server keeps and the client has not fetched: the plain name of its
    // file under sim/data/files, staged on its download; empty once on disk or without one.
    std::u16string serverVoiceFile;
    // A code snippet's title and where its package file lies (its content file beside it).
    std::u16string snippetTitle;
    std::u16string snippetPackage;
    // What an edit of its file reports (the data set's "editResult").
    int editResult = 0;
    // Protected content: its flag, its state and what a retry of it answers (0: readable
    // from then on, the state becoming 2).
    int protectionFlag = 0;
    int protectedState = 0;
    int retryContent = 1;
    // The transfers of a received file: the error the next end reports and the one the
    // last end reported (0: none).
    int nextTransferError = 0;
    int transferError = 0;
  };

  SimMessage() = default;
  SimMessage(const SimMessage& other) { *this = other; }
  SimMessage& operator=(const SimMessage& other) {
    if (this == &other) return *this;
    id = other.id;
    sessionId = other.sessionId;
    senderJid = other.senderJid;
    senderName = other.senderName;
    body = other.body;
    time = other.time;
    serverTime = other.serverTime;
    type = other.type;
    sendState_ = other.sendState_;
    unread_ = other.unread_;
    overridesMute = other.overridesMute;
    retained = other.retained;
    owner = nullptr;  // a copy belongs to no session
    details_.reset();
    if (other.details_) details_ = std::make_unique<Details>(*other.details_);
    return *this;
  }

  std::u16string id;
  std::u16string sessionId;
  std::u16string senderJid;
  std::u16string senderName;
  std::u16string body;
  LONGLONG time = 0;
  LONGLONG serverTime = 0;
  int type = 0;
  // Change it through SetSendState, which keeps the session's count of failed sends.
  int SendState() const { return sendState_; }
  void SetSendState(int state);
  // Unread: SetUnread and SetRead tell the owning session, which keeps its unread counts.
  void SetUnread(bool unread);
  bool overridesMute = false;
  // The server still keeps it (the session's retention answer).
  bool retained = true;
  // The session that holds the message (null for one that stands alone); told when the
  // message is read and when the module marks it.
  SimSession* owner = nullptr;
  // Set by the session: the message's place among those of equal server time (the order they
  // came in), and the server time it was kept under while it is unread.
  unsigned long long arrival = 0;
  LONGLONG unreadKeptAt = 0;

  // The details for writing, made on first use. A held message tells its session, which
  // files it again under its second id before the next look-up by that id.
  Details& Edit() {
    if (!details_) details_ = std::make_unique<Details>();
    if (owner && !linkedPending_) NoteEditedByOwner();
    return *details_;
  }
  const Details& Read() const {
    static const Details none;
    return details_ ? *details_ : none;
  }

  const WCHAR* GetMessageId() const override { return id.c_str(); }
  const WCHAR* GetConversationJid() const override { return sessionId.c_str(); }
  const WCHAR* GetSenderId() const override { return senderJid.c_str(); }
  const WCHAR* GetSenderName() const override { return senderName.c_str(); }
  const WCHAR* GetBody() const override { return body.c_str(); }
  LONGLONG GetTime() const override { return time; }
  LONGLONG GetServerTime() const override { return serverTime; }
  int GetMessageType() const override { return type; }
  int GetSendState() const override { return sendState_; }
  bool IsSending() const override { return sendState_ == ns_kavo_messager::MessageSend_Sending; }
  bool HasUnreadState() const override { return unread_; }
  void SetRead() override;
  bool OverridesMute() const override { return overridesMute; }

  const WCHAR* GetLinkedId() const override { return Read().linkedId.c_str(); }
  const WCHAR* GetAuxText() const override { return Read().auxText.c_str(); }
  LONGLONG GetAuxTime() const override { return Read().auxTime; }
  void GetTextList(ns_kavo_messager::IdList& texts) const override { texts = Read().textList; }
  void GetMentions(ns_kavo_messager::MentionList& mentions) const override {
    mentions = Read().mentions;
  }
  void GetStyleRanges(ns_kavo_messager::StyleRangeMap& ranges) const override {
    ranges = Read().styleRanges;
  }
  bool GetSpans(std::vector<ns_kavo_messager::StyleSpan>& spans) const override {
    const auto& mine = Read().spans;
    spans = mine ? *mine : std::vector<ns_kavo_messager::StyleSpan>{};
    return mine.has_value();
  }
  int GetAuxValue() const override { return Read().auxValue; }
  int GetAuxValue2() const override { return Read().auxValue2; }
  int SkipsEffectTest() const override { return Read().skipsEffectTest; }
  bool IsUsable() const override { return Read().usable; }
  LONGLONG GetScaledValue() const override { return Read().scaledValue; }
  int GetMarkA() const override { return Read().marks[0]; }
  int GetMarkB() const override { return Read().marks[1]; }
  int GetMarkC() const override { return Read().marks[2]; }
  int GetMarkD() const override { return Read().marks[3]; }
  int GetMarkE() const override { return Read().marks[4]; }
  bool HasPreview() const override { return !Read().previewPath.empty(); }
  const WCHAR* GetPreviewPath() const override { return Read().previewPath.c_str(); }
  const WCHAR* GetLocalPath() const override { return Read().localPath.c_str(); }
  int GetLocalState() const override { return Read().localState; }
  int GetMediaState() const override { return Read().mediaState; }
  void GetVoiceValue(int& value) const override { value = Read().voiceValue; }
  void GetFileNameInfo(std::u16string& name, int& value) const override {
    name = Read().fileName;
    value = Read().fileNameValue;
  }
  // The file's own name, else the name the message keeps; every choice of the two values
  // answers the message's one file, as GetFile does.
  std::u16string GetFileName(int /*first*/, int /*second*/) const override {
    if (details_ && details_->file && !details_->file->info.fileName.empty())
      return details_->file->info.fileName;
    return Read().fileName;
  }
  void GetTransferInfo(int (&numbers)[5]) const override {
    for (int i = 0; i < 5; ++i) numbers[i] = Read().transfer[i];
  }
  bool IsTransferFlagSet() const override { return Read().transferFlag; }
  // Every choice of the two values answers the message's one file, unless it keeps a file
  // list: then the first value is the index in it, and one outside it has none.
  ns_kavo_messager::IMessengerMessageFile* GetFile(int first, int /*second*/) override {
    if (details_ && !details_->files.empty())
      return first >= 0 && static_cast<size_t>(first) < details_->files.size()
                 ? &details_->files[static_cast<size_t>(first)]
                 : nullptr;
    return details_ && details_->file ? &*details_->file : nullptr;
  }
  const WCHAR* GetCodeSnippetTitle() const override { return Read().snippetTitle.c_str(); }
  int GetProtectionFlag() const override { return Read().protectionFlag; }
  int GetProtectedContentState() const override { return Read().protectedState; }
  const WCHAR* GetGifId() const override { return Read().gifId.c_str(); }
  bool IsRestricted() const override { return Read().restricted; }
  // Every message asks for the new-message sound; "silent" ones ask for no notification.
  bool IsNotificationSuppressed() const override { return Read().silent; }
  bool HasHiddenContent() const override { return Read().hidden; }
  bool ShouldPlaySound() const override { return true; }
  // The message has one file: every index from 0 answers it.
  bool IsFileOnDisk(LONGLONG index) const override { return index >= 0 && Read().fileOnDisk; }
  int IsFileReady(int, int) const override { return Read().fileOnDisk ? 1 : 0; }
  // "sim-file:<session>/<message>/<index>" for a message with a file the store holds; a code
  // snippet's package path; empty for any other.
  std::u16string GetFileReference(LONGLONG index, LONGLONG again, int flag) const override;
  const WCHAR* GetThreadId() const override { return Read().threadId.c_str(); }
  bool IsThreadReply() const override { return Read().threadReply; }
  bool IsSkippedOnArrival() const override { return Read().skippedOnArrival; }
  int GetAlertMode() const override { return Read().alertMode; }
  bool IsThreadRoot() const override { return Read().threadRoot; }
  // A message of a group chat starts a thread that can be followed; a reply belongs to its
  // root's thread and a message of a one-to-one chat, or one standing alone, has none.
  bool HasThreadSupport() const override;
  bool IsThreadKnown() const override { return Read().threadKnown; }
  int GetThreadState() const override { return Read().threadState; }
  bool HasThreadDataFlag() const override { return Read().threadDataFlag; }
  bool GetThreadFlagB() const override { return Read().threadFlagB; }
  ns_kavo_messager::FileStateRecord GetFileState(int /*value*/) const override {
    return Read().fileState;
  }
  int IsUnsupported() const override { return Read().unsupported; }
  int IsReady() const override { return Read().notReady ? 0 : 1; }
  void SetFlag(int value) override;
  bool IsStateChecked() const override { return Read().stateChecked; }
  int GetPinBlockFlags() const override { return Read().pinBlock; }
  bool IsAvailableForActions() const override { return Read().availableForActions; }
  int GetActionBlockFlags() const override { return Read().actionBlock; }
  const WCHAR* GetLinkText() const override { return Read().linkText.c_str(); }
  bool IsWithdrawn() const override { return Read().withdrawn; }
  bool IsUnavailable() const override { return Read().unavailable; }
  bool GetStatusRecord(ns_kavo_messager::MessageStatusRecord& record, int, int) const override {
    if (!Read().statusRecord) return false;
    record = *Read().statusRecord;
    return true;
  }
  bool IsNotShareable() const override { return Read().notShareable; }
  bool IsNotResendable() const override { return Read().notResendable; }
  int IsNotice() const override { return Read().notice; }
  // The message has one file: every choice of the two values answers its actions.
  void GetFileActions(const ns_kavo_messager::FileActionList& all, int, int,
                      ns_kavo_messager::FileActionList& actions) const override;
  bool UpdateFromRecord(const ns_kavo_messager::MessageUpdateRecord& record, int value) override;
  // Logged in the session's log; a message answers its update with 1.
  int Update(int a, int b, int c, int d) override;
  int UpdateWithValues(const ns_kavo_messager::tagMessageUpdateValues& values, int a,
                       int b) override;
  bool UsesTimeAnchor() const override { return Read().timeAnchored; }
  const WCHAR* GetTargetMessageId() const override { return Read().targetMessageId.c_str(); }
  void GetMergedMessageIds(ns_kavo_messager::IdList& ids) const override { ids = Read().mergedIds; }
  BOOL AllowsRichText() const override { return Read().allowsRichText ? TRUE : FALSE; }
  int GetCommentCount() const override { return Read().commentCount; }
  LONGLONG GetEmojiReactionCount() const override { return Read().emojiReactionCount; }
  void SetEmojiReactionCount(LONGLONG count) { Edit().emojiReactionCount = count; }
  // A reply with that server time joined the thread this message roots.
  void CountReply(LONGLONG replyTime) {
    Details& d = Edit();
    ++d.commentCount;
    if (replyTime > d.latestReplyTime) d.latestReplyTime = replyTime;
  }
  // A reply of its thread was deleted; `latestLeft` is the newest remaining one's server
  // time (0 when none is left).
  void UncountReply(LONGLONG latestLeft) {
    Details& d = Edit();
    if (d.commentCount > 0) --d.commentCount;
    d.latestReplyTime = d.commentCount > 0 ? latestLeft : 0;
  }

  // ---- unread threads and mentions (SimSessionThreads.cpp) ----
  // A mention of the user's JID (without case, through the owning session); a mention of
  // type 2 naming the session itself.
  bool MentionsMe() const override;
  bool MentionsAll() const override;
  // A root's thread takes the place of its latest reply once it has one.
  LONGLONG HasThreadPosition() const override {
    return Read().threadRoot ? Read().latestReplyTime : 0;
  }

  // Card links and attachments (SimMessageAttachments.cpp). An attachment's target path is
  // where its last download went, else the session's file folder with its name; its
  // percentage counts the bytes moved of its size.
  const WCHAR* GetCardLink() const override { return Read().cardLink.c_str(); }
  void GetCardMessageIds(ns_kavo_messager::IdList& ids) const override {
    ids = Read().cardMessageIds;
  }
  ns_kavo_messager::IMessengerAttachment* GetAttachment(LONGLONG key) override {
    return FindAttachment(key);
  }
  void GetAttachmentTargetPath(std::u16string& path, LONGLONG key) const override;
  void GetAttachmentFallbackPicture(std::u16string& path, LONGLONG key) const override;
  BOOL IsAttachmentDownloaded(LONGLONG key) const override;
  BOOL HasAttachmentFallbackPicture(LONGLONG key) const override;
  BOOL IsAttachmentOnServer(LONGLONG key) const override;
  // A file message's file is uploaded while the server keeps it; an attachment while it is
  // on the server.
  bool IsAttachmentUploaded(LONGLONG fileIndex) const override;
  void GetAttachmentTransferInfo(ns_kavo_messager::AttachmentTransferInfo& info,
                                 LONGLONG key) const override;
  // The same administrator's policy that holds its file back keeps its content closed.
  BOOL IsContentOpenBlocked() const override { return Read().restricted ? TRUE : FALSE; }
  SimAttachment* FindAttachment(LONGLONG key);
  const SimAttachment* FindAttachment(LONGLONG key) const;
  // An edit's attachment ranges become the attachments, keyed by their starts: a range with
  // a file id keeps that attachment (its transfer and store file), one without becomes a new
  // attachment of its local path; an attachment no range names is gone.
  void RekeyAttachments(const ns_kavo_messager::StyleRangeMap& ranges);

  bool GetMeetingCardInfo(ns_kavo_messager::MeetingCardInfo& card) const override {
    const auto& mine = Read().meetingCard;
    card = mine ? *mine : ns_kavo_messager::MeetingCardInfo();
    return mine.has_value();
  }

 private:
  std::unique_ptr<Details> details_;
  bool unread_ = false;
  int sendState_ = ns_kavo_messager::MessageSend_None;
  // Edited since its session last filed it under its second id (SimSessionLinked.cpp).
  bool linkedPending_ = false;
  void NoteEditedByOwner();
};

}  // namespace sim
