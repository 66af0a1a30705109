/*
 * Copies request values into the record: a repeated SetHeader overwrites the earlier four numbers,
 * while AddParam appends, keeping duplicate keys.
 */
#include "sim/SimWebRequest.h"

#include "win32/Utf.h"

namespace sim {

void SimWebRequest::SetHeader(int a, int b, int c, int d) {
  record_.hasHeader = true;
  record_.header[0] = a;
  record_.header[1] = b;
  record_.header[2] = c;
  record_.header[3] = d;
}

void SimWebRequest::AddParam(int key, const WCHAR* value) {
  record_.params.emplace_back(key, std::u16string(pt::WideView(value)));
}

}  // namespace sim
