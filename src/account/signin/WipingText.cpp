#include "account/signin/WipingText.h"

void WipeBytes(void* p, size_t n) {
  volatile unsigned char* bytes = static_cast<volatile unsigned char*>(p);
  for (size_t i = 0; i < n; ++i) bytes[i] = 0;
}
