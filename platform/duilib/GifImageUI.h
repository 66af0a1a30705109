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
  // The frame timer's id among the control's timers (subclasses that draw frames themselves
  // advance them on it too).
  static constexpr UINT kFrameTimerId = 600;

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
  // The picture's name or path, as last set.
  LPCTSTR GetGifImage() const { return m_sGifImage.GetData(); }
  // The picture by its resource name and type (null keeps the type), as a layout's "bkimage"
  // and "restype" give it.
  void SetGifImageResName(LPCTSTR name, LPCTSTR resType);
  // Starts the frames from where they stand; a picture of one frame just shows it.
  void Play();
  // Stops and goes back to the first frame.
  void Stop();
  bool IsPlaying() const { return m_bPlaying; }
  size_t GetFrameCount() const { return m_pComposer ? m_pComposer->FrameCount() : 0; }
  size_t GetCurrentFrame() const { return m_nFrame; }

 protected:
  // The frame's delay in milliseconds; very short delays count as 100 ms, as viewers do.
  UINT FrameDelay(size_t frame) const;
  // Forgets the picture and its frames (the path and type stay).
  void ReleaseGif();

  // What a subclass that loads pictures its own way shares with the frame timer: the path
  // and type last given, the frames with their delays, and the frame shown.
  CDuiString m_sGifImage;
  CDuiString m_sResType = u"TKIMGRES";
  std::shared_ptr<const pt::GifPicture> m_pGif;
  std::unique_ptr<pt::GifComposer> m_pComposer;
  size_t m_nFrame = 0;
  bool m_bPlaying = false;
  // Set once the base has read (or failed to read) the picture of the path; a subclass that
  // loads its own sets it so the base never reads the path a second time.
  bool m_bLoadTried = false;

 private:
  bool Load();
  void ArmTimer();
  void DropFrameBitmap();

  TDrawInfo m_diStill;
  bool m_bAutoPlay = true;
  HBITMAP m_hFrame = nullptr;
  size_t m_nFrameInBitmap = static_cast<size_t>(-1);
};

}  // namespace DuiLib
