#pragma once
// The emoji catalogue's item: the fields behind IEmojiItem.

#include "emoji/IEmojiItem.h"

class CEmojiItem : public IEmojiItem {
 public:
  static constexpr int kTypeNew = 1;
  static constexpr int kTypeBuiltin = 2;
  static constexpr int kTypeSecondSet = 4;
  static constexpr int kTypeCatalogue = 8;

  CEmojiItem() = default;
  ~CEmojiItem() override;
  CEmojiItem(const CEmojiItem&) = delete;
  CEmojiItem& operator=(const CEmojiItem&) = delete;

  Skarn::ITKUIPicEx* LoadPicture() override;
  Skarn::ITKUIPicEx* LoadPictureFromFile() override;
  Vrel::CStringW GetImagePath() override;
  void SetImagePath(const Vrel::CStringW& path) override { m_imagePath = path; }
  Vrel::CStringW GetImageName() override { return m_imageName; }
  void SetImageName(const Vrel::CStringW& name) override { m_imageName = name; }
  Skarn::ITKUIPicEx* GetPicture() override { return m_picture; }
  std::vector<uint32_t> GetCodePoints() override { return m_codePoints; }
  Vrel::CStringW GetText() override { return m_text; }
  void SetCode(const Vrel::CStringW& code) override { m_code = code; }
  Vrel::CStringW GetCode() override { return m_code; }
  void SetText(const Vrel::CStringW& text) override;
  void SetCodePoints(const std::vector<uint32_t>& codePoints) override {
    m_codePoints = codePoints;
  }
  int GetPos() override { return m_position; }
  void SetPos(int position) override { m_position = position; }
  Vrel::CStringW GetShortCut() override { return m_shortCut; }
  void SetShortCut(const Vrel::CStringW& shortCut) override { m_shortCut = shortCut; }
  void SetType(int type) override { m_type = type; }
  int GetType() override { return m_type; }
  void AddDiversity(const Vrel::CStringW& text) override { m_diversities.insert(text); }
  DiversitySet* GetDiversities() override { return &m_diversities; }
  void SetDiversity(const Vrel::CStringW& diversity) override { m_diversity = diversity; }
  Vrel::CStringW GetDiversity() override { return m_diversity; }
  void SetHasGenders(int hasGenders) override { m_hasGenders = hasGenders; }
  int HasGenders() override { return m_hasGenders; }

 private:
  int m_type = kTypeNew;
  Vrel::CStringW m_imagePath;
  Vrel::CStringW m_imageName;
  Skarn::ITKUIPicEx* m_picture = nullptr;
  std::vector<uint32_t> m_codePoints;
  int m_position = -1;
  Vrel::CStringW m_shortCut;
  Vrel::CStringW m_text;
  Vrel::CStringW m_code;
  Vrel::CStringW m_diversity;
  int m_hasGenders = 0;
  DiversitySet m_diversities;
};
