#pragma once
// A file of the app module's file-content store, lent to the module and handed back with
// IFileContentMgr::ReleaseFile.

#include "win32/WinTypes.h"

class IMessengerFileShareList;

class IWebFile {
 public:
  virtual const WCHAR* GetFileName() const = 0;
  // Empty while the file is not on disk.
  virtual const WCHAR* GetLocalPath() const = 0;
  // The file's size in bytes, all 64 bits.
  virtual LONGLONG GetFileSize() const { return 0; }
  // The file's type (1 JPEG, 4 PNG, 5 GIF, others for other files), its owner, and the time
  // it was shared (ms since 1970).
  virtual int GetFileType() const { return 0; }
  virtual const WCHAR* GetOwnerJid() const { return u""; }
  virtual LONGLONG GetTime() const { return 0; }
  // The transfer state: 10 while a download runs, 11 when the last one failed.
  virtual int GetTransferState() const { return 0; }
  virtual bool IsOnDisk() const { return false; }
  // The key under which the custom-emoji service adds the file; empty when it cannot.
  virtual const WCHAR* GetEmojiKey() const { return u""; }

  // The file's state in the store (the chat views treat 1, 4 and 5 as busy), its status flag,
  // its web id, and the sessions it was shared into (null when it has no share list).
  virtual int GetState() const { return 0; }
  virtual bool GetStatusFlag() const { return false; }
  virtual const WCHAR* GetFileId() const { return u""; }
  // The file's id as the message rows show and pass it; empty when it has none.
  virtual const WCHAR* GetFileIdText() const { return u""; }
  virtual const IMessengerFileShareList* GetShareList() const { return nullptr; }
  // Nonzero when the file is kept out of the lists of shared files.
  virtual int GetHiddenFlag() const { return 0; }
  // The file's extension as the store reports it (no dot), a value that orders the user's
  // stickers, and whether the file is in a state the store cannot hand out.
  virtual const WCHAR* GetExtension() const { return u""; }
  virtual LONGLONG GetOrderValue() const { return 0; }
  virtual bool IsUnusable() const { return false; }
  // The file is a whiteboard (the shared-content lists keep whiteboards apart).
  virtual bool IsWhiteboard() const { return false; }

 protected:
  ~IWebFile() = default;
};
