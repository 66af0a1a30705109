#include "scheduler/SplitAtSeparator.h"

int SplitAtSeparator(const Vrel::CStringW& text, int start, const Vrel::CStringW& separator,
                     Vrel::CStringW& piece) {
  const int length = text.GetLength();
  if (length == 0 || separator.IsEmpty() || start < 0 || start >= length) return 0;
  const int found = text.Find(separator.GetString(), start);
  if (found < 0) {
    piece = text.Mid(start);
    return length;
  }
  piece = text.Mid(start, found - start);
  return found + separator.GetLength();
}
