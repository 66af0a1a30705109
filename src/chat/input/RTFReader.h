#pragma once
// The cookie of a rich edit's RTF stream-in from a file: it hands the file out whole, or a
// line at a time up to a number of lines, and never more than a number of bytes in all. The
// lines are lines of the RTF source, which is how an exported snippet is cut short.

#include "duilib/RichEditStream.h"
#include "vadorar/File.h"

class CRTFReader : public Vrel::CFile {
 public:
  // maxLines 0: no line limit; maxBytes 0: no byte limit.
  CRTFReader(int maxLines, int maxBytes);
  ~CRTFReader() override;

  // The EDITSTREAM callback with a CRTFReader* as cookie: 0 to go on, -1 to stop. Nothing is
  // done (0) without a cookie or a count to fill.
  static DWORD CALLBACK StreamCallback(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* read);

  int GetLinesRead() const { return m_linesRead; }

 private:
  friend class RTFReaderTestApi;

  int GetBytesRead() const { return m_bytesRead; }
  DWORD Deliver(LPBYTE buffer, LONG size, LONG* read);
  // One line without its carriage returns and line feed, at most room bytes; false at the
  // end of the file with nothing read.
  bool ReadLine(LPBYTE buffer, LONG room, LONG* read);

  int m_maxLines = 0;
  int m_linesRead = 0;
  int m_maxBytes = 0;
  int m_bytesRead = 0;
};
