/*
 * Computes PDF417 error-correction codewords by building the prime field 929 with 3 and passing
 * it, count and 1 to the shared Reed–Solomon encoder, which returns the check codewords for the
 * data.
 */
#include "barcode/encoders/pdf417/Pdf417ErrorCorrection.h"

#include "barcode/encoders/common/GaloisField.h"
#include "barcode/encoders/common/ReedSolomon.h"

namespace kalvora::encoders::pdf417 {

std::vector<int> errorCorrectionCodewords(const std::vector<int>& data, int count)
{
    const GaloisField field = GaloisField::prime(929, 3);
    const ReedSolomonEncoder encoder(field, count, 1);
    return encoder.encode(data);
}

}  // namespace kalvora::encoders::pdf417
