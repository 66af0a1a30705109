#pragma once
// An animated picture: a GIF from the resource library ("bkimage", type "TKIMGRES" unless
// "restype" says otherwise) or, when the library has no such picture, from the file of that
// path, whose frames follow one another at their own delays while the
// control plays. Layouts place it as "GifImage"; without a picture it draws nothing and
// Play and Stop only keep the state.

#include <memory>

#include "duilib/ControlUI.h"
#include "duilib/DrawInfo.h"
#include "win32/gdi/Gif.h"

namespace DuiLib {

class CGifImageUI : public CControlUI {
 public:
  static constexpr UINT kFrameTimerId = 0x47;

  CGifImageUI();
  ~CGifImageUI() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void SetVisible(bool visible = true) override;
  void DoInit() override;
  void DoEvent(TEventUI& event) override;
  void PaintBkImage(HDC hDC) override;

  void SetGifImage(LPCTSTR name);
  // Starts the frames from where they stand; a picture of one frame just shows it.
  void Play();
  // Stops and goes back to the first frame.
  void Stop();
  bool IsPlaying() const { return m_bPlaying; }
  size_t GetFrameCount() const { return m_pComposer ? m_pComposer->FrameCount() : 0; }
  size_t GetCurrentFrame() const { return m_nFrame; }

 private:
  bool Load();
  // The frame's delay in milliseconds; very short delays count as 100 ms, as viewers do.
  UINT FrameDelay(size_t frame) const;
  void ArmTimer();
  void DropFrameBitmap();

  CDuiString m_sGifImage;
  CDuiString m_sResType = u"TKIMGRES";
  TDrawInfo m_diStill;
  std::shared_ptr<const pt::GifPicture> m_pGif;
  std::unique_ptr<pt::GifComposer> m_pComposer;
  bool m_bLoadTried = false;
  bool m_bAutoPlay = true;
  bool m_bPlaying = false;
  size_t m_nFrame = 0;
  HBITMAP m_hFrame = nullptr;
  size_t m_nFrameInBitmap = static_cast<size_t>(-1);
};

}  // namespace DuiLib
