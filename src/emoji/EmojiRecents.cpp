// The user's recent emojis and skin tone. Both live in the signed-in user's "client.config"
// (section "emoji.recent"), written a minute after a change so that a burst of picks costs
// one write; the tone is also user setting 169, which the backend carries to the user's
// other devices.

#include "emoji/EmojiHelper.h"

#include <array>

#include "chat/ChatUIManager.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatDataManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "vadorar/Policy.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kRecentsSection[] = u"emoji.recent";
constexpr WCHAR kSkinToneKey[] = u"skintone";
constexpr DWORD kRecentsValueBuffer = 256;
constexpr UINT kRecentsSaveDelayMs = 60000;
constexpr int kSkinToneSetting = 169;
// The tones by their setting value less one: 1 is no modifier, 2 to 6 the five modifiers.
constexpr std::array<const WCHAR*, 6> kSkinTones = {u"",      u"1f3fb", u"1f3fc",
                                                    u"1f3fd", u"1f3fe", u"1f3ff"};

Vrel::CStringW ReadRecentsValue(const Vrel::CStringW& file, const WCHAR* key) {
  WCHAR buffer[kRecentsValueBuffer] = {};
  ::GetPrivateProfileStringW(kRecentsSection, key, u"", buffer, kRecentsValueBuffer,
                             file.GetString());
  return Vrel::CStringW(buffer);
}

Vrel::CStringW RecentsKey(int index) {
  Vrel::CStringW key;
  key.Format(u"%d", index);
  return key;
}

}  // namespace

Vrel::CStringW CEmojiHelper::GetEmojiSettingsPath() const {
  CChatDataManager* data = GetChatDataManager();
  return data ? data->GetUserClientConfigPath() : Vrel::CStringW();
}

// A file written by hand (or by an older client) may repeat a name in other letter case or
// list more than the list holds: it is read as the list would have become.
void CEmojiHelper::LoadRecentEmojis() {
  const Vrel::CStringW file = GetEmojiSettingsPath();
  if (file.IsEmpty()) return;
  m_recentEmojis.clear();
  for (int i = 0; i < kMaxRecentEmojis; ++i) {
    const Vrel::CStringW name = ReadRecentsValue(file, RecentsKey(i).GetString());
    if (name.IsEmpty() || HasControlCharacter(name)) continue;
    bool held = false;
    for (const Vrel::CStringW& recent : m_recentEmojis)
      held = held || recent.CompareNoCase(name.GetString()) == 0;
    if (!held) m_recentEmojis.push_back(name);
  }
}

void CEmojiHelper::SaveRecentEmojis() {
  const Vrel::CStringW file = GetEmojiSettingsPath();
  if (file.IsEmpty() || m_recentEmojis.empty()) return;
  for (size_t i = 0; i < m_recentEmojis.size() && i < size_t(kMaxRecentEmojis); ++i)
    ::WritePrivateProfileStringW(kRecentsSection, RecentsKey(int(i)).GetString(),
                                 m_recentEmojis[i].GetString(), file.GetString());
}

bool CEmojiHelper::AddRecentEmoji(const Vrel::CStringW& shortName) {
  bool found = false;
  for (auto it = m_recentEmojis.begin(); it != m_recentEmojis.end(); ++it) {
    if (it->CompareNoCase(shortName.GetString()) == 0) {
      m_recentEmojis.erase(it);
      found = true;
      break;
    }
  }
  m_recentEmojis.insert(m_recentEmojis.begin(), shortName);
  if (m_recentEmojis.size() > size_t(kMaxRecentEmojis)) m_recentEmojis.pop_back();
  if (!m_recentsTimer.IsRunning()) m_recentsTimer.Start(kRecentsSaveDelayMs, &m_timerProc, false);
  // The list may change under a handler: it is told of its own copy.
  const Vrel::CStringW added = shortName;
  SendHub<kNotifyRecentEmojiAdded>(&added, found ? 1 : 0);
  return found;
}

// Setting 169 wins: it is what the user chose last on any device. A tone only the file
// knows (from before the setting existed) is copied into the setting.
void CEmojiHelper::LoadSkinTone() {
  int value = 0;
  Vrel::QueryInt32PolicyValueFromMemory(kSkinToneSetting, value, nullptr, nullptr);
  const bool settingSet = value != 0;
  Vrel::CStringW tone;
  if (settingSet) {
    tone = SkinToneFromSetting(value);
  } else {
    const Vrel::CStringW file = GetEmojiSettingsPath();
    if (file.IsEmpty()) return;
    tone = ReadRecentsValue(file, kSkinToneKey);
  }
  SetSkinTone(tone, !settingSet);
}

void CEmojiHelper::SaveSkinTone() {
  const Vrel::CStringW file = GetEmojiSettingsPath();
  if (file.IsEmpty()) return;
  ::WritePrivateProfileStringW(kRecentsSection, kSkinToneKey, m_skinTone.GetString(),
                               file.GetString());
}

bool CEmojiHelper::SetSkinTone(const Vrel::CStringW& tone, bool sync) {
  if (tone == m_skinTone) return false;
  m_skinTone = tone;
  if (!m_skinToneTimer.IsRunning()) m_skinToneTimer.Start(kRecentsSaveDelayMs, &m_timerProc, false);
  SendHub<kNotifySkinToneChanged>(&m_skinTone, 0);
  if (sync) {
    int value = 0;
    for (size_t i = 0; i < kSkinTones.size(); ++i)
      if (tone.CompareNoCase(kSkinTones[i]) == 0) value = int(i) + 1;
    CChatCallbackManager* callbacks = GetChatCallbackManager();
    Vrel::UpdateUserSettingAsInt32(kSkinToneSetting, value, 1,
                                   callbacks ? callbacks->GetPolicyObserver() : nullptr);
  }
  return true;
}

Vrel::CStringW CEmojiHelper::SkinToneFromSetting(int value) {
  if (value < 1 || value > int(kSkinTones.size())) return Vrel::CStringW();
  return Vrel::CStringW(kSkinTones[size_t(value - 1)]);
}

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

void CEmojiHelper::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_skinToneTimer) {
    m_skinToneTimer.Stop();
    SaveSkinTone();
  } else if (timer == &m_recentsTimer) {
    m_recentsTimer.Stop();
    SaveRecentEmojis();
  }
}
