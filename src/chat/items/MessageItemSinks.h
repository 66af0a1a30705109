#pragma once
// The faces a message list's owner offers its rows: the menu of a message and the actions of
// file, voice, picture, GIF and code-snippet rows. A view that offers an action face is also
// its menu face, so a row reaches the action face by casting the menu face.

#include <cstdint>

#include "chat/threads/IMessageContextMenuSink.h"
#include "vadorar/StringT.h"

// Every face shares one menu face (a virtual base), so a row holding any of them reaches the
// menu and the hover options of its list. The operations answer what the list did: a view
// that offers a face without an action refuses it.

// ---- file transfer rows ----
// The transfer states a file row shows, as the list computes them from the backend's file
// state.
enum class FileTransferState : int {
  NotDownloaded = 0,
  UploadStarting = 1,
  Uploading = 2,
  Uploaded = 3,
  UploadFailed = 4,
  UploadAborted = 5,
  UploadPaused = 6,
  NoTransfer = 7,
  DownloadStarting = 8,
  Downloading = 9,
  Downloaded = 10,
  DownloadFailed = 11,
  DownloadPaused = 13,
  ExternalFile = 17,
};
// What a file row asks of its list (OnFileAction's code).
enum class FileTransferAction : int {
  None = 0,
  Cancel = 1,
  Pause = 2,
  Open = 3,
  Download = 5,
  // Also the retry after a failure.
  Resume = 6,
};

class IFileTransferItemSink : public virtual IMessageContextMenuSink {
 public:
  // The user asked for a file action (cancel, pause, open, show in folder, save as,
  // download or resume, share) on the file of that index.
  virtual void OnFileAction(const Vrel::CStringW& /*sessionId*/,
                            const Vrel::CStringW& /*messageId*/, int64_t /*fileIndex*/,
                            int32_t /*code*/) {}

 protected:
  ~IFileTransferItemSink() override = default;
};

class IVoiceMessageItemSink : public virtual IMessageContextMenuSink {
 public:
  // Plays the message's clip, or fetches it first with download set; true when the request
  // went out.
  virtual bool PlayVoice(const Vrel::CStringW& /*sessionId*/, const Vrel::CStringW& /*messageId*/,
                         bool /*download*/) {
    return false;
  }
  virtual bool StopVoice(const Vrel::CStringW& /*sessionId*/, const Vrel::CStringW& /*messageId*/) {
    return false;
  }

 protected:
  ~IVoiceMessageItemSink() override = default;
};

class IImageMessageItemSink : public virtual IMessageContextMenuSink {
 public:
  // Opens the picture at the path (or fetches the file of that index with download set);
  // false when refused.
  virtual bool OpenImage(const Vrel::CStringW& /*sessionId*/, const Vrel::CStringW& /*messageId*/,
                         int64_t /*fileIndex*/, const Vrel::CStringW& /*path*/, bool /*download*/) {
    return false;
  }

 protected:
  ~IImageMessageItemSink() override = default;
};

class IGiphyMessageItemSink : public virtual IMessageContextMenuSink {
 public:
  // Opens the message's GIF; true when it went to the viewer or to the shell.
  virtual bool OpenGiphy(const Vrel::CStringW& /*messageId*/, const Vrel::CStringW& /*sessionId*/) {
    return false;
  }

 protected:
  ~IGiphyMessageItemSink() override = default;
};

class ICodeSnippetMessageItemSink : public virtual IMessageContextMenuSink {
 protected:
  ~ICodeSnippetMessageItemSink() override = default;
};

class IImageAttachmentSink : public virtual IMessageContextMenuSink {
 public:
  // A picture attachment of a text-with-files row, opened as a picture message's picture.
  virtual bool OpenImageAttachment(const Vrel::CStringW& /*sessionId*/,
                                   const Vrel::CStringW& /*messageId*/, int64_t /*fileIndex*/,
                                   const Vrel::CStringW& /*path*/, bool /*download*/) {
    return false;
  }

 protected:
  ~IImageAttachmentSink() override = default;
};

// The text-with-files row's face for its attachment handler.
class IAddAttachmentSink {
 public:
  virtual IMessageContextMenuSink* GetContextMenuSink() = 0;

 protected:
  virtual ~IAddAttachmentSink() = default;
};
