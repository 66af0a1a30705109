// The simulated messenger's GIF records and the files of messages (see SimMessenger.h).

#include <memory>
#include <string>

#include "sim/SimAppUtility.h"
#include "sim/SimDiskFiles.h"
#include "sim/messenger/SimMessenger.h"
#include "win32/Utf.h"

namespace sim {

using namespace ns_kavo_messager;

bool SimMessenger::GetGiphyInfo(const WCHAR* gifId, GiphyInfoRecord& record) {
  auto found = gifId ? gifs_.find(gifId) : gifs_.end();
  // A null id is treated like an unknown one. A GIF that exists but has not been asked for through
  // RequestGiphyInfo also answers false, and `record` stays as it was.
  if (found == gifs_.end() || !found->second.known) return false;
  record = found->second.record;
  return true;
}

bool SimMessenger::RequestGiphyInfo(const WCHAR* gifId, const WCHAR* sessionId,
                                    const WCHAR* messageId, const WCHAR* text) {
  const std::u16string asked = pt::WideString(gifId);
  const std::u16string session = pt::WideString(sessionId);
  const std::u16string message = pt::WideString(messageId);
  calls_.Add("RequestGiphyInfo", asked, session, message, pt::WideString(text));
  // Asked by id, or again by one of the record's search keys.
  auto found = gifs_.find(asked);
  // Runs when the id lookup has failed, and goes through the GIFs until one of them has the asked
  // text among its search keys. The first such GIF in map order is taken.
  for (auto it = gifs_.begin(); found == gifs_.end() && it != gifs_.end(); ++it)
    for (const std::u16string& key : it->second.record.searchKeys)
      if (key == asked) found = it;
  if (found == gifs_.end() || session.empty()) return false;
  // From here on GetGiphyInfo, DownloadGiphyFile and GetPendingRequest accept this GIF.
  found->second.known = true;
  // The answer carries the GIF's own id. If "cat" was asked and is a search key of the GIF "g1",
  // the client hears "g1", which it can use for the download.
  const std::u16string id = found->first;
  // The strings are captured by value, because the caller's pointers may no longer be valid when
  // the posted call runs.
  Post(nullptr,
       {{"IKavoMessengerUI::OnReactionChanged", [id, session, message](IKavoMessengerUI* ui) {
           ui->OnReactionChanged(id.c_str(), session.c_str(), message.c_str(), id.c_str());
         }}});
  return true;
}

bool SimMessenger::DownloadGiphyFile(const GiphyDownloadParam& request, std::u16string& requestId) {
  calls_.Add("DownloadGiphyFile", request.gifId, request.sessionId, request.address);
  auto found = gifs_.find(request.gifId);
  if (found == gifs_.end() || !found->second.known || request.sessionId.empty()) return false;
  // The counter moves for accepted requests alone, so refused ones leave no gap. With the counter
  // at 4, the next id is "gif-download-5".
  const std::string number = std::to_string(++gifDownloads_);
  requestId = u"gif-download-" + std::u16string(number.begin(), number.end());
  const std::u16string gifId = request.gifId, sessionId = request.sessionId, id = requestId;
  // The kind names the variant fetched: 0 the preview, anything else the full file.
  const int variant = request.flag == 0 ? 0 : 1;
  // The failure is fixed when the request is made, so changing the setting later does not alter a
  // download already waiting. The setting is not reset here and applies to the following downloads
  // too.
  const int failure = failGiphyDownloads_;
  // The id must be in the set before the report is posted. The report takes it out again and does
  // nothing if it is already gone.
  pendingGifDownloads_.insert(id);
  PostReport([this, gifId, sessionId, id, variant, failure] {
    // A cancelled download is dropped without an answer.
    if (pendingGifDownloads_.erase(id) == 0) return std::vector<SinkOp>{};
    // Looked up again by id, because the iterator found at the time of the request may not be
    // valid any more.
    auto gif = gifs_.find(gifId);
    // Starts as a failure and becomes 0 after the last step has worked, so a missing GIF, folder
    // or data file is reported as kDiskWriteFailed as well.
    int result = failure != 0 ? failure : kDiskWriteFailed;
    const std::u16string folder = SimDiskFolder("downloads");
    std::string bytes;
    if (failure == 0 && gif != gifs_.end() && !folder.empty() &&
        ReadDataFile(gif->second.dataFiles[variant], bytes) &&
        WriteDiskFile(folder + gif->second.dataFiles[variant], bytes)) {
      // The path and the ready flag change after the write has succeeded, so a failed download
      // leaves the earlier path and flag in place.
      gif->second.record.variantPaths[variant] = folder + gif->second.dataFiles[variant];
      gif->second.ready[variant] = true;
      result = 0;
    }
    GiphyDownloadAnswer answer;
    answer.result = result;
    answer.requestId = id;
    answer.sessionId = sessionId;
    return std::vector<SinkOp>{
        {"IKavoMessengerUI::OnGiphyFileDownloaded",
         [answer](IKavoMessengerUI* ui) { ui->OnGiphyFileDownloaded(answer); }}};
  });
  return true;
}

std::u16string SimMessenger::DeliverGif(const std::u16string& sessionId,
                                        const std::u16string& gifId) {
  // The GIF has to exist but need not be known yet, so a client can receive it first and ask for
  // its record afterwards.
  if (gifs_.find(gifId) == gifs_.end()) return {};
  ArrivalOptions options;
  options.type = 12;
  options.gifId = gifId;
  return DeliverSessionMessage(sessionId, sessionId, gifId, options);
}

bool SimMessenger::IsGiphyFileReady(const WCHAR* gifId, int variant) {
  auto found = gifId ? gifs_.find(gifId) : gifs_.end();
  // `ready` is indexed by the variant, so anything but 0 and 1 is refused before the array is
  // touched.
  if (found == gifs_.end() || variant < 0 || variant > 1) return false;
  return found->second.ready[variant];
}

void SimMessenger::StageGifFiles() {
  if (gifs_.empty()) return;
  const std::u16string folder = SimDiskFolder("files");
  for (auto& [id, gif] : gifs_) {
    for (int i = 0; i < 2; ++i) {
      gif.record.variantPaths[i] = folder + gif.dataFiles[i];
      // Staging can take the ready flag away but not give it. A variant that is not ready still
      // gets its path above, so a path alone does not mean that the file exists.
      if (gif.ready[i]) gif.ready[i] = !StageDataFile(gif.dataFiles[i]).empty();
    }
  }
}

// Keeps the store and copies what it knows of each linked file into the message. Sessions must be
// filled before the call, as later messages are not linked here. A null store detaches the old one
// and leaves the messages as they are.
void SimMessenger::AttachFileStore(SimFileContentMgr* store) {
  fileStore_ = store;
  if (!store) return;
  for (auto& [id, session] : sessions_) {
    for (const auto& message : session->Messages()) {
      const SimFileData* file = store->FindForMessage(id, message->GetLinkedId());
      // A file without a data file has no bytes to deliver, so its message is not linked.
      if (!file || file->dataFile.empty()) continue;
      SimMessage::Details& d = message->Edit();
      // DownloadMessageFile finds the store's entry through this id.
      d.fileId = file->id;
      d.fileOnDisk = file->onDisk;
      if (file->onDisk) d.localPath = file->localPath;
    }
  }
}

bool SimMessenger::SetMessageRestricted(const std::u16string& sessionId,
                                        const std::u16string& messageId, bool restricted) {
  SimSession* session = FindAnySession(sessionId);
  SimMessage* message = session ? session->Find(messageId) : nullptr;
  if (!message) return false;
  message->Edit().restricted = restricted;
  return true;
}

bool SimMessenger::DownloadFilePreview(SimSession& session, const std::u16string& messageId) {
  SimMessage* message = session.Find(messageId);
  // Checked now, so that a request that can't work is refused at once and posts no answer.
  if (!message || message->Read().previewFile.empty() || !message->Read().file) return false;
  const std::u16string sessionId = session.GetSessionId();
  // The report captures ids, not references, and looks up the session and message again, since
  // either may be gone when it runs. It then ends without telling the client.
  PostReport([this, sessionId, messageId] {
    SimSession* s = FindAnySession(sessionId);
    SimMessage* m = s ? s->Find(messageId) : nullptr;
    if (!m || !m->Read().file) return std::vector<SinkOp>{};
    SimMessage::Details& d = m->Edit();
    std::u16string leaf = LeafName(d.file->info.fileName);
    // A file name with no last component would leave just the folder as the target, so the
    // preview's own name is used.
    if (leaf.empty()) leaf = d.previewFile;
    const std::u16string folder = SimDiskFolder("downloads");
    std::string bytes;
    int result = 0;
    if (folder.empty() || !ReadDataFile(d.previewFile, bytes) ||
        !WriteDiskFile(folder + leaf, bytes)) {
      result = kDiskWriteFailed;
    } else {
      // The path is kept in the file's info and in the message's details; both have to change
      // together.
      d.file->info.localPath = folder + leaf;
      d.localPath = folder + leaf;
      d.fileOnDisk = true;
    }
    return std::vector<SinkOp>{{"IKavoMessengerUI::OnMessageSendResult",
                                [sessionId, messageId, result](IKavoMessengerUI* ui) {
                                  ui->OnMessageSendResult(sessionId.c_str(), messageId.c_str(), 0,
                                                          result);
                                }}};
  });
  return true;
}

// Answers true without looking at the message. DownloadMessageFile has checked it before, and the
// report checks it again.
bool SimMessenger::DownloadVoiceClip(SimSession& session, const std::u16string& messageId) {
  const std::u16string sessionId = session.GetSessionId();
  PostReport([this, sessionId, messageId] {
    SimSession* s = FindAnySession(sessionId);
    SimMessage* m = s ? s->Find(messageId) : nullptr;
    if (!m || m->Read().serverVoiceFile.empty()) return std::vector<SinkOp>{};
    SimMessage::Details& d = m->Edit();
    const std::u16string path = StageDataFile(d.serverVoiceFile);
    // A clip that could not be staged stays on the server; the client hears nothing.
    if (path.empty()) return std::vector<SinkOp>{};
    d.localPath = path;
    d.fileOnDisk = true;
    // Clearing the name marks the clip as fetched. If two requests were waiting, the second report
    // finds it empty and ends, so the client hears of one update.
    d.serverVoiceFile.clear();
    return std::vector<SinkOp>{
        {"IKavoMessengerUI::OnMessageUpdated", [sessionId, messageId](IKavoMessengerUI* ui) {
           ui->OnMessageUpdated(sessionId.c_str(), messageId.c_str(), 0);
         }}};
  });
  return true;
}

// Chooses the kind of download by the reference: first the snippet package, then the voice clip,
// then an attachment or the message's single file by the index at the end. The earlier kinds
// return at once, so their order decides when a message could fit more than one.
bool SimMessenger::DownloadMessageFile(SimSession& session, const std::u16string& reference,
                                       const std::u16string& messageId) {
  SimMessage* message = session.Find(messageId);
  if (message && !message->Read().snippetPackage.empty() &&
      reference == message->Read().snippetPackage)
    return DownloadSnippetPackage(session, *message);
  if (message && !message->Read().serverVoiceFile.empty() &&
      reference == message->GetFileReference(0, 0, 0))
    return DownloadVoiceClip(session, messageId);
  if (!message || !fileStore_) return false;
  // The reference ends in the file index; it is the message's own when the message makes
  // the same one for that index.
  const size_t cut = reference.find_last_of(u'/');
  // The difference counts the slash and the digits, so at most 18 digits pass and the sum below
  // cannot overflow a long long. A reference ending in "/12" has a difference of 3.
  if (cut == std::u16string::npos || cut + 1 == reference.size() || reference.size() - cut > 19)
    return false;
  long long index = 0;
  for (size_t i = cut + 1; i < reference.size(); ++i) {
    if (reference[i] < u'0' || reference[i] > u'9') return false;
    // For "12" the index goes from 0 to 1 and then to 12. A sign or a letter has already been
    // refused above.
    index = index * 10 + (reference[i] - u'0');
  }
  if (message->GetFileReference(index, index, 0) != reference) return false;
  // The index doubles as the attachment's key. A message with such an attachment uses that
  // download and does not touch the file store.
  if (message->FindAttachment(index)) {
    std::u16string target;
    message->GetAttachmentTargetPath(target, index);
    return StartAttachmentDownload(session, messageId, target, index);
  }
  SimFileData* file = fileStore_->Edit(message->Read().fileId);
  if (!file) return false;
  // 10 stands while the download waits. The report turns it into 0 on success or 11 on failure.
  file->transferState = 10;
  const std::u16string sessionId = session.GetSessionId(), fileId = file->id;
  const int failure = failNextMessageFileDownload_;
  // The forced failure is used up by this download. Requests refused earlier, and attachment
  // downloads, return before this point and leave it for the next file.
  failNextMessageFileDownload_ = 0;
  PostReport([this, sessionId, messageId, fileId, index, failure] {
    SimSession* s = FindAnySession(sessionId);
    SimMessage* m = s ? s->Find(messageId) : nullptr;
    // The store may have been detached while the report waited, so it is tested again and the
    // entry is fetched anew.
    SimFileData* f = fileStore_ ? fileStore_->Edit(fileId) : nullptr;
    if (!m || !f) return std::vector<SinkOp>{};
    int result = failure;
    std::u16string target;
    // A forced failure skips this block and leaves the disk untouched.
    if (result == 0) {
      // The target's name is the last component of the file's name only, so a name from the
      // data set stays inside the downloads folder.
      std::u16string leaf = LeafName(f->name.empty() ? m->Read().fileName : f->name);
      if (leaf.empty()) leaf = f->dataFile;
      const std::u16string folder = SimDiskFolder("downloads");
      std::string bytes;
      target = folder + leaf;
      // The folder is tested first, because with an empty one the target would be a bare file
      // name.
      if (folder.empty() || !ReadDataFile(f->dataFile, bytes) || !WriteDiskFile(target, bytes))
        result = kDiskWriteFailed;
    }
    if (result == 0) {
      // The store's entry and the message's details both record where the file is, so the two are
      // updated in the same step.
      f->localPath = target;
      f->onDisk = true;
      f->transferState = 0;
      SimMessage::Details& d = m->Edit();
      d.localPath = target;
      d.fileOnDisk = true;
    } else {
      f->transferState = 11;
    }
    return std::vector<SinkOp>{{"IKavoMessengerUI::OnMessageSendResult",
                                [sessionId, messageId, index, result](IKavoMessengerUI* ui) {
                                  ui->OnMessageSendResult(sessionId.c_str(), messageId.c_str(),
                                                          index, result);
                                }}};
  });
  return true;
}

// ---- code snippets ----

std::u16string SimMessenger::DeliverSnippet(const std::u16string& sessionId,
                                            const std::u16string& package, bool onDisk) {
  std::string bytes;
  // The data file is read even when the snippet is not to be on disk yet, so a missing package is
  // refused before a message is delivered.
  if (!IsPlainFileName(package) || !ReadDataFile(package, bytes) || !FindBuddy(sessionId))
    return {};
  std::u16string folder;
  GetSessionFileFolder(folder, sessionId.c_str());
  if (folder.empty()) return {};
  ArrivalOptions options;
  options.type = 13;
  options.snippetTitle = package;
  // This path is also the reference that DownloadMessageFile compares with to recognise a request
  // for the package.
  options.snippetPackage = folder + u"\\" + package;
  options.snippetOnDisk = onDisk;
  // Written before the message is delivered, so no message claims a package on disk that could not
  // be written.
  if (onDisk && !WriteDiskFile(options.snippetPackage, bytes)) return {};
  std::u16string messageId = DeliverSessionMessage(sessionId, sessionId, package, options);
  // The message holds the target path, not the name of the data file. DownloadSnippetPackage needs
  // this entry to find the bytes and refuses a message without one.
  if (!messageId.empty()) snippetSources_[messageId] = package;
  return messageId;
}

std::u16string SimMessenger::DeliverBotCard(const std::u16string& sessionId,
                                            const std::u16string& document) {
  const SimBuddy* bot = FindBuddy(sessionId);
  std::string bytes;
  if (!bot || !bot->robot || !IsPlainFileName(document) || !ReadDataFile(document, bytes))
    return {};
  // Base64 has no angle brackets, so the document's content cannot end the surrounding element
  // early.
  const std::string body = "<robot>" + EncodeBase64(bytes) + "</robot>";
  return DeliverBotBody(sessionId, pt::Utf8ToUtf16(body));
}

std::u16string SimMessenger::DeliverBotBody(const std::u16string& sessionId,
                                            const std::u16string& body) {
  const SimBuddy* bot = FindBuddy(sessionId);
  // Tested here as well as in DeliverBotCard, because this method also takes a ready-made body
  // directly. A buddy that is not a robot gets no message.
  if (!bot || !bot->robot) return {};
  ArrivalOptions options;
  options.type = 11;
  return DeliverSessionMessage(sessionId, sessionId, body, options);
}

bool SimMessenger::DownloadSnippetPackage(SimSession& session, SimMessage& message) {
  const auto source = snippetSources_.find(message.id);
  if (source == snippetSources_.end()) return false;
  // While downloads are held, the request is accepted but no report is posted, so the client gets
  // no answer to it.
  if (holdSnippetDownloads_) return true;
  // The ids and the data file's name are copied, as the message and the map entry may be gone when
  // the report runs.
  const std::u16string sessionId = session.GetSessionId(), messageId = message.id;
  const std::u16string dataFile = source->second;
  PostReport([this, sessionId, messageId, dataFile] {
    SimSession* s = FindAnySession(sessionId);
    SimMessage* m = s ? s->Find(messageId) : nullptr;
    if (!m) return std::vector<SinkOp>{};
    std::string bytes;
    int result = 0;
    // Writes to the path the message has carried since its delivery, so success needs no new path,
    // just the flag. A failed read or write leaves the flag alone and is reported as
    // kDiskWriteFailed.
    if (!ReadDataFile(dataFile, bytes) || !WriteDiskFile(m->Read().snippetPackage, bytes))
      result = kDiskWriteFailed;
    else m->Edit().fileOnDisk = true;
    return std::vector<SinkOp>{{"IKavoMessengerUI::OnMessageSendResult",
                                [sessionId, messageId, result](IKavoMessengerUI* ui) {
                                  ui->OnMessageSendResult(sessionId.c_str(), messageId.c_str(), 0,
                                                          result);
                                }}};
  });
  return true;
}

}  // namespace sim
