#pragma once

#include <cstddef>
#include <cstdint>

namespace lmgif {

// A read position in a byte block. Callers check has() before they take bytes.
class ByteCursor {
public:
    ByteCursor(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool has(size_t count) const { return m_size - m_pos >= count; }
    bool atEnd() const { return m_pos == m_size; }
    const uint8_t *here() const { return m_data + m_pos; }
    uint8_t peek() const { return m_data[m_pos]; }
    uint8_t byte() { return m_data[m_pos++]; }
    uint16_t word() {
        const uint16_t value = uint16_t(m_data[m_pos] | m_data[m_pos + 1] << 8);
        m_pos += 2;
        return value;
    }
    void skip(size_t count) { m_pos += count; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace lmgif
