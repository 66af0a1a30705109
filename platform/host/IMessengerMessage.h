#pragma once

// One message of a session. Texts stay valid while the session keeps the message.

#include "host/ChatCommandRecords.h"
#include "host/JoinMeetingRecords.h"
#include "host/FileActionRecords.h"
#include "host/MessageItemRecords.h"
#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessengerMessageFile;
class IMessengerAttachment;

enum MessageSendState : int {
  MessageSend_None = 0,  // a received message
  MessageSend_Sending = 1,
  MessageSend_Sent = 2,
  // 3 is the state the client gives a message it can't show.
  MessageSend_Failed = 4,
};

class IMessengerMessage {
 public:
  virtual const WCHAR* GetMessageId() const = 0;
  virtual const WCHAR* GetConversationJid() const = 0;
  virtual const WCHAR* GetSenderId() const = 0;
  virtual const WCHAR* GetSenderName() const = 0;
  virtual const WCHAR* GetBody() const = 0;
  // µs since the epoch: local creation and server acceptance.
  virtual LONGLONG GetTime() const = 0;
  virtual LONGLONG GetServerTime() const = 0;
  virtual int GetMessageType() const = 0;
  virtual int GetSendState() const = 0;
  virtual bool IsSending() const = 0;
  virtual bool HasUnreadState() const = 0;
  virtual void SetRead() = 0;

  // Whether the message asks for the user's attention even in a muted session (the tray
  // flashes for it).
  virtual bool OverridesMute() const { return false; }

  // What the chat message record copies. GetSendState is the message's state code (3 also
  // marks an unusable message's placeholder; 6 an own file message waiting for its upload).
  // Values without a known meaning carry role names.
  // The message's second id, the one its events carry as their second text.
  virtual const WCHAR* GetLinkedId() const { return u""; }
  virtual const WCHAR* GetAuxText() const { return u""; }
  virtual LONGLONG GetAuxTime() const { return 0; }
  virtual void GetTextList(IdList& texts) const { texts.clear(); }
  virtual void GetMentions(MentionList& mentions) const { mentions.clear(); }
  virtual void GetStyleRanges(StyleRangeMap& ranges) const { ranges.clear(); }
  // False when the message has no span list.
  virtual bool GetSpans(std::vector<StyleSpan>& spans) const {
    spans.clear();
    return false;
  }
  virtual int GetAuxValue() const { return 0; }
  virtual int GetAuxValue2() const { return 0; }
  // False for a message the client cannot show.
  virtual bool IsUsable() const { return true; }
  virtual LONGLONG GetScaledValue() const { return 0; }
  virtual int GetMarkA() const { return 0; }
  virtual int GetMarkB() const { return 0; }
  virtual int GetMarkC() const { return 0; }
  virtual int GetMarkD() const { return 0; }
  virtual int GetMarkE() const { return 0; }
  // Pictures, voice and files.
  virtual bool HasPreview() const { return false; }
  virtual const WCHAR* GetPreviewPath() const { return u""; }
  // Empty while the file is not on disk.
  virtual const WCHAR* GetLocalPath() const { return u""; }
  virtual int GetLocalState() const { return 0; }
  virtual int GetMediaState() const { return 0; }
  // Writes the voice clip's value.
  virtual void GetVoiceValue(int& value) const { value = 0; }
  // The file's name and the number kept beside it.
  virtual void GetFileNameInfo(std::u16string& name, int& value) const {
    name.clear();
    value = 0;
  }
  // The name of the file chosen by the two values (as GetFile chooses); empty when there is
  // none.
  virtual std::u16string GetFileName(int /*first*/, int /*second*/) const { return {}; }
  // The five numbers of the file's transfer record; the first is its transfer state.
  virtual void GetTransferInfo(int (&numbers)[5]) const {
    for (int& n : numbers) n = 0;
  }
  virtual bool IsTransferFlagSet() const { return false; }
  // The file chosen by the two values; null when there is none.
  virtual IMessengerMessageFile* GetFile(int /*first*/, int /*second*/) { return nullptr; }
  virtual const WCHAR* GetGifId() const { return u""; }
  // The restriction flag: the administrator's file policy holds the message's file back.
  virtual bool IsRestricted() const { return false; }
  // Withdrawn by its sender, and no longer available at all (role names).
  virtual bool IsWithdrawn() const { return false; }
  virtual bool IsUnavailable() const { return false; }

  // What the file actions test of a message (role names beyond what the actions rely on).
  // Fills the status record (zeroed by the caller) and answers whether it did; the two
  // values are 0.
  virtual bool GetStatusRecord(MessageStatusRecord& /*record*/, int /*a*/, int /*b*/) const {
    return false;
  }
  // The file may not be shared on, may not be sent again; nonzero for a notice.
  virtual bool IsNotShareable() const { return false; }
  virtual bool IsNotResendable() const { return false; }
  virtual int IsNotice() const { return 0; }
  // The emoji spans of the body (their ranges and codes); false when the message has none.
  virtual bool GetEmojiData(std::vector<StyleSpan>& spans) const {
    spans.clear();
    return false;
  }
  // False for a message whose content this client can't show (its list line says so).
  virtual bool IsReadable() const { return true; }
  // The entries of the messenger's action list that apply to the file the two values
  // choose, in the list's order.
  virtual void GetFileActions(const FileActionList& /*all*/, int /*first*/, int /*second*/,
                              FileActionList& actions) const {
    actions.clear();
  }
  // Whether the file of the index is on disk.
  virtual bool IsFileOnDisk(LONGLONG /*index*/) const { return false; }
  // Nonzero when the message's file needs no request (on disk, or nothing to fetch); asked
  // with two zeros.
  virtual int IsFileReady(int /*first*/, int /*second*/) const { return 0; }
  // What the session's file download takes for the file of the index (role name: the file
  // reference); asked with the index, the index again and a flag.
  virtual std::u16string GetFileReference(LONGLONG /*index*/, LONGLONG /*again*/,
                                          int /*flag*/) const {
    return {};
  }
  // A thread reply: the message it answers, and the reply mark.
  virtual const WCHAR* GetThreadId() const { return u""; }
  virtual bool IsThreadReply() const { return false; }
  // The file state of the part chosen by the value: first whether there is a file, then the
  // transfer state.
  virtual FileStateRecord GetFileState(int /*value*/) const { return {}; }
  // Nonzero for a message this client cannot show yet (the unsupported-message service may
  // resolve it); IsReady is 0 while the messenger still fills the message in.
  virtual int IsUnsupported() const { return 0; }
  virtual int IsReady() const { return 1; }
  // The alert queries of an arriving message: whether it asks for no notification, and
  // whether it asks for the message sound.
  virtual bool IsNotificationSuppressed() const { return false; }
  virtual bool ShouldPlaySound() const { return false; }
  // Arrival tests: a message the chat views ignore when it arrives (role name: the
  // arrival-ignore test), and its alert mode (2: deliver quietly, without flash or toast).
  virtual bool IsSkippedOnArrival() const { return false; }
  virtual int GetAlertMode() const { return 0; }
  // Thread marks. A reply's thread is known with a state (1: loaded); a message carries the
  // thread-data flag while data of its own thread is missing. The root mark and the second
  // thread mark (role names) are the two further flags the wait test reads; the second
  // one also spares a reply the thread unread count.
  virtual bool IsThreadRoot() const { return false; }
  virtual bool IsThreadKnown() const { return false; }
  virtual int GetThreadState() const { return 0; }
  virtual bool HasThreadDataFlag() const { return false; }
  virtual bool GetThreadFlagB() const { return false; }
  // A mark the message list sets on a message it has read by index (role name).
  virtual void SetFlag(int /*value*/) {}

  // What pinning and the message actions test (role names). The state-check flag: the
  // message's state decides who may act on it.
  virtual bool IsStateChecked() const { return false; }
  // Four marks that keep a message from being pinned (bits 0 to 3).
  virtual int GetPinBlockFlags() const { return 0; }
  // Whether the message actions apply to the message at all.
  virtual bool IsAvailableForActions() const { return true; }
  // Two marks that keep a message that is no thread reply from the actions (bits 0 and 1).
  virtual int GetActionBlockFlags() const { return 0; }
  // The link a link preview is asked for; empty when the message has none.
  virtual const WCHAR* GetLinkText() const { return u""; }
  // Applies a chat view's update record with its value; the messenger's answer.
  virtual bool UpdateFromRecord(const MessageUpdateRecord& /*record*/, int /*value*/) {
    return false;
  }
  // The message's two updates the chat services pass through (role names): with four
  // values, and with a record of five values and two more.
  virtual int Update(int /*a*/, int /*b*/, int /*c*/, int /*d*/) { return 0; }
  virtual int UpdateWithValues(const tagMessageUpdateValues& /*values*/, int /*a*/, int /*b*/) {
    return 0;
  }
  // A message whose place in a page is found by its time, not by its id: a page counted
  // from it is asked from its time.
  virtual bool UsesTimeAnchor() const { return false; }
  // A link-preview update names the message whose previews it updates; empty for any other.
  virtual const WCHAR* GetTargetMessageId() const { return u""; }
  // The ids of the messages the messenger merged into this one, in its order; empty when
  // none was merged.
  virtual void GetMergedMessageIds(IdList& ids) const { ids.clear(); }

  // The meeting card the message carries; false, the card empty, when it has none.
  virtual bool GetMeetingCardInfo(MeetingCardInfo& card) const {
    card = MeetingCardInfo();
    return false;
  }

  // What the message rows read of a message (GetSenderJid is GetSenderId, IsInProgress
  // IsSending, GetStyleMasks GetStyleRanges, HasDetails IsUnsupported).
  // The link whose card messages this message carries, and their ids.
  virtual const WCHAR* GetCardLink() const { return u""; }
  virtual void GetCardMessageIds(IdList& ids) const { ids.clear(); }
  // The attachment with the 64-bit key; null when the message has none with it.
  virtual IMessengerAttachment* GetAttachment(LONGLONG /*key*/) { return nullptr; }
  // Where the attachment is downloaded to, and the picture shown in its place.
  virtual void GetAttachmentTargetPath(std::u16string& path, LONGLONG /*key*/) const {
    path.clear();
  }
  virtual void GetAttachmentFallbackPicture(std::u16string& path, LONGLONG /*key*/) const {
    path.clear();
  }
  virtual BOOL IsAttachmentDownloaded(LONGLONG /*key*/) const { return FALSE; }
  virtual BOOL HasAttachmentFallbackPicture(LONGLONG /*key*/) const { return FALSE; }
  virtual BOOL IsAttachmentOnServer(LONGLONG /*key*/) const { return FALSE; }
  virtual void GetAttachmentTransferInfo(AttachmentTransferInfo& info, LONGLONG /*key*/) const {
    info = AttachmentTransferInfo();
  }
  // The administrator's policy keeps the user from opening the message's content.
  virtual BOOL IsContentOpenBlocked() const { return FALSE; }
  // The message's text may carry formatting.
  virtual BOOL AllowsRichText() const { return FALSE; }
  // The number of replies in the message's thread.
  virtual int GetCommentCount() const { return 0; }

  // ---- unread threads and mentions ----
  // The message mentions the signed-in user; everyone in the session.
  virtual bool MentionsMe() const { return false; }
  virtual bool MentionsAll() const { return false; }
  // Nonzero when the message's thread keeps a position of its own in the session's order.
  virtual LONGLONG HasThreadPosition() const { return 0; }

  // ---- the pinned bar ----
  // A code snippet's title: the name of its package file, as the sender gave it.
  virtual const WCHAR* GetCodeSnippetTitle() const { return u""; }
  // The protection flag of the message's content and the content's state (2 and 7:
  // readable; 3: the client may ask for it again).
  virtual int GetProtectionFlag() const { return 0; }
  virtual int GetProtectedContentState() const { return 0; }
  // Whether the sender's upload of the file of that index has reached the server: false
  // while it is still going or after it failed.
  virtual bool IsAttachmentUploaded(LONGLONG /*fileIndex*/) const { return false; }

  // ---- the toasts ----
  // Content the desktop toasts must not repeat (the toast then only says a message came).
  virtual bool HasHiddenContent() const { return false; }

  // ---- the message menu ----
  // The message can carry a thread mark; its file texts use the alternate wording (role
  // names).
  virtual bool HasThreadSupport() const { return false; }
  virtual bool UsesAlternateFileWording() const { return false; }

  // ---- reactions ----
  // How many reactions of every emoji the message holds (64-bit).
  virtual LONGLONG GetEmojiReactionCount() const { return 0; }

  // ---- effects ----
  // The message's second attribute: nonzero when its sender asked that it start no screen
  // effect (the birthday shower), whatever its text says.
  virtual int SkipsEffectTest() const { return 0; }

 protected:
  ~IMessengerMessage() = default;
};

}  // namespace ns_kavo_messager
