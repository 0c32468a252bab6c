/*
 * Turns the data into Data Matrix codewords up to, but not including, the end of data, which
 * depends on the symbol size. Encoder walks the bytes once. Each step asks wanted() for a scheme,
 * switches through leaveCurrent and a latch when that changes, and writes one character or ASCII
 * digit pair. C40, Text, X12 and EDIFACT values wait in the Body until they fill a triple or
 * group. Anything still pending at the end stays there for finishBody, while a Base256 run is
 * closed here.
 */
#include "encoders/pack/DmEncodation.h"

#include "encoders/common/Ecc200CharValues.h"
#include "encoders/common/Ecc200Codewords.h"
#include "encoders/pack/DmLookAhead.h"

namespace kalvora::encoders::pack::dm {
namespace {

bool isTriples(Scheme s)
{
    return s == Scheme::C40 || s == Scheme::Text || s == Scheme::X12;
}

// Only reached for schemes other than ASCII, since switchTo returns before latching to ASCII.
int latchOf(Scheme s)
{
    switch (s) {
    case Scheme::C40: return kEcc200LatchC40;
    case Scheme::Text: return kEcc200LatchText;
    case Scheme::X12: return kEcc200LatchX12;
    case Scheme::Edifact: return kEcc200LatchEdifact;
    default: return kEcc200LatchBase256;
    }
}

class Encoder {
public:
    Encoder(std::string_view data, DataMatrixEncoding encoding) : data_(data), encoding_(encoding) {}

    Body run(bool fnc1First)
    {
        if (fnc1First)
            body_.codewords.push_back(kEcc200Fnc1);
        // Forced binary latches once, before the loop; empty data gets no Base256 run at all.
        if (encoding_ == DataMatrixEncoding::dmeBinary && !data_.empty())
            switchTo(Scheme::Base256);
        while (pos_ < data_.size())
            step();
        // A Base256 run has no unlatch, so its length header must be written here. Other schemes
        // stay open, with their pending values, for finishBody.
        if (body_.scheme == Scheme::Base256)
            closeBase256();
        return std::move(body_);
    }

private:
    int at(std::size_t i) const { return static_cast<unsigned char>(data_[i]); }

    Scheme wanted()
    {
        switch (encoding_) {
        case DataMatrixEncoding::dmeASCII: return Scheme::Ascii;
        case DataMatrixEncoding::dmeBinary: return Scheme::Base256;
        case DataMatrixEncoding::dmeC40: return Scheme::C40;
        case DataMatrixEncoding::dmeText: return Scheme::Text;
        // Forced X12 and EDIFACT fall back to ASCII for each byte outside their set.
        case DataMatrixEncoding::dmeX12: return isX12Char(at(pos_)) ? Scheme::X12 : Scheme::Ascii;
        case DataMatrixEncoding::dmeEDIFACT: return isEdifactChar(at(pos_)) ? Scheme::Edifact : Scheme::Ascii;
        case DataMatrixEncoding::dmeAutomatic: break;
        }
        return automaticScheme();
    }

    Scheme automaticScheme()
    {
        const Scheme s = body_.scheme;
        // A byte that the current X12 or EDIFACT set cannot hold forces ASCII, even mid-triple or
        // mid-group; leaveCurrent then deals with the partial data.
        if ((s == Scheme::X12 && !isX12Char(at(pos_))) || (s == Scheme::Edifact && !isEdifactChar(at(pos_))))
            return Scheme::Ascii;
        if (s == Scheme::Ascii && pos_ + 1 < data_.size() && isEcc200Digit(at(pos_)) && isEcc200Digit(at(pos_ + 1)))
            return Scheme::Ascii;
        if ((isTriples(s) || s == Scheme::Edifact) && !body_.pendingValues.empty())
            return s; // only at a triple or group boundary
        const Scheme next = lookAhead(data_, pos_, s);
        // The look-ahead may want X12 or EDIFACT while this byte is outside that set. Then the
        // current scheme is kept for the byte, or ASCII is used if it is that same scheme.
        if (next == Scheme::X12 && !isX12Char(at(pos_)))
            return s == Scheme::X12 ? Scheme::Ascii : s;
        if (next == Scheme::Edifact && !isEdifactChar(at(pos_)))
            return s == Scheme::Edifact ? Scheme::Ascii : s;
        return next;
    }

    void step()
    {
        const Scheme target = wanted();
        if (target != body_.scheme)
            switchTo(target);
        switch (body_.scheme) {
        case Scheme::Ascii: writeAscii(); break;
        // Base256 bytes go in raw; closeBase256 later adds the length and randomises them.
        case Scheme::Base256: body_.codewords.push_back(at(pos_++)); break;
        case Scheme::Edifact: writeEdifact(); break;
        default: writeTriplesChar(); break;
        }
    }

    void writeAscii()
    {
        if (pos_ + 1 < data_.size() && isEcc200Digit(at(pos_)) && isEcc200Digit(at(pos_ + 1))) {
            body_.codewords.push_back(
                ecc200DigitPair(static_cast<std::uint8_t>(at(pos_)), static_cast<std::uint8_t>(at(pos_ + 1))));
            pos_ += 2;
            return;
        }
        appendEcc200AsciiByte(body_.codewords, static_cast<std::uint8_t>(at(pos_++)));
    }

    void writeTriplesChar()
    {
        const int c = at(pos_++);
        // pendingSizes and pendingChars record each character's value count and byte, so an
        // incomplete triple can be taken back into ASCII. One extended byte can add four values,
        // so pending can exceed three. It is flushed only when the count is a multiple of three.
        const std::size_t before = body_.pendingValues.size();
        if (body_.scheme == Scheme::X12)
            body_.pendingValues.push_back(x12Value(c));
        else
            appendC40Values(body_.pendingValues, static_cast<std::uint8_t>(c), body_.scheme == Scheme::Text);
        body_.pendingSizes.push_back(static_cast<int>(body_.pendingValues.size() - before));
        body_.pendingChars.push_back(static_cast<unsigned char>(c));
        if (body_.pendingValues.size() % 3 == 0)
            flushPending();
    }

    void writeEdifact()
    {
        body_.pendingValues.push_back(edifactValue(at(pos_++)));
        // Four six-bit values make one group. Its starting codeword index is kept so finishBody
        // can reject groups too close to the symbol end.
        if (body_.pendingValues.size() == 4) {
            body_.edifactGroups.push_back(body_.codewords.size());
            appendEdifactValues(body_.codewords, body_.pendingValues);
            body_.pendingValues.clear();
        }
    }

    void flushPending()
    {
        appendC40Triplets(body_.codewords, body_.pendingValues);
        body_.pendingValues.clear();
        body_.pendingSizes.clear();
        body_.pendingChars.clear();
    }

    void switchTo(Scheme target)
    {
        leaveCurrent();
        body_.scheme = target;
        if (target == Scheme::Ascii)
            return;
        body_.codewords.push_back(latchOf(target));
        // The Base256 length header is inserted right after the latch, at this index.
        if (target == Scheme::Base256)
            base256Start_ = body_.codewords.size();
    }

    void leaveCurrent()
    {
        switch (body_.scheme) {
        case Scheme::Ascii: return;
        case Scheme::Base256: closeBase256(); return;
        case Scheme::Edifact:
            // The unlatch value ends the current group, which then holds one to four values.
            body_.pendingValues.push_back(kEdifactUnlatch);
            body_.edifactGroups.push_back(body_.codewords.size());
            appendEdifactValues(body_.codewords, body_.pendingValues);
            body_.pendingValues.clear();
            return;
        default: leaveTriples(); return;
        }
    }

    // Leaves C40, Text or X12: characters of an incomplete triple go out in ASCII after the unlatch.
    void leaveTriples()
    {
        // Copied before the clear, because these bytes are written after the unlatch.
        const std::vector<unsigned char> tail = body_.pendingChars;
        body_.pendingValues.clear();
        body_.pendingSizes.clear();
        body_.pendingChars.clear();
        body_.codewords.push_back(kEcc200Unlatch);
        for (unsigned char c : tail)
            appendEcc200AsciiByte(body_.codewords, c);
    }

    void closeBase256()
    {
        const std::size_t length = body_.codewords.size() - base256Start_;
        std::vector<int> header;
        appendEcc200Base256Length(header, length);
        std::vector<int>& cw = body_.codewords;
        cw.insert(cw.begin() + static_cast<std::ptrdiff_t>(base256Start_), header.begin(), header.end());
        // Every codeword from the header on is randomised with its 1-based position in the
        // codeword stream. For example, with no FNC1 the latch is at index 0 and the header at
        // index 1, randomised with position 2.
        for (std::size_t i = base256Start_; i < cw.size(); ++i)
            cw[i] = ecc200Randomise255(cw[i], static_cast<int>(i) + 1);
        // The length marks the end of the run, so no unlatch follows and the encoder is back in
        // ASCII.
        body_.scheme = Scheme::Ascii;
    }

    std::string_view data_;
    DataMatrixEncoding encoding_;
    Body body_;
    std::size_t pos_ = 0;
    std::size_t base256Start_ = 0;
};

} // namespace

Body encodeBody(std::string_view data, DataMatrixEncoding encoding, bool fnc1First)
{
    return Encoder(data, encoding).run(fnc1First);
}

} // namespace kalvora::encoders::pack::dm
