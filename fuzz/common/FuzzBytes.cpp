#include "fuzz/common/FuzzBytes.h"

std::uint8_t FuzzBytes::Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

std::string FuzzBytes::TextUntil(char separator) {
    const std::size_t start = m_pos;
    while (m_pos < m_size && m_data[m_pos] != static_cast<std::uint8_t>(separator))
        ++m_pos;
    std::string text(reinterpret_cast<const char*>(m_data) + start, m_pos - start);
    if (m_pos < m_size)
        ++m_pos;
    return text;
}

std::string FuzzBytes::Rest() {
    std::string text(reinterpret_cast<const char*>(m_data) + m_pos, m_size - m_pos);
    m_pos = m_size;
    return text;
}
