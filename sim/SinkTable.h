#pragma once
// THE table of what each request of the simulated backend raises: the sink operations, in
// order, delivered on the next pump after the request. The sim logs each call it makes
// under these names (SimHost::SinkCalls) and tests assert against this table.
// The app module's rows come first (its search manager's and group-member reader's with
// them); the messenger's rows, its thread-data service's included, follow in their own block.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct SinkTableRow {
  const char* request;
  const char* ops[6];  // in delivery order, ended by the first null
};

inline constexpr SinkTableRow kSinkTable[] = {
    // App module.
    {"app.SignIn", {"IYLPTAppSink::OnSignInResult"}},
    {"app.SignInFailed", {"IYLPTAppSink::OnSignInResult"}},
    {"app.SignOut", {"IYLPTAppSink::OnSignedOut"}},
    {"app.AppRequest", {"IYLPTAppSink::OnAppRequest"}},
    {"app.InvitationRequest", {"IYLPTAppSink::OnAppRequest"}},
    {"app.LaunchChat", {"IYLPTAppSink::OnAppRequest"}},
    {"app.LaunchCall", {"IYLPTAppSink::OnAppRequest"}},
    {"app.UpdateText", {"IYLPTAppSink::OnUpdateText"}},
    {"app.EditionNotice", {"IYLPTAppSink::OnEditionNotice"}},
    {"app.EditionNoticeA", {"IYLPTAppSink::OnEditionNoticeA"}},
    {"app.EditionNoticeB", {"IYLPTAppSink::OnEditionNoticeB"}},
    // The card manager's answers to the module's edits of a card's text.
    {"templates.EditMessageText", {"CommonAppUICallback::OnMessageTextEdited"}},
    {"templates.EditFieldValue", {"CommonAppUICallback::OnFieldEdited"}},
    // The app module's single-purpose reports.
    {"app.ItemListUpdated", {"IYLPTAppSink::OnItemListUpdated"}},
    {"app.RecordingItemId", {"IYLPTAppSink::OnRecordingItemId"}},
    {"app.OpenFolder", {"IYLPTAppSink::OnOpenFolder"}},
    {"app.AppTripleEvent", {"IYLPTAppSink::OnAppTripleEvent"}},
    {"app.ProxyAuthRequired", {"IYLPTAppSink::OnProxyAuthRequired"}},
    {"app.AccountNotice", {"IYLPTAppSink::OnAccountNotice"}},
    {"app.AppStatePost", {"IYLPTAppSink::OnAppStatePost"}},
    // The conference module's device reports.
    {"conf.DeviceStatus", {"IVrelDeviceUIAPI::OnDeviceStatus"}},
    {"conf.DeviceNotice", {"IVrelDeviceUIAPI::OnDeviceNotice"}},
    // The app module's search manager and group-member reader.
    {"search.SearchBuddies", {"SearchMgrUICallBack::OnBuddySearchResult"}},
    {"search.SearchBuddy", {"SearchMgrUICallBack::OnBuddySearchResult"}},
    {"search.StartFileSearch", {"SearchMgrUICallBack::OnFileSearchResult"}},
    {"groups.ReadMembers", {"AsynReadGroupMemberUICallback::OnGroupMembersRead"}},
    // The app module's unsupported-message service.
    {"unsupported.RequestResolve", {"UnsupportMessageUICallBack::OnUnsupportedMessages"}},
    // The app module's utility object and link service (an unfurl raises its row once per
    // card link, in the request's order).
    {"app.RequestComponentDownloadUrl", {"IYLPTAppSink::OnDownloadFinished"}},
    {"link.RequestUnfurl",
     {"IKavoMessengerUI::OnMessageArrived", "IKavoMessengerUI::OnSessionUpdated"}},
    // Messenger.
    {"messenger.SendChatMessage.sent",
     {"IKavoMessengerUI::OnMessageSendResult", "IKavoMessengerUI::OnMessageUpdated"}},
    {"messenger.SendChatMessage.failed", {"IKavoMessengerUI::OnMessageSendFailed"}},
    {"messenger.SendChatMessage.snippet",
     {"IKavoMessengerUI::OnMessageSendResult", "IKavoMessengerUI::OnMessageUpdated",
      "IKavoMessengerUI::OnSessionUpdated"}},
    // The first message of a prepared chat: the chat list learns of the chat.
    {"messenger.SendChatMessage.first",
     {"IKavoMessengerUI::OnMessageSendResult", "IKavoMessengerUI::OnMessageUpdated",
      "IKavoMessengerUI::OnSessionUpdated"}},
    {"messenger.LoseConnection", {"IKavoMessengerUI::OnConnectionStateChanged"}},
    {"messenger.DeleteMessage", {"IKavoMessengerUI::OnMessageDeleted"}},
    {"session.DeleteFailedLocalMessage", {"IKavoMessengerUI::OnMessageDeleted"}},
    {"session.DeleteMessageBySecondId", {"IKavoMessengerUI::OnMessageDeleted"}},
    {"messenger.RevokeMessage", {"IKavoMessengerUI::OnMessageRevoked"}},
    {"messenger.EditMessage", {"IKavoMessengerUI::OnMessageEdited"}},
    {"messenger.EditFileMessage", {"IKavoMessengerUI::OnFileMessageEditResult"}},
    {"session.DownloadAttachment", {"IKavoMessengerUI::OnFileTransferResult"}},
    {"session.EditMessage", {"IKavoMessengerUI::OnMessageEdited"}},
    // A deletion by the session (a failed local message, or by second id) is the server's.
    {"messenger.DeleteFailedLocalMessage", {"IKavoMessengerUI::OnMessageDeleted"}},
    {"messenger.DeleteMessageBySecondId", {"IKavoMessengerUI::OnMessageDeleted"}},
    {"messenger.FileTransferResult", {"IKavoMessengerUI::OnFileTransferResult"}},
    {"messenger.FileTransferProgress", {"IKavoMessengerUI::OnFileTransferProgress"}},
    {"messenger.FileStateChanged", {"IKavoMessengerUI::OnFileStateChanged"}},
    {"messenger.MessageCountsChanged", {"IKavoMessengerUI::OnMessageCountsChanged"}},
    {"messenger.MessageFilesChanged", {"IKavoMessengerUI::OnMessageFilesChanged"}},
    {"messenger.FilesOutdated", {"IKavoMessengerUI::OnFilesOutdated"}},
    {"messenger.FileShareFailed", {"IKavoMessengerUI::OnFileShareFailed"}},
    {"messenger.DeliverMessage",
     {"IKavoMessengerUI::OnMessageArrived", "IKavoMessengerUI::OnSessionUpdated"}},
    {"messenger.DeliverSessionMessage",
     {"IKavoMessengerUI::OnMessageArrived", "IKavoMessengerUI::OnSessionUpdated"}},
    {"messenger.DeliverSessionRecord",
     {"IKavoMessengerUI::OnMessageArrived", "IKavoMessengerUI::OnSessionUpdated"}},
    {"messenger.DeliverQuietMessage",
     {"IKavoMessengerUI::OnMessageArrived", "IKavoMessengerUI::OnSessionUpdated"}},
    {"messenger.DeliverSkippedMessage",
     {"IKavoMessengerUI::OnMessageArrived", "IKavoMessengerUI::OnSessionUpdated"}},
    // A thread reply's arrival, its settled record, then its thread's changed replies.
    {"messenger.DeliverThreadReply",
     {"IKavoMessengerUI::OnMessageArrived", "IKavoMessengerUI::OnSessionUpdated",
      "IKavoMessengerUI::OnMessageUpdated", "ThreadDataUI::OnThreadStateChanged"}},
    {"messenger.MarkAllRead", {"IKavoMessengerUI::OnSessionUpdated"}},
    {"messenger.SetReadByUser", {"IKavoMessengerUI::OnSessionUpdated"}},
    {"messenger.SetRead", {"IKavoMessengerUI::OnSessionUpdated"}},
    // Pinned messages.
    {"messenger.PinMessage", {"IKavoMessengerUI::OnMessagePinned"}},
    {"messenger.UnpinMessage", {"IKavoMessengerUI::OnMessageUnpinned"}},
    {"messenger.RemovePinHistoryEntry", {"IKavoMessengerUI::OnPinRemoved"}},
    {"messenger.ClearPinHistory", {"IKavoMessengerUI::OnPinStatesChanged"}},
    {"messenger.FetchPinData", {"IKavoMessengerUI::OnPinStatesChanged"}},
    {"messenger.FetchPinHistory", {"IKavoMessengerUI::OnPinHistorySynced"}},
    {"messenger.SetBuddyPresence", {"IKavoMessengerUI::OnBuddyPresenceChanged"}},
    {"messenger.SetMyPresence", {"IKavoMessengerUI::OnBuddyPresenceChanged"}},
    {"messenger.SetPersonalNote", {"IKavoMessengerUI::OnPersonalNoteResult"}},
    {"messenger.RenameCustomGroup", {"IKavoMessengerUI::OnCustomGroupResult"}},
    {"messenger.RestoreConnection", {"IKavoMessengerUI::OnConnectionStateChanged"}},
    // Notices the server raises by itself.
    {"messenger.BuddyNotice", {"IKavoMessengerUI::OnBuddyNotice"}},
    {"messenger.ChatServiceState", {"IKavoMessengerUI::OnChatServiceStateChanged"}},
    {"messenger.LeaveNotice", {"IKavoMessengerUI::OnLeaveNotice"}},
    {"messenger.GroupPropertyChanged", {"IKavoMessengerUI::OnGroupPropertyChanged"}},
    {"messenger.AddContactResult", {"IKavoMessengerUI::OnAddContactResult"}},
    {"messenger.MeetingChatEvent", {"IKavoMessengerUI::OnMeetingChatEvent"}},
    // The messenger's thread-data service.
    {"threads.SyncThreads", {"ThreadDataUI::OnThreadsSynced"}},
    {"threads.RequestThreadData", {"ThreadDataUI::OnThreadDataArrived"}},
    {"threads.DeliverThreadData",
     {"ThreadDataUI::OnThreadDataArrived", "ThreadDataUI::OnParentMessageArrived"}},
    {"threads.SyncComments",
     {"ThreadDataUI::OnThreadDataArrived", "ThreadDataUI::OnCommentsSynced"}},
    // A page that reaches into the server's store: the fetched page (a partial answer's
    // rest comes in a delivery of its own, one timer turn later), and thread information.
    {"threads.LoadMessages.server", {"ThreadDataUI::OnThreadsSynced"}},
    {"threads.LoadComments.server", {"ThreadDataUI::OnCommentsSynced"}},
    {"threads.RequestThreadInfo", {"ThreadDataUI::OnThreadInfoChanged"}},
    // Emoji reactions: the server's confirmation of the user's reaction and of a count
    // refresh comes as counts synced; the reactors asked for with refresh 1 arrive.
    {"threads.AddEmojiReaction", {"ThreadDataUI::OnCommentsChanged"}},
    {"threads.RemoveEmojiReaction", {"ThreadDataUI::OnCommentsChanged"}},
    {"threads.SyncEmojiCountInfo", {"ThreadDataUI::OnCommentsChanged"}},
    {"threads.GetEmojiReactionBuddies", {"ThreadDataUI::OnThreadInfoChanged"}},
    {"messenger.AddReaction", {"ThreadDataUI::OnThreadMessageUpdated"}},
    // Both modules: the messenger hears first, then the app module reports the sign-out.
    {"script.DropConnection",
     {"IKavoMessengerUI::OnConnectionStateChanged", "IYLPTAppSink::OnSignedOut"}},

    // The app module's entry results, sign-in window steps, domain choice, recording folder
    // and account dialog.
    {"app.EntryResult", {"IYLPTAppSink::OnEntryResult"}},
    {"app.ShowLoginDisclaimer", {"IYLPTAppSink::ShowLoginDisclaimer"}},
    {"app.ShowSignInPage", {"IYLPTAppSink::ShowSignInPage"}},
    {"app.SignInRecord", {"IYLPTAppSink::OnSignInRecord"}},
    {"app.AccountPage", {"IYLPTAppSink::OnAccountPage"}},
    {"app.SignInPageValue", {"IYLPTAppSink::OnSignInPageValue"}},
    {"app.ShowReportProblem", {"IYLPTAppSink::ShowReportProblem"}},
    {"app.DomainChoice", {"IYLPTAppSink::OnDomainChoice"}},
    {"app.OpenLocalRecordingFolder", {"IYLPTAppSink::OpenLocalRecordingFolder"}},
    {"app.PendingMeetingResult", {"IYLPTAppSink::OnPendingMeetingResult"}},
    {"app.ShowAccountDialog", {"IYLPTAppSink::ShowAccountDialog"}},
    // The app module's sign-in events, numbered messages, update state, downloads, relays.
    {"app.ConfMessage", {"IYLPTAppSink::OnConfMessage"}},
    {"app.PhoneValue", {"IYLPTAppSink::OnPhoneValue"}},
    {"app.UpdateState", {"IYLPTAppSink::OnUpdateState"}},
    {"app.SignInNotice", {"IYLPTAppSink::OnSignInNotice"}},
    {"app.MeetingPrompt", {"IYLPTAppSink::ShowMeetingPrompt"}},
    {"app.DirectShareState", {"IYLPTAppSink::OnDirectShareState"}},
    {"app.SignInState", {"IYLPTAppSink::OnSignInState"}},
    {"app.SignInAccount", {"IYLPTAppSink::OnSignInAccount"}},
    {"app.SignInString", {"IYLPTAppSink::OnSignInString"}},
    {"app.SignInProgressRecord", {"IYLPTAppSink::OnSignInProgressRecord"}},
    {"app.SignInResultRecord", {"IYLPTAppSink::OnSignInResultRecord"}},
    {"app.SignInId", {"IYLPTAppSink::OnSignInId"}},
    {"app.SignInIds", {"IYLPTAppSink::OnSignInIds"}},
    {"app.RelaySipcallPair", {"IYLPTAppSink::RelaySipcallPair"}},
    {"app.SignInPair", {"IYLPTAppSink::OnSignInPair"}},
    {"app.RelaySipcallFive", {"IYLPTAppSink::RelaySipcallFive"}},
    {"app.RelaySipcallTriple", {"IYLPTAppSink::RelaySipcallTriple"}},
    {"app.DownloadFinished", {"IYLPTAppSink::OnDownloadFinished"}},
    {"app.MainFrameEvent", {"IYLPTAppSink::OnMainFrameEvent"}},
    {"app.DeviceChange", {"IYLPTAppSink::OnDeviceChange"}},
    {"app.QuerySipCallAvailable", {"IYLPTAppSink::QuerySipCallAvailable"}},
    {"app.PresenceText", {"IYLPTAppSink::GetPresenceText"}},
    {"app.MeetingState", {"IYLPTAppSink::GetMeetingState"}},
    {"app.CanUseSipCall", {"IYLPTAppSink::CanUseSipCall"}},
    // The app module's account step before the sign-in window is switched.
    {"app.ResetAccountSignIn", {"IYLPTAppSink::ResetAccountSignIn"}},
    // The app module's general and data events.
    {"app.AppEvent", {"IYLPTAppSink::OnAppEvent"}},
    {"app.AppEventNotice", {"IYLPTAppSink::OnAppEvent"}},
    {"app.AppEventText", {"IYLPTAppSink::OnAppEvent"}},
    {"app.AppDataEvent", {"IYLPTAppSink::OnAppDataEvent"}},
    {"app.AccountEvent", {"IYLPTAppSink::OnAppDataEvent"}},
    {"app.ToastRecord", {"IYLPTAppSink::OnAppDataEvent"}},
    {"app.IncomingCall", {"IYLPTAppSink::OnAppDataEvent"}},
    {"app.MeetingReminder", {"IYLPTAppSink::OnAppDataEvent"}},
    {"app.IncomingRequest", {"IYLPTAppSink::OnAppDataEvent"}},
    {"app.OutlookRequest", {"IYLPTAppSink::OnAppDataEvent"}},
    // The app module's notices, its requests with records and the conference's keyed messages.
    {"app.AppNotify", {"IYLPTAppSink::OnAppNotify"}},
    {"app.InvitationDialogNotice", {"IYLPTAppSink::OnAppNotify"}},
    {"app.ScheduleMeeting", {"IYLPTAppSink::OnAppNotify"}},
    {"app.RemoveMeeting", {"IYLPTAppSink::OnAppNotify"}},
    {"app.ConferenceMessage", {"IYLPTAppSink::OnAppRequest"}},
    {"app.ConfirmationRequest", {"IYLPTAppSink::OnAppRequest"}},

    // The account's devices: the messenger's list and sign-out of one device, the app
    // module's sign-out of all the others.
    {"messenger.RequestDeviceList", {"IKavoMessengerUI::OnDeviceListUpdated"}},
    {"messenger.SignOutDevice",
     {"IKavoMessengerUI::OnSignOutDeviceResult", "IKavoMessengerUI::OnDeviceListUpdated"}},
    {"app.SignMeOutOfAllDevices", {"IYLPTAppSink::OnSignOutAllDevicesResult"}},

    // The messenger's channel and group results.
    {"messenger.CreateGroupResult", {"IKavoMessengerUI::OnCreateGroupResult"}},
    {"messenger.MemberLeftResult", {"IKavoMessengerUI::OnGroupMemberLeftResult"}},
    {"messenger.GroupRemoved", {"IKavoMessengerUI::OnGroupRemoved"}},
    // Notices about a chat's pins, group and members.
    {"messenger.PinMessage", {"IKavoMessengerUI::OnMessagePinned"}},
    {"messenger.UnpinMessage", {"IKavoMessengerUI::OnMessageUnpinned"}},
    {"messenger.GroupCreated", {"IKavoMessengerUI::OnGroupActionResult"}},
    {"messenger.GroupSettingChanged", {"IKavoMessengerUI::OnGroupSettingResult"}},
    {"messenger.MembersAdded", {"IKavoMessengerUI::OnCreateGroupResult"}},
    {"messenger.MemberRemoved", {"IKavoMessengerUI::OnGroupMemberLeftResult"}},
    {"messenger.AdminsAdded", {"IKavoMessengerUI::OnGroupMembersAdded"}},
    {"messenger.ChannelJoined", {"IKavoMessengerUI::OnGroupRemoved"}},
    {"messenger.MembersJoinedByLink", {"IKavoMessengerUI::OnMembersJoinedByLink"}},
    {"messenger.MembersMoved", {"IKavoMessengerUI::OnMembersMoved"}},
    {"messenger.ChannelNotice", {"IKavoMessengerUI::OnChannelNotice"}},
    // Sessions deleted or taken away, disabled accounts, waiting buddies, memberships that
    // end and the connection's state.
    {"messenger.DeleteSession", {"IKavoMessengerUI::OnSessionsRemoved"}},
    {"messenger.SessionsRemoved", {"IKavoMessengerUI::OnSessionsRemoved"}},
    {"messenger.DisableBuddyAccount", {"IKavoMessengerUI::OnBuddyContactChanged"}},
    {"messenger.AddWaitingBuddy", {"IKavoMessengerUI::OnAlertWatchListLoaded"}},
    {"messenger.SetBuddyState", {"IKavoMessengerUI::OnBuddiesInfoUpdated"}},
    {"messenger.BuddyAvailable",
     {"IKavoMessengerUI::OnBuddyPresenceChanged", "IKavoMessengerUI::OnBuddiesInfoUpdated"}},
    // The buddies' data a list of rows asked for: their presence and the presence list's
    // renewal (mode 6) that the module's presence subscription collects the shown ids for.
    {"messenger.RequestBuddiesData",
     {"IKavoMessengerUI::OnBuddiesPresenceChanged", "IKavoMessengerUI::OnPresenceListEvent"}},
    {"messenger.MembershipEnded", {"IKavoMessengerUI::OnGroupMembershipEnded"}},
    // Files that did not go and the GIF answers that pending requests wait for.
    {"messenger.FileSendError", {"IKavoMessengerUI::OnFileTransferResult"}},
    {"messenger.FileTransferFailed 4", {"IKavoMessengerUI::OnFileShared"}},
    {"messenger.FileTransferFailed 6", {"IKavoMessengerUI::OnFileForwarded"}},
    {"messenger.FileTransferFailed 7", {"IKavoMessengerUI::OnFileRemoved"}},
    {"messenger.GifDownloaded", {"IKavoMessengerUI::OnGiphyFileDownloaded"}},
    {"messenger.DownloadGiphyFile", {"IKavoMessengerUI::OnGiphyFileDownloaded"}},
    {"messenger.RequestGiphyInfo", {"IKavoMessengerUI::OnReactionChanged"}},
    {"messenger.DeliverGif",
     {"IKavoMessengerUI::OnMessageArrived", "IKavoMessengerUI::OnSessionUpdated"}},
    {"messenger.GifSearchResult", {"IKavoMessengerUI::OnGiphySearchResult"}},
    // The argument form of app.MeetingState: the meeting state changed.
    {"app.MeetingState N", {"IYLPTAppSink::OnAppEvent"}},
    {"messenger.ConnectionState", {"IKavoMessengerUI::OnConnectionStateChanged"}},
    // A meeting result the user must see.
    {"app.MeetingResult", {"IYLPTAppSink::OnAppRequest"}},
    {"app.PrivacyNotice", {"IYLPTAppSink::ShowPrivacyNotice"}},
    // The user's answer to the notice: the client's window comes back, or a decline while
    // signed in signs the user out and the sign-in window follows.
    {"app.PrivacyNoticeAnswered", {"IYLPTAppSink::OnAppEvent"}},
    {"app.PrivacyNoticeDeclined", {"IYLPTAppSink::OnSignedOut", "IYLPTAppSink::OnAppEvent"}},
    // The search manager's, group-member reader's and thread-data service's reports as the
    // backend raises them by itself, and the messenger's public channel search and join.
    {"search.MessageSearchResult", {"SearchMgrUICallBack::OnMessageSearchResult"}},
    {"search.SearchProgress", {"SearchMgrUICallBack::OnSearchProgress"}},
    {"search.FileSearchResult", {"SearchMgrUICallBack::OnFileSearchResult"}},
    {"search.LocalMessageSearchResult", {"SearchMgrUICallBack::OnLocalMessageSearchResult"}},
    {"search.RecentSearchResult", {"SearchMgrUICallBack::OnRecentSearchResult"}},
    {"search.BuddySearchResult", {"SearchMgrUICallBack::OnBuddySearchResult"}},
    {"groups.MembersRead", {"AsynReadGroupMemberUICallback::OnGroupMembersRead"}},
    {"threads.ThreadsSynced", {"ThreadDataUI::OnThreadsSynced"}},
    {"threads.CommentsSynced", {"ThreadDataUI::OnCommentsSynced"}},
    {"threads.ThreadStateChanged", {"ThreadDataUI::OnThreadStateChanged"}},
    {"threads.ThreadDataArrived", {"ThreadDataUI::OnThreadDataArrived"}},
    {"threads.ThreadInfoChanged", {"ThreadDataUI::OnThreadInfoChanged"}},
    {"threads.CommentsChanged", {"ThreadDataUI::OnCommentsChanged"}},
    {"threads.ThreadMessageUpdated", {"ThreadDataUI::OnThreadMessageUpdated"}},
    {"threads.ThreadOptionChanged", {"ThreadDataUI::OnThreadOptionChanged"}},
    {"threads.ParentMessageArrived", {"ThreadDataUI::OnParentMessageArrived"}},
    {"threads.CommentsRemoved", {"ThreadDataUI::OnCommentsRemoved"}},
    {"rooms.Search", {"IKavoPublicRoomSearchSink::OnSearchResult"}},
    {"rooms.JoinChannel", {"IKavoPublicRoomSearchSink::OnJoinChannelResult"}},
    {"rooms.SearchEvent", {"IKavoPublicRoomSearchSink::OnSearchEvent"}},

    // The messenger's downloads by address: a file in four steps, a failure, an abort.
    {"messenger.DownloadFileByUrl",
     {"IKavoMessengerUI::OnDownloadProgress", "IKavoMessengerUI::OnDownloadProgress",
      "IKavoMessengerUI::OnDownloadProgress", "IKavoMessengerUI::OnDownloadProgress",
      "IKavoMessengerUI::OnDownloadFinished"}},
    {"messenger.DownloadFileByUrl.failed", {"IKavoMessengerUI::OnDownloadFinished"}},
    {"messenger.DownloadFileByUrl.aborted", {"IKavoMessengerUI::OnDownloadAborted"}},

    // A message's file downloaded by its session (the file index as value, then 0 or the
    // failure), a file of the app module's file store downloaded to a path (progress with the
    // file id as second text, then the completion; a failure resets the transfer), and a
    // star change of a message.
    {"messenger.DownloadMessageFile", {"IKavoMessengerUI::OnMessageSendResult"}},
    {"messenger.DownloadMessageFile.failed", {"IKavoMessengerUI::OnMessageSendResult"}},
    {"messenger.DeliverBotCard",
     {"IKavoMessengerUI::OnMessageArrived", "IKavoMessengerUI::OnSessionUpdated"}},
    {"messenger.DeliverSnippet",
     {"IKavoMessengerUI::OnMessageArrived", "IKavoMessengerUI::OnSessionUpdated"}},
    {"messenger.DownloadSnippetPackage", {"IKavoMessengerUI::OnMessageSendResult"}},
    {"messenger.RequestFilePreview", {"IKavoMessengerUI::OnMessageSendResult"}},
    {"files.DownloadFile",
     {"IKavoMessengerUI::OnFileProgress", "IKavoMessengerUI::OnFileShareCompleted"}},
    {"files.DownloadFile.failed", {"IKavoMessengerUI::OnFileTransferReset"}},
    {"files.QuerySessionFiles", {"IKavoMessengerUI::OnSessionFileQueryAnswered"}},
    {"messenger.StarMessage", {"IKavoMessengerUI::OnStarredMessagesChanged"}},
    {"messenger.UnstarMessage", {"IKavoMessengerUI::OnStarredMessagesChanged"}},
    {"messenger.FetchStarredMessages", {"IKavoMessengerUI::OnStarredMessagesResult"}},
    // A received file's download as its session runs it: the progress after 500 ms, then
    // the end (5003) and the finished state (0) after 1,000 ms; with an error set for it,
    // the failed transfer instead. Pause and cancel report the file's new state.
    {"messenger.DeliverFile",
     {"IKavoMessengerUI::OnMessageArrived", "IKavoMessengerUI::OnSessionUpdated"}},
    {"session.DownloadOrResumeFile",
     {"IKavoMessengerUI::OnFileTransferProgress", "IKavoMessengerUI::OnMessageSendResult"}},
    {"session.DownloadOrResumeFile.failed",
     {"IKavoMessengerUI::OnFileTransferProgress", "IKavoMessengerUI::OnFileTransferFailed"}},
    {"session.PauseFileTransfer", {"IKavoMessengerUI::OnFileStateChanged"}},
    {"session.CancelFileTransfer", {"IKavoMessengerUI::OnFileStateChanged"}},

    // The app module's link crawler.
    {"crawler.RequestMetadata", {"CrawlerUICallback::OnLinkMetadataArrived"}},
    {"crawler.DownloadFirstImage", {"CrawlerUICallback::OnFirstImageDownloaded"}},
    {"crawler.DownloadSecondImage", {"CrawlerUICallback::OnSecondImageDownloaded"}},
    // The app module's sticker service (sim/SimStickerMgr.h); an upload answers 300 ms later.
    {"stickers.DownloadSticker", {"PrivateStickerUICallBack::OnStickerDownloaded"}},
    {"stickers.UploadSticker",
     {"PrivateStickerUICallBack::OnStickerAdded",
      "PrivateStickerUICallBack::OnUploadStickerResult"}},
    {"stickers.UploadSticker.duplicate", {"PrivateStickerUICallBack::OnUploadStickerResult"}},
    {"stickers.DeleteSticker", {"PrivateStickerUICallBack::OnStickersChanged"}},
    {"stickers.SyncStickers", {"PrivateStickerUICallBack::OnStickersChanged"}},
    {"stickers.SendSticker",
     {"PrivateStickerUICallBack::OnStickerMessageAdded",
      "PrivateStickerUICallBack::OnStickerMessageSent"}},
    // The app module asks for a recording to be converted.
    {"app.ConvertRecording", {"IYLPTAppSink::OnConvertRecording"}},

    // An e-mail sign-in: app event 7 (the hand-over to the main window), then the result;
    // a wrong password or unknown address reports its result alone.
    {"app.LoginWithEmail", {"IYLPTAppSink::OnAppEvent", "IYLPTAppSink::OnSignInResult"}},
    {"app.LoginWithEmailFailed", {"IYLPTAppSink::OnSignInResult"}},
    // The wrong password that reaches the captcha count: its result, then the captcha; a
    // refresh or a wrong answer raises the next one.
    {"app.LoginWithEmailCaptcha", {"IYLPTAppSink::OnSignInResult", "IYLPTAppSink::ShowCaptcha"}},
    {"app.ShowCaptcha", {"IYLPTAppSink::ShowCaptcha"}},
    {"app.RefreshCaptcha", {"IYLPTAppSink::ShowCaptcha"}},
    {"app.SubmitCaptchaWrong", {"IYLPTAppSink::ShowCaptcha"}},
    // Under the age check a passed sign-in asks for the date of birth instead; the answer
    // completes it as a sign-in does, or ends it with its result (too young, cancelled).
    {"app.LoginWithEmailAgeCheck", {"IYLPTAppSink::ShowSignInPage"}},
    {"app.SubmitBirthDate", {"IYLPTAppSink::OnAppEvent", "IYLPTAppSink::OnSignInResult"}},
    {"app.SubmitBirthDateRefused", {"IYLPTAppSink::OnSignInResult"}},
    {"app.LoginWithPhoneNumber", {"IYLPTAppSink::OnAppEvent", "IYLPTAppSink::OnSignInResult"}},
    {"app.RequestPhoneVerificationCode", {"IYLPTAppSink::OnAppEvent"}},

    // Repeating the last sign-in and resuming one with the kept credentials report as an
    // e-mail sign-in does.
    {"app.RetryLastLogin", {"IYLPTAppSink::OnAppEvent", "IYLPTAppSink::OnSignInResult"}},
    {"app.LoginByType", {"IYLPTAppSink::OnAppEvent", "IYLPTAppSink::OnSignInResult"}},

    // A scripted success reports as a real sign-in, or with the result first.
    {"app.SignedIn", {"IYLPTAppSink::OnAppEvent", "IYLPTAppSink::OnSignInResult"}},
    {"app.SignedInResultFirst", {"IYLPTAppSink::OnSignInResult", "IYLPTAppSink::OnAppEvent"}},

    // The messenger's pending request items and a session's dot-only mark, each changed
    // just before the sink hears of it.
    {"messenger.AddPendingRequest", {"IKavoMessengerUI::OnContactRequestReceived"}},
    {"messenger.RemovePendingRequest", {"IKavoMessengerUI::OnContactRequestRemoved"}},
    // A received contact request answered (by the request list's answer or by adding the
    // one who asked as a contact): its state changes just before the sink hears of it.
    {"messenger.AcceptContactRequest", {"IKavoMessengerUI::OnContactRequestAccepted"}},
    {"messenger.DeclineContactRequest", {"IKavoMessengerUI::OnContactRequestDeclined"}},
    {"messenger.SetUnreadDotOnly", {"IKavoMessengerUI::OnSessionUpdated"}},
    // The server stars or unstars a session by itself.
    {"messenger.StarSession", {"IKavoMessengerUI::OnStarredSessionsChanged"}},
    // The server reports a session's unread counts, right or wrong.
    {"messenger.SetUnreadCounts", {"IKavoMessengerUI::OnSessionUpdated"}},

    // A robot's session opened: the robot is ready and its session there.
    {"messenger.OpenRobotSession", {"IKavoMessengerUI::OnSessionStateChanged"}},

    // The app module offers a join option.
    {"app.ShowJoinOption", {"IYLPTAppSink::ShowJoinOption"}},

    // The picker's GIF search, its default list, and a dropped download (it never answers).
    {"messenger.SearchGiphy", {"IKavoMessengerUI::OnGiphySearchResult"}},
    {"messenger.RequestDefaultGiphy", {"IKavoMessengerUI::OnGiphyListResult"}},
    {"messenger.CancelGiphyDownload", {nullptr}},
};

// The operations `request` raises, in order; empty for a request the table does not list.
inline std::vector<std::string> SinkOpsFor(std::string_view request) {
  for (const SinkTableRow& row : kSinkTable) {
    if (request != row.request) continue;
    std::vector<std::string> ops;
    for (const char* op : row.ops) {
      if (!op) break;
      ops.emplace_back(op);
    }
    return ops;
  }
  return {};
}

// The operations of several requests made one after another, in order.
inline std::vector<std::string> SinkOpsForAll(std::initializer_list<std::string_view> requests) {
  std::vector<std::string> ops;
  for (std::string_view request : requests) {
    std::vector<std::string> part = SinkOpsFor(request);
    ops.insert(ops.end(), part.begin(), part.end());
  }
  return ops;
}

}  // namespace sim
