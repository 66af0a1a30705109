#pragma once
// An SVG picture of the emoji code handed over as a COM stream over global memory.

#include "duilib/RenderEngine.h"

struct IStream;

// The document of the memory behind the stream, through the render engine (its pixel
// budget holds); null without a stream, without memory behind it, for an empty block or a
// document the engine refuses. The caller frees it with CRenderEngine::SVGFree.
DuiLib::TSVGImage* LoadSvgFromStream(IStream* stream);
