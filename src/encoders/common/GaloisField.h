#pragma once

#include <vector>

namespace kalvora::encoders {

// A finite field GF(2^m) or GF(p) with log and antilog tables over a primitive element.
// Elements are ints 0 .. size() - 1. Copying a field copies its tables.
class GaloisField {
public:
    // GF(2^m) for a primitive polynomial of degree m given with its top bit (QR 0x11D,
    // Data Matrix 0x12D); the primitive element is x (2). Addition is exclusive or.
    static GaloisField binary(int polynomial);
    // GF(p) for a prime p with the given primitive element (PDF417: p = 929, element 3).
    static GaloisField prime(int p, int primitive);

    int size() const { return size_; }
    bool isBinary() const { return binary_; }
    int add(int a, int b) const { return binary_ ? a ^ b : (a + b) % size_; }
    int negate(int a) const { return binary_ || a == 0 ? a : size_ - a; }
    int subtract(int a, int b) const { return add(a, negate(b)); }
    int multiply(int a, int b) const
    {
        if (a == 0 || b == 0)
            return 0;
        return exp_[log_[a] + log_[b]];
    }
    // The primitive element to the power i, 0 <= i < 2 * (size() - 1).
    int exp(int i) const { return exp_[i]; }
    // Discrete logarithm of a non-zero element.
    int log(int a) const { return log_[a]; }

private:
    GaloisField(int size, bool binary) : size_(size), binary_(binary) {}
    void fillLogTable();

    int size_;
    bool binary_;
    std::vector<int> exp_; // doubled so that exp_[log a + log b] needs no modulo
    std::vector<int> log_;
};

} // namespace kalvora::encoders
