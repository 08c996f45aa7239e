/*
 * Converts text between UTF-8 and Windows-1252 and decides which of the two a file's bytes are in.
 * DecodeUtf8At is the strict decoder beneath validation, encoding and character counting, and
 * kCp1252High serves both directions of the conversion. FileBytesToUtf8 tries UTF-8 first and
 * falls back to Windows-1252, so the writers for whole files encode first and then let
 * ReadableFileBytes check that this order of trying gives the same text back.
 */
#include "base/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Unicode code points of the bytes 0x80 to 0x9F in Windows-1252.
constexpr std::array<char32_t, 32> kCp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Does not check `cp`; the callers pass table entries or byte values, so at most three bytes come
// out. 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at `i` and its code point; 0 when invalid.
size_t DecodeUtf8At(std::string_view s, size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t length;
    // The smallest code point that needs this length. It rejects overlong forms: C0 80 would
    // decode to 0, which is below 0x80.
    char32_t minimum;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // Tested before the loop so that a sequence cut off by the end of the text is never read past
    // it.
    if (i + length > s.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        // `cp` changes even when a later byte turns out invalid, so callers must test the returned
        // length before using it.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Four bytes can carry values up to 0x1FFFFF, and three bytes can carry surrogates; neither
    // counts as a character.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    char32_t cp;
    for (size_t i = 0; i < bytes.size();) {
        size_t length = DecodeUtf8At(bytes, i, cp);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Only 0x80 to 0x9F need the table: bytes from 0xA0 up have the same number as their
        // Unicode code point.
        if (b < 0x80)
            out += c;
        else if (b < 0xA0)
            AppendUtf8(out, kCp1252High[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}

namespace {

// One pass from UTF-8 to Windows-1252; with `crlf` every line feed goes out
// as carriage return and line feed. Runs of plain ASCII are copied whole.
std::string EncodeWindows1252(std::string_view text, bool crlf) {
    std::string out;
    out.reserve(text.size() + (crlf ? text.size() / 16 : 0));
    for (size_t i = 0; i < text.size();) {
        size_t run = i;
        // With `crlf` the run stops before a line feed; without it line feeds are copied as part
        // of the run, so the test for one below holds only with `crlf`.
        while (run < text.size() && static_cast<unsigned char>(text[run]) < 0x80 && !(crlf && text[run] == '\n'))
            ++run;
        out.append(text, i, run - i);
        i = run;
        if (i >= text.size())
            break;
        if (text[i] == '\n') {
            out += "\r\n";
            ++i;
            continue;
        }
        char32_t cp;
        size_t length = DecodeUtf8At(text, i, cp);
        if (length == 0) { // not UTF-8: keep the byte as it is
            out += text[i];
            ++i;
            continue;
        }
        i += length;
        if (cp >= 0xA0 && cp <= 0xFF) {
            out += static_cast<char>(cp);
            continue;
        }
        // Stays "?" unless the table holds the code point: 0x20AC is entry 0 and gives byte 0x80.
        char mapped = '?';
        for (size_t k = 0; k < kCp1252High.size(); ++k)
            if (kCp1252High[k] == cp)
                mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

} // namespace

std::string Utf8ToWindows1252(std::string_view text) { return EncodeWindows1252(text, false); }

std::string Utf8ToWindowsText(std::string_view text) { return EncodeWindows1252(text, true); }

std::string FileBytesToUtf8(std::string_view bytes) {
    // Must come before the validity test, because the mark is itself valid UTF-8 and would stay in
    // the text as a character.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    return Windows1252ToUtf8(bytes);
}

namespace {

std::string ReadableFileBytes(std::string windows1252) {
    const bool startsLikeUtf8 = windows1252.size() >= 3 && windows1252.compare(0, 3, "\xEF\xBB\xBF") == 0;
    const bool ascii = std::all_of(windows1252.begin(), windows1252.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // The mark is tested on its own because a reader drops it even when the bytes after it are not
    // valid UTF-8. Plain ASCII reads the same either way.
    if (!startsLikeUtf8 && (ascii || !IsValidUtf8(windows1252)))
        return windows1252;
    // The bytes C3 A9 become C3 83 C2 A9, which a reader decodes to the two letters again; a
    // leading EF BB BF becomes C3 AF C2 BB C2 BF and is no longer a mark.
    return Windows1252ToUtf8(windows1252);
}

} // namespace

std::string Utf8ToWindows1252File(std::string_view text) { return ReadableFileBytes(Utf8ToWindows1252(text)); }

std::string Utf8ToWindowsTextFile(std::string_view text) { return ReadableFileBytes(Utf8ToWindowsText(text)); }

std::string FirstUtf8Characters(std::string_view text, size_t count) {
    size_t end = 0;
    for (size_t taken = 0; taken < count && end < text.size(); ++taken) {
        char32_t cp;
        const size_t length = DecodeUtf8At(text, end, cp);
        // An invalid byte still moves `end` on by one. For "a" followed by C3 A9, a `count` of 2
        // ends at byte 3.
        end += length == 0 ? 1 : length;
    }
    return std::string(text.substr(0, end));
}

size_t Utf8CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count) {
        char32_t cp;
        const size_t length = DecodeUtf8At(text, at, cp);
        // Has to step exactly as FirstUtf8Characters does, or a count taken here would cut at
        // another place there.
        at += length == 0 ? 1 : length;
    }
    return count;
}
