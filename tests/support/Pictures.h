// Builds picture files for tests: well-formed PNG and JPEG headers of any size, compressed-PVR stand-ins.
#pragma once

#include <string>

#include <zlib.h>

#include "engine/io/FileUtils.h"

namespace testsupport {

inline void putBe32(std::string& s, unsigned int v) {
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xff));
}

inline void putBe16(std::string& s, unsigned int v) {
    s.push_back(static_cast<char>((v >> 8) & 0xff));
    s.push_back(static_cast<char>(v & 0xff));
}

// A complete PNG: IHDR (RGBA, 8 bits), one IDAT of blank rows and IEND, with correct checksums.
inline std::string pngBytes(unsigned int width, unsigned int height) {
    auto chunk = [](std::string& out, const char* type, const std::string& data) {
        putBe32(out, static_cast<unsigned int>(data.size()));
        std::string body = std::string(type, 4) + data;
        out += body;
        putBe32(out, static_cast<unsigned int>(
                         crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
    };
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    putBe32(ihdr, width);
    putBe32(ihdr, height);
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    chunk(out, "IHDR", ihdr);
    std::string rows(static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)), '\0');
    if (rows.size() > (1u << 20)) rows.resize(1u << 20);  // the header is what matters
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    packed.resize(packedSize);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", "");
    return out;
}

// SOI, a JFIF APP0 segment, a quantisation table, fill bytes, then the frame header (SOF0 baseline or
// SOF2 progressive), a scan header and EOI: enough for anything that reads the size.
inline std::string jpegBytes(unsigned int width, unsigned int height, bool progressive = false) {
    std::string out("\xff\xd8", 2);
    out += std::string("\xff\xe0", 2);
    putBe16(out, 16);
    out += std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14);
    out += std::string("\xff\xdb", 2);
    putBe16(out, 67);
    out += std::string(65, '\x01');
    out += std::string("\xff\xff", 2);  // fill bytes before a marker are allowed
    out.push_back('\xff');
    out.push_back(progressive ? '\xc2' : '\xc0');
    putBe16(out, 17);
    out.push_back('\x08');
    putBe16(out, height);
    putBe16(out, width);
    out += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    out += std::string("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00", 10);
    out += std::string("\xff\xd9", 2);
    return out;
}

// The first bytes of a compressed PVR file; its size comes from the side file.
inline std::string pvrCczBytes() { return std::string("CCZ!\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x10\x00", 16); }

// Writes bytes under the writable path, which file lookups search first.
inline bool writeWritable(const std::string& name, const std::string& bytes) {
    return engine::FileUtils::getInstance()->writeFileAtomically(name, bytes);
}

}  // namespace testsupport
