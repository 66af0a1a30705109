#pragma once
// The app module's store of shared files: the data set's "files", each with its local path
// and the sessions it was shared to. Taking a file back from a session removes that share.
// The store lends files (GetFileById, GetFileForMessage) and counts what is out: each lent
// file is an object of its own, handed back once with ReleaseFile; the module fixture fails
// a test that leaves one out. A lent file answers from its entry, so it sees a download end.
//
// DownloadFile writes a file's bytes (its "dataFile") to exactly the path given, on the next
// pump, and reports through the messenger's UI sink ("files.DownloadFile": OnFileProgress
// with the file id as second text, then OnFileShareCompleted; "files.DownloadFile.failed":
// OnFileTransferReset with the code). While it runs the entry's transfer state is 10, after
// a failure 11.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/IFileContentMgr.h"
#include "host/IMessengerFileShareList.h"
#include "host/IWebFile.h"
#include "sim/CallLog.h"

namespace sim {

class SimMessenger;

// One share of a file: the session it went to and when (ms since 1970). The entry's own
// records are what a lent file's share list hands out.
struct SimFileShare final : IMessengerFileShare {
  SimFileShare(std::u16string session, long long time) : session(std::move(session)), time(time) {}
  const WCHAR* GetSessionId() const override { return session.c_str(); }
  LONGLONG GetTime() const override { return time; }
  std::u16string session;
  long long time = 0;
};

struct SimFileData {
  std::u16string id;
  std::u16string path;  // QueryFileText's answer
  std::vector<std::u16string> sessions;
  // What a lent file answers, and the message it belongs to: its session and second id.
  std::u16string name;
  std::u16string localPath;
  std::u16string session;
  std::u16string linkedId;
  long long size = 0;  // bytes, all 64 bits
  // "type" (1 JPEG, 4 PNG, 5 GIF), "owner" (a buddy), "time" (ms since 1970), "emojiKey".
  int fileType = 0;
  std::u16string owner;
  long long time = 0;
  std::u16string emojiKey;
  // "dataFile": the file of sim/data/files holding its bytes; "onDisk": the host copies it
  // into its files folder at start-up and `localPath` is that copy.
  std::u16string dataFile;
  bool onDisk = false;
  int transferState = 0;  // 10 downloading, 11 the last download failed
  // A script set the state: it is read as set, 0 too for a file the user sent.
  bool transferStateSet = false;
  // "state" and "statusFlag" (the backend's values), "webId", and "shares" (absent: the file
  // has no share list; [] an empty one). Taking a file back from a session drops its shares
  // there too.
  int state = 0;
  bool statusFlag = false;
  std::u16string webId;
  bool hasShareList = false;
  std::vector<SimFileShare> shares;
  // "hidden": kept out of the lists of shared files; "typeCode": the file search's type code
  // (0: by the file's type and extension: 2 images, 3 documents, 4 sheets, 5 slides, 6 PDF,
  // 7 whiteboards (type 7), 8 the rest).
  bool hidden = false;
  int typeCode = 0;
  // "extension" as the store reports it (empty: the name's), and "unusable".
  std::u16string extension;
  bool unusable = false;
  // "whiteboard": the file is a whiteboard.
  bool whiteboard = false;
  std::u16string ReportedExtension() const {
    if (!extension.empty()) return extension;
    const size_t dot = name.rfind(u'.');
    return dot == std::u16string::npos ? std::u16string() : name.substr(dot + 1);
  }
  int SearchTypeCode() const {
    if (typeCode != 0) return typeCode;
    if (fileType == 1 || fileType == 4 || fileType == 5) return 2;
    if (fileType == 7) return 7;
    const size_t dot = name.rfind(u'.');
    const std::u16string ext = dot == std::u16string::npos ? u"" : name.substr(dot + 1);
    if (ext == u"doc" || ext == u"docx" || ext == u"txt") return 3;
    if (ext == u"xls" || ext == u"xlsx" || ext == u"csv") return 4;
    if (ext == u"ppt" || ext == u"pptx") return 5;
    return ext == u"pdf" ? 6 : 8;
  }
};

class SimFileContentMgr final : public IFileContentMgr {
 public:
  explicit SimFileContentMgr(std::vector<SimFileData> files, int contentOption = 0,
                             bool allFilesEnabled = false)
      : files_(std::move(files)), contentOption_(contentOption), allFiles_(allFilesEnabled) {
    for (size_t i = 0; i < files_.size(); ++i) index_.emplace(files_[i].id, i);
  }

  bool QueryFileText(const WCHAR* fileId, std::u16string& answer) override;
  bool UnshareFile(const WCHAR* fileId, const ns_kavo_messager::IdList& sessions,
                   std::u16string& answer) override;
  IWebFile* GetFileById(const WCHAR* fileId) override;
  // The file of the attachment whose key's low and high halves are the two values, when
  // the message of that second id names one ("fileId"); else the file whose session and
  // second id match.
  IWebFile* GetFileForMessage(const WCHAR* sessionId, const WCHAR* linkedId, int first,
                              int second) override;
  void ReleaseFile(IWebFile* file) override;
  // False for an unknown file, an empty path or a file without bytes, and while no
  // messenger is attached.
  bool DownloadFile(const WCHAR* fileId, const WCHAR* path, const WCHAR* text, int flag) override;
  int GetContentOption() override { return contentOption_; }
  // The data set's "app.allFiles"; a script switches it ("app.SetAllFilesEnabled 0|1").
  bool IsAllFilesEnabled() override { return allFiles_; }
  void SetAllFilesEnabled(bool enabled) { allFiles_ = enabled; }
  // Logged; adds each listed session (an empty one too) to the file's sessions once, and a
  // file with a share list gets a share record of it at the current time. False for an
  // unknown file.
  bool ShareFileToSessions(const WCHAR* fileId, const ns_kavo_messager::IdList& sessions,
                           std::u16string& answer) override;
  // Logged with their answers. CancelTransfer stops the running download of a known file
  // (its transfer state back to 0; true only while one runs). RequestPreview answers a new
  // request id ("sim-preview-N") for a known file. PassFileQuery answers the file's path.
  bool CancelTransfer(const WCHAR* requestId, const WCHAR* fileId) override;
  bool RequestPreview(const WCHAR* fileId, std::u16string& requestId) override;
  bool PassFileQuery(const WCHAR* fileId, const WCHAR* text, std::u16string& answer) override;
  // A session's files (or its images: types 1, 4 and 5), newest share in the session first,
  // shared before the time; type code 20 keeps whiteboards, any other code the files of that
  // search type code. Hidden files stay out. The first page comes back at once; when more
  // are left, the request ("sim-files-N") is pending and on the next pump the sink hears the
  // next page with the number still left after it ("files.QuerySessionFiles"). Logged as
  // "QuerySessionFiles(session,page,[types],request)" ("QuerySessionImages" likewise).
  bool QuerySessionFiles(SessionFileRecords& records, bool& pending, std::u16string& requestId,
                         const WCHAR* sessionId, LONGLONG timeMs, int pageSize,
                         const std::vector<int>& fileTypes) override;
  bool QuerySessionImages(SessionFileRecords& records, bool& pending, std::u16string& requestId,
                          const WCHAR* sessionId, LONGLONG timeMs, int pageSize,
                          const std::vector<int>& fileTypes) override;
  // The next query answers its later page with this error code (0: none).
  void FailNextQueryPage(int code) { failNextQueryPage_ = code; }
  // Every entry, in the data set's order.
  const std::vector<SimFileData>& Files() const { return files_; }
  // Appends entries (benchmarks' bulk files); refused while any file is lent, since a lent
  // file reads its entry in place.
  bool AddFiles(std::vector<SimFileData> files);
  // A script's change of the time of every share of the file (and of the file's own time);
  // false for an unknown file.
  bool SetShareTime(const std::u16string& fileId, long long time);

  // The host's start-up: copies the files marked on disk into the sim's files folder
  // (sim/SimDiskFiles.h) and points their local paths there; the messenger whose sink hears
  // of downloads.
  void StageFiles();
  void AttachMessenger(SimMessenger* messenger) { messenger_ = messenger; }
  // The next download fails with `code` (0: none).
  void FailNextDownload(int code) { failNextDownload_ = code; }
  // The file of a message (its session and second id); null when there is none.
  SimFileData* FindForMessage(const std::u16string& sessionId, const std::u16string& linkedId);
  SimFileData* Edit(const std::u16string& fileId) { return FindFile(fileId.c_str()); }

  // The file of that id; null when there is none.
  const SimFileData* Find(const std::u16string& fileId) const;
  const CallLog& Calls() const { return calls_; }
  // Files lent and not handed back, and hand-backs of something not lent (or twice).
  int OutstandingBorrows() const { return static_cast<int>(lent_.size()); }
  int BadReleases() const { return badReleases_; }

 private:
  // Entries stay where they are: the store never adds or drops one.
  class LentFile final : public IWebFile {
   public:
    // `own`: the signed-in user's file, which the server holds (backend state 4) while no
    // transfer of it is under way.
    LentFile(const SimFileData& file, bool own) : file_(file), shares_(file), own_(own) {}
    const WCHAR* GetFileName() const override { return file_.name.c_str(); }
    const WCHAR* GetLocalPath() const override { return file_.localPath.c_str(); }
    LONGLONG GetFileSize() const override { return file_.size; }
    int GetFileType() const override { return file_.fileType; }
    const WCHAR* GetOwnerJid() const override { return file_.owner.c_str(); }
    LONGLONG GetTime() const override { return file_.time; }
    int GetTransferState() const override {
      return file_.transferState == 0 && !file_.transferStateSet && own_ ? 4 : file_.transferState;
    }
    bool IsOnDisk() const override { return file_.onDisk; }
    const WCHAR* GetEmojiKey() const override { return file_.emojiKey.c_str(); }
    int GetState() const override { return file_.state; }
    bool GetStatusFlag() const override { return file_.statusFlag; }
    const WCHAR* GetFileId() const override { return file_.webId.c_str(); }
    // The store's own id, by which the rows hand the file back to the store.
    const WCHAR* GetFileIdText() const override { return file_.id.c_str(); }
    const IMessengerFileShareList* GetShareList() const override {
      return file_.hasShareList ? &shares_ : nullptr;
    }
    int GetHiddenFlag() const override { return file_.hidden ? 1 : 0; }
    const WCHAR* GetExtension() const override {
      extension_ = file_.ReportedExtension();
      return extension_.c_str();
    }
    // The store orders the user's stickers by when their files came.
    LONGLONG GetOrderValue() const override { return file_.time; }
    bool IsUnusable() const override { return file_.unusable; }
    bool IsWhiteboard() const override { return file_.whiteboard; }

   private:
    // The entry's shares as they are when read.
    class Shares final : public IMessengerFileShareList {
     public:
      explicit Shares(const SimFileData& file) : file_(file) {}
      LONGLONG GetCount() const override { return static_cast<LONGLONG>(file_.shares.size()); }
      const IMessengerFileShare* GetAt(LONGLONG index) const override {
        return index >= 0 && index < GetCount() ? &file_.shares[static_cast<size_t>(index)]
                                                : nullptr;
      }

     private:
      const SimFileData& file_;
    };
    const SimFileData& file_;
    Shares shares_;
    bool own_ = false;
    mutable std::u16string extension_;
  };

  SimFileData* FindFile(const WCHAR* fileId);
  IWebFile* Lend(const SimFileData& file);
  bool QuerySession(const char* op, bool imagesOnly, SessionFileRecords& records, bool& pending,
                    std::u16string& requestId, const WCHAR* sessionId, LONGLONG timeMs,
                    int pageSize, const std::vector<int>& fileTypes);

  std::vector<SimFileData> files_;
  // The entries by id (ids are distinct), so a lookup costs the same with many files.
  std::unordered_map<std::u16string, size_t> index_;
  int contentOption_;
  bool allFiles_ = false;
  CallLog calls_;
  int requestCounter_ = 0;
  std::map<IWebFile*, std::unique_ptr<LentFile>> lent_;
  int badReleases_ = 0;
  SimMessenger* messenger_ = nullptr;
  int failNextDownload_ = 0;
  int failNextQueryPage_ = 0;
  int queryCounter_ = 0;
};

}  // namespace sim
