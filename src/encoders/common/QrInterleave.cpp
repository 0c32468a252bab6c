/*
 * Produces QR Code codeword streams. The data is cut into consecutive blocks as qrBlockLayout
 * gives, and each block gets its own check codewords. The output then takes codeword i of every
 * block in turn, all data first, then all check codewords.
 */
#include "encoders/common/QrInterleave.h"

#include "encoders/common/GaloisField.h"
#include "encoders/common/ReedSolomon.h"

namespace kalvora::encoders {
namespace {

constexpr int kFieldPolynomial = 0x11D;

} // namespace

std::vector<int> qrCheckCodewords(std::span<const int> data, int count)
{
    const GaloisField field = GaloisField::binary(kFieldPolynomial);
    return ReedSolomonEncoder(field, count, 0).encode(data);
}

std::vector<int> qrInterleave(std::span<const int> data, int version, QrLevel level)
{
    const QrBlockLayout layout = qrBlockLayout(version, level);
    const GaloisField field = GaloisField::binary(kFieldPolynomial);
    const ReedSolomonEncoder rs(field, layout.eccPerBlock, 0);
    const int blocks = layout.blocks();
    std::vector<std::span<const int>> dataBlocks;
    std::vector<std::vector<int>> checkBlocks;
    std::size_t offset = 0;
    for (int b = 0; b < blocks; ++b) {
        // Example: version 5 level Q has 134 codewords in 4 blocks with 18 checks each, so there
        // are 2 short blocks of 15 and 2 long blocks of 16 data codewords.
        const std::size_t length = layout.shortData + (b < layout.shortBlocks ? 0 : 1);
        dataBlocks.push_back(data.subspan(offset, length));
        checkBlocks.push_back(rs.encode(dataBlocks.back()));
        offset += length;
    }
    std::vector<int> out;
    out.reserve(qrTotalCodewords(version));
    // Running i up to shortData inclusive lets the last round take only the long blocks' extra
    // codeword.
    for (int i = 0; i <= layout.shortData; ++i)
        for (int b = 0; b < blocks; ++b)
            if (i < int(dataBlocks[b].size()))
                out.push_back(dataBlocks[b][i]);
    for (int i = 0; i < layout.eccPerBlock; ++i)
        for (int b = 0; b < blocks; ++b)
            out.push_back(checkBlocks[b][i]);
    return out;
}

} // namespace kalvora::encoders
