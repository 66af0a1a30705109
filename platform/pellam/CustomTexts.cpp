#include "pellam/CustomTexts.h"

#include <mutex>

namespace pt::pellam {

namespace {
std::mutex g_lock;
std::u16string g_texts[kCustomTextCount];
}  // namespace

void SetCustomText(int index, std::u16string text) {
  if (index < 0 || index >= kCustomTextCount) return;
  std::lock_guard<std::mutex> guard(g_lock);
  g_texts[index] = std::move(text);
}

std::u16string CustomText(int index) {
  if (index < 0 || index >= kCustomTextCount) return {};
  std::lock_guard<std::mutex> guard(g_lock);
  return g_texts[index];
}

void ClearCustomTexts() {
  std::lock_guard<std::mutex> guard(g_lock);
  for (std::u16string& text : g_texts) text.clear();
}

}  // namespace pt::pellam
