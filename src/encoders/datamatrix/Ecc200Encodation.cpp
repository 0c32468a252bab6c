#include "encoders/datamatrix/Ecc200Encodation.h"

#include "encoders/common/Ecc200CharValues.h"
#include "encoders/common/Ecc200Codewords.h"
#include "encoders/datamatrix/Ecc200LookAhead.h"

namespace kalvora::encoders {
namespace {

// A C40 or Text stretch (latched already). Closed at a triplet boundary with the unlatch;
// at the end of the data two values left are packed with a 0 and unlatched, and trailing
// characters that would leave a single value go after the unlatch in ASCII (for a
// one-value character: unlatch, then the character). True when the unlatch ends the stream.
bool appendC40Stretch(std::vector<int>& out, std::span<const std::uint8_t> chars, bool text, bool atEnd)
{
    std::vector<int> values;
    for (std::uint8_t v : chars)
        appendC40Values(values, v, text);
    std::size_t kept = chars.size();
    std::size_t keptValues = values.size();
    while (atEnd && keptValues % 3 == 1) {
        --kept;
        keptValues -= c40ValueCount(chars[kept], text);
    }
    values.resize(keptValues);
    if (keptValues % 3 == 2)
        values.push_back(0);
    appendC40Triplets(out, values);
    out.push_back(kEcc200Unlatch);
    appendAscii(out, chars.subspan(kept));
    return kept == chars.size();
}

void appendBase256(std::vector<int>& out, std::span<const std::uint8_t> bytes)
{
    out.push_back(kEcc200LatchBase256);
    const std::size_t field = out.size();
    appendEcc200Base256Length(out, bytes.size());
    out.insert(out.end(), bytes.begin(), bytes.end());
    for (std::size_t i = field; i < out.size(); ++i)
        out[i] = ecc200Randomise255(out[i], int(i) + 1);
}

// The automatic mode: digit pairs in ASCII, otherwise the look-ahead chooses; C40 and Text
// are left only where their values fill whole triplets.
class AutoEncoder {
public:
    explicit AutoEncoder(std::span<const std::uint8_t> data) : data_(data) {}
    Ecc200Codewords run();

private:
    void close(bool atEnd);
    void open(enumMode mode);
    bool inTriplet() const;

    std::span<const std::uint8_t> data_;
    Ecc200Codewords result_;
    enumMode mode_ = enumMode::mdAscii;
    std::size_t start_ = 0; // first character of the open C40, Text or Base 256 stretch
    std::size_t p_ = 0;
    int values_ = 0; // C40/Text values of the open stretch
};

bool AutoEncoder::inTriplet() const
{
    return (mode_ == enumMode::mdC40 || mode_ == enumMode::mdText) && values_ % 3 != 0;
}

void AutoEncoder::close(bool atEnd)
{
    const auto stretch = data_.subspan(start_, p_ - start_);
    if (mode_ == enumMode::mdC40 || mode_ == enumMode::mdText)
        result_.droppableUnlatch =
            appendC40Stretch(result_.codewords, stretch, mode_ == enumMode::mdText, atEnd) && atEnd;
    else if (mode_ == enumMode::mdBase256)
        appendBase256(result_.codewords, stretch);
    mode_ = enumMode::mdAscii;
}

void AutoEncoder::open(enumMode mode)
{
    if (mode == enumMode::mdC40)
        result_.codewords.push_back(kEcc200LatchC40);
    else if (mode == enumMode::mdText)
        result_.codewords.push_back(kEcc200LatchText);
    mode_ = mode;
    start_ = p_;
    values_ = 0;
}

Ecc200Codewords AutoEncoder::run()
{
    while (p_ < data_.size()) {
        if (!inTriplet()) {
            if (p_ + 1 < data_.size() && isEcc200Digit(data_[p_]) && isEcc200Digit(data_[p_ + 1])) {
                close(false);
                appendAscii(result_.codewords, data_.subspan(p_, 2));
                p_ += 2;
                continue;
            }
            const enumMode next = ecc200LookAhead(data_, p_, mode_);
            if (next != mode_) {
                close(false);
                open(next);
            }
        }
        if (mode_ == enumMode::mdAscii)
            appendAscii(result_.codewords, data_.subspan(p_, 1));
        else if (mode_ != enumMode::mdBase256)
            values_ += c40ValueCount(data_[p_], mode_ == enumMode::mdText);
        ++p_;
    }
    close(true);
    return std::move(result_);
}

} // namespace

void appendAscii(std::vector<int>& out, std::span<const std::uint8_t> data)
{
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::uint8_t v = data[i];
        if (i + 1 < data.size() && isEcc200Digit(v) && isEcc200Digit(data[i + 1])) {
            out.push_back(ecc200DigitPair(v, data[i + 1]));
            ++i;
        } else {
            appendEcc200AsciiByte(out, v);
        }
    }
}

Ecc200Codewords ecc200Encode(std::span<const std::uint8_t> data, enumMode mode)
{
    Ecc200Codewords result;
    switch (mode) {
    case enumMode::mdAscii: appendAscii(result.codewords, data); break;
    case enumMode::mdC40:
    case enumMode::mdText:
        result.codewords.push_back(mode == enumMode::mdC40 ? kEcc200LatchC40 : kEcc200LatchText);
        result.droppableUnlatch = appendC40Stretch(result.codewords, data, mode == enumMode::mdText, true);
        break;
    case enumMode::mdBase256: appendBase256(result.codewords, data); break;
    case enumMode::mdAuto: return AutoEncoder(data).run();
    }
    return result;
}

} // namespace kalvora::encoders
