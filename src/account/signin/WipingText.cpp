/*
 * Zeroes memory and copies an edit's text into a wiping holder through a temporary buffer, which
 * is zeroed before it is freed.
 */
#include "account/signin/WipingText.h"

#include "duilib/UIlib.h"
#include "win32/Win32.h"

void WipeBytes(void* p, size_t n) {
  volatile unsigned char* bytes = static_cast<volatile unsigned char*>(p);
  for (size_t i = 0; i < n; ++i) bytes[i] = 0;
}

void ReadEditSecret(DuiLib::CRichEditUI* edit, long maxLength, WipingText& out) {
  out.Clear();
  long length = edit->GetTextLength();
  if (length <= 0) return;
  if (length > maxLength) length = maxLength;
  // One unit more for the terminator: a length of 16 asks for 17 units, so cb is 34 bytes.
  const size_t units = static_cast<size_t>(length) + 1;
  WCHAR* buffer = new WCHAR[units]();
  GETTEXTEX request = {};
  request.cb = static_cast<DWORD>(units * sizeof(WCHAR));
  request.flags = GT_DEFAULT;
  request.codepage = 1200;
  LRESULT read = 0;
  edit->TxSendMessage(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request),
                      reinterpret_cast<LPARAM>(buffer), &read);
  out.Assign(buffer, static_cast<size_t>(read));
  WipeBytes(buffer, units * sizeof(WCHAR));
  delete[] buffer;
}
