// The automatic compaction walk: numeric runs of 13 or more digits, text runs of 5 or more printable
// characters, byte runs in between.
#include "encoders/pdf417/Pdf417Compaction.h"

#include <cstddef>
#include "encoders/pdf417/Pdf417DataCodewords.h"

namespace kalvora::encoders::pdf417 {
namespace {

constexpr std::size_t kNumericRun = 13;
constexpr std::size_t kTextRun = 5;

enum class Compaction { None, Text, Byte, Numeric };

bool isPrintable(unsigned char c)
{
    return c >= 32 && c <= 126;
}

class AutoCodeWalk {
public:
    // digitRun_ has one slot more than the input, set to 0, so the backward scan can read i + 1 at
    // the last byte and startsNumericRun can be asked at the end position.
    explicit AutoCodeWalk(std::string_view bytes) : bytes_(bytes), digitRun_(bytes.size() + 1, 0)
    {
        // Backward scan: each entry counts the digits in a row starting there; "a123" gives 0, 3,
        // 2, 1, 0.
        for (std::size_t i = bytes.size(); i-- > 0;) {
            const char c = bytes[i];
            digitRun_[i] = (c >= '0' && c <= '9') ? digitRun_[i + 1] + 1 : 0;
        }
    }

    std::vector<int> run()
    {
        std::size_t i = 0;
        while (i < bytes_.size())
            i = step(i);
        // Moving out_ empties the walk, so run is meant to be called once per object.
        return std::move(out_);
    }

private:
    bool startsNumericRun(std::size_t i) const { return digitRun_[i] >= kNumericRun; }

    std::size_t step(std::size_t i)
    {
        // A digit run of 13 or more is taken whole into numeric compaction, ahead of any text
        // choice.
        if (startsNumericRun(i)) {
            appendNumericCompaction(bytes_.substr(i, digitRun_[i]), out_);
            current_ = Compaction::Numeric;
            return i + digitRun_[i];
        }
        // printableCount stops where a long digit run begins, so such a run inside text is split
        // off for the numeric branch; shorter digit runs stay in text.
        const std::size_t printable = printableCount(i);
        if (printable >= kTextRun) {
            appendTextCompaction(bytes_.substr(i, printable), out_);
            current_ = Compaction::Text;
            return i + printable;
        }
        const std::size_t end = byteRunEnd(i);
        // A lone byte right after text is sent as shift 913 plus the raw byte, and current_ stays
        // Text, so a later lone byte is shifted the same way.
        if (end - i == 1 && current_ == Compaction::Text) {
            // A single byte inside text compaction: shift, and text goes on afterwards.
            out_.push_back(kShiftByte);
            out_.push_back(static_cast<unsigned char>(bytes_[i]));
        } else {
            appendByteCompaction(bytes_.substr(i, end - i), out_);
            current_ = Compaction::Byte;
        }
        return end;
    }

    std::size_t printableCount(std::size_t i) const
    {
        std::size_t k = i;
        while (k < bytes_.size() && isPrintable(static_cast<unsigned char>(bytes_[k])) && !startsNumericRun(k))
            ++k;
        return k - i;
    }

    // Up to a printable character that begins a numeric run or the fifth printable one in a row.
    std::size_t byteRunEnd(std::size_t i) const
    {
        std::size_t printableInRow = 0;
        std::size_t k = i;
        for (; k < bytes_.size(); ++k) {
            if (!isPrintable(static_cast<unsigned char>(bytes_[k]))) {
                printableInRow = 0;
                continue;
            }
            // k stops on the fifth printable byte of a streak, so the four before it stay in this
            // byte run; a non-printable byte restarts the count.
            if (startsNumericRun(k) || ++printableInRow == kTextRun)
                break;
        }
        return k;
    }

    std::string_view bytes_;
    std::vector<std::size_t> digitRun_;
    std::vector<int> out_;
    Compaction current_ = Compaction::None;
};

} // namespace

// Empty input gives an empty list with no latch codeword.
std::vector<int> autoCodeCodewords(std::string_view bytes)
{
    return AutoCodeWalk(bytes).run();
}

} // namespace kalvora::encoders::pdf417
