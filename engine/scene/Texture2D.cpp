// Texture sizes from picture headers.
#include "engine/scene/Texture2D.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/TextureCache.h"

namespace engine {
namespace {

// Makes textures that hold a pixel size, a size in points and a format, but no pixels. Picture
// files and in-memory pictures have their headers parsed, or a side file read, and end in
// setPixels, which derives the points from the content scale factor; raw and blank textures fill
// in their fields directly. A creator that fails logs the reason and returns null, and one that
// succeeds returns an autoreleased object. reload goes through loadFile again with the stored
// path, and loadFile changes the size only after its checks have passed.
unsigned int be16(const unsigned char* p) { return (unsigned(p[0]) << 8) | p[1]; }
unsigned int be32(const unsigned char* p) {
    // The casts to unsigned come before the shifts, so a top byte of 0x80 or more does not land in
    // the sign bit of an int.
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3];
}

bool validSide(unsigned int v) { return v > 0 && v <= Texture2D::kMaxSide; }

bool pngSize(const unsigned char* p, std::size_t n, unsigned int& w, unsigned int& h) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The height ends at byte 23: 8 bytes of signature, 4 of chunk length, 4 of chunk type, 4 of
    // width and 4 of height.
    if (n < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (p[i] != kSignature[i]) return false;
    if (p[12] != 'I' || p[13] != 'H' || p[14] != 'D' || p[15] != 'R') return false;
    // The most significant byte comes first, so 00 00 01 00 reads as 256.
    w = be32(p + 16);
    h = be32(p + 20);
    return validSide(w) && validSide(h);
}

bool isStartOfFrame(unsigned char marker) {
    // The three values left out lie in the same range but do not start a frame; their contents
    // would be misread as a picture size.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool jpegSize(const unsigned char* p, std::size_t n, unsigned int& w, unsigned int& h) {
    if (n < 4 || p[0] != 0xff || p[1] != 0xd8) return false;
    std::size_t i = 2;
    while (i < n) {
        // Each pass must start on a marker's 0xff, so a segment length that leads anywhere else
        // ends the search.
        if (p[i] != 0xff) return false;
        while (i < n && p[i] == 0xff) ++i;  // fill bytes
        if (i >= n) return false;
        unsigned char marker = p[i++];
        // Taking the bytes after such a marker for a length would skip to a wrong place.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) continue;  // no length field
        if (marker == 0xd9 || marker == 0xda) return false;                  // image data before any frame
        if (i + 2 > n) return false;
        std::size_t length = be16(p + i);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return false;
        if (isStartOfFrame(marker)) {
            // From i the segment holds length (2 bytes), sample precision (1), height (2) and
            // width (2), seven in all, with the height before the width.
            if (length < 7 || i + 7 > n) return false;
            h = be16(p + i + 3);
            w = be16(p + i + 5);
            return validSide(w) && validSide(h);
        }
        // i still points at the length field, which the length includes, so this lands just after
        // the segment. A jump past the end stops the loop and the picture is refused.
        i += length;
    }
    return false;
}

bool endsWith(std::string_view s, std::string_view suffix) {
    // The size test must come first: with a longer suffix the subtraction would wrap round and
    // substr would throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// "W H" in decimal, nothing else but blanks.
bool parseSideFile(const std::string& text, unsigned int& w, unsigned int& h) {
    const char* p = text.c_str();
    char* end = nullptr;
    long values[2];
    for (long& v : values) {
        while (*p == ' ' || *p == '\t') ++p;
        // strtol would itself accept a sign or a leading line break, so a digit is required here;
        // "64 -32" is refused.
        if (*p < '0' || *p > '9') return false;
        v = std::strtol(p, &end, 10);
        p = end;
    }
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    if (*p) return false;
    // strtol returns LONG_MAX when a number overflows, so the upper limit refuses that case as
    // well.
    if (values[0] <= 0 || values[1] <= 0 || values[0] > long(Texture2D::kMaxSide) ||
        values[1] > long(Texture2D::kMaxSide))
        return false;
    w = static_cast<unsigned int>(values[0]);
    h = static_cast<unsigned int>(values[1]);
    return true;
}

float contentScale() {
    float f = Director::getInstance()->getContentScaleFactor();
    // A factor of zero, below zero or NaN counts as 1, which keeps the divisions by it defined.
    return f > 0 ? f : 1.0f;
}

}  // namespace

unsigned int bitsPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888: return 32;
        case PixelFormat::RGB888: return 24;
        case PixelFormat::RGB565:
        case PixelFormat::AI88:
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1: return 16;
        case PixelFormat::A8:
        case PixelFormat::I8: return 8;
        case PixelFormat::PVRTC4: return 4;
        case PixelFormat::PVRTC2: return 2;
    }
    // Reached only by a value outside the enum, as every format has its case.
    return 32;
}

const char* pixelFormatName(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888: return "RGBA8888";
        case PixelFormat::RGB888: return "RGB888";
        case PixelFormat::RGB565: return "RGB565";
        case PixelFormat::A8: return "A8";
        case PixelFormat::I8: return "I8";
        case PixelFormat::AI88: return "AI88";
        case PixelFormat::RGBA4444: return "RGBA4444";
        case PixelFormat::RGB5A1: return "RGB5A1";
        case PixelFormat::PVRTC4: return "PVRTC4";
        case PixelFormat::PVRTC2: return "PVRTC2";
    }
    return "?";
}

bool Texture2D::imageSizeFromData(std::string_view bytes, unsigned int& width, unsigned int& height) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    unsigned int w = 0, h = 0;
    // The parsers write to locals because they may store sides before rejecting them; the caller's
    // values change only on success.
    if (!pngSize(p, bytes.size(), w, h) && !jpegSize(p, bytes.size(), w, h)) return false;
    width = w;
    height = h;
    return true;
}

void Texture2D::setPixels(unsigned int w, unsigned int h) {
    m_pixelsWide = w;
    m_pixelsHigh = h;
    float f = contentScale();
    // With a factor of 2, a picture 1024 pixels wide is 512 points wide.
    m_contentSize = Size(static_cast<float>(w) / f, static_cast<float>(h) / f);
}

Size Texture2D::getContentSizeInPixels() const {
    float f = contentScale();
    return Size(m_contentSize.width * f, m_contentSize.height * f);
}

bool Texture2D::loadFile(const std::string& fullPath) {
    auto data = FileUtils::getInstance()->getFileData(fullPath);
    if (!data) {
        logText(LogLevel::Error, "cannot read picture " + fullPath);
        return false;
    }
    unsigned int w = 0, h = 0;
    if (endsWith(fullPath, ".pvr.ccz")) {
        // On data shorter than four bytes compare takes what is there, so it differs from both
        // marks and the file is refused.
        if (data->compare(0, 4, "CCZ!") != 0 && data->compare(0, 4, "CCZp") != 0) {
            logText(LogLevel::Error, "not a compressed PVR picture: " + fullPath);
            return false;
        }
        auto side = FileUtils::getInstance()->getFileData(fullPath + ".size");
        if (!side || !parseSideFile(*side, w, h)) {
            logText(LogLevel::Error, "missing or malformed size file for " + fullPath);
            return false;
        }
    } else if (!imageSizeFromData(*data, w, h)) {
        logText(LogLevel::Error, "not a readable PNG or JPEG picture: " + fullPath);
        return false;
    }
    setPixels(w, h);
    return true;
}

Texture2D* Texture2D::createWithImageFile(std::string_view name) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    if (full.empty() || !FileUtils::getInstance()->isFileExist(full)) {
        logText(LogLevel::Error, "picture not found: " + std::string(name));
        return nullptr;
    }
    auto* t = new Texture2D();
    if (!t->loadFile(full)) {
        delete t;
        return nullptr;
    }
    // The resolved path is stored, so reload can read the file without a new search.
    t->m_path = full;
    t->m_source = Source::ImageFile;
    // The format is the cache's default at this moment; it is not read from the picture.
    t->m_format = TextureCache::getDefaultAlphaPixelFormat();
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createWithImageData(std::string_view bytes, std::string_view key) {
    unsigned int w = 0, h = 0;
    if (!imageSizeFromData(bytes, w, h)) {
        logText(LogLevel::Error, "not a readable PNG or JPEG picture: " + std::string(key));
        return nullptr;
    }
    auto* t = new Texture2D();
    t->setPixels(w, h);
    t->m_path = std::string(key);
    // This source keeps reload from treating the key as a file path.
    t->m_source = Source::ImageData;
    t->m_format = TextureCache::getDefaultAlphaPixelFormat();
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createWithData(const void* data, std::size_t length, PixelFormat format, unsigned int pixelsWide,
                                     unsigned int pixelsHigh, const Size& contentSize) {
    // Bits are rounded up to whole bytes: 3 x 3 pixels at 4 bits are 36 bits, so 5 bytes. The
    // 64-bit type is needed because the largest allowed sides overflow 32 bits.
    unsigned long long need = (static_cast<unsigned long long>(pixelsWide) * pixelsHigh * bitsPerPixel(format) + 7) / 8;
    if (!data || !validSide(pixelsWide) || !validSide(pixelsHigh) || length < need) {
        log(LogLevel::Error, "raw texture data does not fit %ux%u %s", pixelsWide, pixelsHigh, pixelFormatName(format));
        return nullptr;
    }
    auto* t = new Texture2D();
    t->m_pixelsWide = pixelsWide;
    t->m_pixelsHigh = pixelsHigh;
    // Taken as the caller gives it, with no link to the pixel size or the scale factor.
    t->m_contentSize = contentSize;
    t->m_format = format;
    t->m_source = Source::RawPixels;
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createBlank(const Size& contentSize, PixelFormat format) {
    auto* t = new Texture2D();
    float f = contentScale();
    float w = std::isfinite(contentSize.width) && contentSize.width > 0 ? contentSize.width : 0;
    float h = std::isfinite(contentSize.height) && contentSize.height > 0 ? contentSize.height : 0;
    t->m_contentSize = Size(w, h);
    // Part pixels round up: 10.2 points at a factor of 2 are 20.4, so 21 pixels. The limit is
    // applied before the cast, since converting a float too large for unsigned int is undefined.
    t->m_pixelsWide = static_cast<unsigned int>(std::fmin(std::ceil(w * f), float(kMaxSide)));
    t->m_pixelsHigh = static_cast<unsigned int>(std::fmin(std::ceil(h * f), float(kMaxSide)));
    t->m_format = format;
    t->m_source = Source::Blank;
    t->autorelease();
    return t;
}

bool Texture2D::reload() {
    // Counted before anything can fail, so failed reloads are included.
    ++m_reloads;
    if (m_source != Source::ImageFile) return true;
    unsigned int oldW = m_pixelsWide, oldH = m_pixelsHigh;
    Size oldSize = m_contentSize;
    // A successful read works out the points with the factor in force now, so they can change even
    // if the picture did not.
    if (loadFile(m_path)) return true;
    m_pixelsWide = oldW;
    m_pixelsHigh = oldH;
    m_contentSize = oldSize;
    return false;
}

std::string Texture2D::getDescription() const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%ux%u %s", m_pixelsWide, m_pixelsHigh, pixelFormatName(m_format));
    // The path is appended outside the buffer, so a long one is not cut off.
    return std::string(buffer) + (m_path.empty() ? "" : " " + m_path);
}

}  // namespace engine
