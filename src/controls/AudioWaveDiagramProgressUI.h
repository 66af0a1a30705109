#pragma once
// A horizontal progress drawn as the wave of a voice recording: over the covered part one
// bar per step, as tall as the loudest sample of its span (at least the middle bar), and a
// thin middle bar over the rest. Layouts create it under the class name
// "AudioWaveDiagramProgress".

#include <map>

#include "duilib/DrawInfo.h"
#include "duilib/ProgressUI.h"

class CAudioWaveDiagramProgressUI : public DuiLib::CProgressUI {
 public:
  LPCTSTR GetClass() const override;
  // "maxsample", "middlebarheight", "middlebarcolor", "wavebarimage"; the rest is the
  // progress's.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  // A smaller value than before drops every sample recorded after it.
  void SetValue(int value) override;
  void PaintStatusImage(HDC hDC) override;

  // Amplitudes by position in value units; the recorder adds one per update, then sets the
  // value.
  std::map<float, int> m_mapSamples;

  int GetMiddleBarHeight() const { return m_nMiddleBarHeight; }

 private:
  friend class CAudioWaveDiagramProgressUITestApi;

  DWORD GetMiddleBarColor() const { return m_dwMiddleBarColor; }

 public:
  int GetBarWidth() const { return m_nBarWidth; }

 private:
  int GetMaxSample() const { return m_nMaxSample; }
  LPCTSTR GetWaveBarImage() const { return m_diWaveBar.sDrawString; }

 protected:
  int m_nMiddleBarHeight = 0;
  DWORD m_dwMiddleBarColor = 0xFF747487;
  int m_nBarWidth = 2;
  DuiLib::TDrawInfo m_diWaveBar;
  int m_nMaxSample = 10;
};
