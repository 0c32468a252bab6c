#include "encoders/qr/TBarkodQrcode.h"

#include "encoders/common/QrInterleave.h"
#include "encoders/qr/QrMaskScore.h"

#include <algorithm>

namespace kalvora::encoders {

void TBarkodQrcode::setData(std::u16string_view text)
{
    if (text.empty())
        return;
    text_ = text;
    convert();
}

void TBarkodQrcode::setKarakterSet(TKarakterSet set)
{
    if (set == set_)
        return;
    set_ = set;
    if (!text_.empty())
        convert();
}

void TBarkodQrcode::convert()
{
    std::string bytes = encodeText(text_, set_);
    refused_ = bytes.size() > kMaxBytes;
    bytes_ = refused_ ? std::string() : std::move(bytes);
}

QrMatrix TBarkodQrcode::buildMatrix(const std::vector<int>& codewords, QrLevel level, int mask) const
{
    QrMatrix m = qrFunctionPatterns(chosenVersion_);
    qrPlaceCodewords(m, codewords);
    qrApplyMask(m, mask);
    qrDrawFormat(m, level, mask);
    return m;
}

// The first pattern with the lowest score; pattern 0 winning gives pattern 1.
int TBarkodQrcode::chooseMask(const std::vector<int>& codewords, QrLevel level) const
{
    QrMatrix placed = qrFunctionPatterns(chosenVersion_);
    qrPlaceCodewords(placed, codewords);
    QrMatrix m = placed;
    QrMaskScorer scorer;
    int best = 0;
    long bestScore = 0;
    for (int mask = 0; mask < 8; ++mask) {
        m.modules = placed.modules; // same size: no new allocation
        qrApplyMask(m, mask);
        qrDrawFormat(m, level, mask);
        const long score = scorer.score(m);
        if (mask == 0 || score < bestScore) {
            best = mask;
            bestScore = score;
        }
    }
    return best == 0 ? 1 : best;
}

bool TBarkodQrcode::Generate()
{
    symbol_ = {};
    chosenVersion_ = 0;
    chosenMask_ = -1;
    if (refused_ || level_ > 3 || mask_ > 8)
        return false;
    const QrLevel level = QrLevel(level_);
    chosenMode_ = chooseQrMode(bytes_);
    const auto version = chooseQrVersion(bytes_, chosenMode_, level, version_);
    if (!version)
        return false;
    chosenVersion_ = *version;
    const std::vector<int> data = qrDataCodewords(bytes_, chosenMode_, chosenVersion_, level);
    const std::vector<int> codewords = qrInterleave(data, chosenVersion_, level);
    chosenMask_ = mask_ == 0 ? chooseMask(codewords, level) : mask_ - 1;
    symbol_ = buildMatrix(codewords, level, chosenMask_);
    return true;
}

void TBarkodQrcode::DrawSymbol(ModuleSink& sink, double width, double height)
{
    if (!Generate())
        return;
    const int n = symbol_.modules.width();
    const double b = std::min(width, height) / n;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (symbol_.modules.get(c, r))
                sink.fillModule((n - 1 - r) * b, c * b, b);
}

} // namespace kalvora::encoders
