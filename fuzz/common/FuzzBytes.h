#pragma once
// Takes a fuzzer's input apart into the choices and texts a harness needs:
// small numbers from single bytes, texts up to a separator byte. Whatever
// the input, every call returns something usable, so the harness never has to
// reject an input.

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool Empty() const { return m_pos >= m_size; }
    // The next byte, 0 when the input is used up.
    std::uint8_t Byte();
    // A number 0..count-1 taken from the next byte (count > 0).
    int Choice(int count) { return Byte() % count; }
    // The text up to the next `separator` (dropped) or to the end of the input.
    std::string TextUntil(char separator);
    // The rest of the input as text.
    std::string Rest();

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};
