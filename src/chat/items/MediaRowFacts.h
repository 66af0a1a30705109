#pragma once
// What a media row of a message list (a picture, a file, a GIF, a code snippet) tells a
// reader that sees the list only through its controls (a host's report of the page): the
// row hands it out from `GetInterface(kMediaRowFacts)`. Only virtual calls, so a reader
// outside the module needs no symbol of it.

#include <string>

inline constexpr char16_t kMediaRowFacts[] = u"MediaRowFacts";

class IMediaRowFacts {
 public:
  // The row's kind ("image", "file", "gif", "snippet") and the name of what it shows.
  virtual std::u16string GetMediaKind() const = 0;
  virtual std::u16string GetMediaName() const = 0;
  // The name of the state the row shows ("Downloaded", "ExternalFile", ...).
  virtual std::u16string GetMediaStateName() const = 0;
  // The texts the row shows besides the name, on one line.
  virtual std::u16string GetMediaShownText() const = 0;
  // The transfer state the row holds and its percent; -1 for a row that keeps neither.
  virtual int GetMediaTransferState() const { return -1; }
  virtual int GetMediaProgress() const { return -1; }

 protected:
  ~IMediaRowFacts() = default;
};
