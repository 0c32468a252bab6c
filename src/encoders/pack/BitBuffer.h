#pragma once
// A growing sequence of bits, most significant bit of every appended value first.
#include <cstdint>
#include <vector>

namespace kalvora::encoders::pack {

class BitBuffer {
public:
    void append(std::uint32_t value, int width)
    {
        for (int bit = width - 1; bit >= 0; --bit)
            bits_.push_back(static_cast<std::uint8_t>((value >> bit) & 1u));
    }
    void append(const BitBuffer& other) { bits_.insert(bits_.end(), other.bits_.begin(), other.bits_.end()); }
    int size() const { return static_cast<int>(bits_.size()); }
    bool at(int i) const { return bits_[static_cast<std::size_t>(i)] != 0; }

    // The bits cut into bytes, the last one filled up with 0 bits.
    std::vector<int> toBytes() const
    {
        std::vector<int> bytes((bits_.size() + 7) / 8, 0);
        for (std::size_t i = 0; i < bits_.size(); ++i)
            if (bits_[i])
                bytes[i / 8] |= 0x80 >> (i % 8);
        return bytes;
    }

private:
    std::vector<std::uint8_t> bits_;
};

} // namespace kalvora::encoders::pack
