// Headless texture: a picture's pixel size and format, read from its file header; no pixels are kept.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

enum class PixelFormat { RGBA8888, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1, PVRTC4, PVRTC2 };

// Bits one pixel takes in the format (4 and 2 for the compressed ones).
unsigned int bitsPerPixel(PixelFormat format);
const char* pixelFormatName(PixelFormat format);

// Where a texture's size came from:
//   PNG   the IHDR chunk right after the signature;
//   JPEG  the first start-of-frame marker (SOF0..SOF15 except DHT/JPG/DAC) before the first scan;
//   ".pvr.ccz" (compressed PVR, which we do not unpack) a side file "<picture>.pvr.ccz.size" next to the
//         picture holding "W H" in pixels as decimal numbers; the picture itself must start with "CCZ!" or
//         "CCZp".
// Anything else, a missing file, a short or malformed header, or a side of 0 or above 65535 pixels makes
// creation fail (null, with an error in the log).
class Texture2D : public Ref {
public:
    enum class Source { ImageFile, ImageData, RawPixels, Blank };
    static constexpr unsigned int kMaxSide = 65535;

    // name is absolute or resolved through FileUtils::fullPathForFilename.
    static Texture2D* createWithImageFile(std::string_view name);
    // PNG or JPEG bytes already in memory (embedded pictures, downloads); key only names it.
    static Texture2D* createWithImageData(std::string_view bytes, std::string_view key);
    // Raw pixels as the game builds them: only the size and format are kept. Fails when length is too
    // short for pixelsWide x pixelsHigh in that format.
    static Texture2D* createWithData(const void* data, std::size_t length, PixelFormat format, unsigned int pixelsWide,
                                     unsigned int pixelsHigh, const Size& contentSize);
    // A texture of a size in points with nothing in it (labels, render textures); a zero size is allowed.
    static Texture2D* createBlank(const Size& contentSize, PixelFormat format);

    // Reads the size of a PNG or JPEG held in memory; false when it is neither or the header is broken.
    static bool imageSizeFromData(std::string_view bytes, unsigned int& width, unsigned int& height);

    unsigned int getPixelsWide() const { return m_pixelsWide; }
    unsigned int getPixelsHigh() const { return m_pixelsHigh; }
    // In points: pixels divided by the director's content scale factor at creation.
    const Size& getContentSize() const { return m_contentSize; }
    Size getContentSizeInPixels() const;
    PixelFormat getPixelFormat() const { return m_format; }
    Source getSource() const { return m_source; }
    // Full path of a picture file, the key of in-memory data, empty otherwise.
    const std::string& getPath() const { return m_path; }

    // Re-reads a picture file's header (after the graphics context was lost). False, keeping the old size,
    // when the file is gone or broken; textures not made from a file only count the reload.
    bool reload();
    unsigned int getReloadCount() const { return m_reloads; }

    void setAntiAliasTexParameters() { m_antiAlias = true; }
    void setAliasTexParameters() { m_antiAlias = false; }
    bool isAntiAlias() const { return m_antiAlias; }

    std::string getDescription() const;

private:
    Texture2D() = default;
    bool loadFile(const std::string& fullPath);
    void setPixels(unsigned int w, unsigned int h);

    unsigned int m_pixelsWide = 0, m_pixelsHigh = 0;
    Size m_contentSize;
    PixelFormat m_format = PixelFormat::RGBA8888;
    Source m_source = Source::Blank;
    std::string m_path;
    unsigned int m_reloads = 0;
    bool m_antiAlias = true;
};

}  // namespace engine
