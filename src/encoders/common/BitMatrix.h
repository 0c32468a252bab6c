#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kalvora::encoders {

// A rectangle of modules, row by row, true = dark. x is the column (0 at the left),
// y the row (0 at the top). Out-of-range access is the caller's fault (not checked).
class BitMatrix {
public:
    BitMatrix() = default;
    BitMatrix(int width, int height) : width_(width), height_(height), bits_(std::size_t(width) * height, 0) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool get(int x, int y) const { return bits_[std::size_t(y) * width_ + x] != 0; }
    void set(int x, int y, bool dark) { bits_[std::size_t(y) * width_ + x] = dark ? 1 : 0; }
    void flip(int x, int y) { bits_[std::size_t(y) * width_ + x] ^= 1; }
    // Row y as width() bytes of 0 or 1, for fast scans.
    const std::uint8_t* row(int y) const { return bits_.data() + std::size_t(y) * width_; }
    std::uint8_t* row(int y) { return bits_.data() + std::size_t(y) * width_; }

    bool operator==(const BitMatrix&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bits_;
};

} // namespace kalvora::encoders
