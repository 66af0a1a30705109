#pragma once
// The faces a message list's owner offers its rows: the menu of a message and the actions of
// file, voice, picture, GIF and code-snippet rows. A view that offers an action face is also
// its menu face, so a row reaches the action face by casting the menu face.

#include "chat/threads/IMessageContextMenuSink.h"

class IFileTransferItemSink {
 protected:
  virtual ~IFileTransferItemSink() = default;
};

class IVoiceMessageItemSink {
 protected:
  virtual ~IVoiceMessageItemSink() = default;
};

class IImageMessageItemSink {
 protected:
  virtual ~IImageMessageItemSink() = default;
};

class IGiphyMessageItemSink {
 protected:
  virtual ~IGiphyMessageItemSink() = default;
};

class ICodeSnippetMessageItemSink {
 protected:
  virtual ~ICodeSnippetMessageItemSink() = default;
};

class IImageAttachmentSink {
 protected:
  virtual ~IImageAttachmentSink() = default;
};

// The text-with-files row's face for its attachment handler.
class IAddAttachmentSink {
 public:
  virtual IMessageContextMenuSink* GetContextMenuSink() = 0;

 protected:
  virtual ~IAddAttachmentSink() = default;
};
