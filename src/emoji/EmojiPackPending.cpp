// TEMPORARY: stands in for the emoji pack and recents definitions that are written in
// their own files, so that this branch links until they arrive. Deleted at their merge.
#include "emoji/EmojiHelper.h"

int CEmojiHelper::CheckEmojiPack(Vrel::CStringW&) { return m_packNeeded; }
int CEmojiHelper::NeedEmojiPack() { return m_packNeeded; }
int CEmojiHelper::DownloadEmojiPack(const Vrel::CStringW&) { return 0; }
bool CEmojiHelper::UnpackEmojiPack(const Vrel::CStringW&, const Vrel::CStringW&) { return false; }
int CEmojiHelper::IsDownloadingEmojiPack() { return m_downloading; }
int CEmojiHelper::CancelEmojiPackDownload() { return 1; }
void CEmojiHelper::OnTimer(Vrel::CTimerID*) {}
void CEmojiHelper::LoadRecentEmojis() {}
void CEmojiHelper::LoadSkinTone() {}

IEmojiItem* CEmojiHelper::ApplySkinTone(IEmojiItem* item) const {
  if (!item || m_skinTone.IsEmpty()) return item;
  const IEmojiItem::DiversitySet* variants = item->GetDiversities();
  if (!variants) return item;
  for (const Vrel::CStringW& text : *variants) {
    IEmojiItem* variant = FindEmojiByText(text);
    if (variant && variant->GetDiversity() == m_skinTone) return variant;
  }
  return item;
}
